#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include "controller/document/DocumentCore.h"
#include "mask/MaskedImageView.h"
#include "platform/AppSettings.h"
#include "platform/DesktopActions.h"
#include "platform/SavePanel.h"
#include "platform/SharingServices.h"

namespace strakel {

// What leaves the window: Save (its dialog and the writing), Share, Copy
// and the product's web page. They take the drawing as the viewer shows it
// (rotation, crop and annotations included), and only while that drawing
// is of the photo now open. Failures come out as message(), good news as
// notice(); the window shows them. The save dialog starts from, and a save
// updates, what `settings` remembers.
class DrawingExport : public QObject {
    Q_OBJECT
public:
    struct Context {
        QPointer<QMainWindow> window;
        QPointer<MaskedImageView> viewer;
        QPointer<QMenu> shareMenu; // optional
        const DocumentCore* document = nullptr;
        // Whether the viewer shows a drawing of the photo now open.
        std::function<bool()> drawingMatchesPhoto;
        // That drawing's size as rendered, before the hand edits turned and
        // cut it: its scale, which sets the dpi a saved file states. Empty
        // (or no function): the viewer's image is the drawing as rendered.
        std::function<QSize()> renderedSize;
        // Whether the document holds the drawing shown, with no job running
        // or waiting: its layers are then that drawing's. None: never.
        std::function<bool()> documentSettled;
    };

    explicit DrawingExport(AppSettings& settings, QObject* parent = nullptr);
    ~DrawingExport() override;
    void setContext(Context context);

    // Save: the dialog (a fresh one each time: its options start again from
    // the photo), its completion (with 1, accepted, it writes), and the
    // writing itself for a destination and options chosen elsewhere.
    void saveImage();
    void finishSaveDialog(int returnCode);
    Status saveDrawingAs(const QString& path, const ImageSaveOptions& options);
    // The dialog of the last Save, null before the first.
    SavePanel* savePanel() const { return savePanel_.get(); }
    // Save, waiting for the dialog: whether the drawing was written.
    bool saveAndWait();

    // The share menu's items name the desktop's providers, one per
    // position; a position the layout lacks gets an item like the layout's
    // own (its position as its tag), which the window wires.
    void labelShareMenu();
    void share(const ShareSender& sender);
    // Returns where the menu went on the screen.
    QPoint popupShareMenu(QWidget* anchor);
    // The share positions' providers; tests replace lookups here.
    SharingServiceRegistry& sharingServiceRegistry() { return shareRegistry_; }
    std::array<SharingServicePtr, kSharePositionCount> shareServices() const { return shareRegistry_.shareServices(); }
    bool canShare(int position) const { return shareRegistry_.canPerform(position); }

    // Copy: the selection when the user made one, else the whole drawing.
    void copy();

    // The product's web page for Help > Website, and what opens it (the
    // desktop's URL handler when empty; tests put a recorder here).
    void setWebsite(const QUrl& url) { website_ = url; }
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void openWebsite();
    // Why the page did not open, and its address.
    static QString websiteFailure(const QUrl& url, const QString& why);

signals:
    void message(const QString& text);
    void notice(const QString& text);
    // The drawing was saved or shared: the user has it as it is now.
    void drawingKept();

private:
    // Save As with the layers format: the document's layers, which must be
    // those of the drawing shown.
    Status saveLayers(const QString& path, const ImageSaveOptions& options, const QImage& shown);
    bool ready() const { return context_.drawingMatchesPhoto && context_.drawingMatchesPhoto() && context_.viewer; }

    AppSettings& settings_;
    Context context_;
    std::unique_ptr<SavePanel> savePanel_;
    bool written_ = false; // by the last saveDrawingAs
    SharingServiceRegistry shareRegistry_;
    QUrl website_;
    UrlOpener urlOpener_;
};

} // namespace strakel
