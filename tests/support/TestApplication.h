#pragma once

#include <memory>

#include <QApplication>
#include <QTemporaryDir>

#include "support/Wait.h"

namespace strakel::test {

// The QApplication of a widget test executable, on the offscreen platform
// unless the environment names another. Its argument vector lives as long as
// the process, as Qt requires. Call once per process.
std::unique_ptr<QApplication> makeTestApplication(const char* name);
// The same, first giving the process a home of its own (HOME, and
// XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME under ownHome()): nothing
// reads or writes the user's settings, data or caches.
std::unique_ptr<QApplication> makeTestApplicationWithOwnHome(const char* name);
QTemporaryDir& ownHome();

} // namespace strakel::test
