#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

#include "skin/JSImage.h"

namespace strakel {

// What a skinned view holds its skin through.
class JSMultiStateTexture {
public:
    virtual ~JSMultiStateTexture() = default;
    virtual void changeState(std::uint64_t state) = 0;
    // Draws into `frame` of the painter's coordinates; `viewIsFlipped` says
    // whether the view's y axis points down.
    virtual void drawWithFrame(QPainter& painter, const QRectF& frame, bool viewIsFlipped) const = 0;
};

// A skin made from the images named after one identifier: a layer per state
// suffix ("_n" normal, "_s", "_h", "_p", "_d"), each cut with the skin's
// insets. The current state is a set of bits, one per layer; the "_n" layer
// must exist for anything to show.
class JSTexturalSkin : public JSMultiStateTexture {
public:
    enum StateBit : std::uint64_t { Normal = 1, Selected = 2, Highlighted = 4, Pressed = 8, Disabled = 16 };
    using Layers = std::map<QString, JSImagePtr>;

    explicit JSTexturalSkin(const QString& identifier, const CapInsets& insets = CapInsets{});

    // Resolves the layers of `identifier`: for each suffix the names
    // identifier+suffix, then with the leading word dropped, one word at a
    // time; the bare identifier, tried last, stands for "_n". Logs once when
    // the identifier is empty.
    Layers loadImages(const QString& identifier);
    // `title` after its first underscore, or nothing when it has none.
    static std::optional<QString> nextLevelTitle(const QString& title);
    // The suffixes in loading order.
    static QStringList skinStateArray();

    void changeState(std::uint64_t state) override { state_ = state; }
    std::uint64_t state() const { return state_; }
    // Draws the layers the state selects, in ascending bit order, each
    // stretched to `frame` and blended over the ones before.
    void drawWithFrame(QPainter& painter, const QRectF& frame, bool viewIsFlipped) const override;

    const JSImagePtr& currentImage() const { return currentImage_; }
    const Layers& stateImages() const { return stateImages_; }
    CapInsets capInsets() const { return capInsets_; }

private:
    JSImagePtr currentImage_;
    CapInsets capInsets_;
    Layers stateImages_;
    std::uint64_t state_ = 0;
};

} // namespace strakel
