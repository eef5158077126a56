// The host unit "System": texts, values, dialogs, the macro and form runners and the constants
// of the class library. Texts are handled as the Windows-1250 bytes scripts hold; indexes are
// 1-based and clamped as the class library clamps them.

#include "macro/TMacroTexts.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/units/HostUnitSupport.h"
#include "macro/units/HostUnits.h"
#include "macro/units/ScriptDates.h"
#include "macro/units/TRunFormHook.h"
#include "macro/value/EValueError.h"
#include "macro/value/TValueOps.h"
#include "platform/system/TPromptService.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <numbers>

namespace kredix {

namespace {

// Variant type codes of VARTYPE and VARASTYPE.
enum TVarType : std::int32_t {
    varEmpty = 0,
    varNull = 1,
    varSmallint = 2,
    varInteger = 3,
    varSingle = 4,
    varDouble = 5,
    varCurrency = 6,
    varDate = 7,
    varOleStr = 8,
    varBoolean = 11,
    varVariant = 12,
    varByte = 17,
    varString = 256,
    varArray = 8192,
};

constexpr std::int32_t kMaxDialogButtons = 51;
constexpr std::int32_t kLastDialogKind = 4;
constexpr std::int32_t kLastButton = 10;
constexpr std::int32_t kMoveValueBytes = 16;

// A position from 1 on within a text of length size: clamped into 0 .. size as an offset.
std::size_t Offset(std::int32_t index, std::size_t size)
{
    if (index < 1)
        return 0;
    return std::min(std::size_t(index - 1), size);
}

void RunMacro(const TCommandCall& call, TValue& result)
{
    RunMacroFile(call, result);
}

void RunForm(const TCommandCall& call, TValue&)
{
    RunFormFile(call, false);
}

void RunFormModal(const TCommandCall& call, TValue& result)
{
    result = TValue::Integer(RunFormFile(call, true));
}

struct TOutputTargets {
    TScriptOutputTarget Print;
    TScriptOutputTarget PrintError;
};

TOutputTargets& OutputTargets()
{
    static TOutputTargets targets;
    return targets;
}

// Elements 1 to n joined with the machine's addition, from an empty text.
void Output(const TCommandCall& call, const TScriptOutputTarget& target)
{
    if (!target)
        return;
    std::array<TValue, kMaxDialogButtons> elements;
    const std::int32_t count =
        call.Arg(0).Kind() == TValueKind::vkArray ? ScriptArrayToConstArray(call.Arg(0), elements) : 0;
    TValue joined = TValue::Text(std::string_view());
    for (std::int32_t i = 0; i < count; ++i)
        ValueOps::Add(joined, elements[std::size_t(i)]);
    target(ValueOps::ToText(joined));
}

void Print(const TCommandCall& call, TValue&)
{
    Output(call, OutputTargets().Print);
}

void PrintError(const TCommandCall& call, TValue&)
{
    Output(call, OutputTargets().PrintError);
}

void SetLength(const TCommandCall& call, TValue&)
{
    const std::int32_t length = call.Int(1);
    if (length > kMaxHostText)
        call.FailRange();
    std::string text = TextArg(call, 0);
    text.resize(std::size_t(std::max(length, 0)), ' ');
    call.SetVar(0, TextValue(text));
}

void Length(const TCommandCall& call, TValue& result)
{
    result = TValue::Integer(std::int32_t(TextArg(call, 0).size()));
}

void Insert(const TCommandCall& call, TValue&)
{
    const std::string source = TextArg(call, 0);
    std::string text = TextArg(call, 1);
    text.insert(Offset(call.Int(2), text.size()), source);
    call.SetVar(1, TextValue(text));
}

void Pos(const TCommandCall& call, TValue& result)
{
    const std::string sub = TextArg(call, 0), text = TextArg(call, 1);
    const std::size_t at = sub.empty() ? std::string::npos : text.find(sub);
    result = TValue::Integer(at == std::string::npos ? 0 : std::int32_t(at) + 1);
}

void Copy(const TCommandCall& call, TValue& result)
{
    const std::string text = TextArg(call, 0);
    const std::size_t start = Offset(call.Int(1), text.size());
    const std::int32_t count = std::max(call.Int(2), 0);
    result = TextValue(std::string_view(text).substr(start, std::size_t(count)));
}

void Delete(const TCommandCall& call, TValue&)
{
    std::string text = TextArg(call, 0);
    const std::int32_t index = call.Int(1), count = call.Int(2);
    if (index >= 1 && std::size_t(index) <= text.size() && count > 0)
        text.erase(std::size_t(index - 1), std::size_t(count));
    call.SetVar(0, TextValue(text));
}

void Str(const TCommandCall& call, TValue&)
{
    const double value = call.Number(0);
    call.SetVar(1, TextValue(QString::number(value, 'E', 14)));
}

void IoResult(const TCommandCall&, TValue& result)
{
    result = TValue::Integer(0);
}

bool IsScalar(const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::vkEmpty:
    case TValueKind::vkInteger:
    case TValueKind::vkDouble:
    case TValueKind::vkDate:
    case TValueKind::vkBoolean: return true;
    default: return false;
    }
}

// Copies a number or a Boolean into a variable of such a value; texts, arrays, objects and
// counts beyond one value's storage are refused.
void Move(const TCommandCall& call, TValue&)
{
    const std::int32_t count = call.Int(2);
    if (count < 0 || count > kMoveValueBytes || !IsScalar(call.Arg(0)) || !IsScalar(call.Arg(1)))
        call.FailRange();
    if (count > 0)
        call.SetVar(1, call.Arg(0));
}

void ParamCount(const TCommandCall&, TValue& result)
{
    result = TValue::Integer(std::int32_t(QCoreApplication::arguments().size()) - 1);
}

void ParamStr(const TCommandCall& call, TValue& result)
{
    const QStringList arguments = QCoreApplication::arguments();
    const std::int32_t index = call.Int(0);
    result = TextValue(index >= 0 && index < arguments.size() ? arguments[index] : QString());
}

// Scripts have no random function: there is nothing to seed.
void Randomize(const TCommandCall&, TValue&) {}

void UpCase(const TCommandCall& call, TValue& result)
{
    const std::string text = TextArg(call, 0);
    if (text.empty()) {
        result = TextValue(std::string_view());
        return;
    }
    char c = text.front();
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    result = TextValue(std::string_view(&c, 1));
}

void VarClear(const TCommandCall& call, TValue&)
{
    call.SetVar(0, TValue());
}

void VarCopy(const TCommandCall& call, TValue&)
{
    call.SetVar(0, call.Arg(1));
}

std::int32_t TypeCode(const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::vkNull: return varNull;
    case TValueKind::vkInteger: return varInteger;
    case TValueKind::vkDouble: return varDouble;
    case TValueKind::vkDate: return varDate;
    case TValueKind::vkBoolean: return varBoolean;
    case TValueKind::vkText: return varString;
    case TValueKind::vkArray: return varArray | varVariant;
    default: return varEmpty;
    }
}

