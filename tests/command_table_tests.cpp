// The window's actions and the controller's commands: which slot an action
// names, and the look an action takes for the controller's state.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "controller/window/CommandTable.h"
#include "controller/window/Controller.h"
#include "support/FixtureResources.h"
#include "support/TestApplication.h"

using namespace strakel;

namespace {

[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplication("command_table_tests").release();
    return true;
}();

QAction* item(const char* command, int tag, QObject* parent)
{
    auto* action = new QAction(parent);
    action->setProperty("action", QString::fromLatin1(command));
    action->setProperty("tag", tag);
    return action;
}

} // namespace

TEST(CommandTable, AnActionRunsTheCommandItNamesAndAMisspeltNameIsRefused)
{
    strakel::test::FixtureResources resources{cv::Size(8, 8)};
    Controller controller;
    QObject owner;

    QAction* none = item("didChangeFrame:", 0, &owner);
    QAction* darker = item("didChangeBrightness:", 1, &owner);
    QAction* colour = item("enableColor:", 0, &owner);
    for (QAction* action : {none, darker, colour})
        ASSERT_TRUE(connectCommand(controller, action)) << action->property("action").toString().toStdString();
    none->trigger();
    darker->trigger();
    colour->trigger();
    EXPECT_EQ(controller.frameType(), 0);
    EXPECT_DOUBLE_EQ(controller.brightness(), -0.142);
    EXPECT_TRUE(controller.color());

    QAction* misspelt = item("didChangeBrightnes:", 0, &owner);
    EXPECT_FALSE(connectCommand(controller, misspelt));
    misspelt->trigger();
    EXPECT_DOUBLE_EQ(controller.brightness(), -0.142) << "nothing connected";
}

TEST(CommandTable, AnActionLooksAsTheStateSays)
{
    QObject owner;
    CommandState state;
    state.frameType = 5;
    state.viewerHasImage = true;
    state.drawingMatchesPhoto = false; // a new photo's drawing is on its way

    struct Case {
        const char* command;
        int tag;
        bool toolbar;
        bool enabled;
        int checked; // -1: not checkable
    } cases[] = {
        {"didChangeFrame:", 5, false, true, 1}, {"didChangeFrame:", 2, false, true, 0},
        {"saveImage:", 0, false, false, -1},    {"saveImage:", 0, true, false, -1},
        {"copy:", 0, false, false, -1},         {"doZoom:", 1, false, true, -1},
        {"openImage:", 0, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.command << " tag " << c.tag << (c.toolbar ? " toolbar" : " menu"));
        QAction* action = item(c.command, c.tag, &owner);
        action->setProperty("toolbarItem", c.toolbar);
        action->setEnabled(!c.enabled);
        validateCommand(action, state);
        EXPECT_EQ(action->isEnabled(), c.enabled);
        if (c.checked >= 0) {
            EXPECT_TRUE(action->isCheckable());
            EXPECT_EQ(action->isChecked(), c.checked == 1);
        }
    }
    // An action without a command is left as it is.
    QAction plain;
    plain.setEnabled(false);
    validateCommand(&plain, state);
    EXPECT_FALSE(plain.isEnabled());
}
