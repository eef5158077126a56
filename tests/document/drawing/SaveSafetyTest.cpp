// Saving never leaves a half-written drawing: a child process (this test program run again with a
// filter and a file name in its environment) saves two drawings of different sizes in turn until
// it is killed; after each kill, at a random moment, the file is one of the two drawings, whole
// and readable.

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/TScriptedPromptService.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace kredix {
namespace {

constexpr char kChildFileVariable[] = "KREDIX_SAVE_SAFETY_FILE";
constexpr int kSmallDrawing = 20000;
constexpr int kLargeDrawing = 20001;

std::unique_ptr<TDrawingDocument> DrawingOfLines(int count)
{
    auto drawing = std::make_unique<TDrawingDocument>();
    drawing->SetSaveWithPreview(false);
    for (int i = 0; i < count; ++i)
        drawing->AddFigure(TLine::Create(drawing->GetLayer(0), drawing.get(), 1, {0, double(i)}, {100, double(i)},
                                         {1, TPenStyle::psSolid, clBlack}, {}));
    return drawing;
}

// Run only as the child: saves the two drawings in turn, says so after the first save, and goes
// on until it is killed.
TEST(SaveSafetyChild, SavesUntilKilled)
{
    const QString path = qEnvironmentVariable(kChildFileVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the child of SaveSafetyTest";
    const auto small = DrawingOfLines(kSmallDrawing);
    const auto large = DrawingOfLines(kLargeDrawing);
    for (long long round = 0;; ++round) {
        ASSERT_TRUE((round % 2 ? large : small)->SaveToFile(path));
        if (round == 0) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
}

TEST(SaveSafetyTest, AKilledSaveLeavesTheOldFileOrTheNewOneWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rysunek.lmd"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildFileVariable), path);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 120);
    for (int kill = 0; kill < 20; ++kill) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SaveSafetyChild.SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(30000));
        QByteArray said;
        while (!said.contains("saving\n") && child.state() == QProcess::Running)
            if (child.waitForReadyRead(60000))
                said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("saving\n")) << said.constData();
        QThread::msleep(static_cast<unsigned long>(delayMs(random)));
        child.kill();
        child.waitForFinished(30000);

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "seed " << seed << ", kill " << kill;
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        TDrawingDocument read;
        EXPECT_TRUE(read.LoadFromStream(file.readAll())) << "seed " << seed << ", kill " << kill;
        const std::size_t figures = read.Figures().size();
        EXPECT_TRUE(figures == std::size_t(kSmallDrawing) || figures == std::size_t(kLargeDrawing))
            << figures << " figures; seed " << seed << ", kill " << kill;
    }
}

} // namespace
} // namespace kredix
