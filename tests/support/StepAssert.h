#pragma once

#include <gtest/gtest.h>

#include "platform/Status.h"

namespace strakel::test {

// A step's result as an assertion: EXPECT_TRUE(succeeded(step)) prints the
// reason when the step failed.
inline ::testing::AssertionResult succeeded(const Status& result)
{
    if (result)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.message().toStdString();
}

} // namespace strakel::test
