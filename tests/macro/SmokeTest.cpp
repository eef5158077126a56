#include "tests/macro/MacroTestSupport.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

TEST(Smoke, Fib)
{
    TScript s("var r: integer;\n"
              "function Fib(n: Integer): Integer;\n"
              "begin if n < 2 then Result := n else Result := Fib(n - 1) + Fib(n - 2); end;\n"
              "begin r := Fib(20) end.");
    EXPECT_EQ(s.Int("r"), 6765);
}
