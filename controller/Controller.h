#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "controller/ControllerRules.h"
#include "controller/DocumentCore.h"
#include "mask/MaskedImageView.h"
#include "platform/DesktopActions.h"
#include "platform/SavePanel.h"
#include "platform/SharingServices.h"
#include "platform/TimingLog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

class QAction;
class QMimeData;
class QMovie;

namespace strakel {

// The application's one controller: it owns the document core, runs the
// background jobs that rebuild the working rasters and render the drawings,
// keeps the settings the window's controls are bound to, and shows the
// result in the viewer.
//
// Scheduling: requests set a flag and call doSchedule(), which the 0.5 s
// checkTimer also calls. A job runs on a detached thread of its own and ends
// by clearing processLock and then raising its signal (release stores); the
// main thread reads the rasters and the engine only after seeing the lock
// clear (acquire loads). The core and the flags live in a block the job
// shares, so a job that outlives the controller still writes into live memory.
//
// A job whose work fails still clears the lock and raises its signal; it
// leaves the rasters and the engine absent rather than half-built, and its
// completion shows the reason in place of the drawing.
class Controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(double sigmar READ sigmar WRITE setSigmar NOTIFY sigmarChanged)
    Q_PROPERTY(int frameType READ frameType WRITE setFrameType NOTIFY frameTypeChanged)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent NOTIFY transparentChanged)
    Q_PROPERTY(bool color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int sizePos READ sizePos WRITE setSizePos NOTIFY sizePosChanged)
    Q_PROPERTY(QString resText READ resText WRITE setResText NOTIFY resTextChanged)
    Q_PROPERTY(bool enableSelect READ enableSelect WRITE setEnableSelect NOTIFY enableSelectChanged)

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
        QPointer<QWidget> guideView;      // optional
        QPointer<QLabel> messageView;     // shows why a job failed; optional
        QPointer<QMenu> shareMenu;        // optional
        QPointer<QAbstractButton> selectSeg; // segment 0: the selection tool; optional
    };

    enum class JobKind { Cache, Render };

    explicit Controller(QObject* parent = nullptr);
    ~Controller() override;

    void setOutlets(const Outlets& outlets);
    const Outlets& outlets() const { return outlets_; }

    // Life cycle: right after the window is set up, at launch, at quit.
    void awakeFromNib();
    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
    QTimer* checkTimer() const { return checkTimer_; }

    // Settings.
    double sigmar() const { return shared_->core.sigmar(); }
    void setSigmar(double sigmar);
    int frameType() const { return shared_->core.frameType(); }
    void setFrameType(int frameType);
    bool transparent() const { return shared_->core.transparent(); }
    void setTransparent(bool transparent);
    bool color() const { return shared_->core.color(); }
    void setColor(bool color);
    int sizePos() const { return shared_->core.sizePos(); }
    void setSizePos(int sizePos); // a size without pixels is refused with a message
    QString resText() const { return resText_; }
    void setResText(const QString& text);
    bool enableSelect() const { return enableSelect_; }
    void setEnableSelect(bool enable);

    // The document, for reading on the main thread while no job runs.
    const DocumentCore& core() const { return shared_->core; }
    QSizeF currentSketchSize() const { return shared_->core.currentSketchSize(); }

    // Scheduler flags (acquire loads).
    bool cacheRequest() const { return shared_->cacheRequest.load(std::memory_order_acquire); }
    bool processRequest() const { return shared_->processRequest.load(std::memory_order_acquire); }
    bool processLock() const { return shared_->processLock.load(std::memory_order_acquire); }
    bool cacheSignal() const { return shared_->cacheSignal.load(std::memory_order_acquire); }
    bool processSignal() const { return shared_->processSignal.load(std::memory_order_acquire); }
    int jobsStarted(JobKind kind) const { return kind == JobKind::Cache ? cacheJobs_ : renderJobs_; }

    // Runs first in every job, on the job's thread; for tests that hold a
    // job or make it fail (an exception thrown here counts as the job's).
    void setJobGate(std::function<void(JobKind)> gate) { jobGate_ = std::move(gate); }

    // The image the viewer holds, null when it is empty.
    bool viewerHasImage() const;
    CommandState commandState() const;
    // The message shown for the last failure, empty after a success.
    QString lastMessage() const { return lastMessage_; }

    // The product's web page for Help > Website, and what opens it (the
    // desktop's URL handler when empty; tests put a recorder here).
    void setWebsite(const QUrl& url) { website_ = url; }
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    // The save dialog of the last Save, null before the first.
    SavePanel* savePanel() const { return savePanel_.get(); }
    // The share positions' providers; tests replace lookups here.
    SharingServiceRegistry& sharingServiceRegistry() { return shareRegistry_; }
    std::array<SharingServicePtr, kSharePositionCount> shareServices() const { return shareRegistry_.shareServices(); }
    // What the last save or share told the user (where the file went), shown in the status bar.
    QString lastNotice() const { return lastNotice_; }

    // The main window's zoom (maximise) request.
    QRectF windowWillUseStandardFrame(QWidget* window, const QRectF& proposed) const;

