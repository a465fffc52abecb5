/*
 * Brings a photo into the drawing session from the open dialog, a path, decoded pixels, a drop or
 * the clipboard. File routes end in the session's openDecoded and bare images in its
 * openImageData; photoOpened then tells of success, and message carries the reason for a refusal.
 * The mayReplace question comes before the session is touched, and Ask records whether it has
 * already been put.
 */
#include "controller/PhotoIntake.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include "platform/PhotoPreview.h"

namespace strakel {

PhotoIntake::PhotoIntake(DrawingSession& session, AppSettings& settings, QObject* parent)
    : QObject(parent)
    , session_(session)
    , settings_(settings)
{
}

QString photoFileFilter()
{
    // Both cases are listed for dialogs that match name patterns by case.
    static const QString extensions =
        QStringLiteral("tiff/tif/TIFF/TIF/jpg/jpeg/JPG/JPEG/gif/GIF/png/PNG/webp/WEBP/bmp/BMP");
    QStringList patterns;
    for (const QString& extension : extensions.split(QLatin1Char('/')))
        patterns << QStringLiteral("*.") + extension;
    return PhotoIntake::tr("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

void PhotoIntake::showOpenDialog(QWidget* parent)
{
    // Asked before the dialog appears, so that nobody picks a file in vain; the choice is then
    // opened with Ask::Already and not questioned again.
    if (!mayReplace())
        return;
    auto* dialog = new QFileDialog(parent, tr("Open a Photo"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(photoFileFilter());
    dialog->setWindowModality(Qt::WindowModal);
    PhotoPreview::attachTo(dialog);
    // The remembered folder may be gone by now; the dialog then keeps its own starting folder.
    if (const QString folder = settings_.lastOpenFolder(); !folder.isEmpty() && QFileInfo(folder).isDir())
        dialog->setDirectory(folder);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { openFile(path, Ask::Already); });
    // Returns at once; the choice arrives later through fileSelected, and the dialog deletes
    // itself when closed.
    dialog->open();
}

// Only the pixels the drawing at the current size needs are decoded; a
// larger size later decodes the file again.
bool PhotoIntake::openFile(const QString& path) { return openFile(path, Ask::First); }

bool PhotoIntake::openFile(const QString& path, Ask ask)
{
    return openDecoded(path, decodeImageFile(path, DocumentCore::workingPixels(session_.settings().sizeTenths)), ask);
}

bool PhotoIntake::openDecoded(const QString& path, DecodedImage decoded)
{
    return openDecoded(path, std::move(decoded), Ask::First);
}

bool PhotoIntake::openDecoded(const QString& path, DecodedImage decoded, Ask ask)
{
    // The decoder's refusal names the file and says what is wrong with it.
    if (!decoded.ok()) {
        emit message(decoded.status.message());
        return false;
    }
    // Comes after the decoder's check, so an unreadable file is refused without first asking to
    // give up the current drawing.
    if (ask == Ask::First && !mayReplace())
        return false;
    if (const Status opened = session_.openDecoded(path, std::move(decoded)); !opened) {
        emit message(opened.withContext(tr("“%1” cannot be opened.").arg(QFileInfo(path).fileName())).message());
        return false;
    }
    emit photoOpened(path);
    return true;
}

bool PhotoIntake::openImageData(const QImage& image)
{
    // A null image skips the question and goes straight to the session, whose status decides.
    if (!image.isNull() && !mayReplace())
        return false;
    if (const Status opened = session_.openImageData(image); !opened) {
        emit message(opened.withContext(tr("The image cannot be opened.")).message());
        return false;
    }
    // The empty path tells listeners that this photo has no file behind it.
    emit photoOpened(QString());
    return true;
}

bool PhotoIntake::openDropped(const QMimeData* data)
{
    if (!data)
        return false;
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    // Only the first URL counts. A local file goes before pixels offered along with it, since it
    // brings its path; for a remote address the pixels, if there are any, are used instead.
    if (!urls.isEmpty() && urls.first().isLocalFile())
        return openFile(urls.first().toLocalFile());
    if (data->hasImage())
        return openImageData(qvariant_cast<QImage>(data->imageData()));
    if (!urls.isEmpty()) {
        emit message(
            tr("Only image files on this computer can be opened, not %1.").arg(urls.first().toDisplayString()));
        return false;
    }
    return false;
}

void PhotoIntake::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || (!data->hasImage() && !data->hasUrls())) {
        emit message(tr("The clipboard holds no image to open."));
        return;
    }
    // The result can be dropped: the open functions have already reported a refusal through
    // message.
    openDropped(data);
}

} // namespace strakel
