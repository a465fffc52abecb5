/*
 * Switches the widgets of the result area as jobs start, finish or fail. jobStarted arms a delay
 * whose timeout shows the animation, and resultReady stops it, so a job that ends sooner shows
 * none. A flag that lasts one pass of the event loop lets back-to-back jobs keep the animation
 * without a gap. place() does the layout and runs again whenever the area is resized, which an
 * event filter reports. The views are held as QPointers, so a widget deleted elsewhere reads as
 * null and is skipped.
 */
#include "controller/window/ResultArea.h"

#include <QEvent>
#include <QMouseEvent>
#include <QMovie>

#include "platform/Log.h"
#include "platform/ResourceLookup.h"

namespace strakel {

ResultArea::ResultArea(QObject* parent)
    : QObject(parent)
{
    progressDelay_.setSingleShot(true);
    progressDelay_.setInterval(kProgressDelayMs);
    connect(&progressDelay_, &QTimer::timeout, this, &ResultArea::showProgress);
}

ResultArea::~ResultArea() = default;

void ResultArea::setViews(const Views& views)
{
    if (views_.area)
        views_.area->removeEventFilter(this);
    views_ = views;
    if (views_.area)
        views_.area->installEventFilter(this);
    if (views_.guide) {
        views_.guide->installEventFilter(this);
        views_.guide->setCursor(Qt::PointingHandCursor);
        views_.guide->setToolTip(tr("Drop a photo here, or click to choose one"));
    }
    if (QLabel* image = views_.progressImage; image && !movie_) {
        const auto path = pathForResource("loadinghm", "gif");
        // A missing animation is only logged: movie_ stays null, and the methods that start or
        // stop it check for that.
        if (path.empty()) {
            logLine("*** awakeFromNib - no progress image loadinghm.gif");
        } else {
            movie_ = new QMovie(QString::fromStdString(path.string()), QByteArray(), this);
            movie_->setCacheMode(QMovie::CacheAll);
            image->setMovie(movie_);
            // Loads the first frame, so the label has a picture before the movie is started.
            movie_->jumpToFrame(0);
        }
    }
    if (views_.progress)
        views_.progress->hide();
    if (views_.message)
        views_.message->hide();
    place();
}

void ResultArea::jobStarted()
{
    if (views_.message)
        views_.message->hide();
    // A photo is coming: the guide makes room for the progress animation.
    if (views_.guide)
        views_.guide->hide();
    if (progressJustHidden_)
        showProgress(); // the next job in the same pass: the animation goes on
    else if (!progressDelay_.isActive() && !showsProgress())
        progressDelay_.start();
}

void ResultArea::showProgress()
{
    if (!views_.progress || !views_.area)
        return;
    place();
    views_.progress->show();
    views_.progress->raise();
    if (movie_)
        movie_->start();
}

void ResultArea::resultReady()
{
    // Deleting the widget clears the QPointer, so later results delete null, which does nothing.
    delete views_.guide; // the guide is only for the time before the first result
    progressDelay_.stop();
    if (movie_)
        movie_->stop();
    if (showsProgress()) {
        views_.progress->hide();
        // A job launched in the same pass shows the animation again at once.
        progressJustHidden_ = true;
        // A zero timer fires once control is back in the event loop, which ends the pass. With
        // this object as context, it does not fire after the object is destroyed.
        QTimer::singleShot(0, this, [this] { progressJustHidden_ = false; });
    }
    if (views_.result && views_.area) {
        // place() leaves a hidden result alone, so its geometry is set here before it is shown.
        views_.result->setGeometry(views_.area->rect());
        views_.result->show();
    }
}

void ResultArea::jobFailed(const QString& text)
{
    if (!views_.message)
        return;
    views_.message->setText(text);
    place();
    views_.message->show();
    views_.message->raise();
}

bool ResultArea::showsProgress() const
{
    // isVisibleTo asks whether the widget would show if the area did, so the answer also holds
    // while the window itself is hidden.
    return views_.progress && views_.area && views_.progress->isVisibleTo(views_.area);
}

// The progress animation, the guide and a failure message sit in the middle
// of the result area; the result fills it.
void ResultArea::place()
{
    QWidget* area = views_.area;
    if (!area)
        return;
    const QPoint mid = area->rect().center();
    for (QWidget* view : {views_.progress.data(), static_cast<QWidget*>(views_.message), views_.guide.data()}) {
        if (!view)
            continue;
        // The height follows from the width, which leaves 40 pixels free and stops at 520: an area
        // 400 wide gives 360, one 1000 wide gives 520.
        if (view == views_.message)
            view->resize(qMin(area->width() - 40, 520), view->heightForWidth(qMin(area->width() - 40, 520)));
        view->move(mid.x() - view->width() / 2, mid.y() - view->height() / 2);
    }
    if (views_.result && views_.result->isVisibleTo(area))
        views_.result->setGeometry(area->rect());
}

bool ResultArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == views_.area && event->type() == QEvent::Resize)
        place();
    if (watched == views_.guide && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit guideClicked();
    // The events are only observed: the base class returns false, so the watched widget still
    // handles them.
    return QObject::eventFilter(watched, event);
}

} // namespace strakel
