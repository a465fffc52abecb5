#include "controller/window/DrawingExport.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "controller/window/ControllerRules.h"
#include "layers/LayeredDrawing.h"
#include "platform/ImageWriter.h"
#include "platform/Log.h"
#include "platform/SaveShareRules.h"

namespace strakel {

DrawingExport::DrawingExport(AppSettings& settings, QObject* parent)
    : QObject(parent)
    , settings_(settings)
{
    // The mail program and the browser start through the desktop's helpers,
    // which fail after they started when nothing can do the job: the user
    // hears about it, not only the log.
    const ProcessLauncher launcher = watchedProcessLauncher(this, [this](const QString& program, const QString& why) {
        logLine(("*** " + program + " - " + why).toStdString());
        emit message(Status::joinSentences(tr("The e-mail could not be started."), why));
    });
    shareRegistry_.setLookup(ShareServiceName::ComposeEmail, [launcher] { return findEmailService(launcher); });
    urlOpener_ = [this](const QUrl& url) {
        const QString helper = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (helper.isEmpty())
            return QDesktopServices::openUrl(url);
        const ProcessLauncher open =
            watchedProcessLauncher(this, [this, url](const QString& program, const QString& why) {
                logLine(("*** " + program + " - " + why).toStdString());
                emit message(websiteFailure(url, why));
            });
        return open(helper, {url.toString()});
    };
}

// With no browser to show the page, the user can still go there: the
// message names the address (the window's message box lets it be copied).
QString DrawingExport::websiteFailure(const QUrl& url, const QString& why)
{
    return Status::joinSentences(Status::joinSentences(tr("The web page could not be opened."), why),
                                 tr("Its address, to open in a browser: %1").arg(url.toDisplayString()));
}

DrawingExport::~DrawingExport() = default;

void DrawingExport::setContext(Context context)
{
    context_ = std::move(context);
    labelShareMenu();
}

void DrawingExport::saveImage()
{
    if (!ready() || !context_.document)
        return;
    const DocumentCore& document = *context_.document;
    savePanel_ =
        std::make_unique<SavePanel>(context_.window, settings_, document.representedFilename(), document.imageUTType(),
                                    document.imageProperties(), document.transparent());
    savePanel_->beginSheetModal([this](int returnCode) { finishSaveDialog(returnCode); });
}

bool DrawingExport::saveAndWait()
{
    written_ = false;
    if (!ready()) {
        emit message(tr("The drawing of this photo is not ready yet; save again when it is shown."));
        return false;
    }
    saveImage();
    QPointer<QFileDialog> dialog = savePanel_ ? savePanel_->dialog() : nullptr;
    if (!dialog)
        return false;
    QEventLoop loop;
    // The dialog's own completion (connected first) writes the file before this runs.
    connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (dialog->isVisible())
        loop.exec();
    return written_;
}

void DrawingExport::finishSaveDialog(int returnCode)
{
    if (returnCode != SavePanel::kSaveChosen || !savePanel_)
        return;
    saveDrawingAs(savePanel_->selectedPath(), *savePanel_->saveOptions());
}

Status DrawingExport::saveDrawingAs(const QString& path, const ImageSaveOptions& options)
{
    const QString written = saveTargetFor(path, options.imageUTType()).path; // the name agrees with the format
    const QString name = QFileInfo(written).fileName();
    const QString notSaved = tr("The drawing could not be saved as “%1”.").arg(name);
    if (!ready()) {
        // The last photo's drawing is still on screen while the new one is
        // made: writing it would pair it with this photo's name and metadata.
        const Status refused =
            Status::failure(tr("The drawing of this photo is not ready yet; save again when it is shown."));
        emit message(refused.withContext(notSaved).message());
        return refused;
    }
    const QImage drawing = context_.viewer->image();
    const QSize rendered = context_.renderedSize ? context_.renderedSize() : QSize();
    const int dpi = drawingDpi(context_.document ? context_.document->imageProperties().photoResolution()
                                                 : PhotoResolution{},
                               rendered.isEmpty() ? drawing.size() : rendered);
    const Status result = saveTargetFor(path, options.imageUTType()).format == "ora"
                              ? saveLayers(path, options, drawing)
                              : writeSavedImage(drawing, path, options, dpi);
    if (!result)
        emit message(result.withContext(notSaved).message());
    else if (!result.message().isEmpty())
        emit message(result.withContext(tr("The drawing was saved as “%1”.").arg(name)).message());
    else
        emit notice(tr("Saved as %1.").arg(QDir::toNativeSeparators(written)));
    if (result) {
        rememberSaveChoices(settings_, written, options);
        written_ = true;
        emit drawingKept();
    }
    return result;
}

Status DrawingExport::saveLayers(const QString& path, const ImageSaveOptions& options, const QImage& shown)
{
    SaveTarget target;
    Status step = chooseSaveTarget(path, options, target);
    if (!step)
        return step;
    const Status redrawn =
        Status::failure(tr("The drawing is being redrawn; save its layers again when the new one is shown."));
    // While a job holds the document, or its settings wait for one, its
    // layers would not be those of the drawing on screen.
    if (!context_.document || !context_.documentSettled || !context_.documentSettled())
        return redrawn;
    LayeredDrawing layered;
    step = layeredDrawing(*context_.document, layered);
    if (!step)
        return step;
    if (layered.flat != shown)
        return redrawn;
    return saveOpenRaster(target.path, layered.layers, layered.flat, layered.dpi);
}

void DrawingExport::labelShareMenu()
{
    QMenu* menu = context_.shareMenu;
    if (!menu)
        return;
    for (int position = 0; position < kSharePositionCount; ++position) {
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->property("tag").isValid() && tagOf(action) == position)
                item = action;
        }
        if (!item) {
            item = new QAction(menu);
            item->setProperty("tag", position);
            menu->addAction(item);
        }
        const auto name = static_cast<ShareServiceName>(position);
        item->setText(SharingServiceRegistry::label(name));
        // A greyed item says why; the menu is looked at again each time it opens.
        item->setToolTip(shareRegistry_.canPerform(position) ? QString()
                                                             : SharingServiceRegistry::unavailableReason(name));
    }
    menu->setToolTipsVisible(true);
    if (!menu->property("relabelled").toBool()) {
        menu->setProperty("relabelled", true);
        connect(menu, &QMenu::aboutToShow, this, &DrawingExport::labelShareMenu);
    }
}

