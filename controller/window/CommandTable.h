#pragma once

#include <functional>
#include <vector>

#include <QPointer>

#include "controller/window/ControllerRules.h"

class QAction;
class QObject;

namespace strakel {

// The window's actions, each wired straight to its command and looking as
// its rule says for a state: enabled, checked, its toolbar image.
using CommandHandler = std::function<void(QObject* sender)>;

class CommandTable {
public:
    // `action` runs `run` with itself as the sender (nothing is connected
    // when `run` is empty: the action carries its own handler), and takes
    // the look `rule` gives at each validation.
    void add(QAction* action, QObject* context, CommandHandler run, MenuRule rule);
    void add(QAction* action, QObject* context, CommandHandler run, ToolbarRule rule);

    // Every action in the table, or one (left as it is when not in it).
    void validate(const CommandState& state) const;
    void validate(QAction* action, const CommandState& state) const;
    bool contains(const QAction* action) const;

private:
    struct Entry {
        QPointer<QAction> action;
        MenuRule menu = nullptr;
        ToolbarRule toolbar = nullptr;
    };
    void connect(QAction* action, QObject* context, CommandHandler run);
    static void apply(const Entry& entry, const CommandState& state);

    std::vector<Entry> entries_;
};

} // namespace strakel
