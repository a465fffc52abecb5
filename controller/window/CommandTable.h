#pragma once

#include <functional>

#include "controller/window/ControllerRules.h"

class QAction;
class QObject;

namespace strakel {

// The window's actions and their commands: an action whose "action"
// property names a command is connected, once, to the handler `handlerFor`
// gives that command, with `context` (false, with nothing connected and a
// warning, when it gives none, so that a misspelt layout shows when the
// window is built; the promotion's action carries its own handler); and an
// action takes the look the rules give for a state: enabled, checked, its
// toolbar image.
using CommandHandler = std::function<void(QObject* sender)>;
bool connectCommand(QAction* action, QObject* context, const std::function<CommandHandler(Command)>& handlerFor);
void validateCommand(QAction* action, const CommandState& state);

} // namespace strakel
