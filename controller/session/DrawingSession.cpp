#include "controller/session/DrawingSession.h"

#include <climits>
#include <random>

#include "platform/Log.h"
#include "platform/TimingLog.h"

namespace strakel {

namespace {

// Never 0, which would leave the generator's stream alone.
unsigned newSeed()
{
    static std::mt19937 seeds{std::random_device{}()};
    return std::uniform_int_distribution<unsigned>(1, UINT_MAX)(seeds);
}

QString jobFailureText(DrawingSession::JobKind kind, const Status& failure)
{
    return failure
        .withContext(kind == DrawingSession::JobKind::Cache
                         ? DrawingSession::tr("The photo could not be prepared for drawing.")
                         : DrawingSession::tr("The drawing could not be made."))
        .message();
}

} // namespace

DrawingSession::DrawingSession(QObject* parent)
    : QObject(parent)
{
    scheduler_.setClient({
        [this](JobKind kind) { return willStart(kind); },
        [this](JobKind kind, const Status& outcome) { didComplete(kind, outcome); },
    });
}

// The scheduler, going with it, stops and joins a job still running.
DrawingSession::~DrawingSession() = default;

Status DrawingSession::openDecoded(const QString& path, DecodedImage decoded)
{
    if (Status opened = writableDocument().openDecodedImage(path, std::move(decoded)); !opened)
        return opened;
    timing::mark("photo decoded");
    for (const QString& warning : document().openWarnings())
        logLine(("*** openImageURL - " + path + ": " + warning).toStdString());
    photoOpened();
    return {};
}

Status DrawingSession::openImageData(const QImage& image)
{
    if (Status opened = writableDocument().openImageData(image); !opened)
        return opened;
    photoOpened();
    return {};
}

Status DrawingSession::openRecovered(const QString& path, DecodedImage decoded, const DrawingSettings& settings,
                                     const DrawingEdits& edits, std::optional<unsigned> variantSeed,
                                     unsigned frameSeed)
{
    DocumentCore& document = writableDocument();
    if (Status opened = document.openDecodedImage(path, std::move(decoded)); !opened)
        return opened;
    const DrawingState opened{document.settings(), {}, frameSeed};
    if (Status set = document.setSettings(settings); !set)
        return set;
    document.setEdits(edits);
    document.setVariantSeed(variantSeed);
    document.setFrameSeed(frameSeed);
    history_.clear();
    history_.record(tr("Restore"), opened, {document.settings(), edits, frameSeed});
    emit settingsChanged(document.settings());
    emit editsChanged(edits);
    requestRebuild();
    return {};
}

// The last photo's edits and history do not carry over.
void DrawingSession::photoOpened()
{
    // One set of texture variants for the photo's drawing, whatever the
    // settings: a change shows what changed, not new hatching.
    writableDocument().setVariantSeed(newSeed());
    writableDocument().setFrameSeed(newSeed());
    history_.clear();
    emit editsChanged(edits());
    requestRebuild();
}

Status DrawingSession::apply(const DrawingSettings& next) { return apply(next, settingsChangeName(settings(), next)); }

Status DrawingSession::apply(const DrawingSettings& next, const QString& stepName)
{
    DocumentCore& document = writableDocument();
    const DrawingSettings before = document.settings();
    if (next == before)
        return {};
    // A refusal says the settings as they stay, so that controls go back.
    auto refuse = [&](const Status& refusal, const QString& context) {
        emit settingsChanged(document.settings());
        return refusal.withContext(context);
    };
    if (next.sizeTenths != before.sizeTenths) {
        if (Status problem = document.sizeProblem(next.sizeTenths); !problem)
            return refuse(problem, tr("That size cannot be used."));
    }
    if (next.outline != before.outline) {
        if (Status problem = DocumentCore::outlineProblem(next.outline); !problem)
            return refuse(problem, tr("That outline strength cannot be used."));
    }
    document.setSettings(next);
    // Every change that frames the drawing again picks a new random frame;
    // undo and redo bring back the frame of the drawing they return to.
    const DrawingWork work = workFor(before, document.settings());
    const unsigned seedBefore = document.frameSeed();
    if (!history_.isRestoring() && work >= DrawingWork::Reframe)
        document.setFrameSeed(newSeed());
    history_.record(stepName, {before, edits(), seedBefore}, {document.settings(), edits(), document.frameSeed()});
    emit settingsChanged(document.settings());

    switch (work) {
    case DrawingWork::None: break;
    case DrawingWork::Recompose:
        retryAfterFailure();
        recompose(kRecomposeLevel);
        break;
    case DrawingWork::Reframe:
        retryAfterFailure();
        recompose(kReframeLevel);
        break;
    case DrawingWork::Render: requestRender(); break;
    case DrawingWork::Rebuild:
        if (!document.photo().isNull())
            requestRebuild();
        break;
    }
    return {};
}

void DrawingSession::applyEdits(const DrawingEdits& next, const QString& stepName)
{
    const DrawingEdits before = edits();
    if (next == before)
        return;
    writableDocument().setEdits(next);
    const unsigned seed = document().frameSeed();
    history_.record(stepName, {settings(), before, seed}, {settings(), next, seed});
    emit editsChanged(next);
    if (next.rotation != before.rotation || next.crop != before.crop)
        recompose(kReframeLevel);
    else if (next.pen != before.pen)
        recompose(kRecomposeLevel);
}

void DrawingSession::restore(const DrawingState& state)
{
    const bool otherFrame = state.frameSeed != document().frameSeed();
    writableDocument().setFrameSeed(state.frameSeed);
    if (state.settings == settings() && state.edits == edits()) {
        if (otherFrame)
            recompose(kReframeLevel);
        return;
    }
    apply(state.settings, QString());
    applyEdits(state.edits, QString());
}

void DrawingSession::pickAnotherRandomFrame()
{
    const unsigned before = document().frameSeed();
    writableDocument().setFrameSeed(newSeed());
    history_.record(tr("Frame"), {settings(), edits(), before}, {settings(), edits(), document().frameSeed()});
    recompose(kReframeLevel);
}

void DrawingSession::drawWithSeed(unsigned seed)
{
    writableDocument().setVariantSeed(seed);
    writableDocument().setFrameSeed(0);
    requestRender();
}

void DrawingSession::requestRebuild()
{
    scheduler_.requestCache();
    requestRender();
}

void DrawingSession::requestRender()
{
    // After a failed job the rasters are gone while the photo stays: the
    // next render request rebuilds them first instead of waiting forever.
    const DocumentCore& document = this->document();
    if (!scheduler_.locked() && !scheduler_.cacheRequest() && !document.photo().isNull() && !document.hasBuffers())
        scheduler_.requestCache();
    scheduler_.requestRender();
    runSchedulerPass();
}

// After a failed job every change of a drawing setting tries again.
void DrawingSession::retryAfterFailure()
{
    const DocumentCore& document = this->document();
    if (!document.photo().isNull() && !document.hasBuffers() && !scheduler_.locked())
        requestRender();
}

void DrawingSession::recompose(int level)
{
    // Nothing while a job runs, nor before the first render (a rebuild
    // leaves a blank drawing, which never reaches the screen).
    DocumentCore& document = writableDocument();
    if (scheduler_.locked() || document.sketchRaster().empty() || !document.hasRendered())
        return;
    if (const Status composed = document.updateResultImageFromLevel(level); !composed) {
        // As after a failed job: the drawing shown no longer matches the
        // settings, so it goes, and the user reads why.
        drawing_ = QImage();
        drawingPhoto_ = 0;
        const QString text = composed.withContext(tr("The drawing could not be shown with these settings.")).message();
        logLine(("*** " + text).toStdString());
        emit failed(text);
        return;
    }
    drawing_ = document.resultImage();
    drawingPhoto_ = document.rastersPhoto();
    shownSize_ = QSize(document.sketchRaster().cols, document.sketchRaster().rows);
    shownEdits_ = document.edits();
    emit drawingReady(drawing_);
}

bool DrawingSession::drawingMatchesPhoto() const
{
    const DocumentCore& document = this->document();
    return !drawing_.isNull() && !document.photo().isNull() && drawingPhoto_ == document.photoKey();
}

void DrawingSession::startFallbackTimer()
{
    if (fallbackTimer_)
        return;
    fallbackTimer_ = new QTimer(this);
    fallbackTimer_->setInterval(500);
    connect(fallbackTimer_, &QTimer::timeout, this, &DrawingSession::runSchedulerPass);
    fallbackTimer_->start();
}

void DrawingSession::stopFallbackTimer() { delete fallbackTimer_; }

// A render needs the working rasters; without them the request waits.
bool DrawingSession::willStart(JobKind kind)
{
    if (kind == JobKind::Render && !document().hasBuffers())
        return false;
    emit jobStarted(kind);
    return true;
}

void DrawingSession::didComplete(JobKind kind, const Status& outcome)
{
    emit jobFinished(kind);
    recompose(kReframeLevel);
    if (!outcome) {
        // The drawing goes with the reason: nothing saves or shares a
        // drawing the failed job no longer matches.
        drawing_ = QImage();
        drawingPhoto_ = 0;
        const QString text = jobFailureText(kind, outcome);
        logLine(("*** " + text).toStdString());
        emit failed(text);
    } else if (kind == JobKind::Cache) {
        if (!outcome.message().isEmpty())
            logLine(("*** " + outcome.message()).toStdString());
        timing::mark("engine ready");
    }
}

} // namespace strakel
