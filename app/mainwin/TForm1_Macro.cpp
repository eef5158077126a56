// The macro pane (a floating editor of Makrolin text with load, save, new and run) and the
// command line on the toolbar "Makrolin".

#include "app/mainwin/MacroText.h"
#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TForm1.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TPromptService.h"
#include "platform/ui/TErrorBox.h"

#include <Qsci/qscilexerpascal.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kdraw {

using kredix::Prompts;

namespace {

// Colours of the pane as the user knows them: comments olive italic, numbers navy, strings
// purple, symbols blue, keywords bold, preprocessor lines green.
void ColourLexer(QsciLexerPascal& lexer, const QFont& font)
{
    lexer.setDefaultFont(font);
    lexer.setFont(font);
    QFont italic = font;
    italic.setItalic(true);
    QFont bold = font;
    bold.setBold(true);
    for (int style : {QsciLexerPascal::Comment, QsciLexerPascal::CommentParenthesis, QsciLexerPascal::CommentLine}) {
        lexer.setColor(QColor(0x80, 0x80, 0x00), style);
        lexer.setFont(italic, style);
    }
    lexer.setColor(QColor(0x00, 0x00, 0x80), QsciLexerPascal::Number);
    lexer.setColor(QColor(0x80, 0x00, 0x80), QsciLexerPascal::SingleQuotedString);
    lexer.setColor(QColor(0x00, 0x00, 0xFF), QsciLexerPascal::Operator);
    lexer.setFont(bold, QsciLexerPascal::Keyword);
    lexer.setColor(QColor(0x00, 0x80, 0x00), QsciLexerPascal::PreProcessor);
}

QStringList EditorLines(const QsciScintilla& editor)
{
    const QString text = editor.text();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace

void TForm1::BuildMacroPane()
{
    FMacroWindow = new QWidget(this, Qt::Tool | Qt::WindowStaysOnTopHint);
    FMacroWindow->setObjectName(QStringLiteral("MacroWindow"));
    FMacroWindow->setWindowTitle(texts::kMacroWindowCaption);
    FMacroWindow->resize(313, 241);
    FMacroWindow->installEventFilter(this);
    auto* panel = new QToolBar(FMacroWindow);
    panel->setObjectName(QStringLiteral("Panel1"));
    const auto button = [&](const char* name, const QString& caption, const QString& hint, void (TForm1::*click)()) {
        QAction* action = panel->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, [this, click] { kredix::GuardedCall([&] { (this->*click)(); }); });
        FActions.insert(action->objectName(), action);
    };
    button("LoadMacro", QStringLiteral("Wczytaj"), QStringLiteral("Wczytaj makro z dysku"), &TForm1::LoadMacroClick);
    button("SaveMacro", QStringLiteral("Zapisz"), QStringLiteral("Zapisz makro"), &TForm1::SaveMacroClick);
    button("RunMacro", QStringLiteral("Uruchom"), QStringLiteral("Uruchom makro"), &TForm1::RunMacroClick);
    button(
        "NewMacro", QStringLiteral("Nowe"),
        QStringLiteral("<b>Nowe makro</b>\r\n(polecenie czyści edytor makr i wpisuje \r\nszablon makra podstawowego)"),
        &TForm1::NewMacroClick);
    FEditor = new QsciScintilla(FMacroWindow);
    FEditor->setObjectName(QStringLiteral("RAHLEditor1"));
    const QFont font(QStringLiteral("Courier New"), 8);
    auto* lexer = new QsciLexerPascal(FEditor);
    ColourLexer(*lexer, font);
    FEditor->setLexer(lexer);
    FEditor->setEdgeMode(QsciScintilla::EdgeLine);
    FEditor->setEdgeColumn(40);
    FEditor->setTabWidth(3);
    FEditor->setEolMode(QsciScintilla::EolWindows);
    FEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(FEditor);
    popup->setObjectName(QStringLiteral("PopupMenu2"));
    popup->addAction(QStringLiteral("Kopiuj"), FEditor, &QsciScintilla::copy);
    popup->addAction(QStringLiteral("Wytnij"), FEditor, &QsciScintilla::cut);
    popup->addAction(QStringLiteral("Wklej"), FEditor, &QsciScintilla::paste);
    connect(FEditor, &QWidget::customContextMenuRequested, popup,
            [this, popup](QPoint pos) { popup->popup(FEditor->mapToGlobal(pos)); });
    auto* layout = new QVBoxLayout(FMacroWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(FEditor, 1);
}

void TForm1::BuildCommandLine()
{
    QToolBar* bar = Toolbar(QStringLiteral("Toolbar9715"));
    QAction* help = Action(QStringLiteral("ToolbarButton9712"));
    bar->insertWidget(help, new QLabel(texts::kCommandLineLabel, bar));
    FEdit971 = new QLineEdit(bar);
    FEdit971->setObjectName(QStringLiteral("Edit971"));
    FEdit971->setToolTip(QStringLiteral("Wpisz polecenie"));
    FEdit971->setFont(QFont(QStringLiteral("Courier")));
    FEdit971->setFixedWidth(698);
    bar->insertWidget(help, FEdit971);
    connect(FEdit971, &QLineEdit::returnPressed, this, [this] { kredix::GuardedCall([this] { Edit971Enter(); }); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (TakeDrawingStepKey(watched, event))
        return true;
    if (watched == FMacroWindow && (event->type() == QEvent::Hide || event->type() == QEvent::Show))
        Action(QStringLiteral("MakroDialogButton"))->setChecked(event->type() == QEvent::Show);
    if (IsClosingDialog(watched, event)) {
        QWidget* parent = static_cast<QWidget*>(watched)->parentWidget();
        const QPointer<QWidget> owner = parent ? parent->window() : nullptr;
        QTimer::singleShot(0, this, [this, owner] { FocusAfterDialog(owner); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::MakroDialogButtonClick(int)
{
    FMacroWindow->setVisible(!FMacroWindow->isVisible());
    Action(QStringLiteral("MakroDialogButton"))->setChecked(FMacroWindow->isVisible());
}

void TForm1::RunMacroLines(const QStringList& lines)
{
    // The compiler lets window events run between tokens: a second run meanwhile is ignored.
    if (FMacroRunning)
        return;
    FMacroRunning = true;
    const auto done = qScopeGuard([this] { FMacroRunning = false; });
    FLumera->Document().RunMacro(lines);
}

void TForm1::RunMacroClick()
{
    const QStringList lines = EditorLines(*FEditor);
    if (!lines.isEmpty())
        RunMacroLines(lines);
}

QString TForm1::MacroFolder() const
{
    return FSettings.ProgramFile(QStringLiteral("makra/"));
}

void TForm1::LoadMacroClick()
{
    kredix::TFileDialogRequest request;
    request.InitialDir = MacroFolder();
    request.Filter = texts::kMacroFilter;
    request.DefaultExt = QStringLiteral("cmf");
    const QString fileName = Prompts().OpenFile(request);
    if (!fileName.isEmpty())
        FEditor->setText(ReadMacroFile(fileName).join(QStringLiteral("\r\n")));
}

void TForm1::SaveMacroClick()
{
    kredix::TFileDialogRequest request;
    request.InitialDir = MacroFolder();
    request.Filter = texts::kMacroFilter;
    request.DefaultExt = QStringLiteral("cmf");
    const QString fileName = Prompts().SaveFile(request);
    if (!fileName.isEmpty())
        WriteMacroFile(fileName, EditorLines(*FEditor));
}

void TForm1::NewMacroClick()
{
    FEditor->setText(NewMacroTemplate().join(QStringLiteral("\r\n")));
}

void TForm1::Edit971Enter()
{
    const QStringList program = CommandLineProgram(FEdit971->text());
    if (!program.isEmpty())
        RunMacroLines(program);
}

} // namespace kdraw
