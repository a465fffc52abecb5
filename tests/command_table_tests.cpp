// The window's actions and the controller's commands: which command an
// action runs, and the look an action takes for the controller's state.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "controller/window/CommandTable.h"
#include "controller/window/Controller.h"
#include "support/RealWindow.h"
#include "support/TestApplication.h"

using namespace strakel;

namespace {

// The initialiser runs before main, so the application exists before a test builds a window.
// Calling release() gives up ownership, so the application is not destroyed when the temporary
// pointer goes.
[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplicationWithOwnHome("command_table_tests").release();
    return true;
}();

// Gives null when no action has that object name, so callers assert before using the result.
QAction* named(strakel::test::RealWindow& w, const char* objectName)
{
    return w.window.findChild<QAction*>(QLatin1String(objectName));
}

} // namespace

TEST(CommandTable, AnActionRunsItsCommand)
{
    strakel::test::RealWindow w;
    for (const char* name : {"actionFrameNone", "actionDarker", "actionColor"}) {
        QAction* action = named(w, name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    EXPECT_EQ(w.parts.settingChanges.frameType(), 0);
    // One Darker step from brightness 0 leads to -0.142, the value the brightness table in the
    // settings tests also expects.
    EXPECT_DOUBLE_EQ(w.parts.settingChanges.brightness(), -0.142);
    EXPECT_TRUE(w.parts.settingChanges.color());

    // An action outside the table runs nothing and keeps its look.
    QAction plain;
    plain.setEnabled(false);
    plain.trigger();
    EXPECT_DOUBLE_EQ(w.parts.settingChanges.brightness(), -0.142) << "nothing connected";
    // Validation must leave an unlisted action alone: it was disabled above and has to stay so.
    w.controller.validateAction(&plain);
    EXPECT_FALSE(plain.isEnabled());
    EXPECT_FALSE(w.parts.commands.contains(&plain));
}

TEST(CommandTable, AnActionLooksAsTheStateSays)
{
    strakel::test::RealWindow w;
    CommandState state;
    state.frameType = 5;
    state.viewerHasImage = true;
    // With an image in the viewer but an outdated drawing, zooming stays possible while saving and
    // copying are disabled.
    state.drawingMatchesPhoto = false; // a new photo's drawing is on its way

    struct Case {
        const char* action;
        bool enabled;
        int checked; // -1: not checkable
    } cases[] = {
        {"actionFrame5", true, 1}, {"actionFrameRandom", true, 0}, {"actionSave", false, -1},
        {"toolSave", false, -1},   {"actionCopy", false, -1},      {"actionZoomIn", true, -1},
        {"toolOpen", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* action = named(w, c.action);
        ASSERT_NE(action, nullptr);
        // Starting from the opposite of the expected state makes validate() do the work; otherwise
        // an action that already looked right would pass untouched.
        action->setEnabled(!c.enabled);
        w.parts.commands.validate(action, state);
        EXPECT_EQ(action->isEnabled(), c.enabled);
        if (c.checked >= 0) {
            EXPECT_TRUE(action->isCheckable());
            EXPECT_EQ(action->isChecked(), c.checked == 1);
        }
    }
}
