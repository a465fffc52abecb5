/*
 * Sets the platform variable before constructing the QApplication, which reads it then.
 */
#include "support/TestApplication.h"

#include <string>

namespace strakel::test {

std::unique_ptr<QApplication> makeTestApplication(const char* name)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::string program;
    static int argc = 1;
    static char* argv[2] = {};
    program = name;
    // Taken after the assignment, which may reallocate the string's buffer.
    argv[0] = program.data();
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace strakel::test
