#include "examples/lumera_gui/TGuiExampleWindow.h"

#include "platform/ui/TErrorBox.h"

#include <QDir>
#include <QTimer>

namespace kredix::example {

namespace {

const QString kMacroFolder = QStringLiteral("makra");
const QString kPluginFolder = QStringLiteral("wtyczki");
const QString kSaveCommand = QStringLiteral("Zapisz układ");
const QString kReloadCommand = QStringLiteral("Wczytaj układ");

} // namespace

TGuiExampleWindow::TGuiExampleWindow(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), FProgramFolder(programFolder), FEditor(new TLumera(this))
{
    setWindowTitle(QStringLiteral("Lumera: przykład definicji GUI"));
    setCentralWidget(FEditor);
    resize(1000, 700);
    FEditor->OnCustomCommand = [this](QObject*, const QString& name) { CustomCommand(name); };
    FGui.SetEditor(FEditor);
    FGui.SetHostForm(this);
    GuardedCall([this] { LoadDefinition(); });
}

TGuiExampleWindow::~TGuiExampleWindow() = default;

QString TGuiExampleWindow::DefinitionPath() const
{
    return QDir(FProgramFolder).filePath(FEditor->GUIFile());
}

bool TGuiExampleWindow::LoadDefinition()
{
    if (!FGui.ReadContentFile(DefinitionPath()))
        return false;
    ReadFolders();
    return true;
}

void TGuiExampleWindow::SaveDefinition()
{
    FGui.WriteContentFile();
}

// Setting the folders makes the editor read them and the definition bind its commands to the
// macros and plug-in verbs found there. The editor takes folders with a closing separator.
void TGuiExampleWindow::ReadFolders()
{
    const QDir folder(FProgramFolder);
    FEditor->SetMacroDirectory(folder.filePath(kMacroFolder) + QLatin1Char('/'));
    FEditor->SetPluginDirectory(folder.filePath(kPluginFolder) + QLatin1Char('/'));
}

// Loading replaces every command, the one that asked among them: it waits until that command's
// click is over.
void TGuiExampleWindow::CustomCommand(const QString& name)
{
    if (name == kSaveCommand)
        SaveDefinition();
    else if (name == kReloadCommand)
        QTimer::singleShot(0, this, [this] { GuardedCall([this] { LoadDefinition(); }); });
}

} // namespace kredix::example
