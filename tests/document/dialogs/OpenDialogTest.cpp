// The drawing file dialogs: execution through the prompt service with their titles and filter,
// and the preview pane driven offscreen over a folder with a drawing the document wrote with its
// preview, one saved without it, one made by hand after the file layout, and a file that is no
// drawing.

#include "document/dialogs/DialogTexts.h"
#include "document/dialogs/TDrawingFileDialogs.h"
#include "document/dialogs/TLMOpenDialog.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/records/ReadDrawingPreview.h"
#include "model/records/TDrawingFileFormat.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/ui/TQtPromptService.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kredix {
namespace {

QByteArray Le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A drawing file made by hand: the magic, version 26, the section count, then the first section
// (length, name, payload) and a small Document section after it.
QByteArray DrawingFile(const char* firstSection, const QByteArray& payload)
{
    QByteArray bytes(reinterpret_cast<const char*>(kDrawingFileMagic.data()), kDrawingFileMagic.size());
    bytes += QByteArray::fromHex("1a00") + QByteArray(1, '\x02');
    bytes += Le32(static_cast<quint32>(payload.size())) + firstSection + QByteArray(1, '\0') + payload;
    bytes += Le32(2) + "Document" + QByteArray(1, '\0') + QByteArray(2, '\x15');
    return bytes;
}

QByteArray BmpOf(const QImage& image)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bmp;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(DrawingDialogTest, ExecutionAsksThePromptServiceWithTheDialogsSettings)
{
    TScriptedPromptService prompts;
    prompts.AnswerFile(QStringLiteral("/rysunki/dom.lmd")).AnswerFile(QString()).AnswerFile(QStringLiteral("/a.lmd"));
    TPromptServiceScope scope(prompts);
    TLMOpenDialog open;
    open.SetInitialDir(QStringLiteral("/rysunki"));
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.GetFileName(), QStringLiteral("/rysunki/dom.lmd"));
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.GetFileName(), QStringLiteral("/rysunki/dom.lmd"));
    TLMSaveDialog save;
    EXPECT_TRUE(save.Execute());
    ASSERT_TRUE(prompts.AllAnswered());
    const auto& requests = prompts.Requests();
    EXPECT_EQ(requests[0].Kind, TPromptKind::pkOpenFile);
    EXPECT_EQ(requests[0].Caption, texts::kOpenDrawingTitle);
    EXPECT_EQ(requests[0].Filter, QStringLiteral("Rysunki Kredix|*.lmd"));
    EXPECT_EQ(requests[0].InitialDir, QStringLiteral("/rysunki"));
    EXPECT_EQ(requests[1].FileName, QStringLiteral("/rysunki/dom.lmd"));
    EXPECT_EQ(requests[2].Kind, TPromptKind::pkSaveFile);
    EXPECT_EQ(requests[2].Caption, texts::kSaveDrawingTitle);
}

class PreviewPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        // A drawing the document writes, with its preview, and one saved without a preview.
        TDrawingDocument drawing;
        drawing.Circle(0, {50, 50}, 30, {3, TPenStyle::psSolid, clRed}, {}, false);
        ASSERT_TRUE(drawing.SaveToFile(Path("dom.lmd")));
        drawing.SetSaveWithPreview(false);
        ASSERT_TRUE(drawing.SaveToFile(Path("bez.lmd")));
        Preview = ReadDrawingPreview(Path("dom.lmd"));
        ASSERT_FALSE(Preview.isNull());
        // A file made by hand after the file layout, with a plain red preview.
        QImage red(24, 12, QImage::Format_RGB32);
        red.fill(QColor(200, 30, 30));
        Write(Path("reczny.lmd"), DrawingFile(kPreviewSectionName, BmpOf(red)));
        Write(Path("notatka.lmd"), "to nie jest rysunek");
        QDir(Folder.path()).mkdir(QStringLiteral("katalog"));
        Dialog.setDirectory(Folder.path());
        Dialog.show();
    }

    QString Path(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }
    // The dialog's notification that the selected file changed, as its file list sends it.
    void Select(const QString& path) { emit Dialog.currentChanged(path); }
    bool Shows() const { return !Dialog.PaintBox()->pixmap().isNull(); }
    void ClickPreview() { QTest::mouseClick(Dialog.PreviewButton(), Qt::LeftButton); }

    QTemporaryDir Folder;
    QImage Preview;
    TLMOpenDialog Dialog;
};

TEST_F(PreviewPaneTest, WithTheButtonUpNothingIsShown)
{
    EXPECT_TRUE(Dialog.PicturePanel()->isVisible());
    EXPECT_FALSE(Dialog.PreviewButton()->isChecked());
    EXPECT_EQ(Dialog.PreviewButton()->toolTip(), texts::kPreviewHint);
    Select(Path("dom.lmd"));
    EXPECT_FALSE(Shows());
}

