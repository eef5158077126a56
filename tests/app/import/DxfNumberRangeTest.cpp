// Numbers beyond the drawing's range in a DXF file, through both imports a user has: the main
// window's (Ctrl+I) and the document's (the editor's "Import vector", macros and plug-ins). Both
// refuse the same number at the same line with the same message, naming the file; Ctrl+I then draws
// nothing, the document's import goes on after the entity and draws the rest.

#include "tests/TestSupport.h"

#include "app/import/EImportError.h"
#include "app/import/ImportCommands.h"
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

class TMillimetresAsIs : public TDxfOptionsDialog {
public:
    TDxfImportOptions Execute(std::optional<TDxfUnit>) override { return {TDxfUnit::duMillimetre, 100}; }
};

// Entities, then a line from (0, 0) to (50, 30) that both imports can draw.
QByteArray EntitiesBeforeALine(const QByteArray& entities)
{
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n50\n21\n30\n0\nENDSEC\n0\nEOF\n";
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

// Just inside the range both imports draw: a circle of a radius of 999,999,999,999 mm.
TEST(DxfNumberRange, ANumberJustInsideIsDrawnByBoth)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("duzy.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EntitiesBeforeALine("0\nCIRCLE\n8\n0\n10\n5\n20\n5\n40\n999999999999\n"));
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
