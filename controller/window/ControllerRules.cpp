/*
 * Computes answers for the window from values handed in: how menu and toolbar items look, how
 * large the window is and where it goes, and what its labels say. Nothing is remembered between
 * calls, so a result is only as fresh as its arguments; for the item rules that is the
 * CommandState snapshot the controller fills at each validation. The menu and toolbar rules share
 * the signatures MenuRule and ToolbarRule, so they can be passed as plain function pointers.
 * Longer texts are built from shorter ones, the print size inside the drawing size and the
 * percentage inside the zoom label.
 */
#include "controller/window/ControllerRules.h"

#include <QCoreApplication>

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/SaveShareRules.h"

namespace strakel {

QAction* actionAfter(QMenu* menu, QAction* item)
{
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(item);
    // An item that is not in the menu gives index -1 and so null, the same answer as for the last
    // item.
    return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}

int tagOf(const QObject* sender)
{
    if (!sender)
        return 0;
    // A property that is set wins even when its value is 0; an action's data is read only when
    // there is no such property.
    const QVariant tag = sender->property("tag");
    if (tag.isValid())
        return tag.toInt();
    if (const auto* action = qobject_cast<const QAction*>(sender))
        return action->data().toInt();
    return 0;
}

namespace menuRule {

MenuItemState plain(int, const CommandState&) { return {true, {}}; }
MenuItemState share(int tag, const CommandState& state)
{
    return {shareItemEnabled(tag, state.drawingMatchesPhoto, state.shareServiceAvailable), {}};
}
MenuItemState brightnessStep(int tag, const CommandState& state) { return {brightnessStepEnabled(state.brightness, tag), {}}; }
MenuItemState frame(int tag, const CommandState& state) { return {true, tag == state.frameType}; }
// Between the menu's strengths none is checked.
MenuItemState outline(int tag, const CommandState& state) { return {true, tag == state.outline}; }
// Tag 0 stands for followForm off and any other tag for on, so of a 0 and a 1 item exactly one is
// checked.
MenuItemState strokes(int tag, const CommandState& state) { return {true, (tag != 0) == state.followForm}; }
MenuItemState background(int, const CommandState& state) { return {true, state.transparent}; }
MenuItemState selectTool(int, const CommandState& state) { return {true, state.enableSelect}; }
MenuItemState colour(int, const CommandState& state) { return {true, state.color}; }
MenuItemState drawing(int, const CommandState& state) { return {state.drawingMatchesPhoto, {}}; }
MenuItemState image(int, const CommandState& state) { return {state.viewerHasImage, {}}; }

} // namespace menuRule

namespace toolbarRule {

ToolbarItemState selectTool(const CommandState& state)
{
    // Both states name an image, because an empty name would leave the previous picture in place.
    return {state.viewerHasImage, state.enableSelect ? QStringLiteral("flat_select_on") : QStringLiteral("flat_select")};
}
ToolbarItemState plain(const CommandState&) { return {true, {}}; }
ToolbarItemState drawing(const CommandState& state) { return {state.drawingMatchesPhoto, {}}; }
ToolbarItemState image(const CommandState& state) { return {state.viewerHasImage, {}}; }

} // namespace toolbarRule

ZoomStep zoomStepForIndex(int index)
{
    switch (index) {
    case 0: return ZoomStep::Out;
    case 1: return ZoomStep::In;
    case 2: return ZoomStep::ActualSize;
    case 3: return ZoomStep::Fit;
    default: return ZoomStep::None;
    }
}

QRectF zoomedWindowFrame(const WindowZoomInput& input, const QRectF& proposed)
{
    if (!input.isMainWindow)
        return proposed;
    // Negative when the viewer is smaller than its visible part, which makes the window shrink.
    // Example: viewer 1000 wide, visible part 600, window 700 gives 400 + 700 = 1100.
    const int dw = static_cast<int>(input.viewerFrame.width() - input.scrollFrame.width());
    const int dh = static_cast<int>(input.viewerFrame.height() - input.scrollFrame.height());
    const int w = static_cast<int>(dw + input.windowFrame.width());
    const int h = static_cast<int>(dh + input.windowFrame.height());
    // The maximum is applied last, so it wins if the two limits contradict each other.
    const int width = std::min(input.maximumSize.width(), std::max(w, input.minimumSize.width()));
    const int height = std::min(input.maximumSize.height(), std::max(h, input.minimumSize.height()));
    return QRectF(input.windowFrame.topLeft(), QSizeF(width, height));
}

InitialWindowGeometry initialWindowGeometry(QSize designed, QSize minimum, QSize decoration, const QRect& available)
{
    // Negative decoration counts as none, and the room stays at least 1 by 1 even when the frame
    // is larger than the area.
    const QSize room(std::max(1, available.width() - std::max(0, decoration.width())),
                     std::max(1, available.height() - std::max(0, decoration.height())));
    InitialWindowGeometry placed;
    placed.minimumSize = minimum.boundedTo(room).expandedTo(QSize(0, 0));
    // The minimum was cut to the room first, so expanding to it cannot push the size back off the
    // screen. Example: area 1000 × 700, decoration 10 × 40 and design 1200 × 800 give 990 × 660.
    const QSize size = designed.boundedTo(room).expandedTo(placed.minimumSize);
    const QSize outer = size + decoration.expandedTo(QSize(0, 0));
    // Centres the outer frame, not the inside; the lower bound of 0 keeps the top-left corner
    // within the area.
    const QPoint corner(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                        available.top() + std::max(0, (available.height() - outer.height()) / 2));
    placed.geometry = QRect(corner, size);
    return placed;
}

QString brightnessText(double brightness, const QLocale& locale)
{
    // Hundredths: the slider's steps near 0 are that fine.
    const double shown = std::round(brightness * 100.0) / 100.0;
    // Also catches negative zero: -0.004 rounds to -0.0, which equals 0.0 and is shown without a
    // sign.
    if (shown == 0.0)
        return locale.toString(0.0, 'f', 2);
    // The sign is put in front by hand, so the number itself is formatted from its absolute value.
    return (shown > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + locale.toString(std::abs(shown), 'f', 2);
}

QString percentText(int percent, const QLocale& locale)
{
    return QStringLiteral("%1 %").arg(locale.toString(percent));
}

QString sizeFactorText(int sizeTenths, const QLocale& locale)
{
    return locale.toString(sizeTenths / 10.0, 'f', 1) + QStringLiteral("×");
}

QString printSizeText(QSize pixels, int dpi, bool inches, const QLocale& locale)
{
    // Pixels per inch, or per centimetre: 300 dpi is about 118.1 per cm, so 1024 pixels measure
    // 8.7 cm or 3.4 in.
    const double perUnit = inches ? dpi : dpi / 2.54;
    const QString width = locale.toString(pixels.width() / perUnit, 'f', 1);
    const QString height = locale.toString(pixels.height() / perUnit, 'f', 1);
    return (inches ? QCoreApplication::translate("DrawingSize", "%1 × %2 in at %3 dpi")
                   : QCoreApplication::translate("DrawingSize", "%1 × %2 cm at %3 dpi"))
        .arg(width, height, QString::number(dpi));
}

QString drawingSizeText(QSize pixels, int dpi, bool inches, const QLocale& locale)
{
    // The file prints at the photo's size; a chosen paper size is another drawing.
    return QCoreApplication::translate("DrawingSize", "%1 × %2 px\n%3\nPaper sizes: File ▸ Export for Print")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(printSizeText(pixels, dpi, inches, locale));
}

QString zoomLabelText(double zoom, bool fitted, const QLocale& locale)
{
    // Rounded to the nearest whole percent, so a zoom of 0.714 reads 71.
    const QString percent = percentText(static_cast<int>(std::lround(zoom * 100.0)), locale);
    return fitted ? QCoreApplication::translate("ControllerWindow", "%1 · fit").arg(percent) : percent;
}

QString withShortcut(const QString& tip, const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return tip;
    return QStringLiteral("%1 (%2)").arg(tip, shortcut.toString(QKeySequence::NativeText));
}

} // namespace strakel