TEST_F(PreviewPaneTest, PressingTheButtonShowsTheDrawingsPreviewAndReleasingClearsIt)
{
    Select(Path("dom.lmd"));
    ClickPreview();
    ASSERT_TRUE(Shows());
    EXPECT_EQ(Dialog.PaintBox()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              Preview.convertToFormat(QImage::Format_RGB32));
    ClickPreview();
    EXPECT_FALSE(Shows());
    ClickPreview();
    Select(Path("reczny.lmd"));
    ASSERT_TRUE(Shows());
    EXPECT_EQ(Dialog.PaintBox()->pixmap().toImage().size(), QSize(24, 12));
    EXPECT_EQ(Dialog.PaintBox()->pixmap().toImage().pixelColor(3, 3), QColor(200, 30, 30));
}

TEST_F(PreviewPaneTest, TheButtonStaysDownForLaterSelections)
{
    ClickPreview();
    Select(Path("dom.lmd"));
    EXPECT_TRUE(Shows());
    // A folder or a name that does not exist leaves the preview shown.
    Select(Path("katalog"));
    EXPECT_TRUE(Shows());
    Select(Path("brak.lmd"));
    EXPECT_TRUE(Shows());
    // A drawing saved without a preview, or a file that is no drawing, shows none.
    Select(Path("bez.lmd"));
    EXPECT_FALSE(Shows());
    Select(Path("dom.lmd"));
    Select(Path("notatka.lmd"));
    EXPECT_FALSE(Shows());
}

// The running program's service shows the dialog itself, with its pane unless it is old-style.
TEST(DrawingDialogPaneTest, TheRunningProgramsServiceShowsTheDialogWithOrWithoutItsPane)
{
    TQtPromptService service;
    TPromptServiceScope scope(service);
    for (bool oldStyle : {false, true}) {
        TLMOpenDialog dialog;
        dialog.SetOldStyle(oldStyle);
        bool shown = false;
        bool paneShown = false;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.isVisible();
            paneShown = dialog.PicturePanel()->isVisible();
            dialog.reject();
        });
        EXPECT_FALSE(dialog.Execute());
        EXPECT_TRUE(shown);
        EXPECT_EQ(paneShown, !oldStyle);
        EXPECT_EQ(dialog.windowTitle(), texts::kOpenDrawingTitle);
    }
}

// The program's drawing dialogs answer the prompt service's drawing requests: the open and the
// save dialog with the preview pane, showing the request's caption and folder and giving the
// chosen file; the pane stays as the user left it for the next request.
TEST(DrawingDialogPaneTest, TheProgramsDrawingDialogsAnswerTheDrawingRequests)
{
    QTemporaryDir dir;
    const QString drawing = dir.filePath(QStringLiteral("dom.lmd"));
    Write(drawing, DrawingFile("Preview", QByteArray()));
    TDrawingFileDialogs dialogs;
    TQtPromptService service;
    service.SetDrawingDialogs(&dialogs);
    TFileDialogRequest request;
    request.Caption = QStringLiteral("Otwórz rysunek");
    request.Filter = QStringLiteral("Rysunki Kredix|*.lmd");
    request.InitialDir = dir.path();
    struct TShown {
        QString Title;
        QString Folder;
        bool Pane = false;
        QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
    } shown;
    const auto choose = [&](const QString& file) {
        QTimer::singleShot(0, [&, file] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<TLMOpenDialog*>(modal);
            if (!dialog) {
                if (modal)
                    modal->close();
                return;
            }
            shown = {dialog->windowTitle(), dialog->directory().path(), dialog->PicturePanel()->isVisible(),
                     dialog->acceptMode()};
            dialog->PreviewButton()->setChecked(true);
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    choose(drawing);
    EXPECT_EQ(service.OpenDrawing(request), drawing);
    EXPECT_EQ(shown.Title, request.Caption);
    EXPECT_EQ(QDir(shown.Folder), QDir(dir.path()));
    EXPECT_TRUE(shown.Pane);
    EXPECT_EQ(shown.Mode, QFileDialog::AcceptOpen);
    ASSERT_NE(dialogs.OpenDialog(), nullptr);
    EXPECT_TRUE(dialogs.OpenDialog()->PreviewButton()->isChecked()) << "the same dialog keeps its pane";

    request.Caption = QStringLiteral("Zapisz rysunek Kredix");
    const QString other = dir.filePath(QStringLiteral("nowy.lmd"));
    choose(other);
    EXPECT_EQ(service.SaveDrawing(request), other);
    EXPECT_EQ(shown.Title, request.Caption);
    EXPECT_TRUE(shown.Pane);
    EXPECT_EQ(shown.Mode, QFileDialog::AcceptSave);
    EXPECT_NE(dialogs.SaveDialog(), nullptr);
}

} // namespace
} // namespace kredix
