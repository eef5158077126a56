#pragma once
// TToolCommand: chooses one of the editor's tools (ToolKind, ToolArgument). Its buttons and menu
// items are down while the editor's tool is the command's; after it runs, the definition sets
// down exactly the tool commands of the new tool.

#include "editor/gui/commands/TVantraCommand.h"

#include <cstdint>

namespace kredix {

class TToolCommand : public TVantraCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccToolCommand; }

    bool Down() const { return FDown; }
    void SetDown(bool down) { FDown = down; }
    std::uint8_t ToolKind() const { return FToolKind; }
    void SetToolKind(std::uint8_t kind) { FToolKind = kind; }
    const QString& ToolArgument() const { return FToolArgument; }
    void SetToolArgument(const QString& argument) { FToolArgument = argument; }

    void UpdateInstances() override;
    void Execute(QWidget* sender) override;
    QWidget* CreateControl(QWidget* owner, TCommandInstance& instance) override;
    QAction* CreateMenuItem(QObject* owner, TCommandInstance& instance) override;
    void SaveFields(TGuiCommand& record) const override;
    void LoadFields(const TGuiCommand& record) override;

private:
    bool FDown = false;
    std::uint8_t FToolKind = 0;
    QString FToolArgument;
};

} // namespace kredix
