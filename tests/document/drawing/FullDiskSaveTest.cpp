// The document's writers on a real full file system: the drawing file (which Save, Save As, the
// save on quit and the save before Open all write through), a block file and every picture
// format. None reports success: the drawing stays modified, the error says why in Polish, the
// "saved" message never comes, and the old file keeps its bytes.

#include "tests/FullDisk.h"
#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/drawing/TDrawingTexts.h"
#include "document/export/TExportTexts.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/Exception.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <functional>

namespace kredix {
namespace {

const QString kNoSpaceKept = texts::WriteOldFileKept.arg(texts::WriteNoSpace);

class DocumentFullDisk : public test::FullDiskTest {
protected:
    DocumentFullDisk()
    {
        for (int i = 0; i < 3; ++i)
            FDrawing.AddFigure(TLine::Create(FDrawing.GetLayer(0), &FDrawing, 1, {0, double(i)}, {100, double(i)},
                                             {1, TPenStyle::psSolid, clBlack}, {}));
    }
    void TearDown() override
    {
        EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join(QStringLiteral("; ")).toStdString();
    }
    void ExpectOneError(const QString& text)
    {
        ASSERT_EQ(FPrompts.Requests().size(), 1u);
        EXPECT_EQ(FPrompts.Requests()[0].Text, text);
        EXPECT_EQ(FPrompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
    }

    TDrawingDocument FDrawing;
    TScriptedPromptService FPrompts;
    TPromptServiceScope FScope{FPrompts};
};

TEST_F(DocumentFullDisk, TheDrawingFileIsKeptAndTheDrawingStaysModified)
{
    const QString name = QStringLiteral("rysunek.lmd");
    PutOldFileAndFill(name);
    FDrawing.SetModified(true);
    FPrompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(FDrawing.SaveToFile(Disk.Path(name)));
    EXPECT_TRUE(FDrawing.Modified());
    ExpectOneError(texts::kCannotSave.arg(Disk.Path(name), kNoSpaceKept));
    ExpectOldFileKept(name);
}

TEST_F(DocumentFullDisk, ABlockFileIsKept)
{
    const QString name = QStringLiteral("Zawor.lmb");
    PutOldFileAndFill(name);
    test::SelectOnly(FDrawing, {1});
    FDrawing.Refresh();
    FPrompts.AnswerMessage(TModalResult::mrOk);
    FDrawing.MakeSelectionBlock(Disk.Path(name));
    ExpectOneError(texts::kCannotSave.arg(Disk.Path(name), kNoSpaceKept));
    ExpectOldFileKept(name);
}

struct TPictureCase {
    const char* File;
    std::function<void(TDrawingDocument&, const QString&)> Save;
};

class PictureFullDisk : public DocumentFullDisk, public ::testing::WithParamInterface<TPictureCase> {};

TEST_P(PictureFullDisk, ThrowsWithTheReasonAndShowsNoSavedMessage)
{
    const QString name = QString::fromLatin1(GetParam().File);
    PutOldFileAndFill(name);
    try {
        GetParam().Save(FDrawing, Disk.Path(name));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), texts::kPictureNotWritten.arg(name, kNoSpaceKept));
    }
    EXPECT_TRUE(FPrompts.Requests().empty());
    ExpectOldFileKept(name);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PictureFullDisk,
    ::testing::Values(TPictureCase{"strona.png", [](TDrawingDocument& d, const QString& f) { d.SaveAsPng(f); }},
                      TPictureCase{"strona.bmp", [](TDrawingDocument& d, const QString& f) { d.SaveAsBitmap(f); }},
                      TPictureCase{"strona.jpg", [](TDrawingDocument& d, const QString& f) { d.SaveAsJpeg(f); }},
                      TPictureCase{"strona.gif", [](TDrawingDocument& d, const QString& f) { d.SaveAsGif(f); }},
                      TPictureCase{"strona.emf", [](TDrawingDocument& d, const QString& f) { d.ExportAsWmf(f); }},
                      TPictureCase{"wybor.png", [](TDrawingDocument& d, const QString& f) {
                                       d.SelectAll(0);
                                       d.SaveSelectionAsPng(f);
                                   }}));

} // namespace
} // namespace kredix
