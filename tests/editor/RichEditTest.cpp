#include "editor/TDialogRichTextEditor.h"
#include "editor/TRichTextTexts.h"
#include "editor/TfrmRichEdit.h"
#include "platform/rtf/TRtfReader.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/system/TTextCodec.h"
#include "tests/TestSupport.h"
#include "tests/TextDocumentTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

using namespace kredix;

namespace {

using test::FormatOfText;

// Edits through the model's entry point with the dialog installed, as the program does.
bool EditWithDialog(QByteArray& rtf)
{
    TDialogRichTextEditor editor;
    TRichTextEditor* previous = SetRichTextEditor(&editor);
    const bool edited = EditRichText(rtf);
    SetRichTextEditor(previous);
    return edited;
}

// The format of the character at position.
QTextCharFormat FormatAt(const QTextDocument& document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

bool IsBold(const QTextCharFormat& format)
{
    return format.fontWeight() > QFont::Medium;
}

QString Family(const QTextCharFormat& format)
{
    return format.fontFamilies().toStringList().value(0);
}

// Reads RTF the way the rich-text figure will, so the checks see what the caller gets back.
struct TReadBack {
    explicit TReadBack(const QByteArray& rtf) { ok = TRtfReader::Read(rtf, document); }
    QTextDocument document;
    bool ok = false;
};

QAction* ToolAction(const TfrmRichEdit& dialog, const QString& hint)
{
    for (QAction* action : dialog.ToolBar()->actions())
        if (action->toolTip() == hint)
            return action;
    return nullptr;
}

void SelectText(QTextEdit* editor, int from, int to)
{
    QTextCursor cursor(editor->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

void SelectAll(QTextEdit* editor)
{
    QTextCursor cursor(editor->document());
    cursor.select(QTextCursor::Document);
    editor->setTextCursor(cursor);
}

// Runs action on the dialog once it is shown modally, then makes sure it ends.
void WhenModal(const std::function<void(QWidget*)>& action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
        if (modal->isVisible())
            modal->close();
    });
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(RichEditDialog, TypedTextMadeBoldByTheToolButtonComesBackAsBoldRtf)
{
    TfrmRichEdit dialog;
    dialog.show();
    QTest::keyClicks(dialog.Editor(), QStringLiteral("Zwykly gruby"));
    SelectText(dialog.Editor(), 7, 12);
    QAction* bold = ToolAction(dialog, texts::RichEditBold);
    ASSERT_NE(bold, nullptr);
    bold->trigger();

    TReadBack back(dialog.Rtf());
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.document.toPlainText(), QStringLiteral("Zwykly gruby"));
    EXPECT_TRUE(IsBold(FormatOfText(back.document, QStringLiteral("gruby"))));
    EXPECT_FALSE(IsBold(FormatOfText(back.document, QStringLiteral("Zwykly"))));
}

TEST(RichEditDialog, StyleButtonsSwitchOffOnlyWhenTheWholeSelectionHasTheStyle)
{
    struct TCase {
        const char* name;
        void (TfrmRichEdit::*command)();
        std::function<bool(const QTextCharFormat&)> has;
    };
    const TCase cases[] = {
        {"bold", &TfrmRichEdit::ToolButton1Click, IsBold},
        {"italic", &TfrmRichEdit::ToolButton2Click, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"underline", &TfrmRichEdit::ToolButton3Click, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmRichEdit dialog;
        dialog.Editor()->setPlainText(QStringLiteral("abcdef"));
        SelectText(dialog.Editor(), 0, 3);
        (dialog.*c.command)(); // "abc" on
        SelectAll(dialog.Editor());
        (dialog.*c.command)(); // mixed selection: everything on
        TReadBack mixed(dialog.Rtf());
        EXPECT_TRUE(c.has(FormatOfText(mixed.document, QStringLiteral("abcdef"))));
        (dialog.*c.command)(); // whole selection has it: off
        TReadBack off(dialog.Rtf());
        EXPECT_FALSE(c.has(FormatOfText(off.document, QStringLiteral("abcdef"))));
    }
}

TEST(RichEditDialog, PositionAlignmentAndColourCommandsReachTheRtf)
{
    TfrmRichEdit dialog;
    dialog.SetColorChooser([](const QColor&, QWidget*) { return std::optional<QColor>(QColor(255, 0, 0)); });
    dialog.Editor()->setPlainText(QStringLiteral("x2 H2O red\nleft\ncentre\nright\njustified"));
    SelectText(dialog.Editor(), 1, 2);
    dialog.ToolButton16Click();
    SelectText(dialog.Editor(), 4, 5);
    dialog.ToolButton15Click();
    SelectText(dialog.Editor(), 7, 10);
    dialog.ToolButton5Click();
    const std::pair<int, void (TfrmRichEdit::*)()> paragraphs[] = {{1, &TfrmRichEdit::ToolButton7Click},
                                                                   {2, &TfrmRichEdit::ToolButton8Click},
                                                                   {3, &TfrmRichEdit::ToolButton9Click},
                                                                   {4, &TfrmRichEdit::ToolButton6Click}};
    for (const auto& [index, command] : paragraphs) {
        SelectText(dialog.Editor(), dialog.Editor()->document()->findBlockByNumber(index).position(),
                   dialog.Editor()->document()->findBlockByNumber(index).position());
        (dialog.*command)();
    }

    TReadBack back(dialog.Rtf());
    ASSERT_TRUE(back.ok);
    const QTextDocument& doc = back.document;
    EXPECT_EQ(FormatAt(doc, 1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FormatAt(doc, 4).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(doc, 5).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(FormatOfText(doc, QStringLiteral("red")).foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignLeft);
    EXPECT_TRUE(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(doc.findBlockByNumber(3).blockFormat().alignment() & Qt::AlignRight);
    EXPECT_TRUE(doc.findBlockByNumber(4).blockFormat().alignment() & Qt::AlignJustify);

    SelectText(dialog.Editor(), 0, 5);
    dialog.ToolButton14Click();
    TReadBack normal(dialog.Rtf());
    for (int position : {1, 4})
        EXPECT_EQ(FormatAt(normal.document, position).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST(RichEditDialog, CancelledColourDialogLeavesTheText)
{
    TfrmRichEdit dialog;
    dialog.SetColorChooser([](const QColor&, QWidget*) { return std::optional<QColor>(); });
    dialog.SetRtf("{\\rtf1 abc}");
    SelectAll(dialog.Editor());
    dialog.ToolButton5Click();
    EXPECT_FALSE(dialog.IsModified());
}

TEST(RichEditDialog, CaretMovesShowItsFontWithoutChangingTheText)
{
    TfrmRichEdit dialog;
    const QString listed = dialog.FontNames()->itemText(dialog.FontNames()->count() - 1);
    const QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 " + listed.toUtf8()
                           + ";}{\\f1 Nieznana Czcionka;}}"
                             "\\f0\\fs40 duzy\\f1\\fs16  maly}";
    ASSERT_TRUE(dialog.SetRtf(rtf));
    const QByteArray before = dialog.Rtf();

    SelectText(dialog.Editor(), 2, 2);
    EXPECT_EQ(dialog.FontNames()->currentText(), listed);
    EXPECT_EQ(dialog.FontSize()->value(), 20);
    SelectText(dialog.Editor(), 8, 8);
    EXPECT_EQ(dialog.FontNames()->currentIndex(), -1); // the caret's font is not installed
    EXPECT_EQ(dialog.FontSize()->value(), 8);
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_EQ(dialog.Rtf(), before);
}

TEST(RichEditDialog, FontNameAndSizeApplyToTheWholeSelection)
{
    TfrmRichEdit dialog;
    ASSERT_GE(dialog.FontNames()->count(), 2);
    ASSERT_TRUE(dialog.SetRtf("{\\rtf1{\\fonttbl{\\f0 Alfa;}{\\f1 Beta;}}\\f0 jeden\\f1  dwa}"));
    SelectAll(dialog.Editor());
    const QString chosen = dialog.FontNames()->itemText(1);
    dialog.FontNames()->setCurrentIndex(1);
    dialog.FontSize()->setValue(18);
    dialog.FontSize()->setValue(0); // not above 0: ignored

    TReadBack back(dialog.Rtf());
    for (const QString& word : {QStringLiteral("jeden"), QStringLiteral("dwa")}) {
        const QTextCharFormat format = FormatOfText(back.document, word);
        EXPECT_EQ(Family(format), chosen) << qPrintable(word);
        EXPECT_EQ(format.fontPointSize(), 18) << qPrintable(word);
    }
}

TEST(RichEditDialog, EveryWayOfClosingKeepsTheText)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"close box", [](QWidget* dialog) { dialog->close(); }},
        {"Escape", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"Escape in the editor",
         [](QWidget* dialog) { QTest::keyClick(static_cast<TfrmRichEdit*>(dialog)->Editor(), Qt::Key_Escape); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        QByteArray rtf = "{\\rtf1 stary}";
        WhenModal([&close](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmRichEdit*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), texts::RichEditCaption);
            EXPECT_EQ(dialog->focusWidget(), dialog->Editor());
            dialog->Editor()->moveCursor(QTextCursor::End);
            QTest::keyClicks(dialog->Editor(), QStringLiteral(" nowy"));
            close(dialog);
            EXPECT_FALSE(dialog->isVisible());
        });
        EXPECT_TRUE(EditWithDialog(rtf));
        TReadBack back(rtf);
        EXPECT_EQ(back.document.toPlainText(), QStringLiteral("stary nowy"));
    }
}

TEST(RichEditDialog, UnchangedTextComesBackByteForByte)
{
    const QByteArray original = test::ReadFixture(QStringLiteral("rtf/polski.rtf"));
    ASSERT_FALSE(original.isEmpty());
    QByteArray rtf = original;
    WhenModal([](QWidget* dialog) { dialog->close(); });
    EXPECT_TRUE(EditWithDialog(rtf));
    EXPECT_EQ(rtf, original);
}

TEST(RichEditDialog, MalformedContentIsReportedAndWhatWasReadIsEdited)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    QByteArray rtf = "{\\rtf1 {\\b urwany";
    QString shown;
    WhenModal([&shown](QWidget* modal) { shown = static_cast<TfrmRichEdit*>(modal)->Editor()->toPlainText(); });
    EXPECT_TRUE(EditWithDialog(rtf));
    EXPECT_EQ(shown, QStringLiteral("urwany"));
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
    EXPECT_EQ(rtf, QByteArray("{\\rtf1 {\\b urwany")); // nothing typed: the stored text stays
}

TEST(RichEditDialog, FixtureLoadsWithItsPolishTextAndFormats)
{
    TfrmRichEdit dialog;
    ASSERT_TRUE(dialog.SetRtf(test::ReadFixture(QStringLiteral("rtf/polski.rtf"))));
    const QTextDocument& doc = *dialog.Editor()->document();
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("Zajęty żółw")));
    EXPECT_TRUE(IsBold(FormatOfText(doc, QStringLiteral("Zajęty"))));
    EXPECT_TRUE(doc.firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(FormatOfText(doc, QStringLiteral("kursywa")).fontItalic());

    // What the dialog writes reads back to the same text and formats.
    TReadBack back(dialog.Rtf());
    EXPECT_EQ(back.document.toPlainText(), doc.toPlainText());
    EXPECT_TRUE(IsBold(FormatOfText(back.document, QStringLiteral("Zajęty"))));
    EXPECT_EQ(FormatOfText(back.document, QStringLiteral("czerwony")).foreground().color(), QColor(255, 0, 0));
}

TEST(RichEditDialog, ContextMenuHoldsTheFileAndNumberingCommands)
{
    TfrmRichEdit dialog;
    QStringList items;
    for (QAction* action : dialog.PopupMenu()->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{texts::RichEditLoadFromFile, texts::RichEditSaveToFile, QString(),
                                  texts::RichEditNumbering}));
    QStringList numbering;
    for (QAction* action : dialog.PopupMenu()->actions().last()->menu()->actions())
        numbering << action->text();
    EXPECT_EQ(numbering, (QStringList{texts::RichEditNumberingNone, texts::RichEditNumberingBullets,
                                      texts::RichEditNumberingNumbers, texts::RichEditNumberingLower,
                                      texts::RichEditNumberingUpper, QString(), texts::RichEditStartNumber}));
}

TEST(RichEditDialog, RightClickInTheEditorOpensTheContextMenu)
{
    TfrmRichEdit dialog;
    dialog.show();
    // The window system turns a right click into this request (test input bypasses that step).
    emit dialog.Editor()->customContextMenuRequested(QPoint(20, 20));
    EXPECT_TRUE(dialog.PopupMenu()->isVisible());
    dialog.PopupMenu()->close();
}

TEST(RichEditDialog, LoadsRtfAndWindowsTextFiles)
{
    QTemporaryDir dir;
    const QString rtfPath = WriteFile(dir, QStringLiteral("a.rtf"), "{\\rtf1 {\\i pochy\\'b3y}}");
    const QString txtPath = WriteFile(dir, QStringLiteral("b.txt"), ToCp1250(QStringLiteral("zwykły tekst")));
    TScriptedPromptService prompts;
    prompts.AnswerFile(rtfPath).AnswerFile(txtPath);
    TPromptServiceScope scope(prompts);

    TfrmRichEdit dialog;
    dialog.LoadFromFile1Click();
    EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("pochyły"));
    EXPECT_TRUE(FormatOfText(*dialog.Editor()->document(), QStringLiteral("pochyły")).fontItalic());
    EXPECT_TRUE(dialog.IsModified());
    dialog.SetRtf("{\\rtf1 inny}");
    dialog.LoadFromFile1Click();
    EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("zwykły tekst"));
    EXPECT_TRUE(dialog.IsModified());

    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Caption, texts::RichEditOpenTitle);
    EXPECT_EQ(prompts.Requests()[0].Filter, texts::RichEditOpenFilter);
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST(RichEditDialog, FailedLoadShowsAnErrorAndKeepsTheText)
{
    QTemporaryDir dir;
    const QString broken = WriteFile(dir, QStringLiteral("zly.rtf"), "{\\rtf1 {\\b bez konca");
    const QString missing = dir.filePath(QStringLiteral("brak.rtf"));
    for (const QString& path : {broken, missing}) {
        SCOPED_TRACE(qPrintable(path));
        TScriptedPromptService prompts;
        prompts.AnswerFile(path).AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        TfrmRichEdit dialog;
        dialog.SetRtf("{\\rtf1 zachowany}");
        dialog.LoadFromFile1Click();
        EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("zachowany"));
        EXPECT_FALSE(dialog.IsModified());
        ASSERT_EQ(prompts.Requests().size(), 2u);
        EXPECT_EQ(prompts.Requests()[1].MessageKind, TMsgDlgType::mtError);
        EXPECT_TRUE(prompts.Requests()[1].Text.contains(QFileInfo(path).fileName()));
    }
}

