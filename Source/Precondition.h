#pragma once

// The engine's precondition checks. They stay on in every build type: the
// engine runs on background jobs whose callers catch cv::Exception and
// report it, with the expression (or text) and the file it failed in.

#include <opencv2/core.hpp>

#define STRAKEL_PRECONDITION(cond, text, where)                               \
    do {                                                                      \
        if (!(cond))                                                          \
            cv::error(cv::Error::StsAssert, text, __func__, where, __LINE__); \
    } while (0)
