#include "controller/window/CommandTable.h"

#include <QAction>
#include <QHash>
#include <QIcon>

#include "controller/window/Controller.h"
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

using CommandSlot = void (*)(Controller&, QObject* sender);

// Each command's slot; the sender is the menu item, toolbar item or control.
CommandSlot slotFor(Command command)
{
    switch (command) {
    case Command::OpenImage: return [](Controller& c, QObject* s) { c.openImage(s); };
    case Command::SaveImage: return [](Controller& c, QObject* s) { c.saveImage(s); };
    case Command::ExportForPrint: return [](Controller& c, QObject* s) { c.exportForPrint(s); };
    case Command::PrintDrawing: return [](Controller& c, QObject* s) { c.printDrawing(s); };
    case Command::Copy: return [](Controller& c, QObject* s) { c.copy(s); };
    case Command::PopupShareMenu: return [](Controller& c, QObject* s) { c.popupShareMenu(s); };
    case Command::DoShare: return [](Controller& c, QObject* s) { c.doShare(s); };
    case Command::DidChangeSize: return [](Controller& c, QObject* s) { c.didChangeSize(s); };
    case Command::DidChangeParameter: return [](Controller& c, QObject* s) { c.didChangeParameter(s); };
    case Command::DidChangeBrightness: return [](Controller& c, QObject* s) { c.didChangeBrightness(s); };
    case Command::DidChangeOutline: return [](Controller& c, QObject* s) { c.didChangeOutline(s); };
    case Command::DidChangeStrokes: return [](Controller& c, QObject* s) { c.didChangeStrokes(s); };
    case Command::DidChangeFrame: return [](Controller& c, QObject* s) { c.didChangeFrame(s); };
    case Command::EnableColor: return [](Controller& c, QObject* s) { c.enableColor(s); };
    case Command::DidChangeBackground: return [](Controller& c, QObject* s) { c.didChangeBackground(s); };
    case Command::EnableSelectTool: return [](Controller& c, QObject* s) { c.enableSelectTool(s); };
    case Command::SwitchToolMode: return [](Controller& c, QObject* s) { c.switchToolMode(s); };
    case Command::DoZoom: return [](Controller& c, QObject* s) { c.doZoom(s); };
    case Command::DoRotate: return [](Controller& c, QObject* s) { c.doRotate(s); };
    case Command::OpenWebsite: return [](Controller& c, QObject* s) { c.openWebsite(s); };
    case Command::OpenPromoPanel: // the promotion action carries its own handler
    case Command::Other: break;
    }
    return nullptr;
}

} // namespace

bool connectCommand(Controller& controller, QAction* action)
{
    const QString name = action->property("action").toString();
    const CommandSlot slot = slotFor(commandNamed(name));
    if (!slot) {
        qWarning("strakel: the item \"%s\" names no command (\"%s\")", qPrintable(action->objectName()),
                 qPrintable(name));
        return false;
    }
    QObject::connect(action, &QAction::triggered, &controller,
                     [&controller, action, slot] { slot(controller, action); });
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
