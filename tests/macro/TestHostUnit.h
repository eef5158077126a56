#pragma once
// A host unit of the tests: routines, properties, classes and constants registered once per test
// program, under names no real host unit uses.
//
//   TestCount            function, no parameters: the highest index it receives
//   TestInc(var x)       procedure: x := x + 1
//   TestFirst(a)         function, one array parameter: element 0 (the count) of the array
//   TestLast(a)          function, one array parameter: the array's last element
//   TestJoin(s, a)       function, a value and an array: s followed by the elements, as text
//   TestSum4(a,b,c,d)    function: the sum of four values (two argument words)
//   TestPut(i] := v      procedure with a bracket assignment: remembers i and v
//   TestNothing          procedure, no parameters
//   TestOdd(x)           procedure with an unsupported parameter kind
//   TestSelf             function: the current object's name, or "nil"
//   TestThrow            procedure: raises "test failure"
//   TestCallback         procedure: runs the installed callback (for re-entry tests)
//   TestMakeObject       function: the object value of the test object
//   TestGone             function: an object value whose object has been destroyed
//   TTESTBASE.VALUE      function: the current object's "value" property
//   TTESTBASE.CAPTION    property with a setter (stores into the object's name)
//   TTESTITEM.RUN_VET    statement form of TTESTITEM.RUN
//   class TTESTITEM (parent TTESTBASE), constant TestTen = 10, TestNull (Null)

#include "macro/value/TValue.h"

#include <QObject>

#include <functional>

namespace kredix::test {

// The host object class of the tests; its script class name is "TTestItem".
class TTestItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(int value MEMBER FValue)

public:
    explicit TTestItem(const QString& name, int value = 0, QObject* parent = nullptr);
    int FValue = 0;
};

void RegisterTestHostUnit();

// What TestPut last received.
TValue LastPutIndex();
TValue LastPutValue();

// The callback TestCallback runs; empty for none.
void SetTestCallback(std::function<void()> callback);

// The object TestMakeObject returns.
void SetTestObject(QObject* object);

} // namespace kredix::test
