// Frezik's saves, named as users name them (the bare name): Ctrl+S (the HPGL pane), Ctrl+Alt+S
// (the G-code pane) and the DXF and IGES preview exports give the name the extension of the chosen
// filter entry ("Wszystkie pliki" gives the save's own), ask about that file when it exists, with
// "Nie" under Enter, and "Nie" keeps its bytes and reports nothing.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "platform/system/TPlatformTexts.h"

#include <QTest>

#include <ostream>

using namespace frezik;

namespace {

struct TSaveCase {
    const char* Name;
    const char* Existing;
    const char* Typed;
    int Filter;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

// A failure names the case, not its bytes.
void PrintTo(const TSaveCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FrezikSaveName : public frezik::test::FrezikWindowTest, public ::testing::WithParamInterface<TSaveCase> {};

TEST_P(FrezikSaveName, ABareNameAsksAboutTheFileItWouldReplaceAndNieKeepsIt)
{
    TForm1& form = OpenConvertedSquare();
    ASSERT_GT(form.CadDraw1()->GetEntityCount(), 0);

    const QByteArray old = "stara zawartość";
    const QString existing = WriteFile(QString::fromLatin1(GetParam().Existing), old);
    ForgetMessages();
    Prompts.AnswerFile(Folder.filePath(QString::fromLatin1(GetParam().Typed)), GetParam().Filter)
        .AnswerMessage(kredix::TModalResult::mrNo);
    QTest::keyClick(&form, GetParam().Key, GetParam().Modifiers);

    EXPECT_EQ(Messages(), QStringList{kredix::texts::ReplaceQuestion.arg(existing)});
    EXPECT_EQ(Prompts.Requests().back().DefaultButton, kredix::TMsgDlgBtn::mbNo);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_FALSE(QFile::exists(Folder.filePath(QString::fromLatin1(GetParam().Typed))));
}

INSTANTIATE_TEST_SUITE_P(Saves, FrezikSaveName,
                         ::testing::Values(TSaveCase{"CtrlS", "stary.plt", "stary", 1, Qt::Key_S, Qt::ControlModifier},
                                           TSaveCase{"CtrlAltS", "stary.nc", "stary", 1, Qt::Key_S,
                                                     Qt::ControlModifier | Qt::AltModifier},
                                           TSaveCase{"CtrlAltSAllFiles", "stary.nc", "stary", 2, Qt::Key_S,
                                                     Qt::ControlModifier | Qt::AltModifier},
                                           TSaveCase{"DxfF11", "stary.dxf", "stary", 1, Qt::Key_F11, Qt::NoModifier},
                                           TSaveCase{"IgesF12", "stary.igs", "stary", 1, Qt::Key_F12, Qt::NoModifier}),
                         [](const ::testing::TestParamInfo<TSaveCase>& info) { return std::string(info.param.Name); });

} // namespace
