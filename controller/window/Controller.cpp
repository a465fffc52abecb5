#include "controller/window/Controller.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "controller/window/WindowParts.h"
#include "mask/MaskedImageView.h"
#include "platform/FileAccess.h"
#include "platform/PixelMemory.h"
#include "platform/TimingLog.h"

namespace strakel {

namespace {

// Long enough for the jobs' threads to end and free what they held.
constexpr int kGiveBackDelayMs = 200;

} // namespace

Controller::Controller(WindowParts& parts, QObject* parent)
    : QObject(parent)
    , session_(parts.session)
    , shown_(parts.shown)
    , resultArea_(parts.resultArea)
    , exports_(parts.exports)
    , tools_(parts.tools)
    , edits_(parts.edits)
    , unsavedWork_(parts.unsavedWork)
    , intake_(parts.intake)
    , settingChanges_(parts.settingChanges)
    , commands_(parts.commands)
{
    const DocumentCore& core = session_.document();
    connect(&session_, &DrawingSession::settingsChanged, this,
            [this, &core] { setSizeLabel(core.currentSizeLabel()); });
    connect(&session_, &DrawingSession::editsChanged, this, [this, &core] { setSizeLabel(core.currentSizeLabel()); });
    connect(&session_, &DrawingSession::jobStarted, this, &Controller::showJobStarted);
    connect(&session_, &DrawingSession::jobFinished, this, &Controller::showJobFinished);
    connect(&session_, &DrawingSession::drawingReady, this, &Controller::showDrawing);
    connect(&session_, &DrawingSession::failed, this, &Controller::showJobFailure);
    connect(&settingChanges_, &SettingChanges::message, this, &Controller::raiseMessage);
    connect(&settingChanges_, &SettingChanges::validationNeeded, this, &Controller::validateActions);
    connect(&exports_, &DrawingExport::message, this, &Controller::raiseMessage);
    connect(&exports_, &DrawingExport::notice, this, &Controller::showNotice);
    connect(&parts.prints, &PrintCommands::message, this, &Controller::raiseMessage);
    connect(&parts.prints, &PrintCommands::notice, this, &Controller::showNotice);
    connect(&tools_, &ViewerTools::enableSelectChanged, this, &Controller::validateActions);
    connect(&intake_, &PhotoIntake::message, this, &Controller::raiseMessage);
    connect(&resultArea_, &ResultArea::guideClicked, this, [this] { intake_.showOpenDialog(outlets_.window); });
    connect(&intake_, &PhotoIntake::photoOpened, this, &Controller::showNewPhoto);
    giveBackTimer_.setSingleShot(true);
    giveBackTimer_.setInterval(kGiveBackDelayMs);
    connect(&giveBackTimer_, &QTimer::timeout, this, [] { returnFreedMemory(); });
}

Controller::~Controller()
{
    applicationWillTerminate();
    // The session, which outlives it with the other parts, stops and joins a job still running.
}

void Controller::setOutlets(const Outlets& outlets)
{
    if (outlets_.imageView)
        outlets_.imageView->viewport()->removeEventFilter(this);
    outlets_ = outlets;
    if (outlets_.imageView) {
        outlets_.imageView->viewport()->installEventFilter(this); // when a drawing reaches the screen
    }
    shown_.setViewer(outlets_.imageView);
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
    settingChanges_.applySettings(DrawingSettings{});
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

// ---------------------------------------------------------------- the window

void Controller::setSizeLabel(const QString& text)
{
    if (text == sizeLabel_)
        return;
    sizeLabel_ = text;
    emit sizeLabelChanged(text);
}

// A new photo's drawing starts whole in view (shrunk to fit, never
// enlarged) and stays so through window sizes until the user zooms; a zoom
// the user chose for the previous photo does not carry over.
void Controller::showNewPhoto()
{
    if (outlets_.imageView)
        outlets_.imageView->shrinkImageToFit();
    if (outlets_.window) {
        // The title Qt makes of the path would show its bytes raw.
        const QString name = session_.document().representedFilename();
        outlets_.window->setWindowFilePath(name);
        // An image without a file is named "Untitled" inside; its title speaks the user's language.
        outlets_.window->setWindowTitle(name == QLatin1String("Untitled") ? tr("Untitled") : displayName(name));
    }
    // A photo of the same pixel size may state another dpi: the window
    // shows the size again either way.
    const QString label = session_.document().currentSizeLabel();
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

bool Controller::eventFilter(QObject* watched, QEvent* event)
{
    if (drawingToShow_ && event->type() == QEvent::Paint && outlets_.imageView
        && watched == outlets_.imageView->viewport()) {
        drawingToShow_ = false;
        timing::mark("first drawing shown");
        if (const auto changeRequested = settingChanges_.takeChangeRequest())
            timing::markSince("change -> drawing shown", *changeRequested);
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

bool Controller::viewerHasImage() const { return shown_.viewerHasImage(); }

bool Controller::drawingMatchesPhoto() const { return shown_.matchesPhoto(); }

// ---------------------------------------------------------------- validation

CommandState Controller::commandState() const
{
    const DrawingSettings& settings = session_.settings();
    CommandState state;
    state.brightness = settings.brightness;
    state.frameType = settings.frameType;
    state.outline = settings.outline;
    state.transparent = settings.transparent;
    state.followForm = settings.followForm;
    state.color = settings.color;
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
