#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "skin/SkinGeometry.h"

namespace strakel {

class JSImage;
using JSImagePtr = std::shared_ptr<const JSImage>;

// A resizable skin image: its pixels, the resource name it was loaded under,
// where it is cut, and the nine parts cut from it. A cut image draws into any
// rectangle with its corners at natural size and its edges and centre tiled;
// an uncut one is scaled as a whole.
//
// Images handed out are shared and never change (cutting makes a copy), so
// they are held as pointers to const. Interface thread only: the stock cache
// has no lock.
class JSImage : public std::enable_shared_from_this<JSImage> {
public:
    // The pixels of `image` at `scale` pixels per drawing unit.
    explicit JSImage(QImage image, double scale = 1.0);

    // The plain image of a skin resource, through the stock image cache.
    static JSImagePtr imageNamed(const QString& name);
    // The image of a skin resource cut at `insets`, through the stock cache:
    // the same name and insets give the same object for the life of the
    // process. An absent or empty name, or a resource that cannot be read,
    // gives null; a failed load is not remembered.
    static JSImagePtr imageNamed(const QString& name, const CapInsets& insets);
    // Reads an image file (its "@2x" sibling where the screens want it), or null.
    static JSImagePtr imageWithContentsOfFile(const std::filesystem::path& path, double preferredScale);
    // How many images the stock cache holds.
    static std::size_t stockImageCount();

    // Size in drawing units.
    QSizeF size() const;
    double scale() const { return scale_; }
    const QImage& pixels() const { return pixels_; }

    // A copy cut at `insets`; all-zero insets give this image itself.
    JSImagePtr imageWithCapInsets(const CapInsets& insets) const;
    // As imageWithCapInsets, with all -1 meaning the automatic centre cut;
    // an image with a stock name is cut through the cache.
    JSImagePtr resizableImageWithCapInsets(CapInsets insets) const;

    // Draws into `rect` of the painter's current coordinates. `flipped` says
    // whether those coordinates point down; a cut image shows upright and
    // with its top row at the visual top either way. An uncut image ignores
    // the flag and puts its top row at the rectangle's largest y, the way up
    // of a view whose y axis points up.
    void drawInRect(QPainter& painter, const QRectF& rect, QPainter::CompositionMode operation, double fraction,
                    bool flipped) const;

    // Same class, same present stock name and exactly equal insets.
    bool isEqualTo(const JSImage* other) const;
    // Same pixels, the same (shared) part list, insets, resizing mode and name.
    std::shared_ptr<JSImage> copy() const;

    const QString& stockName() const { return stockName_; }
    void setStockName(const QString& name) { stockName_ = name; }
    CapInsets capInsets() const { return capInsets_; }
    void setCapInsets(const CapInsets& insets) { capInsets_ = insets; }
    int resizingMode() const { return resizingMode_; }
    void setResingMode(int mode) { resizingMode_ = mode; }
    using PartList = std::vector<QImage>;
    const std::shared_ptr<const PartList>& partImages() const { return partImages_; }
    void setPartImages(std::shared_ptr<const PartList> parts) { partImages_ = std::move(parts); }

    virtual ~JSImage() = default;

private:
    void drawNineParts(QPainter& painter, const QRectF& rect) const;

    std::shared_ptr<const PartList> partImages_;
    int resizingMode_ = 0;
    CapInsets capInsets_;
    QString stockName_; // null when not loaded by name
    QImage pixels_;
    double scale_ = 1.0;
};

// The file of skin image `name`: resources/skin/NAME.png, else resources/NAME.png.
std::filesystem::path skinImagePath(const QString& name);

} // namespace strakel
