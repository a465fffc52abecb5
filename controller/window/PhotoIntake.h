#pragma once

#include <functional>

#include <QImage>
#include <QObject>
#include <QString>

#include "controller/session/DrawingSession.h"
#include "controller/session/WorkRecovery.h"
#include "platform/AppSettings.h"
#include "platform/ImageDecoder.h"

class QMimeData;
class QWidget;

namespace strakel {

// How photos come in: the Open dialog (in the folder photos were last opened
// from), a file named or decoded elsewhere, image data, a drop and a paste.
// Each goes to the session; a refusal comes out as message(), a photo taken
// as photoOpened() (with its path; empty for image data). The Open dialog
// starts in the folder `settings` remembers.
class PhotoIntake : public QObject {
    Q_OBJECT
public:
    PhotoIntake(DrawingSession& session, AppSettings& settings, QObject* parent = nullptr);
    // Asked before a readable photo replaces the one open; false keeps it
    // (the user's unsaved work). Unset, photos replace freely.
    void setMayReplacePhoto(std::function<bool()> mayReplace) { mayReplace_ = std::move(mayReplace); }

    // Asks about the open photo's unsaved work first, so the question never
    // comes over the dialog; the file chosen then replaces it unasked.
    void showOpenDialog(QWidget* parent);
    bool openFile(const QString& path);
    // A file decoded elsewhere (at launch, while the window was being built).
    bool openDecoded(const QString& path, DecodedImage decoded);
    bool openImageData(const QImage& image);
    // A photo with the work a killed run left on it (WorkRecovery).
    bool openRecovered(const RecoveryRecord& record, DecodedImage decoded);
    // Whether a drag is taken: always, as a copy, whatever is dragged; what
    // it holds is judged at the drop.
    static bool acceptsDrag(const QMimeData*) { return true; }
    // A file keeps its name and metadata, so a local file wins over image
    // data; image data wins over a remote address, which is not fetched.
    bool openDropped(const QMimeData* data);
    void paste();

signals:
    void message(const QString& text);
    void photoOpened(const QString& path);

private:
    enum class Ask { First, Already };
    bool mayReplace() const { return !mayReplace_ || mayReplace_(); }
    bool openFile(const QString& path, Ask ask);
    bool openDecoded(const QString& path, DecodedImage decoded, Ask ask);

    DrawingSession& session_;
    AppSettings& settings_;
    std::function<bool()> mayReplace_;
};

} // namespace strakel
