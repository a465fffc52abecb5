#pragma once

#include <memory>

#include <QApplication>

namespace strakel::test {

// The QApplication of a widget test executable, on the offscreen platform
// unless the environment names another. Its argument vector lives as long as
// the process, as Qt requires. Call once per process.
std::unique_ptr<QApplication> makeTestApplication(const char* name);

} // namespace strakel::test
