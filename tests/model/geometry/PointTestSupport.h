#pragma once
// Comparison of millimetre points in tests.

#include "model/geometry/TDoublePoint.h"

#include <gtest/gtest.h>

namespace kredix::test {

inline void ExpectNear(TDoublePoint actual, TDoublePoint expected, double eps = 1e-9)
{
    EXPECT_NEAR(actual.X, expected.X, eps);
    EXPECT_NEAR(actual.Y, expected.Y, eps);
}

} // namespace kredix::test
