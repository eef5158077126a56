#include "macro/forms/TLMEvent.h"

#include "document/drawing/TScriptComponent.h"
#include "document/drawing/TScriptRunStep.h"
#include "macro/TMacroTexts.h"
#include "macro/component/TLMComp.h"
#include "macro/forms/FormTexts.h"
#include "macro/machine/TBinProg.h"
#include "macro/machine/TLMRuner.h"
#include "macro/registry/AnsiText.h"
#include "macro/registry/ScriptHelpers.h"
#include "platform/system/Exception.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TTextCodec.h"

namespace kredix::forms {

namespace {

std::string Cp1250(const QString& text)
{
    return ToCp1250(text).toStdString();
}

QString FromBytes(const std::string& bytes)
{
    return FromCp1250(QByteArray::fromStdString(bytes));
}

} // namespace

TLMEvent::TLMEvent(QObject* form, TLMComp* script, const QString& methodName)
    : QObject(form), FScript(script), FMethodName(methodName)
{}

// The procedure "T" + form name + "." + method, upper-cased, in the kept symbol table.
bool TLMEvent::FindProcedure(TLMRuner& runner)
{
    const std::string formName = StripNumericSuffix(Cp1250(parent() ? parent()->objectName() : QString()));
    FProcName = AnsiUpper("T" + formName + "." + Cp1250(FMethodName));
    const TIdentListItem* item = runner.Symbols().FindId(FProcName);
    if (item == nullptr || item->Kind != TSymbolKind::skRoutine) {
        // Reported once: an event that fires often (a paint, a resize) must not flood the user.
        if (!FReported) {
            FReported = true;
            Prompts().ShowMessage(texts::kProcedureNotFound.arg(QuotedCp1250(QByteArray::fromStdString(FProcName))));
        }
        return false;
    }
    FLabel = item->Number;
    FParamNames = item->ParamNames;
    return true;
}

std::int32_t TLMEvent::ParamRegister(TLMRuner& runner, const std::string& paramName) const
{
    const std::string name = FProcName + "." + AnsiUpper(paramName);
    const TIdentListItem* item = runner.Symbols().FindId(name);
    if (item == nullptr || item->Number < 0 || item->Number >= TBinProg::RegisterCount) {
        Prompts().ShowMessage(texts::kParameterNotFound.arg(QuotedCp1250(QByteArray::fromStdString(name))));
        return -1;
    }
    return item->Number;
}

void TLMEvent::CallScript(std::span<TValue> args)
{
    TLMRuner* runner = FScript ? FScript->Runner() : nullptr;
    if (runner == nullptr || !runner->IsCompiled() || !FindProcedure(*runner))
        return;
    if (args.size() > FParamNames.size())
        throw Exception(texts::kFormListIndexOutOfBounds.arg(FParamNames.size()));
    // The event's changes to the macros' drawing are one undo step, painted when it ends.
    RunScriptStep(
        ScriptDrawing(), RunText::OfEvent.arg(FromBytes(FProcName)),
        [&] {
            TBinProg& program = *runner->Program();
            std::vector<std::int32_t> registers;
            for (std::size_t i = 0; i < args.size(); ++i) {
                registers.push_back(ParamRegister(*runner, FParamNames[i]));
                if (registers.back() >= 0)
                    program.Registers()[std::size_t(registers.back())] = args[i];
            }
            program.RunFrom(program.Label(FLabel));
            for (std::size_t i = 0; i < args.size(); ++i)
                args[i] = registers[i] >= 0 ? program.Registers()[std::size_t(registers[i])] : TValue::Integer(0);
        },
        TRunStart::rsWindowEvent);
}

} // namespace kredix::forms
