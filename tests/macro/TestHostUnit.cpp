#include "tests/macro/TestHostUnit.h"

#include "macro/ECompilerError.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/value/TValueOps.h"

#include <QVariant>

#include <memory>

namespace kredix::test {

namespace {

TValue gPutIndex;
TValue gPutValue;
std::function<void()> gCallback;
QObject* gTestObject = nullptr;

using K = std::uint8_t;

void RegisterRoutines()
{
    static constexpr K none[] = {2};
    static constexpr K var[] = {1};
    static constexpr K array[] = {3};
    static constexpr K valueAndArray[] = {0, 3};
    static constexpr K four[] = {0, 0, 0, 0};
    static constexpr K bracket[] = {0, 4};
    static constexpr K odd[] = {5};

    RegisterScriptFunc(
        "TestCount", [](QObject*, TScriptArgs args, TValue& r) { r = TValue::Integer(std::int32_t(args.size()) - 1); },
        none);
    RegisterScriptProc(
        "TestInc", [](QObject*, TScriptArgs args, TValue&) { ValueOps::Add(args[0], TValue::Integer(1)); }, var);
    RegisterScriptFunc(
        "TestFirst", [](QObject*, TScriptArgs args, TValue& r) { r = args[0].Element(0); }, array);
    RegisterScriptFunc(
        "TestLast", [](QObject*, TScriptArgs args, TValue& r) { r = args[0].Element(args[0].ArrayCount() - 1); },
        array);
    RegisterScriptFunc(
        "TestJoin",
        [](QObject*, TScriptArgs args, TValue& r) {
            std::string text = ValueOps::ToText(args[0]);
            TValue copies[8];
            const std::int32_t n = ScriptArrayToConstArray(args[1], copies);
            for (std::int32_t i = 0; i < n; ++i)
                text += ValueOps::ToText(copies[i]);
            r = TValue::Text(text);
        },
        valueAndArray);
    RegisterScriptFunc(
        "TestSum4",
        [](QObject*, TScriptArgs args, TValue& r) {
            r = args[0];
            for (std::size_t i = 1; i < 4; ++i)
                ValueOps::Add(r, args[i]);
        },
        four);
    RegisterScriptProc(
        "TestPut",
        [](QObject*, TScriptArgs args, TValue&) {
            gPutIndex = args[0];
            gPutValue = args[1];
        },
        bracket);
    RegisterScriptProc(
        "TestNothing", [](QObject*, TScriptArgs, TValue&) {}, none);
    RegisterScriptProc(
        "TestOdd", [](QObject*, TScriptArgs, TValue&) {}, odd);
    RegisterScriptFunc(
        "TestSelf",
        [](QObject* self, TScriptArgs, TValue& r) {
            r = TValue::Text(self == nullptr ? "nil" : self->objectName().toStdString());
        },
        none);
    RegisterScriptProc(
        "TestThrow", [](QObject*, TScriptArgs, TValue&) { throw ECompilerError("test failure"); }, none);
    RegisterScriptProc(
        "TestCallback",
        [](QObject*, TScriptArgs, TValue&) {
            if (gCallback)
                gCallback();
        },
        none);
    RegisterScriptFunc(
        "TestMakeObject", [](QObject*, TScriptArgs, TValue& r) { r = ObjectToVariant(gTestObject); }, none);
    RegisterScriptFunc(
        "TestGone",
        [](QObject*, TScriptArgs, TValue& r) {
            auto gone = std::make_unique<QObject>();
            r = ObjectToVariant(gone.get());
        },
        none);
}

void RegisterClasses()
{
    static constexpr K none[] = {2};
    RegisterObjectType("TTestBase", "");
    RegisterObjectType("TTestItem", "TTestBase");
    RegisterScriptFunc(
        "TTestBase.Value",
        [](QObject* self, TScriptArgs, TValue& r) {
            r = self == nullptr ? TValue() : TValue::Integer(self->property("value").toInt());
        },
        none);
    RegisterScriptProperty(
        "TTestBase.Caption",
        [](QObject* self, TScriptArgs, TValue& r) {
            r = TValue::Text(self == nullptr ? "" : self->objectName().toStdString());
        },
        [](QObject* self, TScriptArgs args, TValue&) {
            if (self != nullptr)
                self->setObjectName(QString::fromStdString(ValueOps::ToText(args[0])));
        });
    RegisterScriptProc(
        "TTestItem.Run_VET",
        [](QObject* self, TScriptArgs, TValue&) {
            if (self != nullptr)
                self->setProperty("value", self->property("value").toInt() + 100);
        },
        none);
    RegisterScriptConst("TestTen", TValue::Integer(10));
    RegisterScriptConst("TestNull", TValue::Null());
}

} // namespace

TTestItem::TTestItem(const QString& name, int value, QObject* parent) : QObject(parent), FValue(value)
{
    setObjectName(name);
}

void RegisterTestHostUnit()
{
    static const bool registered = [] {
        RegisterRoutines();
        RegisterClasses();
        return true;
    }();
    (void)registered;
}

TValue LastPutIndex()
{
    return gPutIndex;
}

TValue LastPutValue()
{
    return gPutValue;
}

void SetTestCallback(std::function<void()> callback)
{
    gCallback = std::move(callback);
}

void SetTestObject(QObject* object)
{
    gTestObject = object;
}

} // namespace kredix::test
