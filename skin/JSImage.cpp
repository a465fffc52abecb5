#include "skin/JSImage.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/ResourceLookup.h"

namespace fs = std::filesystem;

namespace strakel {

namespace {

// Holds every image loaded or cut by name, in the order they were made, for
// the life of the process: the views share one set of parts per skin.
std::vector<JSImagePtr>& stockImages()
{
    static std::vector<JSImagePtr> images;
    return images;
}

// The scale the art is read at: 2 when any screen is high-density, so the
// same image serves a window dragged between screens.
double screensScale()
{
    double scale = 1.0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (const QScreen* screen : QGuiApplication::screens())
            scale = std::max(scale, screen->devicePixelRatio());
    }
    return scale;
}

bool isFile(const fs::path& p)
{
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

// A source rectangle in drawing units (y up) as pixels of `image` (y down).
QRect pixelRect(const UnitRect& r, double imageHeight, double scale)
{
    const auto px = [scale](double v) { return static_cast<int>(std::lround(v * scale)); };
    return QRect(px(r.x), px(imageHeight - r.y - r.height), px(r.width), px(r.height));
}

// Fills `area` with `part`, repeated at natural size along the axes that tile
// and stretched to the area along the others. The repetition starts at the
// area's top-left.
void fillWithPart(QPainter& painter, const QImage& part, const QRectF& area, bool tileX, bool tileY)
{
    if (area.isEmpty() || part.isNull())
        return;
    const double scale = part.devicePixelRatio();
    QImage texture = part;
    texture.setDevicePixelRatio(1.0);
    QBrush brush(texture);
    QTransform t;
    t.translate(area.x(), area.y());
    t.scale(tileX ? 1.0 / scale : area.width() / part.width(), tileY ? 1.0 / scale : area.height() / part.height());
    brush.setTransform(t);
    painter.fillRect(area, brush);
}

} // namespace

fs::path skinImagePath(const QString& name)
{
    if (name.isEmpty())
        return {};
    const std::string n = name.toStdString();
    if (fs::path p = pathForResource("skin/" + n, "png"); !p.empty())
        return p;
    return pathForResource(n, "png");
}

JSImage::JSImage(QImage image, double scale)
    : pixels_(std::move(image))
    , scale_(scale > 0.0 ? scale : 1.0)
{
    pixels_.setDevicePixelRatio(scale_);
}

JSImagePtr JSImage::imageWithContentsOfFile(const fs::path& path, double preferredScale)
{
    if (!isFile(path))
        return nullptr;
    if (preferredScale > 1.0) {
        fs::path hiDpi = path;
        hiDpi.replace_filename(path.stem().string() + "@2x" + path.extension().string());
        if (isFile(hiDpi)) {
            if (const QImage image(QString::fromStdString(hiDpi.string())); !image.isNull())
                return std::make_shared<JSImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), 2.0);
        }
    }
    const QImage image(QString::fromStdString(path.string()));
    if (image.isNull())
        return nullptr;
    return std::make_shared<JSImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), 1.0);
}

JSImagePtr JSImage::imageNamed(const QString& name) { return imageNamed(name, CapInsets{}); }

JSImagePtr JSImage::imageNamed(const QString& name, const CapInsets& insets)
{
    auto& cache = stockImages();
    const bool named = !name.isEmpty();
    JSImagePtr source;
    if (named) {
        for (const JSImagePtr& entry : cache) {
            if (entry->stockName() != name)
                continue;
            if (entry->capInsets() == insets)
                return entry;
            source = entry; // the last one with this name
        }
    }
    if (!source && named) {
        if (auto loaded = imageWithContentsOfFile(skinImagePath(name), screensScale())) {
            auto image = std::const_pointer_cast<JSImage>(loaded);
            image->setStockName(name);
            cache.push_back(image);
            source = image;
        }
    }
    if (insets.isZero() || !source)
        return source;
    JSImagePtr cut = source->imageWithCapInsets(insets);
    if (cut)
        cache.push_back(cut);
    return cut;
}

std::size_t JSImage::stockImageCount() { return stockImages().size(); }

QSizeF JSImage::size() const { return QSizeF(pixels_.width() / scale_, pixels_.height() / scale_); }

JSImagePtr JSImage::imageWithCapInsets(const CapInsets& insets) const
{
    if (insets.isZero())
        return shared_from_this();
    const QSizeF s = size();
    auto parts = std::make_shared<PartList>();
    parts->reserve(9);
    for (const UnitRect& r : ninePartSourceRects(s.width(), s.height(), insets)) {
        // A region outside the pixels comes out transparent, as a copy
        // into a cleared image would.
        QImage part = pixels_.copy(pixelRect(r, s.height(), scale_));
        part.setDevicePixelRatio(scale_);
        parts->push_back(std::move(part));
    }
    auto cut = copy();
    cut->setPartImages(std::move(parts));
    cut->setCapInsets(insets);
    return cut;
}

JSImagePtr JSImage::resizableImageWithCapInsets(CapInsets insets) const
{
    if (insets.isAutomatic())
        insets = automaticCapInsets(size().width(), size().height());
    if (!stockName_.isEmpty())
        return imageNamed(stockName_, insets);
    return imageWithCapInsets(insets);
}

void JSImage::drawInRect(QPainter& painter, const QRectF& rect, QPainter::CompositionMode operation, double fraction,
                         bool flipped) const
{
    painter.save();
    painter.setCompositionMode(operation);
    painter.setOpacity(painter.opacity() * fraction);
    if (capInsets_.isZero() || !flipped) {
        // Mirror about the rectangle's middle so that drawing top-down puts
        // the top row at the largest y.
        painter.translate(0.0, 2.0 * rect.y() + rect.height());
        painter.scale(1.0, -1.0);
    }
    if (capInsets_.isZero())
        painter.drawImage(rect, pixels_);
    else
        drawNineParts(painter, rect);
    painter.restore();
}

void JSImage::drawNineParts(QPainter& painter, const QRectF& rect) const
{
    if (!partImages_ || partImages_->size() != 9)
        return;
    const PartList& p = *partImages_;
    const auto unitSize = [](const QImage& img) { return img.deviceIndependentSize(); };
    const auto cols = ninePartSpans(rect.width(), unitSize(p[0]).width(), unitSize(p[8]).width());
    const auto rows = ninePartSpans(rect.height(), unitSize(p[0]).height(), unitSize(p[8]).height());
    const double xs[3] = {rect.x(), rect.x() + cols[0], rect.x() + cols[0] + cols[1]};
    const double ys[3] = {rect.y(), rect.y() + rows[0], rect.y() + rows[0] + rows[1]};
    for (int k = 0; k < 9; ++k) {
        const int row = k / 3;
        const int col = k % 3;
        const QRectF area(xs[col], ys[row], cols[col], rows[row]);
        if (row != 1 && col != 1)
            painter.drawImage(area, p[k]); // corners at their own size
        else
            fillWithPart(painter, p[k], area, col == 1, row == 1);
    }
}

bool JSImage::isEqualTo(const JSImage* other) const
{
    return other && !stockName_.isNull() && !other->stockName_.isNull() && stockName_ == other->stockName_
           && capInsets_ == other->capInsets_;
}

std::shared_ptr<JSImage> JSImage::copy() const
{
    auto image = std::make_shared<JSImage>(pixels_, scale_);
    image->partImages_ = partImages_;
    image->capInsets_ = capInsets_;
    image->resizingMode_ = resizingMode_;
    image->stockName_ = stockName_;
    return image;
}

} // namespace strakel
