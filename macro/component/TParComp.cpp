#include "macro/component/TParComp.h"

#include "macro/TMacroTexts.h"
#include "macro/component/TUpdParam.h"
#include "platform/system/Exception.h"

namespace kredix {

namespace {
TScriptPathHook gScriptPathHook = DefaultScriptPathHook;
}

QString DefaultScriptPathHook(const QString& path)
{
    return path;
}

void SetScriptPathHook(TScriptPathHook hook)
{
    gScriptPathHook = hook == nullptr ? DefaultScriptPathHook : hook;
}

TScriptPathHook ScriptPathHook()
{
    return gScriptPathHook;
}

TParComp::TParComp(QObject* owner) : QObject(owner)
{
    FScript.SetOnChange([this] { FScriptChanged = true; });
}

void TParComp::SetScript(const TLineList& lines)
{
    FScript.Assign(lines.Lines());
    FScriptChanged = true;
    SyncParams(FParams, FScript, FParamChar);
}

TParamCollection& TParComp::GetParams()
{
    SyncParams(FParams, FScript, FParamChar);
    return FParams;
}

void TParComp::SetParams(const TParamCollection& params)
{
    FParams.AssignValues(params);
}

const TLineList& TParComp::GetChangedScript()
{
    FChangedScript = FScript;
    SubstituteParams(FChangedScript, GetParams(), FParamChar);
    return FChangedScript;
}

void TParComp::SetParamChar(QChar c)
{
    if (c == FParamChar)
        return;
    if (c.unicode() > 127 || c.isNull() || ParamChars.find(char(c.unicode())) == std::string_view::npos)
        throw Exception(QString(c) + MacroString(MacroText::InvalidParamChar));
    FParamChar = c;
    SyncParams(FParams, FScript, FParamChar);
}

void TParComp::SetParamCharText(const QString& text)
{
    if (text.size() != 1)
        throw Exception(text + MacroString(MacroText::InvalidParamChar));
    SetParamChar(text.front());
}

void TParComp::Loaded()
{
    if (FOptions.Contains(TParOption::poautoload) && !FPath.isEmpty())
        FScript.LoadFromFile(ScriptPathHook()(FPath));
}

} // namespace kredix
