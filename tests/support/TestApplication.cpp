/*
 * Creates the QApplication of a test program, with the environment variables it reads set
 * beforehand.
 */
#include "support/TestApplication.h"

#include <string>

namespace strakel::test {

std::unique_ptr<QApplication> makeTestApplication(const char* name)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv for its whole life.
    static std::string program;
    static int argc = 1;
    static char* argv[2] = {};
    program = name;
    argv[0] = program.data();
    return std::make_unique<QApplication>(argc, argv);
}

QTemporaryDir& ownHome()
{
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<QApplication> makeTestApplicationWithOwnHome(const char* name)
{
    // The directory is a function static, so it is removed when the process ends.
    const QByteArray home = ownHome().path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    return makeTestApplication(name);
}

} // namespace strakel::test
