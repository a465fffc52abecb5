#pragma once

// The application's rules that need no window: which command is enabled and
// checked, the brightness and zoom steps, and the window size the zoom
// (maximise) request answers. Plain functions, so that they can be tested
// with tables.

#include <functional>
#include <optional>

#include <QKeySequence>
#include <QLocale>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "controller/document/DrawingSettings.h" // the brightness steps

class QAction;
class QMenu;

namespace strakel {

// The tag of a menu item or control: its "tag" property, else a QAction's
// data, else 0.
int tagOf(const QObject* sender);
// The action after `item` in `menu`, null when it is the last.
QAction* actionAfter(QMenu* menu, QAction* item);

// What validation reads.
struct CommandState {
    double brightness = 0.0;
    int frameType = kRandomFrame;
    int outline = DrawingSettings::kDefaultOutline;
    bool followForm = true;
    bool transparent = false;
    bool color = false;
    bool enableSelect = false;
    bool viewerHasImage = false;
    // The drawing on screen was made from the photo now open: what save,
    // share and copy need, so that no photo's drawing leaves under another's
    // name or metadata while a new one is being made.
    bool drawingMatchesPhoto = false;
    // Whether share position `tag` (0..5) holds a service that can perform
    // now; unset means no service anywhere.
    std::function<bool(int tag)> shareServiceAvailable;
};

struct MenuItemState {
    bool enabled = true;
    std::optional<bool> checked; // unset: the check mark stays as it is
};
// The validation table: each command's rule for how its menu items look,
// chosen where its actions are wired.
using MenuRule = MenuItemState (*)(int tag, const CommandState& state);
namespace menuRule {
MenuItemState plain(int tag, const CommandState& state); // always enabled, the check left as it is
MenuItemState share(int tag, const CommandState& state);
MenuItemState brightnessStep(int tag, const CommandState& state);
MenuItemState frame(int tag, const CommandState& state);
MenuItemState outline(int tag, const CommandState& state);
MenuItemState strokes(int tag, const CommandState& state);
MenuItemState background(int tag, const CommandState& state);
MenuItemState selectTool(int tag, const CommandState& state);
MenuItemState colour(int tag, const CommandState& state);
MenuItemState drawing(int tag, const CommandState& state); // save, export, print, copy
MenuItemState image(int tag, const CommandState& state);   // zoom, rotate
} // namespace menuRule

struct ToolbarItemState {
    bool enabled = true;
    QString imageName; // empty: the item's image stays as it is
};
using ToolbarRule = ToolbarItemState (*)(const CommandState& state);
namespace toolbarRule {
ToolbarItemState selectTool(const CommandState& state);
ToolbarItemState plain(const CommandState& state);   // open, the promotion
ToolbarItemState drawing(const CommandState& state); // save, share
ToolbarItemState image(const CommandState& state);   // zoom, rotate and the rest
} // namespace toolbarRule

// The zoom commands by index: 0 out, 1 in, 2 actual size, 3 fit.
enum class ZoomStep { Out, In, ActualSize, Fit, None };
ZoomStep zoomStepForIndex(int index);

// The window frame that just shows the whole viewer: the viewer's content
// size minus its visible frame, added (truncated) to the window frame, within
// the limits, at the window's origin. A window that is not the main window
// gets the proposed frame back.
struct WindowZoomInput {
    bool isMainWindow = true;
    QSizeF viewerFrame; // the viewer's whole content at its current zoom
    QSizeF scrollFrame; // the part of it the window shows
    QRectF windowFrame;
    QSize minimumSize{0, 0};
    QSize maximumSize{16777215, 16777215};
};
QRectF zoomedWindowFrame(const WindowZoomInput& input, const QRectF& proposed);

// The window's first placement: the designed size, and its minimum with it,
// shrunk so that the window with its frame (`decoration`: frame size minus
// inside size) fits the screen's available area; centred in that area.
struct InitialWindowGeometry {
    QRect geometry; // size: the window's inside; top-left: where its frame goes
    QSize minimumSize;
};
InitialWindowGeometry initialWindowGeometry(QSize designed, QSize minimum, QSize decoration, const QRect& available);

// Texts of the window: the brightness value ("+0.4", "0.0", "−0.2"), a
// percentage as the outline value shows it ("80 %"), the zoom in the status
// bar ("50 %", "71 % · fit") and a tooltip with its shortcut ("Crop tool
// (C)"; as it was without one).
// Numbers are written as `locale` writes them ("+0,20", "1,0×" in German).
QString brightnessText(double brightness, const QLocale& locale = QLocale());
QString percentText(int percent, const QLocale& locale = QLocale());
// The size setting in tenths as the factor it is: "1.0×".
QString sizeFactorText(int sizeTenths, const QLocale& locale = QLocale());
// What a drawing of `pixels` measures on paper at `dpi`: "8.7 × 5.8 cm at 300 dpi", or in
// inches ("3.4 × 2.3 in at 300 dpi") where the locale measures in them.
QString printSizeText(QSize pixels, int dpi, bool inches, const QLocale& locale = QLocale());
// The label under the size slider: the drawing's pixels, the dpi its file
// will state with the print size that gives, and where paper sizes are made.
QString drawingSizeText(QSize pixels, int dpi, bool inches, const QLocale& locale = QLocale());
QString zoomLabelText(double zoom, bool fitted, const QLocale& locale = QLocale());
QString withShortcut(const QString& tip, const QKeySequence& shortcut);

} // namespace strakel
