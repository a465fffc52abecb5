#pragma once

#include "controller/session/DrawingSession.h"
#include "controller/window/CommandTable.h"
#include "controller/window/DrawingExport.h"
#include "controller/window/EditCommands.h"
#include "controller/window/PhotoIntake.h"
#include "controller/window/ResultArea.h"
#include "controller/window/SettingChanges.h"
#include "controller/window/ShownDrawing.h"
#include "controller/window/UnsavedWork.h"
#include "controller/window/ViewerTools.h"
#include "controller/window/print/PrintCommands.h"
#include "platform/AppSettings.h"

namespace strakel {

// The parts of one window, made in the order they need one another, each
// given only what it uses. The application (and a test) makes one and hands
// it to the controller and the window, which wire it to the views; code
// reaches a part here, never through the controller.
struct WindowParts {
    WindowParts()
    {
        intake.setMayReplacePhoto([&unsaved = unsavedWork] { return unsaved.mayDiscard(); });
    }
    WindowParts(const WindowParts&) = delete;
    WindowParts& operator=(const WindowParts&) = delete;

    // The per-user settings, one store for the run: the Open and Save
    // dialogs, the recent files and the remembered drawing settings use it
    // (values outlive a file that cannot be written).
    AppSettings appSettings;
    // The drawing this window shows: photo, settings, edits, jobs and result.
    DrawingSession session;
    ShownDrawing shown{session};
    ResultArea resultArea;
    // Save, share, copy and the web page.
    DrawingExport exports{appSettings};
    // The viewer's tool, zoom, rotation and mask commands.
    ViewerTools tools;
    // The hand edits (crop, rotation, pen, mask) and their undo.
    EditCommands edits{session};
    // Asks before unsaved work goes (quit, close, another photo).
    UnsavedWork unsavedWork{session, exports};
    PhotoIntake intake{session, appSettings};
    SettingChanges settingChanges{session};
    // The drawing at paper size: to a file, or to a printer with a preview.
    PrintCommands prints{session.document(), appSettings, [&shown = shown] { return shown.matchesPhoto(); }};
    // The window's actions wired to their commands, with their rules.
    CommandTable commands;
};

} // namespace strakel
