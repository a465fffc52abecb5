#include "controller/window/SettingChanges.h"

#include <QAction>

#include "controller/session/DrawingSession.h"
#include "controller/window/ControllerRules.h"

namespace strakel {

namespace {

// Menu items change their setting themselves; bound controls have already set it.
bool isMenuItem(const QObject* sender) { return qobject_cast<const QAction*>(sender) != nullptr; }

} // namespace

SettingChanges::SettingChanges(DrawingSession& session, QObject* parent)
    : QObject(parent)
    , session_(session)
{
    // Undo and redo change the settings themselves.
    connect(&session_, &DrawingSession::settingsChanged, this, &SettingChanges::noteChangeRequest);
}

const DrawingSettings& SettingChanges::settings() const { return session_.settings(); }

bool SettingChanges::applySettings(const DrawingSettings& next)
{
    return applySettings(next, settingsChangeName(settings(), next));
}

bool SettingChanges::applySettings(const DrawingSettings& next, const QString& stepName)
{
    if (next == settings())
        return true;
    // The change clock starts at settingsChanged, which every change (undo too) passes.
    // A refusal passes it too, to put the controls back: no drawing follows
    // it, so it starts no clock of its own.
    const bool pending = changeRequested_.has_value();
    if (const Status applied = session_.apply(next, stepName); !applied) {
        if (!pending)
            changeRequested_.reset();
        emit message(applied.message());
        return false;
    }
    emit validationNeeded(); // a slider may have moved to an end of the menu steps
    return true;
}

// ----------------------------------------------------------- control actions

// The commands: a menu item steps or picks its setting; from anything else
// (the setting already applied) the work is done again.
void SettingChanges::recompose(int level)
{
    noteChangeRequest();
    session_.retryAfterFailure();
    session_.recompose(level);
    emit validationNeeded();
}

void SettingChanges::didChangeSize(QObject*)
{
    noteChangeRequest();
    if (!session_.document().photo().isNull())
        session_.requestRebuild();
}

void SettingChanges::didChangeParameter(QObject*)
{
    noteChangeRequest();
    session_.requestRender();
    emit validationNeeded();
}

void SettingChanges::didChangeBrightness(QObject* sender)
{
    if (isMenuItem(sender))
        setBrightness(steppedBrightness(brightness(), tagOf(sender)));
    else
        didChangeParameter(sender);
}

void SettingChanges::didChangeOutline(QObject* sender)
{
    if (isMenuItem(sender))
        setOutline(tagOf(sender));
    else
        didChangeParameter(sender);
}

void SettingChanges::didChangeStrokes(QObject* sender) { setFollowForm(tagOf(sender) != 0); }

void SettingChanges::didChangeFrame(QObject* sender)
{
    if (isMenuItem(sender) && tagOf(sender) != frameType())
        setFrameType(tagOf(sender));
    else if (frameType() == kRandomFrame)
        session_.pickAnotherRandomFrame();
    else
        recompose(kReframeLevel);
}

void SettingChanges::enableColor(QObject* sender)
{
    if (isMenuItem(sender))
        setColor(!color());
    else
        recompose(kReframeLevel);
}

void SettingChanges::didChangeBackground(QObject* sender)
{
    if (isMenuItem(sender))
        setTransparent(!transparent());
    else
        recompose(kRecomposeLevel);
}

// A change of a drawing setting: the timing log measures from the first
// change the next drawing answers.
void SettingChanges::noteChangeRequest()
{
    if (!changeRequested_)
        changeRequested_ = timing::Clock::now();
}

std::optional<timing::Clock::time_point> SettingChanges::takeChangeRequest()
{
    return std::exchange(changeRequested_, std::nullopt);
}

} // namespace strakel
