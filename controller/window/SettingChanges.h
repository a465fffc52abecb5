#pragma once

#include <optional>
#include <utility>

#include <QObject>
#include <QString>

#include "controller/document/DrawingSettings.h"
#include "platform/TimingLog.h"

namespace strakel {

class DrawingSession;

// The commands that change the drawing settings: the one applySettings that
// the controls, the menus, Reset and the settings files all go through, the
// setters the controls bind to, and each setting's menu command. A refusal
// comes out as message(); after a change the actions' look may follow
// (validationNeeded).
class SettingChanges : public QObject {
    Q_OBJECT
public:
    explicit SettingChanges(DrawingSession& session, QObject* parent = nullptr);

    // The drawing settings, one value; their ranges, defaults and what a
    // change of each costs are in DrawingSettings.
    const DrawingSettings& settings() const;
    // The one way they change: the least work the change needs follows at
    // once (workFor) and the session's settingsChanged tells the controls. A
    // size without pixels or an outline strength out of range refuses the
    // whole change with a message, and settingsChanged puts the controls back.
    bool applySettings(const DrawingSettings& next);
    // The same as a step of the history under its own name (Reset Drawing Settings).
    bool applySettings(const DrawingSettings& next, const QString& stepName);

    // applySettings with one setting changed.
    double brightness() const { return settings().brightness; }
    void setBrightness(double brightness) { changeSetting(&DrawingSettings::brightness, brightness); }
    int frameType() const { return settings().frameType; }
    void setFrameType(int frameType) { changeSetting(&DrawingSettings::frameType, frameType); }
    bool transparent() const { return settings().transparent; }
    void setTransparent(bool transparent) { changeSetting(&DrawingSettings::transparent, transparent); }
    bool followForm() const { return settings().followForm; }
    void setFollowForm(bool followForm) { changeSetting(&DrawingSettings::followForm, followForm); }
    bool color() const { return settings().color; }
    void setColor(bool color) { changeSetting(&DrawingSettings::color, color); }
    int sizeTenths() const { return settings().sizeTenths; }
    void setSizeTenths(int sizeTenths) { changeSetting(&DrawingSettings::sizeTenths, sizeTenths); }
    int outline() const { return settings().outline; }
    void setOutline(int percent) { changeSetting(&DrawingSettings::outline, percent); }

    // The settings' commands; a QAction sender counts as a menu item and
    // carries the tag, anything else has set the setting already.
    void didChangeSize(QObject* sender = nullptr);
    void didChangeParameter(QObject* sender = nullptr);
    void didChangeBrightness(QObject* sender);
    void didChangeOutline(QObject* sender);
    void didChangeStrokes(QObject* sender);
    void didChangeFrame(QObject* sender);
    void enableColor(QObject* sender);
    void didChangeBackground(QObject* sender);

    // For the timing log: the first change the next drawing answers, taken
    // (and forgotten) when that drawing reaches the screen.
    void noteChangeRequest();
    std::optional<timing::Clock::time_point> takeChangeRequest();

signals:
    void message(const QString& text);
    void validationNeeded();

private:
    template <typename T>
    void changeSetting(T DrawingSettings::*field, T value)
    {
        DrawingSettings next = settings();
        next.*field = value;
        applySettings(next);
    }
    void recompose(int level);

    DrawingSession& session_;
    std::optional<timing::Clock::time_point> changeRequested_;
};

} // namespace strakel
