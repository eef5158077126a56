#pragma once
// One appearance of a command: a toolbar item or an item of a command list. It keeps its own
// glyph, caption and separator flag, and links to what shows it: its toolbar control (with the
// toolbar entry that places it), the separator before it and every menu item made for it.
//
// Ownership: instances belong to a toolbar definition or to a command list; the instance owns
// its glyph, control, separator and menu items and frees them with itself, so no widget or menu
// item can outlive it and reach a freed command. It is registered with its command for as long
// as both live; a command that dies first orphans its instances (Command() is then nullptr).

#include <QAction>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace kredix {

class TVantraCommand;

class TCommandInstance {
public:
    // A 16 x 16 copy of glyph drawn at the top-left corner; none when glyph is null.
    TCommandInstance(TVantraCommand& command, const QImage& glyph);
    TCommandInstance(const TCommandInstance&) = delete;
    TCommandInstance& operator=(const TCommandInstance&) = delete;
    ~TCommandInstance();

    TVantraCommand* Command() const { return FCommand; }

    QImage Glyph;
    QString Caption;
    bool BeginGroup = false; // a separator precedes it
    bool CustomGlyph = false;

    // The toolbar control and, on a docked toolbar, the toolbar entry that holds it.
    QWidget* Control() const { return FControl; }
    QAction* ControlPlace() const { return FControlPlace; }
    void SetControl(QWidget* control, QAction* place);
    // The separator before the control: a widget (embedded) or a toolbar entry (docked).
    QWidget* SeparatorWidget() const { return FSeparatorWidget; }
    QAction* SeparatorPlace() const { return FSeparatorPlace; }
    bool HasSeparator() const { return FSeparatorWidget || FSeparatorPlace; }
    void SetSeparator(QWidget* widget, QAction* place);
    void FreeSeparator();

    // Every live menu item made for this instance; the newest is last.
    std::vector<QAction*> MenuItems() const;
    QAction* MenuItem() const;
    void AddMenuItem(QAction* item);
    void FreeMenuItems();

    // Frees every control, separator and menu item.
    void FreeWidgets();
    // Called by a dying command: frees the widgets and forgets the command.
    void Orphan();

    // A widget or menu entry leaves every menu and toolbar at once and loses its signal
    // connections. It is deleted at once, or, while a command's control or menu item is being
    // handled (it may be the sender), once control returns to the event loop; its Qt parent
    // still frees it if the event loop never runs again.
    static void Dispose(QWidget* widget);
    static void Dispose(QAction* action);

    // Marks the handling of a control's or menu item's signal for as long as it lives.
    class THandling {
    public:
        THandling() { ++FDepth; }
        THandling(const THandling&) = delete;
        THandling& operator=(const THandling&) = delete;
        ~THandling() { --FDepth; }

    private:
        friend class TCommandInstance;
        static inline int FDepth = 0;
    };

private:
    TVantraCommand* FCommand;
    QPointer<QWidget> FControl;
    QPointer<QAction> FControlPlace;
    QPointer<QWidget> FSeparatorWidget;
    QPointer<QAction> FSeparatorPlace;
    std::vector<QPointer<QAction>> FMenuItems;
};

} // namespace kredix
