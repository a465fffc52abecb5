#pragma once

#include "skin/SkinGeometry.h"

namespace strakel {

// Frame and content rectangles of the skinned window, in window units with
// y pointing up (as UnitRect). The standard conversion takes the window's
// chrome, a band `chromeHeight` high at the top of the frame, off the content.
UnitRect standardContentRect(const UnitRect& frame, double chromeHeight);
UnitRect standardFrameRect(const UnitRect& content, double chromeHeight);

// The skinned window also reserves a band for its accessory view at the top
// of the content: `accessoryHeight` truncated to whole units (0 without one).
UnitRect contentRectForFrameRect(const UnitRect& frame, double chromeHeight, double accessoryHeight);
UnitRect frameRectForContentRect(const UnitRect& content, double chromeHeight, double accessoryHeight);

// The title strip over the chrome: the full width of `frame`, from the top of
// its standard content rectangle to its top.
UnitRect titleStripRect(const UnitRect& frame, const UnitRect& standardContent);

// What a left-button event on an empty part of the title strip (the strip
// itself, or the menu bar and toolbars over it where no item is) does to the
// window. A press arms a move, which starts through the window system once
// the pointer has travelled the drag distance, so a double click still reaches
// the window and maximises or restores it; presses on items do nothing here.
enum class TitleStripEvent { Press, Move, Release, DoubleClick };
enum class TitleStripAction { None, Arm, Disarm, StartMove, ToggleMaximised };
TitleStripAction titleStripAction(TitleStripEvent event, bool onEmptyPart, bool armed, double travelled,
                                  double dragDistance);

// A y-up rectangle inside a container `containerHeight` high, as a y-down one
// (and back: the conversion is its own inverse).
UnitRect flipRect(const UnitRect& rect, double containerHeight);

} // namespace strakel
