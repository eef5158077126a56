#include "editor/TfrmRichEdit.h"

#include "editor/TRichTextTexts.h"
#include "platform/rtf/TRtfReader.h"
#include "platform/rtf/TRtfWriter.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"
#include "platform/system/TTextCodec.h"
#include "platform/ui/TNumberBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace kredix {

namespace {

constexpr int kOuterWidth = 536;
constexpr int kOuterHeight = 430;
constexpr int kMargin = 9;
constexpr int kFontListWidth = 106;
constexpr int kFontSizeWidth = 46;
// Largest font size in points that the RTF text keeps (its sizes are half-points up to 3276).
constexpr int kMaxFontSize = 1638;
// Files larger than this are refused rather than read into memory.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

std::optional<QColor> AskColor(const QColor& initial, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

QTextListFormat::Style ListStyleOf(TNumbering numbering)
{
    switch (numbering) {
    case TNumbering::nmBullets: return QTextListFormat::ListDisc;
    case TNumbering::nmArabic: return QTextListFormat::ListDecimal;
    case TNumbering::nmLowerLetters: return QTextListFormat::ListLowerAlpha;
    case TNumbering::nmUpperLetters: return QTextListFormat::ListUpperAlpha;
    case TNumbering::nmNone: break;
    }
    return QTextListFormat::ListStyleUndefined;
}

// Converts the start-number answer as the class library's integer conversion would, giving 0
// for a text that is no number.
int StartNumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

TfrmRichEdit::TfrmRichEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , FColorChooser(AskColor)
{
    setWindowTitle(texts::RichEditCaption);
    resize(kOuterWidth, kOuterHeight);

    FEditor = new QTextEdit(this);
    FEditor->setAcceptRichText(true);
    FEditor->setContextMenuPolicy(Qt::CustomContextMenu);

    BuildToolBar();
    BuildPopupMenu();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    body->addWidget(FEditor);
    layout->addLayout(body, 1);

    connect(FEditor, &QTextEdit::cursorPositionChanged, this, &TfrmRichEdit::RichEdit1SelectionChange);
    connect(FEditor, &QTextEdit::currentCharFormatChanged, this, &TfrmRichEdit::RichEdit1SelectionChange);
    connect(FEditor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(FEditor->mapToGlobal(at)); });
    RichEdit1SelectionChange();
}

void TfrmRichEdit::BuildToolBar()
{
    ToolBar1 = new QToolBar(this);
    QFont boldFont;
    boldFont.setBold(true);
    AddToolButton(QStringLiteral("B"), texts::RichEditBold, &TfrmRichEdit::ToolButton1Click)->setFont(boldFont);
    QFont italicFont;
    italicFont.setItalic(true);
    AddToolButton(QStringLiteral("I"), texts::RichEditItalic, &TfrmRichEdit::ToolButton2Click)->setFont(italicFont);
    QFont underlineFont;
    underlineFont.setUnderline(true);
    AddToolButton(QStringLiteral("U"), texts::RichEditUnderline, &TfrmRichEdit::ToolButton3Click)
        ->setFont(underlineFont);
    AddToolButton(QStringLiteral("A"), texts::RichEditColor, &TfrmRichEdit::ToolButton5Click);
    ToolBar1->addSeparator();
    AddToolButton(QStringLiteral("x²"), texts::RichEditSuperscript, &TfrmRichEdit::ToolButton16Click);
    AddToolButton(QStringLiteral("x₂"), texts::RichEditSubscript, &TfrmRichEdit::ToolButton15Click);
    AddToolButton(QStringLiteral("x"), texts::RichEditNormalPosition, &TfrmRichEdit::ToolButton14Click);
    ToolBar1->addSeparator();
    AddToolButton(QStringLiteral("⇤"), texts::RichEditAlignLeft, &TfrmRichEdit::ToolButton7Click);
    AddToolButton(QStringLiteral("↔"), texts::RichEditAlignCenter, &TfrmRichEdit::ToolButton8Click);
    AddToolButton(QStringLiteral("⇥"), texts::RichEditAlignRight, &TfrmRichEdit::ToolButton9Click);
    AddToolButton(QStringLiteral("≡"), texts::RichEditAlignJustify, &TfrmRichEdit::ToolButton6Click);
    ToolBar1->addSeparator();
    const std::pair<const char*, TNumbering> lists[] = {
        {"•", TNumbering::nmBullets}, {"1.", TNumbering::nmArabic}, {"¶", TNumbering::nmNone}};
    const QString hints[] = {texts::RichEditNumberingBullets, texts::RichEditNumberingNumbers,
                             texts::RichEditNumberingNone};
    for (int i = 0; i < 3; ++i) {
        QAction* action = ToolBar1->addAction(QString::fromUtf8(lists[i].first));
        action->setToolTip(hints[i]);
        const TNumbering numbering = lists[i].second;
        connect(action, &QAction::triggered, this, [this, numbering] { SetNumbering(numbering); });
    }
    ToolBar1->addSeparator();

    ComboBox1 = new QComboBox(ToolBar1);
    ComboBox1->setFixedWidth(kFontListWidth);
    ComboBox1->setEditable(false);
    FillFontNames();
    ToolBar1->addWidget(ComboBox1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TfrmRichEdit::ComboBox1Change);

    SpinEdit1 = new TWholeNumberBox(ToolBar1);
    SpinEdit1->setFixedWidth(kFontSizeWidth);
    SpinEdit1->setFont(QFont(QStringLiteral("Verdana")));
    SpinEdit1->setSingleStep(2);
    SpinEdit1->setRange(0, kMaxFontSize);
    ToolBar1->addWidget(SpinEdit1);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TfrmRichEdit::SpinEdit1Change);
}