void DrawingExport::share(const ShareSender& sender)
{
    const QImage image = ready() ? context_.viewer->image() : QImage();
    // A kept copy is named after the photo, as a saved drawing is.
    const QString name =
        context_.document
            ? QFileInfo(proposeSave(context_.document->representedFilename(), QByteArray()).fileName).completeBaseName()
            : QString();
    const std::optional<ShareResult> result = shareImage(shareRegistry_, sender, image, name);
    if (!result)
        return; // no position, no image or nobody there: the item was disabled anyway
    if (!*result) {
        emit message(result->status.withContext(tr("The drawing could not be shared.")).message());
        return;
    }
    if (!result->status.message().isEmpty())
        emit notice(result->status.message());
    emit drawingKept();
}

QPoint DrawingExport::popupShareMenu(QWidget* anchor)
{
    QMainWindow* window = context_.window;
    if (!anchor && window)
        anchor = window->centralWidget() ? window->centralWidget() : window;
    return popUpShareMenu(context_.shareMenu, anchor);
}

void DrawingExport::copy()
{
    if (!ready())
        return;
    MaskedImageView* viewer = context_.viewer;
    if (!viewer->selection().isEmpty())
        viewer->copySelection();
    else
        copyImageToClipboard(viewer->image());
}

void DrawingExport::openWebsite()
{
    bool noBrowser = false; // the address was fine, nothing could open it
    const Status opened = strakel::openWebsite(website_, [this, &noBrowser](const QUrl& url) {
        noBrowser = !(urlOpener_ ? urlOpener_(url) : QDesktopServices::openUrl(url));
        return !noBrowser;
    });
    if (opened)
        emit notice(tr("Opening %1 in the browser.").arg(website_.toDisplayString()));
    else if (noBrowser)
        emit message(websiteFailure(website_, tr("No browser could be started.")));
    else
        emit message(opened.withContext(tr("The web page could not be opened.")).message());
}

} // namespace strakel
