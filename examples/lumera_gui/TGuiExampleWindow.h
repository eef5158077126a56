#pragma once
// The example program's window: a drawing editor (TLumera) whose main menu and toolbars all come
// from a GUI definition file in the program folder ("GUI.Dat"), built by a TCadInterface. The
// program folder's macros ("makra") and plug-ins ("wtyczki") become commands of the definition;
// the definition may name them, and its buttons and menu items then run them. The custom commands
// "Zapisz układ" and "Wczytaj układ" save the definition to its file and load it again.
//
// A file that cannot be read is reported and leaves the window without bars; the window works
// the same without any file.

#include "editor/gui/TCadInterface.h"
#include "editor/lumera/TLumera.h"

#include <QMainWindow>
#include <QString>

namespace kredix::example {

class TGuiExampleWindow : public QMainWindow {
    Q_OBJECT
public:
    // programFolder holds the definition file and the macro and plug-in folders.
    explicit TGuiExampleWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~TGuiExampleWindow() override;

    TLumera* Editor() const { return FEditor; }
    TCadInterface& Gui() { return FGui; }
    // The definition file: the editor's GUIFile in the program folder.
    QString DefinitionPath() const;

    // Reads the definition file, builds its menu and bars and binds the folders' commands; false
    // when there is no file. Throws EGuiDefinitionError for a file it refuses, changing nothing.
    bool LoadDefinition();
    // Saves the definition to its file through a temporary file; throws when that fails.
    void SaveDefinition();

private:
    void CustomCommand(const QString& name);
    void ReadFolders();

    QString FProgramFolder;
    TLumera* FEditor;
    // Destroyed before the window's children: it takes down the bars it built first.
    TCadInterface FGui;
};

} // namespace kredix::example
