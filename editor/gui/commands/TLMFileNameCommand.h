#pragma once
// TLMFileNameCommand: gives the editor a file (CommandFile) with its code, as the macro commands
// of the macro folder run their macro file. The file name is not kept in the GUI file.

#include "editor/gui/commands/TVantraCommand.h"

namespace kredix {

class TLMFileNameCommand : public TVantraCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccFileNameCommand; }

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    // CommandFile := the file name, then the code; the radio logic when grouped. The number is
    // not sent.
    void Execute(QWidget* sender) override;

private:
    QString FFileName;
};

} // namespace kredix
