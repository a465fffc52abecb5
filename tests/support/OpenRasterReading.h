#pragma once

// Layered files read back as another editor reads them, composed, and
// compared with the flat drawing.

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include "platform/OpenRaster.h"

namespace strakel::test {

struct ZipEntry {
    QString name;
    QByteArray bytes;
    bool stored = false;
};

// Every entry of a zip, in its order (a failure is reported, and gives none).
std::vector<ZipEntry> readZip(const QString& path);
const ZipEntry* entryNamed(const std::vector<ZipEntry>& entries, const QString& name);

// The layers as a reader finds them: stack.xml's layers, top first, turned
// bottom first, each with its PNG; `size` the image's as stack.xml states it.
std::vector<RasterLayer> stackOf(const std::vector<ZipEntry>& entries, QSize& size);

cv::Mat matOf(const QImage& image); // RGBA, a copy
// The visible layers composed in their modes from the bottom.
cv::Mat composed(const std::vector<RasterLayer>& layers);

// The largest difference of premultiplied colour or alpha, the composition
// premultiplied once as the flat drawing is: straight colour under an alpha
// near 0 says nothing about what is seen.
int largestDifference(const cv::Mat& composition, const QImage& flat);

// Rounding in each layer's bytes and in each source-over, against the flat
// drawing's own truncations (the frame's blend, then un-compositing from
// white for a transparent background): three levels.
constexpr int kLayersTolerance = 3;

} // namespace strakel::test
