#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/ImageProperties.h"
#include "platform/Status.h"

namespace strakel {

struct SaveOptions {
    QByteArray format = "png"; // "png", "jpeg", "tiff", "webp" (also "jpg", "tif")
    int quality = -1;          // 0..100 for JPEG and WebP (100 = lossless WebP), PNG's effort; -1 = default
    int compression = -1;      // TIFF: 0 none, 1 LZW; -1 = default
    bool keepMetadata = true;  // copy the source's metadata into the file
};

// The canonical name of a writable format ("jpg" -> "jpeg"), or empty when
// none of the four output formats is meant.
QByteArray outputFormatName(QByteArray name);

// Writes one image file. An existing file at `path` is replaced only by a
// complete new one: on any failure it is left as it was, and the reason is
// returned. Formats without alpha get the image composited over white paper.
// With no image, logs "*** saveImageToPath - no image" and fails. A file
// written without the photo's metadata succeeds with a note saying so. The
// messages do not name the file: the caller says what was being written.
Status saveImageToPath(const QImage& image, const QString& path, const SaveOptions& options,
                       const ImageProperties& properties = {});

} // namespace strakel
