#include "macro/forms/TComponentClasses.h"

#include "macro/component/TLMComp.h"
#include "macro/forms/FormTexts.h"
#include "macro/forms/TForm.h"
#include "macro/forms/TMenuItem.h"
#include "platform/system/Exception.h"

#include <QMetaProperty>

#include <array>

namespace kredix::forms {

namespace {

using K = TStreamValue::TKind;

[[noreturn]] void Invalid()
{
    throw Exception(texts::kInvalidStreamFormat);
}

QString TextOf(const TStreamValue& v)
{
    if (v.Kind == K::vkString)
        return v.Text;
    if (v.Kind == K::vkIdent)
        return QString::fromLatin1(v.Ident);
    Invalid();
}

int IntOf(const TStreamValue& v)
{
    if (v.Kind != K::vkInteger || v.Integer < INT32_MIN || v.Integer > INT32_MAX)
        Invalid();
    return int(v.Integer);
}

// --- The form ---------------------------------------------------------------------------------------

TForm* AsForm(QObject* o)
{
    return static_cast<TForm*>(o);
}

// Sizes and positions of a window stay within what a screen can hold.
int Coordinate(const TStreamValue& v)
{
    return std::clamp(IntOf(v), -32768, 32767);
}

int Extent(const TStreamValue& v)
{
    return std::clamp(IntOf(v), 0, 32767);
}

constexpr std::array<TPropertySetter, 8> kFormProperties{{
    {"Caption", [](QObject* o, const TStreamValue& v, TPropertyContext&) { AsForm(o)->setWindowTitle(TextOf(v)); }},
    {"Left",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { AsForm(o)->move(Coordinate(v), AsForm(o)->y()); }},
    {"Top",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { AsForm(o)->move(AsForm(o)->x(), Coordinate(v)); }},
    {"Width",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { AsForm(o)->resize(Extent(v), AsForm(o)->height()); }},
    {"Height",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { AsForm(o)->resize(AsForm(o)->width(), Extent(v)); }},
    {"ClientWidth",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { AsForm(o)->resize(Extent(v), AsForm(o)->height()); }},
    {"ClientHeight",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { AsForm(o)->resize(AsForm(o)->width(), Extent(v)); }},
    {"DragMode",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) {
         AsForm(o)->SetDragMode(TextOf(v) == QLatin1String("dmAutomatic") ? TForm::dmAutomatic : 0);
     }},
}};

// --- Script components --------------------------------------------------------------------------------

TParComp* AsParComp(QObject* o)
{
    return static_cast<TParComp*>(o);
}

QStringList LinesOf(const TStreamValue& v)
{
    if (v.Kind != K::vkList)
        Invalid();
    QStringList lines;
    for (const TStreamValue& item : v.Items)
        lines.append(TextOf(item));
    return lines;
}

TParOptions OptionsOf(const TStreamValue& v)
{
    if (v.Kind != K::vkSet)
        Invalid();
    bool useParams = false;
    bool autoLoad = false;
    for (const TStreamValue& item : v.Items) {
        useParams = useParams || item.Ident == "pouseparams";
        autoLoad = autoLoad || item.Ident == "poautoload";
    }
    if (useParams && autoLoad)
        return {TParOption::pouseparams, TParOption::poautoload};
    if (useParams)
        return {TParOption::pouseparams};
    if (autoLoad)
        return {TParOption::poautoload};
    return {};
}

void SetScriptLines(QObject* o, const TStreamValue& v, TPropertyContext&)
{
    TLineList lines;
    lines.Assign(LinesOf(v));
    AsParComp(o)->SetScript(lines);
}

void SetParamChar(QObject* o, const TStreamValue& v, TPropertyContext&)
{
    AsParComp(o)->SetParamCharText(TextOf(v));
}

void SetPath(QObject* o, const TStreamValue& v, TPropertyContext&)
{
    AsParComp(o)->SetPath(TextOf(v));
}

void SetOptions(QObject* o, const TStreamValue& v, TPropertyContext&)
{
    AsParComp(o)->SetOptions(OptionsOf(v));
}

// The parameter collection follows the script; its stored items add nothing.
void SkipParams(QObject*, const TStreamValue& v, TPropertyContext&)
{
    if (v.Kind != K::vkCollection)
        Invalid();
}

constexpr std::array<TPropertySetter, 5> kParCompProperties{{
    {"Script.Strings", SetScriptLines},
    {"ParamChar", SetParamChar},
    {"Path", SetPath},
    {"Options", SetOptions},
    {"Params", SkipParams},
}};

constexpr std::array<TPropertySetter, 8> kLMCompProperties{{
    {"Script.Strings", SetScriptLines},
    {"ParamChar", SetParamChar},
    {"Path", SetPath},
    {"Options", SetOptions},
    {"Params", SkipParams},
    {"Expression",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { static_cast<TLMComp*>(o)->SetExpression(TextOf(v)); }},
    {"EventLink",
     [](QObject* o, const TStreamValue& v, TPropertyContext&) { static_cast<TLMComp*>(o)->SetEventLink(TextOf(v)); }},
    {"ControlLink",
     [](QObject* o, const TStreamValue& v, TPropertyContext& c) {
         if (v.Kind != K::vkIdent && v.Kind != K::vkNil)
             Invalid();
         if (v.Kind == K::vkIdent)
             c.Fixups->push_back({o, "ControlLink", v.Ident});
     }},
}};

constexpr std::array<const char*, 3> kLMCompMethods{"VarNameTOID", "GetVar", "SetVar"};

// --- Menu items ------------------------------------------------------------------------------------------

constexpr std::array<TPropertySetter, 1> kMenuItemProperties{{
    {"Caption", [](QObject* o, const TStreamValue& v, TPropertyContext&) { o->setProperty("Caption", TextOf(v)); }},
}};

const std::array<TComponentClass, 3> kClasses{{
    {"TLMComp", [](QObject* owner) -> QObject* { return new TLMComp(owner); }, false, kLMCompProperties,
     kLMCompMethods},
    {"TParComp", [](QObject* owner) -> QObject* { return new TParComp(owner); }, false, kParCompProperties, {}},
    {"TMenuItem", [](QObject* owner) -> QObject* { return new TMenuItem(owner); }, false, kMenuItemProperties, {}},
}};

const TComponentClass kFormClass{"TForm", nullptr, true, kFormProperties, {}};

bool SameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsEventTypeName(QByteArrayView typeName)
{
    const qsizetype colon = typeName.lastIndexOf(':');
    const QByteArrayView bare = typeName.sliced(colon + 1);
    return bare.startsWith("T") && bare.endsWith("Event");
}

} // namespace

const TComponentClass* FindComponentClass(QByteArrayView name)
{
    for (const TComponentClass& cls : kClasses)
        if (SameName(cls.Name, name))
            return &cls;
    return nullptr;
}

const TComponentClass& FormClass()
{
    return kFormClass;
}

bool IsEventProperty(const QObject* component, const TComponentClass& cls, QByteArrayView name)
{
    for (const char* method : cls.MethodProperties)
        if (SameName(method, name))
            return true;
    const QMetaObject* meta = component->metaObject();
    const int index = meta->indexOfProperty(name.toByteArray().constData());
    return index >= 0 && IsEventTypeName(meta->property(index).typeName());
}

void SetStreamProperty(QObject* component, const TComponentClass& cls, const TStreamProperty& property,
                       TPropertyContext& context)
{
    for (const TPropertySetter& setter : cls.Properties)
        if (SameName(setter.Name, property.Name)) {
            setter.Set(component, property.Value, context);
            return;
        }
}

} // namespace kredix::forms
