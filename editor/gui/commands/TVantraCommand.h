#pragma once
// TVantraCommand: one command of a GUI definition, the base of every command class. Executing it
// puts its parameter into one of the editor's command parameter fields and calls the editor's
// numbered command (TLumera::DoCommand), or for code -1 the editor's custom command, which fires
// OnCustomCommand with the command's name. A command shows its state on all its appearances (its
// instances: toolbar controls and menu items) and may listen to one of the editor's state
// broadcasters to follow the editor's state; commands may form radio groups.
//
// The subclasses differ in their parameter, in the control and menu item that show them and in
// the fields they keep in the GUI file; each overrides the operations listed in its header.
//
// Ownership: a command belongs to its definition (TCadInterface). It owns its glyph and its
// listener subscription (detached with the command while the editor lives); its instances belong
// to toolbar definitions and command lists, which free them first. The editor is a checked link.

#include "editor/gui/TGuiDefinition.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"
#include "platform/ui/TErrorBox.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <memory>
#include <type_traits>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace kredix {

class TCadInterface;
class TCommandButton;
class TEventItem;
class TGroupList;

class TVantraCommand {
public:
    TVantraCommand();
    TVantraCommand(const TVantraCommand&) = delete;
    TVantraCommand& operator=(const TVantraCommand&) = delete;
    virtual ~TVantraCommand();

    // The class as registered for the GUI file.
    virtual TGuiCommandClass CommandClass() const { return TGuiCommandClass::ccVantraCommand; }

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    int Code() const { return FCode; }
    void SetCode(int code) { FCode = code; }
    int Category() const { return FCategory; }
    void SetCategory(int category) { FCategory = category; }
    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& glyph) { FGlyph = glyph; }
    int Number() const { return FNumber; }
    void SetNumber(int number) { FNumber = number; }
    bool Enabled() const { return FEnabled; }
    // Stores the flag and shows it on every instance.
    void SetEnabled(bool enabled);
    bool Listening() const { return FListening; }
    int EventId() const { return FEventId; }

    TLumera* Editor() const { return FEditor; }
    TCadInterface* Definition() const { return FDefinition; }
    TGroupList* Group() const { return FGroup; }
    const std::vector<TCommandInstance*>& Instances() const { return FInstances; }

    // Gives the command its definition and editor (TCadInterface::AddCommand).
    void Bind(TCadInterface* definition, TLumera* editor);
    // Records the group the command belongs to (the group keeps the command in its list).
    void SetGroup(TGroupList* group) { FGroup = group; }
    // Subscribes to the editor's broadcaster eventId (replacing an earlier subscription); the
    // broadcaster calls the command at once. No subscription when eventId is 0, there is no
    // editor or the editor has no such broadcaster; EventId keeps the number all the same.
    void Listen(int eventId);
    bool HasListener() const { return FListener != nullptr; }

    // Shows the command's state (Enabled and the class's own) on all its instances.
    virtual void UpdateInstances();
    // The click of a control or menu item; sender is the control (nullptr from a menu item).
    virtual void Execute(QWidget* sender);
    // The mouse entered or left one of its buttons: entering gives the focus to the button's bar.
    virtual void MouseEnter(QWidget* sender);
    virtual void MouseLeave(QWidget*) {}
    // A new appearance captioned with the name, with the command's glyph; registered with the
    // command and shown at once.
    virtual std::unique_ptr<TCommandInstance> CreateInstance();
    // The instance's toolbar control in owner (the control it has already, reconfigured).
    virtual QWidget* CreateControl(QWidget* owner, TCommandInstance& instance);
    // A new menu item for the instance, owned by owner (a menu or menu bar).
    virtual QAction* CreateMenuItem(QObject* owner, TCommandInstance& instance);

    // A notification of the broadcaster the command listens to (any but the tool's): takes the
    // enabled flag and the class's own value, then shows them. Ignored while not Listening.
    void StateNotified(int state, double value, bool enabled);

    // The command's record in plain values (group and items by index, see TCadInterface).
    virtual void SaveFields(TGuiCommand& record) const;
    // Takes the fields its class stores from record (name, code, category, glyph and the class's
    // own; group, listener and items are the definition's business).
    virtual void LoadFields(const TGuiCommand& record);

protected:
    // The class's own part of a notification.
    virtual void ApplyState(int, double) {}
    // Enabled on every instance's control and menu items.
    void ShowEnabled();
    // The editor's command with the code, or its custom command for code -1; false when the
    // command died meanwhile (the caller must then return at once).
    bool RunCode();
    // Sets the listening flag around a call into the editor; false when the command died.
    template <typename F>
    bool Silenced(F call);
    // Radio logic after a grouped command ran: its buttons down, the other members' up.
    void GroupRadioClick();
    // A token that expires with the command: calls into the editor may free the command.
    std::weak_ptr<int> AliveToken() const { return FAlive; }
    // Wraps work for a signal or callback of a control or menu item: it runs only while the
    // command lives, and an exception it throws is shown in the error box. The signal's
    // arguments are passed on when work takes them.
    template <typename F>
    auto WhileAlive(F work) const;
    // Sets a control down (a checkable button) or up.
    static void SetControlDown(QWidget* control, bool down);
    // The common part of every button: tooltip, click and hover bound to this command.
    void ConfigureButton(TCommandButton* button, TCommandInstance& instance, bool showHint);
    // The instance's button of class B when it has one, else a new one bound to this command.
    template <class B>
    B* ButtonOf(QWidget* owner, TCommandInstance& instance, bool showHint)
    {
        auto* button = qobject_cast<B*>(instance.Control());
        if (button == nullptr) {
            button = new B(owner);
            ConfigureButton(button, instance, showHint);
        }
        return button;
    }
    void BindMenuItem(QAction* item);

private:
    friend class TCommandInstance;
    void RegisterInstance(TCommandInstance* instance) { FInstances.push_back(instance); }
    void UnregisterInstance(TCommandInstance* instance);
    void StopListening();

    QString FName;
    int FCode = 0;
    int FCategory = 0;
    QImage FGlyph;
    std::vector<TCommandInstance*> FInstances;
    QPointer<TLumera> FEditor;
    TCadInterface* FDefinition = nullptr;
    TGroupList* FGroup = nullptr;
    int FEventId = 0;
    TEventItem* FListener = nullptr;
    bool FListening = true;
    int FNumber = 0;
    bool FEnabled = true;
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};

template <typename F>
bool TVantraCommand::Silenced(F call)
{
    const std::weak_ptr<int> alive = AliveToken();
    FListening = false;
    call();
    if (alive.expired())
        return false;
    FListening = true;
    return true;
}

namespace detail {

// Calls work with the arguments when it takes them, else without any.
template <typename F, typename... A>
void CallWithArgumentsItTakes(const F& work, A&&... args)
{
    if constexpr (std::is_invocable_v<const F&, A...>)
        work(std::forward<A>(args)...);
    else
        work();
}

} // namespace detail

template <typename F>
auto TVantraCommand::WhileAlive(F work) const
{
    return [alive = AliveToken(), work = std::move(work)](auto&&... args) {
        if (alive.expired())
            return;
        const TCommandInstance::THandling handling;
        GuardedCall([&] { detail::CallWithArgumentsItTakes(work, std::forward<decltype(args)>(args)...); });
    };
}

} // namespace kredix
