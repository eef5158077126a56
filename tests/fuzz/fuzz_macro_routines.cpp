// The host routines of the macro language: every registered routine, in registry order, is
// called on argument values decoded from the input against a fresh drawing. Each call ends or
// raises the language's own run error; none may crash, overrun or leak. Routines that write
// files or print are left out, so a run touches nothing outside the process; created components
// are given an owner that dies with the input.
// links: kredix_macro

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"
#include "macro/StartMacroLanguage.h"
#include "macro/commands/TDrawingCommands.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TScriptRegistry.h"
#include "platform/system/Exception.h"
#include "platform/system/TScriptedPromptService.h"

#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

using namespace kredix;

namespace {

// Takes values off the input; past its end every read gives 0.
class TValueDecoder {
public:
    TValueDecoder(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
    std::int32_t Int()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return std::int32_t(v);
    }

    // Texts of letters, digits and a few format characters only: never a path.
    std::string Text()
    {
        static constexpr char kAlphabet[] = "abcxyz0189 .%*-:;#,E+'dsfgnmpu";
        std::string text(Byte() % 24, ' ');
        for (char& c : text)
            c = kAlphabet[Byte() % (sizeof(kAlphabet) - 1)];
        return text;
    }

    TValue Value(QObject* object, int depth = 0)
    {
        switch (Byte() % 9) {
        case 0: return TValue();
        case 1: return TValue::Null();
        case 2: return TValue::Integer(std::int8_t(Byte()));
        case 3: return TValue::Integer(Int());
        case 4: return TValue::Double(double(Int()) / 16.0);
        case 5: return TValue::Boolean(Byte() & 1);
        case 6: return TValue::Text(Text());
        case 7: return ObjectToVariant(object);
        default: return depth < 2 ? Array(object, depth) : TValue::Integer(Byte());
        }
    }

private:
    // A script array: the count in element 0.
    TValue Array(QObject* object, int depth)
    {
        const int count = Byte() % 8;
        std::vector<TValue> elements{TValue::Integer(count)};
        for (int i = 0; i < count; ++i)
            elements.push_back(Value(object, depth + 1));
        return TValue::Array(std::move(elements));
    }

    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

// Routines that write files, print or open the clipboard's data in other programs.
bool LeftOut(const std::string& name)
{
    static const std::set<std::string> kLeftOut = {"SAVETOFILE",  "ZAPISZRYSUNEK", "MAKESELECTIONBLOCK", "UTWORZBLOK",
                                                   "EXPORTASWMF", "EXPORTUJWMF",   "PRINTDRAWING",       "WYDRUKUJ"};
    return kLeftOut.contains(name);
}

bool Creates(const std::string& name)
{
    return name.ends_with(".CREATE");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartMacroLanguage();
    TScriptedPromptService prompts;
    const TPromptServiceScope promptScope(prompts);
    TDrawingDocument drawing;
    SetScriptDrawing(&drawing);
    QObject owner;
    ScriptPointArray().clear();
    const TScriptRunScope run;
    TValueDecoder decoder(data, size);
    const TScriptRegistry& registry = ScriptRegistry();
    for (std::int32_t number = 0; number < registry.RoutineCount(); ++number) {
        const TFunListItem& routine = *registry.Routine(number);
        if (LeftOut(routine.Name))
            continue;
        std::array<TValue, TScriptRegistry::MaxHostParams + 1> args;
        const std::size_t count = routine.ParamCount > 0 ? std::size_t(routine.ParamCount) : args.size();
        if (routine.ParamCount > 0)
            for (std::size_t i = 0; i < count; ++i)
                args[i] = decoder.Value(&owner);
        if (Creates(routine.Name))
            args[0] = ObjectToVariant(&owner);
        QObject* self = decoder.Byte() % 2 == 0 ? &owner : nullptr;
        TValue result;
        try {
            routine.Handler(self, TScriptArgs(args.data(), count), result);
        } catch (const Exception&) {
        } catch (const std::logic_error&) {
        }
    }
    ScriptPointArray().clear();
    return 0;
}