public slots:
    // Intake.
    void openImage(QObject* sender = nullptr);
    bool openImageURL(const QString& path);
    bool openNSImage(const QImage& image);
    bool draggingEntered(const QMimeData* data) const;
    bool performDragOperation(const QMimeData* data);
    void pasteImage(QObject* sender = nullptr);
    void copy(QObject* sender = nullptr);
    void didChangeSourceImage();

    // Scheduler.
    void doCreateCache();
    void doInpaint(QObject* sender = nullptr);
    void doSchedule(QObject* sender = nullptr);
    bool willStartProcess(bool isCache);
    void didCompleteProcess(QObject* sender = nullptr);

    // Control actions; a QAction sender counts as a menu item and carries the tag.
    void didChangeSize(QObject* sender = nullptr);
    void didChangeParameter(QObject* sender = nullptr);
    void didChangeBrightness(QObject* sender);
    void didChangeFrame(QObject* sender);
    void enableColor(QObject* sender);
    void didChangeBackground(QObject* sender);
    void enableSelectTool(QObject* sender = nullptr);
    void switchToolMode(QObject* sender);
    void doZoom(QObject* sender);
    void doRotate(QObject* sender = nullptr);
    void setMaskErasing(bool erasing);
    void clearMask();
    void saveImage(QObject* sender = nullptr);
    // The save dialog's completion: with 1, writes the viewer's image where
    // and how the dialog says; any other code does nothing.
    void savePanelDidEnd(int returnCode);
    // The writing itself, for a destination and options chosen elsewhere.
    // Failures and lost metadata are shown; the result is returned as well.
    SaveResult savePanelDidEnd(int returnCode, const QString& path, const ImageSaveOptions& options);
    void doShare(QObject* sender);
    // Returns where the menu went on the screen.
    QPoint popupShareMenu(QObject* sender = nullptr);
    void openWebsite(QObject* sender = nullptr);

    // Calls the action the sender's "action" property names.
    void perform(QObject* sender);

    void updateResultImageFromLevel(int level);

    // Validation of every action of the window: menu items (the default)
    // and toolbar items (those with the "toolbarItem" property).
    void validateActions();
    void validateAction(QAction* action);

signals:
    void sigmarChanged(double sigmar);
    void frameTypeChanged(int frameType);
    void transparentChanged(bool transparent);
    void colorChanged(bool color);
    void sizePosChanged(int sizePos);
    void resTextChanged(const QString& text);
    void enableSelectChanged(bool enable);
    // Something the user must hear about: a refused file, a failed job.
    void messageRaised(const QString& text);
    // The last step of launch; the promotion panel hooks in here.
    void didFinishLaunching();

private:
    struct Shared {
        DocumentCore core;
        std::atomic<bool> cacheRequest{false};
        std::atomic<bool> processRequest{false};
        std::atomic<bool> processLock{false};
        std::atomic<bool> cacheSignal{false};
        std::atomic<bool> processSignal{false};
        // Written by a job before it clears the lock, read after its signal.
        QString cacheError;
        QString renderError;
    };
    using Gate = std::function<void(JobKind)>;

    static void createCaches(const std::shared_ptr<Shared>& shared, QImage image, int sizePos, const Gate& gate);
    static void process(const std::shared_ptr<Shared>& shared, SketchPara para, const Gate& gate);

    void raiseMessage(const QString& text);
    void showNotice(const QString& text);
    void labelShareMenu();
    void showJobFailure(const QString& text);
    void retryAfterFailure();
    void noteChangeRequest();
    void refreshTitle();
    void placeInResultArea();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::shared_ptr<Shared> shared_;
    Outlets outlets_;
    QPointer<QWidget> guideView_;
    QPointer<QTimer> checkTimer_;
    QMovie* progressMovie_ = nullptr;
    Gate jobGate_;
    QString resText_ = QStringLiteral("Resolution");
    bool enableSelect_ = false;
    QString lastMessage_;
    QUrl website_;
    UrlOpener urlOpener_;
    std::unique_ptr<SavePanel> savePanel_;
    SharingServiceRegistry shareRegistry_;
    QString lastNotice_;
    int cacheJobs_ = 0;
    int renderJobs_ = 0;
    // For the timing log: a rendered drawing waits for its first paint.
    bool drawingToShow_ = false;
    std::optional<timing::Clock::time_point> changeRequested_;
};

} // namespace strakel
