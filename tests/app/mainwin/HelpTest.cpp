// Help: every link of the help pages resolves, the help window goes back and forward through the
// pages visited and keeps its buttons at the right end, F1 without the pages says so, F1 with
// them shows the program description, and the about box closes on its picture.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TaboutForm.h"
#include "app/mainwin/Thelpform.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kdraw::test::TMainWindowFixture;

QString HelpFolder()
{
    return QStringLiteral(KREDIX_FIXTURES_DIR "/../../help");
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Copies the help pages into the program folder's "pomoc".
void InstallHelp(const QString& programFolder)
{
    QDir(programFolder).mkpath(QStringLiteral("pomoc"));
    for (const QString& name : QDir(HelpFolder()).entryList({QStringLiteral("*.html")}))
        QFile::copy(HelpFolder() + QLatin1Char('/') + name, programFolder + QStringLiteral("/pomoc/") + name);
}

TEST(HelpPages, EveryLinkResolvesToAPageAndAnchor)
{
    const QStringList pages = QDir(HelpFolder()).entryList({QStringLiteral("*.html")});
    for (const char* required : {"pomoc.html", "skrypt.html", "makrolin.html", "frezik.html"})
        EXPECT_TRUE(pages.contains(QLatin1String(required))) << required;
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression id(QStringLiteral("id=\"([^\"]*)\""));
    int links = 0;
    for (const QString& page : pages) {
        const QString text = ReadText(HelpFolder() + QLatin1Char('/') + page);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html>"))) << page.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("<frameset"), Qt::CaseInsensitive)) << page.toStdString();
        for (auto match = href.globalMatch(text); match.hasNext(); ++links) {
            const QString target = match.next().captured(1);
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = target.section(QLatin1Char('#'), 1);
            const QString targetPage = file.isEmpty() ? page : file;
            ASSERT_TRUE(pages.contains(targetPage)) << page.toStdString() << " -> " << target.toStdString();
            if (anchor.isEmpty())
                continue;
            QStringList ids;
            for (auto m = id.globalMatch(ReadText(HelpFolder() + QLatin1Char('/') + targetPage)); m.hasNext();)
                ids << m.next().captured(1);
            EXPECT_TRUE(ids.contains(anchor)) << page.toStdString() << " -> " << target.toStdString();
        }
    }
    EXPECT_GT(links, 10);
}

// Each page is valid HTML as the HTML checker from Debian reads it: no errors, no warnings.
TEST(HelpPages, AreCleanHtml)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    ASSERT_FALSE(tidy.isEmpty()) << "tidy is installed by scripts/deps.sh";
    for (const QString& page : QDir(HelpFolder()).entryList({QStringLiteral("*.html")})) {
        QProcess check;
        check.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), HelpFolder() + QLatin1Char('/') + page});
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0) << page.toStdString() << ": " << check.readAllStandardError().toStdString();
    }
}

TEST(HelpWindow, BackAndForwardThroughTheVisitedPages)
{
    Thelpform form(nullptr);
    form.SetPagePath(HelpFolder() + QStringLiteral("/pomoc.html"));
    form.FormActivate();
    QTextBrowser* viewer = form.FrameViewer1();
    EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("Kredix 2.8 wersja CNC")));
    viewer->setSource(QUrl(QStringLiteral("skrypt.html")));
    EXPECT_TRUE(viewer->source().toString().endsWith(QStringLiteral("skrypt.html")));
    form.Button2Click();
    EXPECT_TRUE(viewer->source().toString().endsWith(QStringLiteral("pomoc.html")));
    form.Button3Click();
    EXPECT_TRUE(viewer->source().toString().endsWith(QStringLiteral("skrypt.html")));
    EXPECT_EQ(form.windowTitle(), texts::kHelpCaption);
    EXPECT_EQ(form.Button2()->text(), QStringLiteral("<- Poprzedni tekst"));
    EXPECT_EQ(form.Button3()->text(), QStringLiteral("Następny tekst ->"));
}

TEST(HelpWindow, ButtonsStayAtTheRightEndOfThePanel)
{
    Thelpform form(nullptr);
    form.resize(900, 500);
    form.show();
    QTest::qWait(0);
    form.resize(700, 400);
    QCoreApplication::processEvents();
    const int width = form.Panel1()->width();
    EXPECT_EQ(form.Button3()->x(), width - 133);
    EXPECT_EQ(form.Button2()->x(), width - 264);
}

class HelpCommandTest : public ::testing::Test {
protected:
    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_F(HelpCommandTest, F1WithoutPagesSaysSo)
{
    TMainWindowFixture f;
    FPrompts.AnswerMessage(kredix::TModalResult::mrOk);
    f.Window->Action("Opisprogramu1")->trigger();
    ASSERT_EQ(FPrompts.Requests().size(), 1u);
    EXPECT_EQ(FPrompts.Requests()[0].Text, texts::kNoHelpFiles);
    EXPECT_TRUE(f.Shown.empty());
}

TEST_F(HelpCommandTest, HelpCommandsShowTheirPages)
{
    TMainWindowFixture f;
    InstallHelp(f.Folder.path());
    const std::pair<const char*, const char*> commands[] = {{"Opisprogramu1", "pomoc.html"},
                                                            {"Uyciejzykaskryptowego1", "skrypt.html"},
                                                            {"ToolbarButton9712", "makrolin.html"},
                                                            {"KonwerterFrezik1", "frezik.html"}};
    for (const auto& [action, page] : commands) {
        f.Window->Action(action)->trigger();
        ASSERT_FALSE(f.Shown.empty());
        auto* form = qobject_cast<Thelpform*>(f.Shown.back());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->PagePath(), f.Folder.filePath(QStringLiteral("pomoc/") + page));
        EXPECT_TRUE(form->FrameViewer1()->source().toString().endsWith(QLatin1String(page)));
        form->close();
    }
}

TEST_F(HelpCommandTest, AboutBoxClosesOnItsPicture)
{
    TMainWindowFixture f;
    f.Window->Action("Oprogramie1")->trigger();
    TaboutForm* about = f.Window->AboutForm();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(540, 404));
    QTest::mouseClick(about->Image1(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(about->isVisible());
}

} // namespace
} // namespace kdraw
