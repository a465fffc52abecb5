#include "controller/window/CommandTable.h"

#include <QAction>
#include <QHash>
#include <QIcon>

#include "platform/ResourceLookup.h"
#include "skin/JSImage.h"

namespace strakel {

namespace {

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

bool connectCommand(QAction* action, QObject* context, const std::function<CommandHandler(Command)>& handlerFor)
{
    const QString name = action->property("action").toString();
    CommandHandler handler = handlerFor(commandNamed(name));
    if (!handler) {
        qWarning("strakel: the item \"%s\" names no command (\"%s\")", qPrintable(action->objectName()),
                 qPrintable(name));
        return false;
    }
    QObject::connect(action, &QAction::triggered, context, [action, handler = std::move(handler)] { handler(action); });
    return true;
}

void validateCommand(QAction* action, const CommandState& state)
{
    const QVariant name = action->property("action");
    if (!name.isValid())
        return;
    const Command command = commandNamed(name.toString());
    if (action->property("toolbarItem").toBool()) {
        const ToolbarItemState item = validateToolbarItem(command, state);
        action->setEnabled(item.enabled);
        if (!item.imageName.isEmpty())
            action->setIcon(resourceIcon(item.imageName));
        return;
    }
    const MenuItemState item = validateMenuItem(command, tagOf(action), state);
    action->setEnabled(item.enabled);
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(*item.checked);
    }
}

} // namespace strakel
