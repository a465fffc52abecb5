#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/FileAccess.h"
#include "platform/ImageProperties.h"
#include "platform/Status.h"

namespace strakel {

// The resolution a drawing is stated at when nothing else says: a common print resolution.
inline constexpr int kDefaultDrawingDpi = 300;

struct SaveOptions {
    QByteArray format = "png"; // "png", "jpeg", "tiff", "webp" (also "jpg", "tif")
    int quality = -1;          // 0..100 for JPEG and WebP (100 = lossless WebP), PNG's effort; -1 = default
    int compression = -1;      // TIFF: 0 none, 1 LZW; -1 = default
    bool keepMetadata = true;  // copy the source's metadata into the file
    // The drawing's resolution in dots per inch, when the caller states it
    // (a print export); 0: the photo's, at the drawing's scale (drawingDpi).
    double dpi = 0;
    // The photo the drawing was made from, as far as its print size goes.
    PhotoResolution photo;
};

// The whole dots per inch a drawing of `photo` states, `drawn` being the
// drawing's pixels as rendered, before any crop or turn (either way round):
// the one at which it prints at the photo's size, the photo's dpi times the
// drawing's longer side over the photo's (upright, as its file holds it,
// however few pixels a decoder delivered); kDefaultDrawingDpi when the photo
// states none. A crop keeps the scale, so it keeps the dpi.
int drawingDpi(const PhotoResolution& photo, const QSize& drawn);

// The whole dots per inch every resolution field of a saved file states (JFIF
// density, PNG pHYs, TIFF and EXIF resolution): `options.dpi` when set; else
// drawingDpi of the photo for a drawing of `drawingPixels` (the saved image's
// size, unless the caller states the scale through options.dpi).
int drawingDpi(const SaveOptions& options, const QSize& drawingPixels);

// The canonical name of a writable format ("jpg" -> "jpeg"), or empty when
// none of the output formats is meant: the four image formats and "ora",
// a drawing's layers, which the layers' own writer writes (saveImageToPath
// refuses it).
QByteArray outputFormatName(QByteArray name);

// Writes one image file, as writeFileAtomically writes: an existing file at
// `path` is replaced only by a complete new one (on any failure it is left as
// it was, and the reason is returned), a device or pipe is written into. Formats without alpha get the image composited over white paper.
// With no image, logs "*** saveImageToPath - no image" and fails. A file
// written without the photo's metadata succeeds with a note saying so. The
// messages do not name the file: the caller says what was being written.
// Every resolution field the file carries states drawingDpi. `fault`, when
// given, says what kind of failure it was (None on success).
Status saveImageToPath(const QImage& image, const QString& path, const SaveOptions& options,
                       const ImageProperties& properties = {}, WriteFault* fault = nullptr);

} // namespace strakel
