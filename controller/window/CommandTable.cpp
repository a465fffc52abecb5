/*
 * Joins each action to the handler it runs and to the rule that sets its look. add() makes the
 * connection and stores an entry; validate() later passes a CommandState through the stored rules.
 * Looks change here only when validate() is called, so callers must do so after the state changes.
 */
#include "controller/window/CommandTable.h"

#include <algorithm>

#include <QAction>
#include <QHash>
#include <QIcon>

#include "platform/ResourceLookup.h"
#include "skin/JSImage.h"

namespace strakel {

namespace {

// Each name is looked up once and kept for the whole run; a name without a file is remembered as
// an empty icon.
QIcon resourceIcon(const QString& name)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        const auto path = skinImagePath(name); // the skin's art, 2x beside 1x
        it = cache.insert(name, path.empty() ? QIcon() : QIcon(QString::fromStdString(path.string())));
    }
    return *it;
}

} // namespace

void CommandTable::add(QAction* action, QObject* context, CommandHandler run, MenuRule rule)
{
    connect(action, context, std::move(run));
    // Exactly one of the two rules is set, and apply() chooses its branch by that.
    entries_.push_back({action, rule, nullptr});
}

void CommandTable::add(QAction* action, QObject* context, CommandHandler run, ToolbarRule rule)
{
    connect(action, context, std::move(run));
    entries_.push_back({action, nullptr, rule});
}

void CommandTable::connect(QAction* action, QObject* context, CommandHandler run)
{
    // The connection ends when either the action or the context is destroyed.
    if (run)
        QObject::connect(action, &QAction::triggered, context, [action, run = std::move(run)] { run(action); });
}

void CommandTable::validate(const CommandState& state) const
{
    for (const Entry& entry : entries_)
        apply(entry, state);
}

void CommandTable::validate(QAction* action, const CommandState& state) const
{
    // The search goes on after a match, since add() does not prevent an action from having several
    // entries.
    for (const Entry& entry : entries_) {
        if (entry.action == action)
            apply(entry, state);
    }
}

bool CommandTable::contains(const QAction* action) const
{
    return std::any_of(entries_.begin(), entries_.end(), [action](const Entry& e) { return e.action == action; });
}

void CommandTable::apply(const Entry& entry, const CommandState& state)
{
    QAction* action = entry.action;
    if (!action)
        return; // gone with its menu
    if (entry.toolbar) {
        const ToolbarItemState item = entry.toolbar(state);
        action->setEnabled(item.enabled);
        // An empty image name keeps the present icon.
        if (!item.imageName.isEmpty())
            action->setIcon(resourceIcon(item.imageName));
        return;
    }
    const MenuItemState item = entry.menu(tagOf(action), state);
    action->setEnabled(item.enabled);
    // Without a value the check mark stays as it is.
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(*item.checked);
    }
}

} // namespace strakel