QAction* TfrmRichEdit::AddToolButton(const QString& text, const QString& hint, void (TfrmRichEdit::*command)())
{
    QAction* action = ToolBar1->addAction(text);
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void TfrmRichEdit::BuildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(texts::RichEditLoadFromFile), &QAction::triggered, this,
            &TfrmRichEdit::LoadFromFile1Click);
    connect(PopupMenu1->addAction(texts::RichEditSaveToFile), &QAction::triggered, this,
            &TfrmRichEdit::SaveToFile1Click);
    PopupMenu1->addSeparator();
    QMenu* numbering = PopupMenu1->addMenu(texts::RichEditNumbering);
    const std::pair<QString, TNumbering> items[] = {{texts::RichEditNumberingNone, TNumbering::nmNone},
                                                    {texts::RichEditNumberingBullets, TNumbering::nmBullets},
                                                    {texts::RichEditNumberingNumbers, TNumbering::nmArabic},
                                                    {texts::RichEditNumberingLower, TNumbering::nmLowerLetters},
                                                    {texts::RichEditNumberingUpper, TNumbering::nmUpperLetters}};
    for (const auto& [text, kind] : items)
        connect(numbering->addAction(text), &QAction::triggered, this, [this, kind = kind] { SetNumbering(kind); });
    numbering->addSeparator();
    connect(numbering->addAction(texts::RichEditStartNumber), &QAction::triggered, this,
            &TfrmRichEdit::SetStartNumber1Click);
}

void TfrmRichEdit::FillFontNames()
{
    ComboBox1->addItems(QFontDatabase::families());
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
}

bool TfrmRichEdit::SetRtf(QByteArrayView rtf, QString* error)
{
    bool ok = true;
    QTextDocument* document = FEditor->document();
    if (TRtfReader::LooksLikeRtf(rtf))
        ok = TRtfReader::Read(rtf, *document, error);
    else
        FEditor->setPlainText(FromCp1250(rtf));
    FEditor->moveCursor(QTextCursor::Start);
    document->setModified(false);
    return ok;
}

QByteArray TfrmRichEdit::Rtf() const
{
    return TRtfWriter::Write(*FEditor->document());
}

bool TfrmRichEdit::IsModified() const
{
    return FEditor->document()->isModified();
}

void TfrmRichEdit::reject()
{
    done(Accepted);
}

void TfrmRichEdit::closeEvent(QCloseEvent* event)
{
    setResult(Accepted);
    QDialog::closeEvent(event);
}

void TfrmRichEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FEditor->setFocus();
}

