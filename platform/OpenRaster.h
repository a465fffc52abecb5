#pragma once

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/FileAccess.h"
#include "platform/Status.h"

namespace strakel {

// One layer of a layered image file.
struct RasterLayer {
    QString name; // as editors list it
    QImage image; // the image's size; any format (written straight-alpha RGBA)
    // How it composes over the layers below: "svg:src-over", "svg:dst-out", ...
    QByteArray compositeOp = "svg:src-over";
    bool visible = true;
};

// The OpenRaster file of `layers` (bottom first, all of merged's size):
// a zip whose first entry is the uncompressed "mimetype", then stack.xml,
// the layers' PNGs, a thumbnail (at most 256 pixels a side) and `merged`,
// the flat image. `dpi` > 0 is stated as the image's resolution. Entries
// are stored, not deflated: PNGs are compressed already. Empty, with the
// reason in `why`, when an image is missing or of another size or the
// archive would pass the 4 GiB a plain zip can hold.
QByteArray openRasterBytes(const std::vector<RasterLayer>& layers, const QImage& merged, int dpi, QString* why);

// The same written to `path` as writeFileAtomically writes (whole or not at
// all; never replacing what is not a regular file).
Status saveOpenRaster(const QString& path, const std::vector<RasterLayer>& layers, const QImage& merged, int dpi,
                      WriteFault* fault = nullptr);

} // namespace strakel
