#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "controller/window/CommandTable.h"
#include "controller/window/ControllerRules.h"
#include "controller/document/DocumentCore.h"
#include "controller/window/DrawingExport.h"
#include "controller/session/DrawingSession.h"
#include "controller/window/EditCommands.h"
#include "controller/window/PhotoIntake.h"
#include "controller/window/print/PrintCommands.h"
#include "controller/window/ResultArea.h"
#include "controller/window/UnsavedWork.h"
#include "controller/window/ViewerTools.h"
#include "mask/MaskedImageView.h"
#include "platform/AppSettings.h"
#include "platform/DesktopActions.h"
#include "platform/ImageDecoder.h"
#include "platform/SavePanel.h"
#include "platform/SharingServices.h"
#include "platform/TimingLog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

class QAction;
class QMimeData;

namespace strakel {

// The application's one controller: it keeps the settings the window's
// controls are bound to, turns commands into requests for the job scheduler
// (which owns the document core, the background jobs and their completion)
// and hands results and failures to the result area and the viewer.
//
// Requests set a flag and call runSchedulerPass(), which runs one pass of the
// scheduler; a finished job runs a pass at once, and the 0.5 s checkTimer
// runs passes as the fallback.
//
// A rebuild (the cache job) makes the working rasters, the outline layer and
// the sketch engine for the photo and size; a render draws the grey and the
// coloured drawing from them.
class Controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sizeLabel READ sizeLabel WRITE setSizeLabel NOTIFY sizeLabelChanged)

public:
    // The window's views the controller works with, held weakly: the window
    // may go first at quit. The viewer scrolls its own content, so it is its
    // own scroll view.
    struct Outlets {
        QPointer<QMainWindow> window;
        QPointer<MaskedImageView> imageView;
        QPointer<QWidget> resultArea;
        QPointer<QWidget> resultView;
        QPointer<QWidget> progressBar;
        QPointer<QLabel> progressImageView;
        QPointer<QWidget> guideView;         // optional
        QPointer<QLabel> messageView;        // shows why a job failed; optional
        QPointer<QMenu> shareMenu;           // optional
        QPointer<QAbstractButton> selectSeg; // segment 0: the selection tool; optional
    };

    using JobKind = JobScheduler::JobKind;

    explicit Controller(QObject* parent = nullptr);
    ~Controller() override;

    void setOutlets(const Outlets& outlets);
    const Outlets& outlets() const { return outlets_; }

    // Life cycle: right after the window is set up, at launch, at quit.
    void setUpViews();
    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    // The drawing this window shows: photo, settings, jobs and result.
    DrawingSession& session() { return session_; }
    const DrawingSession& session() const { return session_; }

    // The drawing settings, one value; their ranges, defaults and what a
    // change of each costs are in DrawingSettings.
    const DrawingSettings& settings() const { return core().settings(); }
    // The one way they change: the least work the change needs follows at
    // once (workFor) and settingsChanged tells the controls. A size without
    // pixels or an outline strength out of range refuses the whole change
    // with a message, and settingsChanged puts the controls back.
    bool applySettings(const DrawingSettings& next);
    // The same as a step of the history under its own name (Reset Drawing Settings).
    bool applySettings(const DrawingSettings& next, const QString& stepName);
    // applySettings with one setting changed.
    double brightness() const { return core().brightness(); }
    void setBrightness(double brightness) { changeSetting(&DrawingSettings::brightness, brightness); }
    int frameType() const { return core().frameType(); }
    void setFrameType(int frameType) { changeSetting(&DrawingSettings::frameType, frameType); }
    bool transparent() const { return core().transparent(); }
    void setTransparent(bool transparent) { changeSetting(&DrawingSettings::transparent, transparent); }
    bool followForm() const { return core().settings().followForm; }
    void setFollowForm(bool followForm) { changeSetting(&DrawingSettings::followForm, followForm); }
    bool color() const { return core().color(); }
    void setColor(bool color) { changeSetting(&DrawingSettings::color, color); }
    int sizeTenths() const { return core().sizeTenths(); }
    void setSizeTenths(int sizeTenths) { changeSetting(&DrawingSettings::sizeTenths, sizeTenths); }
    int outline() const { return core().outline(); }
    void setOutline(int percent) { changeSetting(&DrawingSettings::outline, percent); }
    QString sizeLabel() const { return sizeLabel_; }
    void setSizeLabel(const QString& text);
    // The viewer's tool, zoom, rotation and mask commands.
    ViewerTools& tools() { return tools_; }
    const ViewerTools& tools() const { return tools_; }
    // The hand edits (crop, rotation, pen, mask) and their undo.
    EditCommands& edits() { return edits_; }
    // Asks before unsaved work goes (quit, close, another photo).
    UnsavedWork& unsavedWork() { return unsavedWork_; }

    // The document, for reading on the main thread while no job runs.
    const DocumentCore& core() const { return session_.document(); }
    QSizeF currentSketchSize() const { return core().currentSketchSize(); }
    const ResultArea& resultArea() const { return resultArea_; }

    // The image the viewer holds, null when it is empty.
    bool viewerHasImage() const;
    // The viewer shows a drawing of the photo now open (not the last photo's
    // while the new one is being drawn): save, share and copy wait for this.
    bool drawingMatchesPhoto() const;
    CommandState commandState() const;
    // The message shown for the last failure, empty after a success.
    QString lastMessage() const { return lastMessage_; }

    // Save, share, copy and the web page.
    DrawingExport& exports() { return exports_; }
    // The drawing at paper size: to a file, or to a printer with a preview.
    PrintCommands& prints() { return prints_; }
    // The per-user settings, one store for the run: the Open and Save
    // dialogs, the recent files and the remembered drawing settings use it.
    AppSettings& appSettings() { return appSettings_; }
    // What the last save or share told the user (where the file went), shown in the status bar.
    QString lastNotice() const { return lastNotice_; }