void TfrmRichEdit::RichEdit1SelectionChange()
{
    FUpdating = true;
    const QTextCharFormat format = FEditor->currentCharFormat();
    const QString family = format.fontFamilies().toStringList().value(0, FEditor->document()->defaultFont().family());
    ComboBox1->setCurrentIndex(ComboBox1->findText(family, Qt::MatchFixedString));
    double points = format.fontPointSize();
    if (points <= 0)
        points = FEditor->document()->defaultFont().pointSizeF();
    SpinEdit1->setValue(RoundHalfEven(points));
    FUpdating = false;
}

void TfrmRichEdit::ComboBox1Change(int index)
{
    if (FUpdating || index < 0)
        return;
    QTextCharFormat format;
    format.setFontFamilies({ComboBox1->itemText(index)});
    MergeCharFormat(format);
}

void TfrmRichEdit::SpinEdit1Change(int value)
{
    if (FUpdating || SpinEdit1->text().isEmpty() || value <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(value);
    MergeCharFormat(format);
}

void TfrmRichEdit::MergeCharFormat(const QTextCharFormat& format)
{
    FEditor->mergeCurrentCharFormat(format);
}

bool TfrmRichEdit::SelectionHasAll(const std::function<bool(const QTextCharFormat&)>& has) const
{
    const QTextCursor cursor = FEditor->textCursor();
    if (!cursor.hasSelection())
        return has(FEditor->currentCharFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = FEditor->document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = fragment.position();
            if (from + fragment.length() <= start || from >= end)
                continue;
            if (!has(fragment.charFormat()))
                return false;
        }
    }
    return true;
}

void TfrmRichEdit::ToggleCharAttribute(const std::function<bool(const QTextCharFormat&)>& has,
                                       const std::function<void(QTextCharFormat&, bool)>& set)
{
    QTextCharFormat format;
    set(format, !SelectionHasAll(has));
    MergeCharFormat(format);
}

