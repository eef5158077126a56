#pragma once
// The script component: it compiles and runs its script with named host objects and returns the
// global Result. Compile prepares a runner (a new one when the script changed) and remembers one
// extra named object; the next Run registers the host objects (the owner form's components and
// the form as "Self", "Screen", "Application", the extra object), compiles the text on the
// runner's first run and runs it.
//
// Expression mode: setting Expression makes the script "begin" / "Result:=<expression>;" / "end.".
//
// Re-entry: the compiler lets window events run between tokens and host routines may run them
// too, so a script can reach its own component again while it compiles or runs. A Compile, Run
// or GetResult of a component that is compiling or running is refused with "Script is already
// running"; nothing it uses is freed while it runs.
//
// Every run passes the door of script runs (RunScriptStep) on the macros' drawing, named by its run
// name: "skryptu" and the component's name unless set otherwise.
//
// Owns its runner and source; the host objects are not owned. Window thread only.

#include "macro/TMacroTexts.h"
#include "macro/component/TParComp.h"
#include "macro/registry/TDynaVars.h"
#include "macro/value/TValue.h"

#include <QByteArray>
#include <QPointer>

#include <memory>
#include <string_view>

namespace kredix {

class TLMRuner;

// Whether an owner is a form, whose components a script may name. The run-time forms install
// their own test; the default takes a top-level widget.
using TScriptFormTest = bool (*)(const QObject* owner);
bool DefaultScriptFormTest(const QObject* owner);
void SetScriptFormTest(TScriptFormTest test);

class TLMComp : public TParComp {
    Q_OBJECT
    Q_PROPERTY(QString Expression READ GetExpression WRITE SetExpression)
    Q_PROPERTY(QObject* ControlLink READ GetControlLink WRITE SetControlLink)
    Q_PROPERTY(QString EventLink READ GetEventLink WRITE SetEventLink)

public:
    explicit TLMComp(QObject* owner = nullptr);
    ~TLMComp() override;

    const QString& GetExpression() const { return FExpression; }
    // An empty text changes nothing else; otherwise the script becomes the expression's script.
    void SetExpression(const QString& value);

    QObject* GetControlLink() const { return FControlLink; }
    void SetControlLink(QObject* control);
    const QString& GetEventLink() const { return FEventLink; }
    void SetEventLink(const QString& name) { FEventLink = name; }

    // The component's own dynamic variables, registered by Loaded when all three are set.
    void SetVarNameTOID(TDynaVarNameTOId handler) { FVarNameTOID = std::move(handler); }
    void SetGetVar(TDynaGetVar handler) { FGetVar = std::move(handler); }
    void SetSetVar(TDynaSetVar handler) { FSetVar = std::move(handler); }

    // Prepares the runner and remembers obj (nullptr: none) as the extra object under name.
    void Compile(const QString& name, QObject* obj);
    // Raises "Compile before run" when Compile was never called.
    void Run();
    // Compile without an extra object, Run, and a copy of the global Result.
    TValue GetResult();
    // The click-type handler bound to ControlLink: runs the script with "Sender".
    void ControlEvent(QObject* sender);

    void Loaded() override;

    // The parent class named by the last class declaration of the compiled script.
    const QString& LastClassType() const { return FLastClassType; }
    void SetLastClassType(const QString& name) { FLastClassType = name; }
    TLMRuner* Runner() const { return FRunner.get(); }
    // What a run is called in the stop window, the report of a stop and the nesting error: kind
    // is one of the RunText kinds, name fills it.
    void SetRunName(const QString& kind, const QString& name);

private:
    void CheckNotBusy() const;
    void RunProgram();
    void RegisterHostObjects();
    void AddFormObjects(QObject* form);

    QString FExpression;
    QPointer<QObject> FControlLink;
    QString FEventLink;
    TDynaVarNameTOId FVarNameTOID;
    TDynaGetVar FGetVar;
    TDynaSetVar FSetVar;
    std::shared_ptr<TLMRuner> FRunner;
    QByteArray FSource;
    QString FExtraName;
    QPointer<QObject> FExtraObject;
    bool FHasExtraObject = false;
    QString FLastClassType;
    QString FRunKind = RunText::OfScript;
    QString FRunName;
    bool FDynaVarsRegistered = false;
    bool FBusy = false;
};

// Runs a macro file with a temporary component owned by owner; result receives the global
// Result (Null first). A missing file shows "File %s not found" and leaves result as it was.
void RunMacroFile(const QString& fileName, QObject* owner, TValue& result);

// The registration routine of the host unit "TLMCOMP": the members of the script component.
void RegisterLMCompBindings();

} // namespace kredix
