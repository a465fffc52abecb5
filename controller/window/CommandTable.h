#pragma once

#include "controller/window/ControllerRules.h"

class QAction;

namespace strakel {

class Controller;

// The window's actions and the controller's commands: an action whose
// "action" property names a command is connected, once, to that command's
// slot (false, with nothing connected and a warning, for a name no slot
// takes, so that a misspelt layout shows when the window is built; the
// promotion's action carries its own handler); and an action takes the
// look the rules give for a state: enabled, checked, its toolbar image.
bool connectCommand(Controller& controller, QAction* action);
void validateCommand(QAction* action, const CommandState& state);

} // namespace strakel
