#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

#include "skin/JSTexturalSkin.h"

namespace strakel {

// A panel painted from a skin: an optional solid background colour, then the
// skin stretched over the whole view. The skin's identifier is the view's
// "identifier" dynamic property, else its object name, so a view placed in a
// .ui as a promoted widget picks its skin from there; the subclasses below
// name theirs. The views only draw: they take no input.
//
// Unflipped views (BlockView and its family) draw with the y axis pointing
// up, as their art was cut for; the skin shows upright either way.
class JSTexturalView : public QWidget {
    Q_OBJECT
public:
    explicit JSTexturalView(QWidget* parent = nullptr);
    // A view whose skin comes from `identifier`.
    JSTexturalView(const QString& identifier, QWidget* parent);
    ~JSTexturalView() override;

    // The identifier the skin is made from: the dynamic property, else the
    // object name; empty when neither is set.
    QString identifier() const;
    void setIdentifier(const QString& identifier);

    virtual QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    virtual bool isFlipped() const { return true; }

    // Drops the background colour and makes the skin again.
    bool customInit();
    // The skin, made on first use (after the .ui has set the identifier).
    const JSMultiStateTexture* texture() const;

protected:
    // A view whose skin is always `fixedIdentifier`, with `insets`.
    JSTexturalView(QWidget* parent, const char* fixedIdentifier, CapInsets insets = CapInsets::automatic());
    // The skin factory: the fixed identifier, else the view's identifier.
    virtual std::unique_ptr<JSMultiStateTexture> texturalSkin() const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString fixedIdentifier_;
    CapInsets insets_ = CapInsets::automatic();
    QColor backgroundColor_;
    mutable std::unique_ptr<JSMultiStateTexture> texture_;
    mutable bool textureMade_ = false;
};

// A view whose skin is always `Identifier`, cut through the middle; the
// family's classes below are named instances, so a .ui can place each by name.
template <const char* Identifier, class Base = JSTexturalView>
class FixedSkinView : public Base {
public:
    explicit FixedSkinView(QWidget* parent = nullptr)
        : Base(parent, Identifier)
    {
    }
};

// An options area on a fixed pale steel blue, under its identifier's skin.
class OptionAreaBackground : public JSTexturalView {
    Q_OBJECT
public:
    using JSTexturalView::JSTexturalView;
    QColor backgroundColor() const override { return QColor::fromRgbF(160 / 255.0, 200 / 255.0, 220 / 255.0); }
};

// A card ("block"); it and all its family draw with y pointing up.
class BlockView : public JSTexturalView {
    Q_OBJECT
public:
    explicit BlockView(QWidget* parent = nullptr)
        : JSTexturalView(parent, "block")
    {
    }
    bool isFlipped() const override { return false; }

protected:
    BlockView(QWidget* parent, const char* fixedIdentifier, CapInsets insets = CapInsets::automatic())
        : JSTexturalView(parent, fixedIdentifier, insets)
    {
    }
};

namespace skinid {
inline constexpr char toolbarBand[] = "WWChatViewHeaderBg";
inline constexpr char footBar[] = "WWChatViewInputAreaBg";
inline constexpr char header[] = "header";
inline constexpr char background[] = "background";
inline constexpr char toolbar[] = "toolbar";
inline constexpr char parameters[] = "parameters";
inline constexpr char buttons[] = "buttons";
inline constexpr char darkTile[] = "darktile";
} // namespace skinid

using ImageToolbarView = FixedSkinView<skinid::toolbarBand>; // the band behind menu bar and toolbar
using ImageFootbarView = FixedSkinView<skinid::footBar>;     // the bar under the picture
using BlockHeaderView = FixedSkinView<skinid::header, BlockView>;
using BackgroundView = FixedSkinView<skinid::background, BlockView>;
using ToolbarView = FixedSkinView<skinid::toolbar, BlockView>;
using ParametersView = FixedSkinView<skinid::parameters, BlockView>;
using GreenTileView = FixedSkinView<skinid::buttons, BlockView>; // the tile behind button groups
using DarkTileView = FixedSkinView<skinid::darkTile, BlockView>; // the well a picture sits in

// The first-use guide: "drop" scaled whole to the view, never cut.
class GuideView : public BlockView {
    Q_OBJECT
public:
    explicit GuideView(QWidget* parent = nullptr)
        : BlockView(parent, "drop", CapInsets{})
    {
    }
};

} // namespace strakel
