/*
 * Turns a path, decoded pixels, a drop or the clipboard into a call on the session and reports the
 * outcome by signal. A path is first passed through exactPath and then decoded; apart from
 * recovered work, file routes end in the private openDecoded, which checks the decode, asks about
 * the open photo if that is still due, and only then hands the image over. A drop picks between
 * that route and openImageData, and a paste is treated as a drop. The bool results tell whether
 * the session took the photo.
 */
#include "controller/window/PhotoIntake.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include "controller/window/PhotoFileFilter.h"
#include "platform/FileAccess.h"
#include "platform/FileDialogColumns.h"
#include "platform/PhotoPreview.h"

namespace strakel {

PhotoIntake::PhotoIntake(DrawingSession& session, AppSettings& settings, QObject* parent)
    : QObject(parent)
    , session_(session)
    , settings_(settings)
{
}

void PhotoIntake::showOpenDialog(QWidget* parent)
{
    if (!mayReplace())
        return;
    auto* dialog = new QFileDialog(parent, tr("Open a Photo"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(photoFileFilter());
    dialog->setWindowModality(Qt::WindowModal);
    PhotoPreview::attachTo(dialog);
    fitColumnsToContents(dialog);
    // A remembered folder may be gone by now; the dialog then keeps its own starting folder.
    if (const QString folder = settings_.lastOpenFolder(); !folder.isEmpty() && QFileInfo(folder).isDir())
        dialog->setDirectory(folder);
    // Ask::Already, because mayReplace() was answered before the dialog was built; Ask::First
    // would put the same question twice.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { openFile(path, Ask::Already); });
    // Returns at once: the choice arrives later through fileSelected, and WA_DeleteOnClose frees
    // the dialog.
    dialog->open();
}

// Only the pixels the drawing at the current size needs are decoded; a
// larger size later decodes the file again.
bool PhotoIntake::openFile(const QString& path) { return openFile(path, Ask::First); }

bool PhotoIntake::openFile(const QString& given, Ask ask)
{
    // A dialog, a drop or the recent list may hand over a name decoded with
    // replacement characters: the photo keeps the name's own bytes.
    const QString path = exactPath(given);
    return openDecoded(path, decodeImageFile(path, workingPixels(session_.settings().sizeTenths)), ask);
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
    // Asked only after the decode has succeeded, so a file that cannot be read never makes the
    // user decide about unsaved work.
    if (ask == Ask::First && !mayReplace())
        return false;
    if (const Status opened = session_.openDecoded(path, std::move(decoded)); !opened) {
        emit message(opened.withContext(tr("“%1” cannot be opened.").arg(displayName(path))).message());
        return false;
    }
    emit photoOpened(path);
    return true;
}

// Does not ask mayReplace(). Settings, edits and both seeds go to the session in the same call as
// the pixels, so the work is restored together with its photo or refused with it.
bool PhotoIntake::openRecovered(const RecoveryRecord& record, DecodedImage decoded)
{
    if (!decoded.ok()) {
        emit message(decoded.status.withContext(tr("Your work cannot be restored.")).message());
        return false;
    }
    if (const Status opened = session_.openRecovered(record.photo, std::move(decoded), record.settings, record.edits,
                                                     record.variantSeed, record.frameSeed);
        !opened) {
        emit message(opened.withContext(tr("Your work cannot be restored.")).message());
        return false;
    }
    emit photoOpened(record.photo);
    return true;
}

bool PhotoIntake::openImageData(const QImage& image)
{
    // A null image goes on without the question, since it offers nothing to replace the open photo
    // with; the session's status decides what is reported.
    if (!image.isNull() && !mayReplace())
        return false;
    if (const Status opened = session_.openImageData(image); !opened) {
        emit message(opened.withContext(tr("The image cannot be opened.")).message());
        return false;
    }
    emit photoOpened(QString());
    return true;
}

bool PhotoIntake::openDropped(const QMimeData* data)
{
    if (!data)
        return false;
    // Only the first URL counts: of three files dropped together, the first is opened and the
    // others are ignored.
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        return openFile(urls.first().toLocalFile());
    if (data->hasImage()) {
        // The bytes as they came, through the file decoder's checks: a
        // damaged image is refused with the reason, not drawn with filler.
        // An image this program put there is whole already.
        const QStringList types = data->formats();
        // For Qt's own image type the list is empty, so the loop is skipped and imageData() below
        // is used. Otherwise the first "image/" format decides alone: if it fails to decode, later
        // formats are not tried.
        for (const QString& type : types.contains(QLatin1String("application/x-qt-image")) ? QStringList() : types) {
            if (!type.startsWith(QLatin1String("image/")))
                continue;
            const DecodedImage decoded = decodeImageData(data->data(type), tr("The image"));
            if (!decoded.ok()) {
                emit message(decoded.status.message());
                return false;
            }
            return openImageData(decoded.image);
        }
        // Reached for Qt's own image type, or when no format name starts with "image/". The cast
        // gives a null image if the data does not convert to one.
        return openImageData(qvariant_cast<QImage>(data->imageData()));
    }
    // Here there is no image data and the first URL is not a local file, so the address is named
    // in the refusal.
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
        const QStringList types = data ? data->formats() : QStringList();
        // The order of the tests matters: without mime data the type list is empty, so the first
        // branch is taken and data->hasText() is never called on null.
        emit message(types.isEmpty() ? tr("The clipboard is empty: copy an image or an image file first.")
                     : data->hasText()
                         ? tr("The clipboard holds text, not an image: copy an image or an image file first.")
                         : tr("The clipboard holds no image (only %1): copy an image or an image file first.")
                               .arg(types.join(QStringLiteral(", "))));
        return;
    }
    openDropped(data);
}

} // namespace strakel
