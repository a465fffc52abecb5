#include <gtest/gtest.h>
#include "Source/Strakel.h"
TEST(Placeholder, Builds) { SUCCEED(); }
