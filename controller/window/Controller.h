#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "controller/window/ControllerRules.h"
#include "mask/MaskedImageView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

class QAction;

namespace strakel {

class CommandTable;
class DrawingExport;
class DrawingSession;
class EditCommands;
class PhotoIntake;
class ResultArea;
class SettingChanges;
class ShownDrawing;
class UnsavedWork;
class ViewerTools;
struct WindowParts;

// The window's controller: it wires the window's parts (WindowParts, made
// before it) to the views and to one another, and shows what the session
// says: a job started or finished, a drawing, a failure, in the result area
// and the viewer. It keeps the window's title and size label, the messages
// and notices for the user, and the actions' validation; the commands are
// the parts' own.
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

    explicit Controller(WindowParts& parts, QObject* parent = nullptr);
    ~Controller() override;

    void setOutlets(const Outlets& outlets);
    const Outlets& outlets() const { return outlets_; }

    // Life cycle: right after the window is set up, at launch, at quit.
    // The session's 0.5 s timer runs scheduler passes from launch to quit,
    // as the fallback to the passes a finished job runs at once.
    void setUpViews();
    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    QString sizeLabel() const { return sizeLabel_; }
    void setSizeLabel(const QString& text);

    // The image the viewer holds, null when it is empty.
    bool viewerHasImage() const;
    // The viewer shows a drawing of the photo now open (not the last photo's
    // while the new one is being drawn): save, share and copy wait for this.
    bool drawingMatchesPhoto() const;
    CommandState commandState() const;
    // The message shown for the last failure, empty after a success.
    QString lastMessage() const { return lastMessage_; }
    // What the last save or share told the user (where the file went), shown in the status bar.
    QString lastNotice() const { return lastNotice_; }

public slots:
    // Validation of every action in the command table.
    void validateActions();
    void validateAction(QAction* action);
    // What the user must read (messageRaised), and good news or a note,
    // which the status bar shows (lastNotice).
    void raiseMessage(const QString& text);
    void showNotice(const QString& text);

signals:
    void sizeLabelChanged(const QString& text);
    // Something the user must hear about: a refused file, a failed job.
    void messageRaised(const QString& text);
    // The last step of launch; the promotion panel hooks in here.
    void didFinishLaunching();

private:
    // A new photo's drawing is on its way.
    void showNewPhoto();
    // What the session says, shown.
    void showJobStarted();
    void showJobFinished();
    void showDrawing(const QImage& drawing);
    void showJobFailure(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The parts it wires and shows.
    DrawingSession& session_;
    ShownDrawing& shown_;
    ResultArea& resultArea_;
    DrawingExport& exports_;
    ViewerTools& tools_;
    EditCommands& edits_;
    UnsavedWork& unsavedWork_;
    PhotoIntake& intake_;
    SettingChanges& settingChanges_;
    CommandTable& commands_;

    Outlets outlets_;
    QString sizeLabel_ = QStringLiteral("Resolution");
    QString lastMessage_;
    QString lastNotice_;
    // Gives the memory of a larger drawing back once a smaller one is shown
    // and the jobs' threads have ended (single shot, restarted by each drop).
    QTimer giveBackTimer_;
    // For the timing log: a rendered drawing waits for its first paint.
    bool drawingToShow_ = false;
};

} // namespace strakel