public slots:
    // Intake.
    void openImage(QObject* sender = nullptr);
    bool openImageURL(const QString& path);
    // A file decoded elsewhere (at launch, while the window was being built).
    bool openDecodedImage(const QString& path, DecodedImage decoded);
    bool openRecoveredImage(const RecoveryRecord& record, DecodedImage decoded)
    {
        return intake_.openRecovered(record, std::move(decoded));
    }
    bool openImageData(const QImage& image);
    bool draggingEntered(const QMimeData* data) const;
    bool performDragOperation(const QMimeData* data);
    void pasteImage(QObject* sender = nullptr);

    // Control actions; a QAction sender counts as a menu item and carries the tag.
    void didChangeSize(QObject* sender = nullptr);
    void didChangeParameter(QObject* sender = nullptr);
    void didChangeBrightness(QObject* sender);
    void didChangeOutline(QObject* sender);
    void didChangeStrokes(QObject* sender);
    void didChangeFrame(QObject* sender);
    void enableColor(QObject* sender);
    void didChangeBackground(QObject* sender);

    // The window's actions wired to these commands, with their rules.
    CommandTable& commands() { return commands_; }

    // Validation of every action in the command table.
    void validateActions();
    void validateAction(QAction* action);
    // What the user must read (messageRaised), and good news or a note,
    // which the status bar shows (lastNotice).
    void raiseMessage(const QString& text);
    void showNotice(const QString& text);

signals:
    void settingsChanged(const DrawingSettings& settings);
    void sizeLabelChanged(const QString& text);
    // Something the user must hear about: a refused file, a failed job.
    void messageRaised(const QString& text);
    // The last step of launch; the promotion panel hooks in here.
    void didFinishLaunching();
    // A photo was opened from this file (not from image data).
    void didOpenFile(const QString& path);

private:
    template <typename T>
    void changeSetting(T DrawingSettings::*field, T value)
    {
        DrawingSettings next = settings();
        next.*field = value;
        applySettings(next);
    }
    void noteChangeRequest();
    void recompose(int level);
    // A new photo's drawing is on its way.
    void showNewPhoto();
    // What the session says, shown.
    void showJobStarted();
    void showJobFinished();
    void showDrawing(const QImage& drawing);
    void showJobFailure(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Before the parts that keep a reference to it.
    AppSettings appSettings_; // kept for the run: values outlive a file that cannot be written
    DrawingSession session_;
    ResultArea resultArea_;
    Outlets outlets_;
    QString sizeLabel_ = QStringLiteral("Resolution");
    QString lastMessage_;
    DrawingExport exports_{appSettings_};
    ViewerTools tools_;
    EditCommands edits_{session_};
    UnsavedWork unsavedWork_{session_, exports_};
    PhotoIntake intake_{session_, appSettings_};
    PrintCommands prints_{session_.document(), appSettings_, [this] { return drawingMatchesPhoto(); }};
    QString lastNotice_;
    CommandTable commands_;
    // Gives the memory of a larger drawing back once a smaller one is shown
    // and the jobs' threads have ended (single shot, restarted by each drop).
    QTimer giveBackTimer_;
    // For the timing log: a rendered drawing waits for its first paint.
    bool drawingToShow_ = false;
    std::optional<timing::Clock::time_point> changeRequested_;
};

} // namespace strakel
