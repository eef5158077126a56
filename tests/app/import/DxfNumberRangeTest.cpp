// Numbers beyond the drawing's range in a DXF file, and shapes that numbers within it make beyond
// it, through both imports a user has: the main window's (Ctrl+I) and the document's (the editor's
// "Import vector", macros and plug-ins). Both refuse the same number or shape at the same line with
// the same message, naming the file; Ctrl+I then draws nothing, the document's import goes on after
// the entity and draws the rest.

#include "tests/TestSupport.h"

#include "app/import/EImportError.h"
#include "app/import/ImportCommands.h"
#include "app/import/ImportTexts.h"
#include "app/import/TDXFform.h"
#include "document/drawing/TDrawingDocument.h"
#include "document/dxf/DxfTexts.h"
#include "document/import/ImportFile.h"
#include "document/import/TDxfImport.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/TScriptedPromptService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kdraw::test {
namespace {

using namespace kredix;

// The dialog's answer when the user changes nothing: the units the header gives, at 100 %.
class TAsTheHeaderSays : public TDxfOptionsDialog {
public:
    std::optional<TDxfImportOptions> Execute(std::optional<TDxfUnit> headerUnits) override
    {
        return TDxfImportOptions{headerUnits.value_or(TDxfUnit::duMillimetre), 100};
    }
};

class TMillimetresAsIs : public TDxfOptionsDialog {
public:
    std::optional<TDxfImportOptions> Execute(std::optional<TDxfUnit>) override
    {
        return TDxfImportOptions{TDxfUnit::duMillimetre, 100};
    }
};

// Entities, then a line from (0, 0) to (50, 30) that both imports can draw; before them, when
// given, a HEADER section of the groups and a BLOCKS section of the blocks.
QByteArray EntitiesBeforeALine(const QByteArray& entities, const QByteArray& header = {}, const QByteArray& blocks = {})
{
    QByteArray file;
    if (!header.isEmpty())
        file += "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n";
    if (!blocks.isEmpty())
        file += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    return file + "0\nSECTION\n2\nENTITIES\n" + entities
           + "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n50\n21\n30\n0\nENDSEC\n0\nEOF\n";
}

struct TOutOfRange {
    const char* Name;
    QByteArray File;
    QString Number; // as the message writes it
    int Line;       // of the number
};

class DxfNumberRangeTest : public ::testing::TestWithParam<TOutOfRange> {
protected:
    QString WriteFile(const QByteArray& bytes)
    {
        const QString path = FFolder.filePath(QString::fromLatin1(GetParam().Name) + QStringLiteral(".dxf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    QTemporaryDir FFolder;
};

TEST_P(DxfNumberRangeTest, BothImportsRefuseTheNumberWithOneMessageNamingTheFile)
{
    const TOutOfRange& c = GetParam();
    const QString path = WriteFile(c.File);
    const QString refusal = NumberOutOfRange(c.Number);

    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    TDrawingDocument window;
    TMillimetresAsIs dialog;
    try {
        ImportDrawingFile(window, path, {0, 0}, dialog);
        ADD_FAILURE() << "Ctrl+I drew the file";
    } catch (const EImportError& error) {
        EXPECT_EQ(error.Line(), c.Line);
        EXPECT_TRUE(error.Message().startsWith(FileFaultMessage(path, {}))) << error.Message().toStdString();
        EXPECT_TRUE(error.Message().endsWith(refusal)) << error.Message().toStdString();
    }
    EXPECT_TRUE(window.Figures().empty());

    TDrawingDocument document;
    prompts.AnswerMessage(TModalResult::mrOk);
    ImportDXF(document, path, true, false);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::EntityErrorCaption);
    EXPECT_EQ(
        prompts.Requests()[0].Text,
        dxftext::EntityFault(path, refusal + QStringLiteral("\r\n") + dxftext::LineSuffix + QString::number(c.Line)));
    ASSERT_EQ(document.Figures().size(), 1u);
    EXPECT_NE(dynamic_cast<const TLine*>(document.Figures()[0].get()), nullptr);
}

// The polyline is the fuzz witness: its bulges and its second vertex at -1e308 once gave the
// document's import an arc whose sweep was no number.
INSTANTIATE_TEST_SUITE_P(
    Dxf, DxfNumberRangeTest,
    ::testing::Values(TOutOfRange{"polilinia",
                                  kredix::test::ReadFixture(QStringLiteral("dxf/fuzz-bulge-minus-1e308.dxf")),
                                  QStringLiteral("-1e+308"), 26},
                      TOutOfRange{"okrag", EntitiesBeforeALine("0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n1e12\n"),
                                  QStringLiteral("1e+12"), 14},
                      TOutOfRange{"luk", EntitiesBeforeALine("0\nARC\n8\n0\n10\n5\n20\n5\n40\n2\n50\n0\n51\n-2.5e15\n"),
                                  QStringLiteral("-2.5e+15"), 18}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each number within the range, but not what it makes once the units, a scale or a bulge have
// made it: both imports refuse the entity with one message naming the file, the size and the
// line of the entity's type; Ctrl+I then draws nothing, the document's import draws the rest.
struct TReachBeyond {
    const char* Name;
    QByteArray File;
    QString Reach; // in millimetres, as the message writes it
    int Line;      // of the entity's type
};

class DxfReachTest : public ::testing::TestWithParam<TReachBeyond> {
protected:
    QTemporaryDir FFolder;
};

TEST_P(DxfReachTest, BothImportsRefuseWhatTheNumbersMake)
{
    const TReachBeyond& c = GetParam();
    const QString path = FFolder.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.File) == c.File.size());
    file.close();
    const QString refusal = QStringLiteral("Obiekt sięga %1 mm od początku układu, poza zakres rysunku").arg(c.Reach);

    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    TDrawingDocument window;
    TAsTheHeaderSays dialog;
    try {
        ImportDrawingFile(window, path, {0, 0}, dialog);
        ADD_FAILURE() << "Ctrl+I drew the file";
    } catch (const EImportError& error) {
        EXPECT_EQ(error.Message(), FileFaultMessage(path, texts::kFaultAtLine.arg(c.Line).arg(refusal)));
    }
    EXPECT_TRUE(window.Figures().empty());

    TDrawingDocument document;
    prompts.AnswerMessage(TModalResult::mrOk);
    ImportDXF(document, path, true, false);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, dxftext::EntityErrorCaption);
    EXPECT_EQ(
        prompts.Requests()[0].Text,
        dxftext::EntityFault(path, refusal + QStringLiteral("\r\n") + dxftext::LineSuffix + QString::number(c.Line)));
    ASSERT_EQ(document.Figures().size(), 1u);
    EXPECT_NE(dynamic_cast<const TLine*>(document.Figures()[0].get()), nullptr);
}

// The header's section takes lines 1 to 10, so the entity's type stands on line 16 after it.
INSTANTIATE_TEST_SUITE_P(
    Dxf, DxfReachTest,
    ::testing::Values(
        TReachBeyond{"cale",
                     EntitiesBeforeALine("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5e11\n21\n0\n", "9\n$INSUNITS\n70\n1\n"),
                     QStringLiteral("1.27e+13"), 16},
        TReachBeyond{"stopy", EntitiesBeforeALine("0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n4e9\n", "9\n$INSUNITS\n70\n2\n"),
                     QStringLiteral("1.2192e+12"), 16},
        TReachBeyond{"okrag", EntitiesBeforeALine("0\nCIRCLE\n8\n0\n10\n6e11\n20\n0\n40\n5e11\n"),
                     QStringLiteral("1.1e+12"), 6},
        TReachBeyond{"wybrzuszenie",
                     EntitiesBeforeALine("0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n0\nVERTEX\n8\n0\n10\n0\n20\n0\n42\n5e11\n"
                                         "0\nVERTEX\n8\n0\n10\n10\n20\n0\n0\nSEQEND\n"),
                     QStringLiteral("2.5e+12"), 6}),
    [](const auto& info) { return std::string(info.param.Name); });

// A block scaled by 5e11 and a block inside a block each scaled by 1e6: the document's import
// refuses the INSERT at its line and draws the rest; Ctrl+I passes INSERTs over, and says so.
TEST(DxfNumberRange, AnInsertScaledBeyondTheRangeIsRefused)
{
    const QByteArray blocks = "0\nBLOCK\n8\n0\n2\nKRESKA\n70\n0\n10\n0\n20\n0\n"
                              "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3\n21\n0\n0\nENDBLK\n"
                              "0\nBLOCK\n8\n0\n2\nDWIE\n70\n0\n10\n0\n20\n0\n"
                              "0\nINSERT\n8\n0\n2\nKRESKA\n10\n0\n20\n0\n41\n1e6\n42\n1e6\n0\nENDBLK\n";
    const std::pair<QByteArray, QString> inserts[] = {
        {"0\nINSERT\n8\n0\n2\nKRESKA\n10\n0\n20\n0\n41\n5e11\n42\n5e11\n", QStringLiteral("1.5e+12")},
        {"0\nINSERT\n8\n0\n2\nDWIE\n10\n0\n20\n0\n41\n1e6\n42\n1e6\n", QStringLiteral("3e+12")}};
    for (const auto& [insert, reach] : inserts) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("blok.dxf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EntitiesBeforeALine(insert, {}, blocks));
        file.close();
        const int line = 66; // the INSERT's type, after the two blocks
        TScriptedPromptService prompts;
        TPromptServiceScope scope(prompts);
        TDrawingDocument document;
        prompts.AnswerMessage(TModalResult::mrOk);
        ImportDXF(document, path, true, false);
        ASSERT_EQ(prompts.Requests().size(), 1u);
        EXPECT_EQ(prompts.Requests()[0].Text,
                  dxftext::EntityFault(
                      path, QStringLiteral("Obiekt sięga %1 mm od początku układu, poza zakres rysunku").arg(reach)
                                + QStringLiteral("\r\n") + dxftext::LineSuffix + QString::number(line)));
        ASSERT_EQ(document.Figures().size(), 1u);
        EXPECT_NE(dynamic_cast<const TLine*>(document.Figures()[0].get()), nullptr);

        TDrawingDocument window;
        TMillimetresAsIs dialog;
        prompts.AnswerMessage(TModalResult::mrOk);
        EXPECT_EQ(ImportDrawingFile(window, path, {0, 0}, dialog).size(), 1u);
        EXPECT_EQ(prompts.Requests().back().Caption, dxftext::SkippedCaption);
        EXPECT_TRUE(prompts.AllAnswered());
    }
}

// Just inside the range both imports draw: a circle about (5, 5) that reaches 999,999,999,995 mm.
TEST(DxfNumberRange, ANumberJustInsideIsDrawnByBoth)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("duzy.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EntitiesBeforeALine("0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n999999999990\n"));
    file.close();
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    TDrawingDocument window;
    TMillimetresAsIs dialog;
    EXPECT_EQ(ImportDrawingFile(window, path, {0, 0}, dialog).size(), 2u);
    TDrawingDocument document;
    ImportDXF(document, path, true, false);
    EXPECT_EQ(document.Figures().size(), 2u);
    EXPECT_TRUE(prompts.Requests().empty());
}

} // namespace
} // namespace kdraw::test