TEST(RichEditDialog, CancelledFileDialogsDoNothing)
{
    TScriptedPromptService prompts;
    prompts.AnswerFile(QString()).AnswerFile(QString());
    TPromptServiceScope scope(prompts);
    TfrmRichEdit dialog;
    dialog.SetRtf("{\\rtf1 tekst}");
    dialog.LoadFromFile1Click();
    dialog.SaveToFile1Click();
    EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("tekst"));
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST(RichEditDialog, SavesTheEditedTextAsRtf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zapis.rtf"));
    TScriptedPromptService prompts;
    prompts.AnswerFile(path)
        .AnswerFile(dir.filePath(QStringLiteral("brak/zapis.rtf")))
        .AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    TfrmRichEdit dialog;
    dialog.SetRtf("{\\rtf1 {\\b \\'bfaba}}");
    dialog.SaveToFile1Click();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_EQ(saved, dialog.Rtf());
    TReadBack back(saved);
    EXPECT_TRUE(IsBold(FormatOfText(back.document, QStringLiteral("żaba"))));
    EXPECT_EQ(prompts.Requests()[0].Caption, texts::RichEditSaveTitle);
    EXPECT_EQ(prompts.Requests()[0].Filter, texts::RichEditSaveFilter);

    dialog.SaveToFile1Click(); // a folder that does not exist
    ASSERT_EQ(prompts.Requests().size(), 3u);
    EXPECT_EQ(prompts.Requests()[2].MessageKind, TMsgDlgType::mtError);
}

