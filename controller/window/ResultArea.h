#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QMovie;

namespace strakel {

// The result area of the window and what it shows: the first-use guide
// until a photo comes in (clicking it asks for one), the result (the viewer with its foot bar), the
// progress animation while a job runs, and the message of a failed job.
// It places them (the result fills the area, the others sit in its middle)
// and switches between them on three events: job started, result ready, job
// failed.
//
// The previous drawing stays on screen while a job runs: the animation
// appears over it only when the job has run longer than kProgressDelayMs,
// so quick renders (a brightness change) do not blink.
class ResultArea : public QObject {
    Q_OBJECT
public:
    static constexpr int kProgressDelayMs = 150;

    struct Views {
        QPointer<QWidget> area;
        QPointer<QWidget> result;
        QPointer<QWidget> progress;     // holds the animation
        QPointer<QLabel> progressImage; // shows the animated image
        QPointer<QWidget> guide;        // optional
        QPointer<QLabel> message;       // optional
    };

    explicit ResultArea(QObject* parent = nullptr);
    ~ResultArea() override;

    // Takes the views over: hides progress and message and loads the animation.
    void setViews(const Views& views);

    void jobStarted();
    void resultReady();
    void jobFailed(const QString& text);

    bool showsProgress() const;

signals:
    // The guide (a drop zone) was clicked: the user wants to choose a photo.
    void guideClicked();

public:
    QMovie* progressMovie() const { return movie_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showProgress();
    void place();

    Views views_;
    QMovie* movie_ = nullptr;
    QTimer progressDelay_;
    bool progressJustHidden_ = false;
};

} // namespace strakel