void TfrmRichEdit::ToolButton1Click()
{
    ToggleCharAttribute([](const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; },
                        [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

void TfrmRichEdit::ToolButton2Click()
{
    ToggleCharAttribute([](const QTextCharFormat& f) { return f.fontItalic(); },
                        [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
}

void TfrmRichEdit::ToolButton3Click()
{
    ToggleCharAttribute([](const QTextCharFormat& f) { return f.fontUnderline(); },
                        [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
}

void TfrmRichEdit::ToolButton5Click()
{
    const QColor current = FEditor->currentCharFormat().foreground().color();
    const std::optional<QColor> chosen = FColorChooser(current, this);
    if (!chosen || !chosen->isValid())
        return;
    QTextCharFormat format;
    format.setForeground(*chosen);
    MergeCharFormat(format);
}

void TfrmRichEdit::SetVerticalPosition(QTextCharFormat::VerticalAlignment position)
{
    QTextCharFormat format;
    format.setVerticalAlignment(position);
    MergeCharFormat(format);
}

void TfrmRichEdit::ToolButton16Click()
{
    SetVerticalPosition(QTextCharFormat::AlignSuperScript);
}

void TfrmRichEdit::ToolButton15Click()
{
    SetVerticalPosition(QTextCharFormat::AlignSubScript);
}

void TfrmRichEdit::ToolButton14Click()
{
    SetVerticalPosition(QTextCharFormat::AlignNormal);
}

void TfrmRichEdit::SetParagraphAlignment(Qt::Alignment alignment)
{
    FEditor->setAlignment(alignment | Qt::AlignAbsolute);
}

void TfrmRichEdit::ToolButton7Click()
{
    SetParagraphAlignment(Qt::AlignLeft);
}

void TfrmRichEdit::ToolButton8Click()
{
    SetParagraphAlignment(Qt::AlignHCenter);
}

void TfrmRichEdit::ToolButton9Click()
{
    SetParagraphAlignment(Qt::AlignRight);
}

void TfrmRichEdit::ToolButton6Click()
{
    SetParagraphAlignment(Qt::AlignJustify);
}

void TfrmRichEdit::SetNumbering(TNumbering numbering)
{
    QTextCursor cursor = FEditor->textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    cursor.beginEditBlock();
    if (numbering == TNumbering::nmNone) {
        for (QTextBlock block = FEditor->document()->findBlock(start); block.isValid() && block.position() <= end;
             block = block.next()) {
            if (QTextList* list = block.textList()) {
                list->remove(block);
                QTextCursor at(block);
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                at.setBlockFormat(format);
            }
        }
    } else if (QTextList* list = FEditor->document()->findBlock(start).textList();
               list && list == FEditor->document()->findBlock(end).textList()) {
        // Within one list the list changes its style and keeps its first number.
        QTextListFormat format = list->format();
        format.setStyle(ListStyleOf(numbering));
        list->setFormat(format);
    } else {
        QTextListFormat format;
        format.setStyle(ListStyleOf(numbering));
        cursor.createList(format);
    }
    cursor.endEditBlock();
}

TNumbering TfrmRichEdit::Numbering() const
{
    const QTextList* list = FEditor->textCursor().currentList();
    if (!list)
        return TNumbering::nmNone;
    switch (list->format().style()) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare: return TNumbering::nmBullets;
    case QTextListFormat::ListLowerAlpha: return TNumbering::nmLowerLetters;
    case QTextListFormat::ListUpperAlpha: return TNumbering::nmUpperLetters;
    default: return TNumbering::nmArabic;
    }
}

int TfrmRichEdit::StartNumber() const
{
    const QTextList* list = FEditor->textCursor().currentList();
    if (!list || !list->format().hasProperty(TRtfReader::kListStartProperty))
        return 1;
    return list->format().intProperty(TRtfReader::kListStartProperty);
}

void TfrmRichEdit::SetStartNumber1Click()
{
    const TQueryAnswer<QString> answer =
        Prompts().QueryText(texts::RichEditStartCaption, texts::RichEditStartPrompt, QString());
    if (!answer.Accepted || answer.Value.isEmpty())
        return;
    QTextList* list = FEditor->textCursor().currentList();
    if (!list)
        return;
    QTextListFormat format = list->format();
    format.setProperty(TRtfReader::kListStartProperty, StartNumberOf(answer.Value));
    list->setFormat(format);
}

void TfrmRichEdit::LoadFromFile1Click()
{
    TFileDialogRequest request;
    request.Caption = texts::RichEditOpenTitle;
    request.Filter = texts::RichEditOpenFilter;
    request.DefaultExt = texts::RichEditDefaultExt;
    const QString path = Prompts().OpenFile(request);
    if (!path.isEmpty())
        LoadFile(path);
}

// Reads the whole file first and touches the editor only when it read cleanly, so a file
// error or a broken RTF file leaves the text as it was.
void TfrmRichEdit::LoadFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    QString reason;
    if (!ReadFileSafely(path, bytes, &reason, kMaxFileSize)) {
        Prompts().ShowError(texts::RichEditCannotRead.arg(name, reason));
        return;
    }
    if (!TRtfReader::LooksLikeRtf(bytes)) {
        FEditor->setPlainText(FromCp1250(bytes));
        FEditor->document()->setModified(true);
        return;
    }
    QTextDocument probe;
    QString error;
    if (!TRtfReader::Read(bytes, probe, &error)) {
        Prompts().ShowError(texts::RichEditCannotRead.arg(name, error));
        return;
    }
    TRtfReader::Read(bytes, *FEditor->document());
    FEditor->document()->setModified(true);
}

void TfrmRichEdit::SaveToFile1Click()
{
    TFileDialogRequest request;
    request.Caption = texts::RichEditSaveTitle;
    request.Filter = texts::RichEditSaveFilter;
    request.DefaultExt = texts::RichEditDefaultExt;
    const QString path = Prompts().SaveFile(request);
    if (!path.isEmpty())
        SaveFile(path);
}

void TfrmRichEdit::SaveFile(const QString& path)
{
    QString error;
    if (!WriteFileSafely(path, Rtf(), &error))
        Prompts().ShowError(texts::RichEditCannotWrite.arg(QFileInfo(path).fileName(), error));
}

} // namespace kredix