// The context menu's save, named without ".rtf" over an existing "notatka.rtf": the question
// names that file, "Nie" is under Enter and keeps its bytes.
TEST(RichEditDialog, SaveOfABareNameAsksAboutTheRtfFileAndNieKeepsIt)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("notatka.rtf"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("stara notatka");
    }
    TScriptedPromptService prompts;
    prompts.AnswerFile(dir.filePath(QStringLiteral("notatka"))).AnswerMessage(TModalResult::mrNo);
    TPromptServiceScope scope(prompts);
    TfrmRichEdit dialog;
    dialog.SetRtf("{\\rtf1 nowa}");
    dialog.PopupMenu()->actions().at(1)->trigger();

    EXPECT_TRUE(prompts.AllAnswered()) << prompts.Failures().join(';').toStdString();
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[1].Text, kredix::texts::ReplaceQuestion.arg(existing));
    EXPECT_EQ(prompts.Requests()[1].DefaultButton, TMsgDlgBtn::mbNo);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("stara notatka"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("notatka"))));
}

TEST(RichEditDialog, NumberingCommandsAndStartNumber)
{
    TScriptedPromptService prompts;
    prompts.AnswerText(QStringLiteral("5"))
        .AnswerText(QStringLiteral("abc"))
        .AnswerText(QString())
        .CancelQuery(TPromptKind::pkText)
        .CancelQuery(TPromptKind::pkText);
    TPromptServiceScope scope(prompts);
    TfrmRichEdit dialog;
    dialog.Editor()->setPlainText(QStringLiteral("jeden\ndwa\ntrzy"));
    SelectAll(dialog.Editor());
    dialog.SetNumbering(TNumbering::nmArabic);
    EXPECT_EQ(dialog.Numbering(), TNumbering::nmArabic);
    ASSERT_NE(dialog.Editor()->textCursor().currentList(), nullptr);
    EXPECT_EQ(dialog.Editor()->textCursor().currentList()->count(), 3);

    const std::pair<TNumbering, int> starts[] = {{TNumbering::nmUpperLetters, 5},
                                                 {TNumbering::nmLowerLetters, 0},
                                                 {TNumbering::nmBullets, 0},
                                                 {TNumbering::nmBullets, 0}};
    for (const auto& [numbering, start] : starts) {
        SelectText(dialog.Editor(), 1, 1);
        dialog.SetNumbering(numbering);
        EXPECT_EQ(dialog.Numbering(), numbering);
        dialog.SetStartNumber1Click();
        EXPECT_EQ(dialog.StartNumber(), start);
    }
    EXPECT_EQ(prompts.Requests()[0].Caption, texts::RichEditStartCaption);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::RichEditStartPrompt);

    // The numbering reaches the RTF the caller gets back.
    TReadBack back(dialog.Rtf());
    const QTextList* list = back.document.firstBlock().textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);

    SelectAll(dialog.Editor());
    dialog.SetNumbering(TNumbering::nmUpperLetters);
    dialog.SetStartNumber1Click(); // cancelled: the number stays
    TReadBack letters(dialog.Rtf());
    ASSERT_NE(letters.document.lastBlock().textList(), nullptr);
    EXPECT_EQ(letters.document.lastBlock().textList()->format().style(), QTextListFormat::ListUpperAlpha);
    EXPECT_EQ(letters.document.lastBlock().textList()->format().intProperty(TRtfReader::kListStartProperty), 0);

    SelectAll(dialog.Editor());
    dialog.SetNumbering(TNumbering::nmNone);
    EXPECT_EQ(dialog.Numbering(), TNumbering::nmNone);
    for (QTextBlock b = dialog.Editor()->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.textList(), nullptr);
}
