/*
 * Previews the photo picked in a file dialog, with its size in pixels. A choice records the path,
 * clears the old picture and hands decoding to a pool thread; the result comes back as a queued
 * call on the application's thread and is shown if that path is still the latest. Widgets and
 * path_ are touched on that thread alone, so no lock is needed.
 */
#include "platform/PhotoPreview.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

#include "platform/ImageDecoder.h"

namespace strakel {

PhotoPreview::PhotoPreview(QWidget* parent)
    : QWidget(parent)
    , picture_(new QLabel(this))
    , caption_(new QLabel(this))
{
    setObjectName(QStringLiteral("photoPreview"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(kSide, kSide);
    setFixedWidth(kSide + 8);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setWordWrap(true);
    caption_->setMaximumWidth(kSide);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(picture_);
    layout->addWidget(caption_);
    layout->addStretch(1);
    caption_->setText(tr("No photo chosen"));
}

QString PhotoPreview::caption() const { return caption_->text(); }

bool PhotoPreview::showsPicture() const { return !picture_->pixmap().isNull(); }

void PhotoPreview::showPhoto(const QString& path)
{
    path_ = path;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showDecoded(path, {}, {}, tr("No photo chosen"));
        return;
    }
    picture_->setPixmap({});
    caption_->setText(tr("Loading…"));
    // The widget may be deleted while the pool still decodes, so the job holds a guarded pointer
    // and leaves testing it to the queued call.
    QPointer<PhotoPreview> self(this);
    QThreadPool::globalInstance()->start([self, path] {
        // Twice the picture's side: a reduced JPEG decode then does most of the shrinking.
        const DecodedImage decoded = decodeImageFile(path, [](const QSize&) { return QSize(2 * kSide, 2 * kSide); });
        // QImage may be used off the GUI thread and QPixmap may not, so the scaling happens here
        // and the conversion waits for showDecoded.
        QImage picture;
        if (decoded.ok())
            picture = decoded.image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString problem = decoded.ok() ? QString() : decoded.status.message();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, picture, size = decoded.fullSize, problem] {
                // If B is chosen while A decodes, path_ is already B and A's late answer is
                // dropped without a previewShown.
                if (self && self->path_ == path)
                    self->showDecoded(path, picture, size, problem);
            },
            Qt::QueuedConnection);
    });
}

void PhotoPreview::showDecoded(const QString& path, const QImage& picture, const QSize& pixels, const QString& problem)
{
    Q_UNUSED(path);
    if (picture.isNull()) {
        picture_->setPixmap({});
        caption_->setText(problem);
    } else {
        picture_->setPixmap(QPixmap::fromImage(picture));
        caption_->setText(tr("%1 × %2 px").arg(pixels.width()).arg(pixels.height()));
    }
    emit previewShown();
}

PhotoPreview* PhotoPreview::attachTo(QFileDialog* dialog)
{
    // Must come before the layout is asked for: the grid being extended belongs to Qt's own
    // dialog.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    if (grid == nullptr)
        return nullptr;
    auto* preview = new PhotoPreview(dialog);
    // Beside the file list, over the rows that hold it.
    const int column = grid->columnCount();
    grid->addWidget(preview, 1, column, 2, 1);
    grid->setColumnStretch(column, 0);
    dialog->resize(dialog->sizeHint().width() + preview->width(), dialog->sizeHint().height());
    connect(dialog, &QFileDialog::currentChanged, preview, &PhotoPreview::showPhoto);
    return preview;
}

} // namespace strakel
