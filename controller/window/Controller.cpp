#include "controller/window/Controller.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "mask/MaskedImageView.h"
#include "platform/FileAccess.h"
#include "platform/PixelMemory.h"
#include "platform/TimingLog.h"

namespace strakel {

namespace {

// Long enough for the jobs' threads to end and free what they held.
constexpr int kGiveBackDelayMs = 200;

} // namespace

Controller::Controller(QObject* parent)
    : QObject(parent)
{
    connect(&session_, &DrawingSession::settingsChanged, this, [this](const DrawingSettings& settings) {
        noteChangeRequest(); // also for undo and redo, which change the settings themselves
        setSizeLabel(core().currentSizeLabel());
        emit settingsChanged(settings);
    });
    connect(&session_, &DrawingSession::editsChanged, this, [this] { setSizeLabel(core().currentSizeLabel()); });
    connect(&session_, &DrawingSession::jobStarted, this, &Controller::showJobStarted);
    connect(&session_, &DrawingSession::jobFinished, this, &Controller::showJobFinished);
    connect(&session_, &DrawingSession::drawingReady, this, &Controller::showDrawing);
    connect(&session_, &DrawingSession::failed, this, &Controller::showJobFailure);
    connect(&exports_, &DrawingExport::message, this, &Controller::raiseMessage);
    connect(&exports_, &DrawingExport::notice, this, &Controller::showNotice);
    connect(&prints_, &PrintCommands::message, this, &Controller::raiseMessage);
    connect(&prints_, &PrintCommands::notice, this, &Controller::showNotice);
    connect(&tools_, &ViewerTools::enableSelectChanged, this, &Controller::validateActions);
    connect(&intake_, &PhotoIntake::message, this, &Controller::raiseMessage);
    connect(&resultArea_, &ResultArea::guideClicked, this, [this] { openImage(); });
    intake_.setMayReplacePhoto([this] { return unsavedWork_.mayDiscard(); });
    connect(&intake_, &PhotoIntake::photoOpened, this, [this](const QString& path) {
        showNewPhoto();
        if (!path.isEmpty())
            emit didOpenFile(path);
    });
    giveBackTimer_.setSingleShot(true);
    giveBackTimer_.setInterval(kGiveBackDelayMs);
    connect(&giveBackTimer_, &QTimer::timeout, this, [] { returnFreedMemory(); });
}

Controller::~Controller()
{
    applicationWillTerminate();
    // The session, going with it, stops and joins a job still running.
}

void Controller::setOutlets(const Outlets& outlets)
{
    if (outlets_.imageView)
        outlets_.imageView->viewport()->removeEventFilter(this);
    outlets_ = outlets;
    if (outlets_.imageView) {
        outlets_.imageView->viewport()->installEventFilter(this); // when a drawing reaches the screen
    }
    tools_.setViews(outlets_.window, outlets_.imageView, outlets_.selectSeg);
    edits_.setViewer(outlets_.imageView);
    unsavedWork_.setWindow(outlets_.window);
    exports_.setContext({outlets_.window, outlets_.imageView, outlets_.shareMenu, &session_.document(),
                         [this] { return drawingMatchesPhoto(); }, [this] { return session_.shownDrawingSize(); },
                         [this] {
                             const JobScheduler& jobs = session_.scheduler();
                             return !jobs.locked() && !jobs.cacheRequest() && !jobs.renderRequest()
                                    && !jobs.cacheSignal() && !jobs.renderSignal();
                         }});
}

// ---------------------------------------------------------------- life cycle

void Controller::setUpViews()
{
    applySettings(DrawingSettings{});
    setSizeLabel(QCoreApplication::translate("MainWindow", "Resolution"));
    tools_.setEnableSelect(false);

    if (MaskedImageView* viewer = outlets_.imageView) {
        viewer->setFrameShape(QFrame::NoFrame);
        viewer->setDoubleClickOpensImageEditPanel(false);
        viewer->setCurrentToolMode(ImageViewer::ToolMode::Move);
    }
    resultArea_.setViews({outlets_.resultArea, outlets_.resultView, outlets_.progressBar, outlets_.progressImageView,
                          outlets_.guideView, outlets_.messageView});
}

void Controller::applicationDidFinishLaunching()
{
    if (outlets_.window)
        outlets_.window->setAcceptDrops(true);
    session_.startFallbackTimer();
    validateActions();
    emit didFinishLaunching();
}

void Controller::applicationWillTerminate() { session_.stopFallbackTimer(); }

// ------------------------------------------------------------------ settings

bool Controller::applySettings(const DrawingSettings& next)
{
    return applySettings(next, settingsChangeName(settings(), next));
}

bool Controller::applySettings(const DrawingSettings& next, const QString& stepName)
{
    if (next == settings())
        return true;
    // The change clock starts at settingsChanged, which every change (undo too) passes.
    if (const Status applied = session_.apply(next, stepName); !applied) {
        raiseMessage(applied.message());
        return false;
    }
    validateActions(); // a slider may have moved to an end of the menu steps
    return true;
}

void Controller::setSizeLabel(const QString& text)
{
    if (text == sizeLabel_)
        return;
    sizeLabel_ = text;
    emit sizeLabelChanged(text);
}

// -------------------------------------------------------------------- intake

void Controller::openImage(QObject*) { intake_.showOpenDialog(outlets_.window); }

bool Controller::openImageURL(const QString& path) { return intake_.openFile(path); }

bool Controller::openDecodedImage(const QString& path, DecodedImage decoded)
{
    return intake_.openDecoded(path, std::move(decoded));
}

bool Controller::openImageData(const QImage& image) { return intake_.openImageData(image); }

bool Controller::draggingEntered(const QMimeData*) const
{
    return true; // always a copy, whatever is dragged
}

bool Controller::performDragOperation(const QMimeData* data) { return intake_.openDropped(data); }

void Controller::pasteImage(QObject*) { intake_.paste(); }

// A new photo's drawing starts whole in view (shrunk to fit, never
// enlarged) and stays so through window sizes until the user zooms; a zoom
// the user chose for the previous photo does not carry over.
void Controller::showNewPhoto()
{
    if (outlets_.imageView)
        outlets_.imageView->shrinkImageToFit();
    if (outlets_.window) {
        // The title Qt makes of the path would show its bytes raw.
        outlets_.window->setWindowFilePath(core().representedFilename());
        // An image without a file is named "Untitled" inside; its title speaks the user's language.
        const QString name = core().representedFilename();
        outlets_.window->setWindowTitle(name == QLatin1String("Untitled") ? tr("Untitled") : displayName(name));
    }
    // A photo of the same pixel size may state another dpi: the window
    // shows the size again either way.
    const QString label = core().currentSizeLabel();
    if (label == sizeLabel_)
        emit sizeLabelChanged(label);
    else
        setSizeLabel(label);
}

// The drawing on screen stays while the job runs; the result area shows
// the progress animation only when the job takes a while.
void Controller::showJobStarted()
{
    tools_.setEnableSelect(false);
    lastMessage_.clear();
    resultArea_.jobStarted();
    validateActions();
}

void Controller::showJobFinished()
{
    resultArea_.resultReady();
    if (outlets_.window)
        outlets_.window->update();
    validateActions();
}

// The reason takes the drawing's place: the viewer is emptied, so that
// nothing saves or shares a drawing the failed job no longer matches.
void Controller::showJobFailure(const QString& text)
{
    if (outlets_.imageView)
        outlets_.imageView->setImage(QImage());
    drawingToShow_ = false;
    resultArea_.jobFailed(text);
    validateActions();
    raiseMessage(text);
}

void Controller::raiseMessage(const QString& text)
{
    lastMessage_ = text;
    emit messageRaised(text);
}

// Good news needs no dialog: the status bar says it.
void Controller::showNotice(const QString& text)
{
    lastNotice_ = text;
    if (outlets_.window)
        outlets_.window->statusBar()->showMessage(text, 10000);
}

// A change of a drawing setting: the timing log measures from the first
// change the next drawing answers.
void Controller::noteChangeRequest()
{
    if (!changeRequested_)
        changeRequested_ = timing::Clock::now();
}

bool Controller::eventFilter(QObject* watched, QEvent* event)
{
    if (drawingToShow_ && event->type() == QEvent::Paint && outlets_.imageView
        && watched == outlets_.imageView->viewport()) {
        drawingToShow_ = false;
        timing::mark("first drawing shown");
        if (changeRequested_)
            timing::markSince("change -> drawing shown", *changeRequested_);
        changeRequested_.reset();
    }
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------------- display

void Controller::showDrawing(const QImage& drawing)
{
    MaskedImageView* viewer = outlets_.imageView;
    if (viewer) {
        // The zoom is the viewer's: fitted (or shrunk to fit) drawings refit
        // to the new one, and a zoom the user chose stays while settings change.
        const qsizetype before = viewer->sourceImage().sizeInBytes();
        viewer->setImage(drawing);
        viewer->viewport()->update();
        drawingToShow_ = true;
        edits_.drawingShown();
        // After a smaller drawing, what the larger one needed would stay
        // with the process: the allocator keeps freed memory for reuse, in
        // every thread's heap. However small each step down (a key press on
        // the size slider), the steps add up: every drop gives it back.
        if (drawing.sizeInBytes() < before)
            giveBackTimer_.start();
    }
    validateActions();
}

bool Controller::viewerHasImage() const { return outlets_.imageView && !outlets_.imageView->sourceImage().isNull(); }

// The viewer shows the session's latest drawing (or, after a failure, nothing).
bool Controller::drawingMatchesPhoto() const { return viewerHasImage() && session_.drawingMatchesPhoto(); }

} // namespace strakel
