#include "macro/component/TLMComp.h"

#include "document/drawing/TScriptComponent.h"
#include "document/drawing/TScriptRunStep.h"
#include "macro/TMacroTexts.h"
#include "macro/component/TScreen.h"
#include "macro/component/TUpdParam.h"
#include "macro/machine/TLMRuner.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TInternalVar.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TTextCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace kredix {

namespace {

TScriptFormTest gFormTest = DefaultScriptFormTest;

// Lets window events run while a long text compiles, at most every 50 ms; the clock is read
// every 256th token only, since reading it costs more than reading a token.
TLMCompiler::TYield MakeYield()
{
    struct TYieldState {
        QElapsedTimer Timer;
        unsigned Tokens = 0;
    };
    auto state = std::make_shared<TYieldState>();
    state->Timer.start();
    return [state] {
        if ((++state->Tokens & 255u) != 0 || state->Timer.elapsed() < 50)
            return;
        QCoreApplication::processEvents();
        state->Timer.restart();
    };
}

std::string Cp1250(const QString& text)
{
    return ToCp1250(text).toStdString();
}

} // namespace

bool DefaultScriptFormTest(const QObject* owner)
{
    return owner->isWidgetType() && owner->parent() == nullptr;
}

void SetScriptFormTest(TScriptFormTest test)
{
    gFormTest = test == nullptr ? DefaultScriptFormTest : test;
}

TLMComp::TLMComp(QObject* owner) : TParComp(owner)
{
    SetParamChar(QLatin1Char('@'));
    Script().Assign({QStringLiteral("begin"), QStringLiteral("end.")});
}

TLMComp::~TLMComp()
{
    if (FDynaVarsRegistered)
        DynaVars().Remove(Cp1250(objectName()), this);
}

void TLMComp::SetExpression(const QString& value)
{
    FExpression = value;
    if (value.isEmpty())
        return;
    FScriptChanged = true;
    const QString assignment = QStringLiteral("Result:=") + value + (value.endsWith(QLatin1Char(';')) ? "" : ";");
    Script().Assign({QStringLiteral("begin"), assignment, QStringLiteral("end.")});
}

void TLMComp::SetControlLink(QObject* control)
{
    if (FControlLink == control)
        return;
    if (FControlLink)
        disconnect(FControlLink, &QObject::destroyed, this, nullptr);
    FControlLink = control;
    if (control != nullptr)
        connect(control, &QObject::destroyed, this, [this] {
            FControlLink = nullptr;
            FEventLink.clear();
        });
}

void TLMComp::CheckNotBusy() const
{
    if (FBusy)
        throw Exception(MacroString(MacroText::ScriptBusy));
}

void TLMComp::Compile(const QString& name, QObject* obj)
{
    CheckNotBusy();
    if (FScriptChanged) {
        FScriptChanged = false;
        FRunner.reset();
        FSource.clear();
    }
    if (!FRunner) {
        TLineList text = Script();
        if (GetOptions().Contains(TParOption::pouseparams))
            SubstituteParams(text, GetParams(), GetParamChar());
        FSource = ToCp1250(text.Text());
        FRunner = std::make_shared<TLMRuner>(FSource);
        FRunner->SetOwner(this);
        FRunner->SetYield(MakeYield());
    }
    FExtraName = name;
    FExtraObject = obj;
    FHasExtraObject = obj != nullptr;
}

void TLMComp::SetRunName(const QString& kind, const QString& name)
{
    FRunKind = kind;
    FRunName = name;
}

void TLMComp::Run()
{
    if (!FRunner)
        throw Exception(MacroString(MacroText::CompileBeforeRun));
    CheckNotBusy();
    const QString run = FRunKind.arg(FRunName.isEmpty() ? objectName() : FRunName);
    RunScriptStep(ScriptDrawing(), run, [this] { RunProgram(); });
}

// The runner and this component may be dropped by the script itself (a host routine that frees
// its component): the run keeps the runner, and touches the component only while it lives.
void TLMComp::RunProgram()
{
    RegisterHostObjects();
    const std::shared_ptr<TLMRuner> runner = FRunner;
    const QPointer<TLMComp> alive(this);
    auto finish = [&] {
        if (!alive)
            return;
        FBusy = false;
        FLastClassType = QString::fromLatin1(runner->LastParentClass());
    };
    FBusy = true;
    try {
        runner->Run();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TLMComp::RegisterHostObjects()
{
    FRunner->ClearObjects();
    if (QObject* owner = parent()) {
        if (!gFormTest(owner))
            throw Exception(MacroString(MacroText::InvalidClassTypecast));
        AddFormObjects(owner);
    }
    FRunner->AddComponent("Screen", TScreen::Instance());
    if (QCoreApplication* application = QCoreApplication::instance())
        FRunner->AddComponent("Application", application);
    if (FHasExtraObject && FExtraObject)
        FRunner->AddComponent(Cp1250(FExtraName), FExtraObject);
}

// Every component the form owns under its name, then the form itself as "Self".
void TLMComp::AddFormObjects(QObject* form)
{
    for (QObject* component : form->children())
        if (!component->objectName().isEmpty())
            FRunner->AddComponent(Cp1250(component->objectName()), component);
    FRunner->AddComponent("Self", form);
}

TValue TLMComp::GetResult()
{
    Compile(QString(), nullptr);
    Run();
    return InternalVars().Result();
}

void TLMComp::ControlEvent(QObject* sender)
{
    Compile(QStringLiteral("Sender"), sender);
    Run();
}

void TLMComp::Loaded()
{
    TParComp::Loaded();
    if (FVarNameTOID && FGetVar && FSetVar && !FDynaVarsRegistered) {
        RegisterDynaVars(Cp1250(objectName()), this, FVarNameTOID, FSetVar, FGetVar);
        FDynaVarsRegistered = true;
    }
    // The control may outlive this component: the bound method checks that it still lives.
    const QPointer<TLMComp> self(this);
    if (FControlLink && !FEventLink.isEmpty())
        BindNotifyEvent(FControlLink, Cp1250(FEventLink), TNotifyEvent{[self](QObject* sender) {
                            if (self)
                                self->ControlEvent(sender);
                        }});
}

void RunMacroFile(const QString& fileName, QObject* owner, TValue& result)
{
    if (!QFileInfo::exists(fileName)) {
        Prompts().ShowMessage(MacroString(MacroText::FileNotFound).arg(fileName));
        return;
    }
    const std::unique_ptr<TLMComp> comp(new TLMComp(owner));
    comp->SetRunName(RunText::OfMacro, fileName);
    QString reason;
    if (!comp->Script().LoadFromFile(fileName, &reason)) {
        Prompts().ShowError(CannotReadFileMessage(fileName, reason));
        return;
    }
    result = TValue::Null();
    result = comp->GetResult();
}

} // namespace kredix
