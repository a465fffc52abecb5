#include "controller/window/Controller.h"

#include <QAction>

// The controller's commands: what each action's command does and the state
// the actions are validated against.

namespace strakel {

namespace {

// Menu items change their setting themselves; bound controls have already set it.
bool isMenuItem(const QObject* sender) { return qobject_cast<const QAction*>(sender) != nullptr; }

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
