#include "controller/window/Controller.h"

#include <QAction>
#include <QButtonGroup>
#include <QToolButton>

#include "controller/window/CommandTable.h"

// The controller's commands: what each action's command does, the control
// actions and the state the actions are validated against.

namespace strakel {

namespace {

// Menu items change their setting themselves; bound controls have already set it.
bool isMenuItem(const QObject* sender) { return qobject_cast<const QAction*>(sender) != nullptr; }

// The share position a sender names: a button group stands for a segmented
// control, its checked button's id for the selected segment.
ShareSender shareSenderOf(const QObject* sender)
{
    ShareSender shareSender;
    if (const auto* group = qobject_cast<const QButtonGroup*>(sender))
        shareSender.selectedSegment = group->checkedId();
    else
        shareSender.tag = tagOf(sender);
    return shareSender;
}

// The view a command came from: the widget itself, or for an action the
// toolbar button that shows it (a menu item has no view of its own).
QWidget* senderView(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender))
        return widget;
    if (auto* action = qobject_cast<QAction*>(sender)) {
        for (QObject* shown : action->associatedObjects()) {
            auto* button = qobject_cast<QToolButton*>(shown);
            if (button && button->isVisible())
                return button;
        }
    }
    return nullptr;
}

// Each command's slot; the sender is the menu item, toolbar item or control.
CommandHandler handlerFor(Controller& c, Command command)
{
    switch (command) {
    case Command::OpenImage: return [&c](QObject* s) { c.openImage(s); };
    case Command::SaveImage: return [&c](QObject* s) { c.saveImage(s); };
    case Command::ExportForPrint: return [&c](QObject* s) { c.exportForPrint(s); };
    case Command::PrintDrawing: return [&c](QObject* s) { c.printDrawing(s); };
    case Command::Copy: return [&c](QObject* s) { c.copy(s); };
    case Command::PopupShareMenu: return [&c](QObject* s) { c.popupShareMenu(s); };
    case Command::DoShare: return [&c](QObject* s) { c.doShare(s); };
    case Command::DidChangeSize: return [&c](QObject* s) { c.didChangeSize(s); };
    case Command::DidChangeParameter: return [&c](QObject* s) { c.didChangeParameter(s); };
    case Command::DidChangeBrightness: return [&c](QObject* s) { c.didChangeBrightness(s); };
    case Command::DidChangeOutline: return [&c](QObject* s) { c.didChangeOutline(s); };
    case Command::DidChangeStrokes: return [&c](QObject* s) { c.didChangeStrokes(s); };
    case Command::DidChangeFrame: return [&c](QObject* s) { c.didChangeFrame(s); };
    case Command::EnableColor: return [&c](QObject* s) { c.enableColor(s); };
    case Command::DidChangeBackground: return [&c](QObject* s) { c.didChangeBackground(s); };
    case Command::EnableSelectTool: return [&c](QObject* s) { c.enableSelectTool(s); };
    case Command::SwitchToolMode: return [&c](QObject* s) { c.switchToolMode(s); };
    case Command::DoZoom: return [&c](QObject* s) { c.doZoom(s); };
    case Command::DoRotate: return [&c](QObject* s) { c.doRotate(s); };
    case Command::OpenWebsite: return [&c](QObject* s) { c.openWebsite(s); };
    case Command::OpenPromoPanel: // the promotion action carries its own handler
    case Command::Other: break;
    }
    return {};
}

} // namespace

bool connectCommand(Controller& controller, QAction* action)
{
    return connectCommand(action, &controller, [&controller](Command command) { return handlerFor(controller, command); });
}

// ----------------------------------------------------------- control actions

// The commands: a menu item steps or picks its setting; from anything else
// (the setting already applied) the work is done again.
void Controller::recompose(int level)
{
    noteChangeRequest();
    session_.retryAfterFailure();
    session_.recompose(level);
    validateActions();
}

void Controller::didChangeSize(QObject*)
{
    noteChangeRequest();
    if (!core().photo().isNull())
        session_.requestRebuild();
}

void Controller::didChangeParameter(QObject*)
{
    noteChangeRequest();
    session_.requestRender();
    validateActions();
}

void Controller::didChangeBrightness(QObject* sender)
{
    if (isMenuItem(sender))
        setBrightness(steppedBrightness(brightness(), tagOf(sender)));
    else
        didChangeParameter(sender);
}

void Controller::didChangeOutline(QObject* sender)
{
    if (isMenuItem(sender))
        setOutline(tagOf(sender));
    else
        didChangeParameter(sender);
}

void Controller::didChangeStrokes(QObject* sender) { setFollowForm(tagOf(sender) != 0); }

void Controller::didChangeFrame(QObject* sender)
{
    if (isMenuItem(sender) && tagOf(sender) != frameType())
        setFrameType(tagOf(sender));
    else if (frameType() == kRandomFrame)
        session_.pickAnotherRandomFrame();
    else
        recompose(kReframeLevel);
}

void Controller::enableColor(QObject* sender)
{
    if (isMenuItem(sender))
        setColor(!color());
    else
        recompose(kReframeLevel);
}

void Controller::didChangeBackground(QObject* sender)
{
    if (isMenuItem(sender))
        setTransparent(!transparent());
    else
        recompose(kRecomposeLevel);
}

void Controller::enableSelectTool(QObject*)
{
    tools_.toggleSelectTool();
    validateActions();
}

void Controller::switchToolMode(QObject* sender) { tools_.switchToolMode(tagOf(sender)); }

void Controller::doZoom(QObject* sender) { tools_.zoom(tagOf(sender)); }

void Controller::doRotate(QObject*) { edits_.rotateRight(); }

// ------------------------------------------------------------ save and share

void Controller::saveImage(QObject*) { exports_.saveImage(); }

void Controller::exportForPrint(QObject*) { prints_.exportForPrint(outlets_.window); }

void Controller::printDrawing(QObject*) { prints_.print(outlets_.window); }

void Controller::doShare(QObject* sender) { exports_.share(shareSenderOf(sender)); }

QPoint Controller::popupShareMenu(QObject* sender) { return exports_.popupShareMenu(senderView(sender)); }

void Controller::openWebsite(QObject*) { exports_.openWebsite(); }

bool Controller::connectCommand(QAction* action) { return strakel::connectCommand(*this, action); }

// ---------------------------------------------------------------- validation

CommandState Controller::commandState() const
{
    CommandState state;
    state.brightness = brightness();
    state.frameType = frameType();
    state.outline = outline();
    state.transparent = transparent();
    state.followForm = followForm();
    state.color = color();
    state.enableSelect = tools_.enableSelect();
    state.viewerHasImage = viewerHasImage();
    state.drawingMatchesPhoto = drawingMatchesPhoto();
    // Asked at each validation: a provider may come or go while the program runs.
    state.shareServiceAvailable = [this](int position) { return exports_.canShare(position); };
    return state;
}

void Controller::validateActions()
{
    if (!outlets_.window)
        return;
    for (QAction* action : outlets_.window->findChildren<QAction*>())
        validateAction(action);
}

void Controller::validateAction(QAction* action) { validateCommand(action, commandState()); }

} // namespace strakel