void VarType(const TCommandCall& call, TValue& result)
{
    result = TValue::Integer(TypeCode(call.Arg(0)));
}

std::int32_t IntegerWithin(const TCommandCall& call, std::int32_t low, std::int32_t high)
{
    const std::int32_t value = ValueOps::ToInteger(call.Arg(0));
    if (value < low || value > high)
        throw EValueError(EValueError::InvalidConversion);
    return value;
}

void VarAsType(const TCommandCall& call, TValue& result)
{
    switch (call.Int(1)) {
    case varEmpty: result = TValue(); return;
    case varNull: result = TValue::Null(); return;
    case varSmallint: result = TValue::Integer(IntegerWithin(call, -32768, 32767)); return;
    case varInteger: result = TValue::Integer(ValueOps::ToInteger(call.Arg(0))); return;
    case varByte: result = TValue::Integer(IntegerWithin(call, 0, 255)); return;
    case varSingle:
    case varDouble:
    case varCurrency: result = TValue::Double(ValueOps::ToDouble(call.Arg(0))); return;
    case varDate: result = TValue::Date(DateArgument(call, 0)); return;
    case varOleStr:
    case varString: result = TextValue(TextArg(call, 0)); return;
    case varBoolean: result = TValue::Boolean(ValueOps::ToBoolean(call.Arg(0))); return;
    case varVariant: result = call.Arg(0); return;
    default: throw EValueError(EValueError::InvalidConversion);
    }
}

