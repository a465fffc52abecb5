#include "controller/window/Controller.h"

#include <QAction>
#include <QButtonGroup>
#include <QToolButton>

// The controller's commands: what each action's command does and the state
// the actions are validated against.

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

} // namespace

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
    commands_.validate(commandState());
}

void Controller::validateAction(QAction* action) { commands_.validate(action, commandState()); }

} // namespace strakel
