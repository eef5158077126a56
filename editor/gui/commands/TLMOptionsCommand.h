#pragma once
// TLMOptionsCommand: gives the editor the index of one of its options (CommandIndex), chosen from
// a picture list: a TOptionsPopUp opened under its button or the submenu of its menu item. A
// notification sets the index from the broadcaster's state; a notification that arrives while
// the command sends its own choice is ignored, so the choice stays as sent.
//
// Ownership: the option pictures and the popup (made on first use) are owned by the command.

#include "editor/gui/commands/TVantraCommand.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace kredix {

class TOptionsPopUp;

class TLMOptionsCommand : public TVantraCommand {
public:
    TLMOptionsCommand();
    ~TLMOptionsCommand() override;

    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccOptionsCommand; }

    const std::vector<QImage>& Pictures() const { return FPictures; }
    const QStringList& Texts() const { return FTexts; }
    // The pictures and their texts, one picture per text; the picture width becomes the last
    // picture's width (16 without pictures).
    void SetOptions(const std::vector<QImage>& pictures, const QStringList& texts);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool showText) { FShowText = showText; }
    int PictureWidth() const { return FPictureWidth; }
    std::uint8_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(std::uint8_t index) { FItemIndex = index; }
    TOptionsPopUp* PopUp() const { return FPopUp; }

    // Option index was chosen: it becomes the command's and is sent with the code, then shown.
    void OptionChosen(int index);

    void UpdateInstances() override;
    void Execute(QWidget* sender) override;
    QWidget* CreateControl(QWidget* owner, TCommandInstance& instance) override;
    QAction* CreateMenuItem(QObject* owner, TCommandInstance& instance) override;
    void SaveFields(TGuiCommand& record) const override;
    void LoadFields(const TGuiCommand& record) override;

protected:
    // A state that names no option index (below 0 or past 255) leaves the index as it was.
    void ApplyState(int state, double) override;

private:
    std::vector<QImage> FPictures;
    QStringList FTexts;
    std::uint8_t FItemIndex = 0;
    bool FShowText = false;
    int FPictureWidth = 16;
    TOptionsPopUp* FPopUp = nullptr;
};

} // namespace kredix