void VarIsEmpty(const TCommandCall& call, TValue& result)
{
    result = TValue::Boolean(call.Arg(0).IsEmpty());
}

void VarIsNull(const TCommandCall& call, TValue& result)
{
    result = TValue::Boolean(call.Arg(0).Kind() == TValueKind::vkNull);
}

void VarToStr(const TCommandCall& call, TValue& result)
{
    result = TextValue(TextArg(call, 0));
}

void VarFromDateTime(const TCommandCall& call, TValue& result)
{
    result = TValue::Date(call.Number(0));
}

void VarToDateTime(const TCommandCall& call, TValue& result)
{
    result = TValue::Date(DateArgument(call, 0));
}

void VarArrayOf(const TCommandCall& call, TValue& result)
{
    result = TValue::Array(std::vector<TValue>{call.Arg(0)});
}

void VarArrayDimCount(const TCommandCall& call, TValue& result)
{
    result = TValue::Integer(call.Arg(0).Kind() == TValueKind::vkArray ? 1 : 0);
}

// The one dimension of an array; anything else is the variant error.
const TValue& ArrayWithDimension(const TCommandCall& call)
{
    const TValue& array = call.Arg(0);
    if (array.Kind() != TValueKind::vkArray || call.Int(1) != 1)
        throw EValueError(EValueError::InvalidOperation);
    return array;
}

void VarArrayLowBound(const TCommandCall& call, TValue& result)
{
    ArrayWithDimension(call);
    result = TValue::Integer(0);
}

void VarArrayHighBound(const TCommandCall& call, TValue& result)
{
    result = TValue::Integer(ArrayWithDimension(call).ArrayCount() - 1);
}

void VarIsArray(const TCommandCall& call, TValue& result)
{
    result = TValue::Boolean(call.Arg(0).Kind() == TValueKind::vkArray);
}

void UniqueString(const TCommandCall& call, TValue&)
{
    call.SetVar(0, TextValue(TextArg(call, 0)));
}

void NoEffect(const TCommandCall&, TValue&) {}

// The buttons of a script array: numbers 0 to 10 (8 and 9 name no button the dialogs offer).
TMsgDlgButtons ButtonsOf(const TCommandCall& call, int index)
{
    std::array<TValue, kMaxDialogButtons> numbers;
    const TValue& array = call.Arg(index);
    if (array.Kind() != TValueKind::vkArray)
        call.FailRange();
    const std::int32_t count = ScriptArrayToConstArray(array, numbers);
    TMsgDlgButtons buttons;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t number = ValueOps::ToInteger(numbers[std::size_t(i)]);
        if (number < 0 || number > kLastButton)
            call.FailRange();
        for (TMsgDlgBtn button : TMsgDlgButtons::AllButtons)
            if (std::int32_t(button) == number)
                buttons.Include(button);
    }
    return buttons;
}

void MessageDlg(const TCommandCall& call, TValue& result)
{
    const QString text = call.Text(0);
    const auto kind = TMsgDlgType(call.Code(1, 0, kLastDialogKind));
    const TMsgDlgButtons buttons = ButtonsOf(call, 2);
    result = TValue::Integer(std::int32_t(Prompts().MessageDlg(text, kind, buttons)));
}

void ShowMessage(const TCommandCall& call, TValue&)
{
    Prompts().ShowMessage(call.Text(0));
}

void InputBox(const TCommandCall& call, TValue& result)
{
    const QString initial = call.Text(2);
    const TQueryAnswer<QString> answer = Prompts().QueryText(call.Text(0), call.Text(1), initial);
    result = TextValue(answer.Accepted ? answer.Value : initial);
}

void InputQuery(const TCommandCall& call, TValue& result)
{
    const TQueryAnswer<QString> answer = Prompts().QueryText(call.Text(0), call.Text(1), call.Text(2));
    if (answer.Accepted)
        call.SetVar(2, TextValue(answer.Value));
    result = TValue::Boolean(answer.Accepted);
}

