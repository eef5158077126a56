#include "macro/forms/TScriptForms.h"

#include "macro/units/TRunFormHook.h"

#include "macro/TMacroTexts.h"
#include "macro/component/TLMComp.h"
#include "macro/forms/FormTexts.h"
#include "macro/forms/TComponentStream.h"
#include "macro/forms/TEventList.h"
#include "macro/forms/TForm.h"
#include "macro/forms/TFormReader.h"
#include "macro/forms/TLMEvent.h"
#include "macro/forms/TMethodPlaceholders.h"
#include "macro/forms/TRunStopWindow.h"
#include "macro/machine/TLMRuner.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>

#include <memory>

namespace kredix::forms {

namespace {

// The largest form file read.
constexpr qint64 kMaxFormFileSize = 16 * 1024 * 1024;

QByteArray ReadFormFile(const QString& fileName)
{
    QByteArray bytes;
    if (!ReadFileSafely(fileName, bytes, nullptr, kMaxFormFileSize))
        throw Exception(QFileInfo(fileName).size() > kMaxFormFileSize ? texts::kInvalidStreamFormat
                                                                      : texts::kCannotOpenFile.arg(fileName));
    return bytes;
}

// The script beside the form file: its name with the extension ".PAS", matched without regard to
// case; an empty text when there is none.
QString ScriptFileOf(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString wanted = info.completeBaseName() + QStringLiteral(".PAS");
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList({info.completeBaseName() + QStringLiteral(".*")}, QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return QString();
}

QByteArrayView BareTypeName(const char* typeName)
{
    const QByteArrayView name(typeName);
    return name.sliced(name.lastIndexOf(':') + 1);
}

// Compiles the script in the component without running its main block, keeping its symbols.
void CompileFormScript(TLMComp& script, const QString& scriptFile)
{
    script.Script().LoadFromFile(scriptFile);
    script.Compile(QString(), nullptr);
    script.Runner()->SetKeepSymbols(true);
    script.Runner()->SetCompileOnly(true);
    script.Run();
}

void FreeOnClose(QObject*, int& action)
{
    action = caFree;
}

} // namespace

void StartScriptForms()
{
    TRunWatch::SetStopper(&TRunStopWindow::Instance());
    RegisterStandardEventTypes();
    SetScriptFormTest([](const QObject* owner) { return qobject_cast<const TForm*>(owner) != nullptr; });
    SetRunFormHook([](const QString& fileName, bool modal) {
        if (modal)
            return RunFormFileModal(fileName);
        RunFormFile(fileName);
        return 0;
    });
}

// The class table holds no form class, so whatever class the script's form derives from, the
// form is a plain TForm.
TForm* CreateScriptForm(const QString&)
{
    return new TForm;
}

void BindScriptEvents(QObject* component, TForm& form, TLMComp* script)
{
    const QMetaObject* meta = component->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const std::optional<TMethodNameHolder> holder = TakeMethodPlaceholder(component, property.name());
        if (!holder)
            continue;
        const TEventListItem* item = FindEventType(BareTypeName(property.typeName()));
        if (item == nullptr)
            continue;
        property.write(component, item->Thunk(new TLMEvent(&form, script, holder->MethodName)));
    }
}

void LoadScriptForm(const QString& fileName, TForm& form)
{
    // A form whose script opens forms (its own among them, from OnCreate) nests its loads.
    const TNestedRunGuard nested(RunText::OfForm.arg(fileName));
    ClearMethodPlaceholders();
    ReadFormComponents(ReadFormResource(ReadFormFile(fileName)), form);
    auto* script = new TLMComp(&form);
    script->SetRunName(RunText::OfForm, fileName);
    const QString scriptFile = ScriptFileOf(fileName);
    if (!scriptFile.isEmpty()) {
        CompileFormScript(*script, scriptFile);
        BindScriptEvents(&form, form, script);
        // The event objects made meanwhile join the list and are visited too, without effect.
        for (int i = 0; i < form.children().size(); ++i)
            BindScriptEvents(form.children().at(i), form, script);
    }
    if (form.OnCreate)
        form.OnCreate(&form);
    if (!form.OnClose)
        form.OnClose.Method = FreeOnClose;
}

TForm* RunFormFile(const QString& fileName)
{
    std::unique_ptr<TForm> form(CreateScriptForm(fileName));
    LoadScriptForm(fileName, *form);
    form->show();
    return form.release();
}

int RunFormFileModal(const QString& fileName)
{
    std::unique_ptr<TForm> owned(CreateScriptForm(fileName));
    LoadScriptForm(fileName, *owned);
    // The form may free itself when it closes.
    const QPointer<TForm> form(owned.release());
    const int result = form->ShowModal();
    if (form)
        form->deleteLater();
    return result;
}

} // namespace kredix::forms