constexpr THostRoutine kRoutines[] = {
    {"RunMacro", true, "v", RunMacro},
    {"RunForm", false, "v", RunForm},
    {"RunFormModal", true, "v", RunFormModal},
    {"Print", false, "a", Print},
    {"PrintError", false, "a", PrintError},
    {"SetLength", false, "rv", SetLength},
    {"Length", true, "v", Length},
    {"Insert", false, "vrv", Insert},
    {"Pos", true, "vv", Pos},
    {"Copy", true, "vvv", Copy},
    {"Delete", false, "rvv", Delete},
    {"Str", false, "vr", Str},
    {"IORESULT", true, "", IoResult},
    {"MOVE", false, "vrv", Move},
    {"PARAMCOUNT", true, "", ParamCount},
    {"PARAMSTR", true, "v", ParamStr},
    {"RANDOMIZE", false, "", Randomize},
    {"UPCASE", true, "v", UpCase},
    {"VARCLEAR", false, "r", VarClear},
    {"VARCOPY", false, "rv", VarCopy},
    {"VARTYPE", true, "v", VarType},
    {"VARASTYPE", true, "vv", VarAsType},
    {"VARISEMPTY", true, "v", VarIsEmpty},
    {"VARISNULL", true, "v", VarIsNull},
    {"VARTOSTR", true, "v", VarToStr},
    {"VARFROMDATETIME", true, "v", VarFromDateTime},
    {"VARTODATETIME", true, "v", VarToDateTime},
    {"VARARRAYOF", true, "v", VarArrayOf},
    {"VARARRAYDIMCOUNT", true, "v", VarArrayDimCount},
    {"VARARRAYLOWBOUND", true, "vv", VarArrayLowBound},
    {"VARARRAYHIGHBOUND", true, "vv", VarArrayHighBound},
    {"VARISARRAY", true, "v", VarIsArray},
    {"UNIQUESTRING", false, "r", UniqueString},
    {"FPOWER10", false, "", NoEffect},
    {"TEXTSTART", false, "", NoEffect},
    {"MESSAGEDLG", true, "vvav", MessageDlg},
    {"MESSAGEDLGPOS", true, "vvavvv", MessageDlg},
    {"SHOWMESSAGE", false, "v", ShowMessage},
    {"SHOWMESSAGEPOS", false, "vvv", ShowMessage},
    {"INPUTBOX", true, "vvv", InputBox},
    {"INPUTQUERY", true, "vvr", InputQuery},
};

constexpr THostConstant kConstants[] = {
    {"caNone", 0},         {"caHide", 1},         {"caFree", 2},          {"caMinimize", 3},     {"fsNormal", 0},
    {"fsMDIChild", 1},     {"fsMDIForm", 2},      {"fsStayOnTop", 3},     {"mrNone", 0},         {"mrOk", 1},
    {"mrCancel", 2},       {"mrAbort", 3},        {"mrRetry", 4},         {"mrIgnore", 5},       {"mrYes", 6},
    {"mrNo", 7},           {"mrAll", 8},          {"bsNone", 0},          {"bsSingle", 1},       {"bsSizeable", 2},
    {"bsDialog", 3},       {"bsToolWindow", 4},   {"bsSizeToolWin", 5},   {"sbHorizontal", 0},   {"sbVertical", 1},
    {"crDefault", 0},      {"crArrow", -2},       {"crCross", -3},        {"crIBeam", -4},       {"crHourglass", -11},
    {"crDrag", -12},       {"crSize", -22},       {"mtWarning", 0},       {"mtError", 1},        {"mtInformation", 2},
    {"mtConfirmation", 3}, {"mtCustom", 4},       {"mbYes", 0},           {"mbNo", 1},           {"mbOK", 2},
    {"mbCancel", 3},       {"mbAbort", 4},        {"mbRetry", 5},         {"mbIgnore", 6},       {"mbAll", 7},
    {"mbHelp", 10},        {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clNavy", 0x800000},
    {"clGray", 0x808080},  {"clRed", 0x0000FF},   {"clBlue", 0xFF0000},   {"clWhite", 0xFFFFFF},
};

} // namespace

void SetScriptOutputTargets(TScriptOutputTarget print, TScriptOutputTarget printError)
{
    OutputTargets() = TOutputTargets{std::move(print), std::move(printError)};
}

void RegisterSystemUnit()
{
    RegisterHostRoutines(kRoutines);
    RegisterScriptConst("pi", TValue::Double(std::numbers::pi));
    RegisterHostConstants(kConstants);
}

} // namespace kredix
