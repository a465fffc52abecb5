/*
 * Converts between the skinned window's frame and content rectangles, and decides what mouse
 * events on the title strip do. Every function is pure: the caller keeps the armed state and
 * measures the travel. Chrome and accessory band both lie at the top, so with y pointing up only
 * the height changes and the origin stays.
 */
#include "skin/WindowGeometry.h"

#include <cmath>

namespace strakel {

namespace {
double reservedHeight(double accessoryHeight) { return std::trunc(accessoryHeight); }
} // namespace

UnitRect standardContentRect(const UnitRect& frame, double chromeHeight)
{
    return {frame.x, frame.y, frame.width, frame.height - chromeHeight};
}

UnitRect standardFrameRect(const UnitRect& content, double chromeHeight)
{
    return {content.x, content.y, content.width, content.height + chromeHeight};
}

UnitRect contentRectForFrameRect(const UnitRect& frame, double chromeHeight, double accessoryHeight)
{
    UnitRect content = standardContentRect(frame, chromeHeight);
    content.height -= reservedHeight(accessoryHeight);
    return content;
}

UnitRect frameRectForContentRect(const UnitRect& content, double chromeHeight, double accessoryHeight)
{
    UnitRect grown = content;
    grown.height += reservedHeight(accessoryHeight);
    return standardFrameRect(grown, chromeHeight);
}

UnitRect titleStripRect(const UnitRect& frame, const UnitRect& standardContent)
{
    return {0.0, standardContent.y + standardContent.height, frame.width, frame.height - standardContent.height};
}

UnitRect flipRect(const UnitRect& rect, double containerHeight)
{
    // In a container 100 high, y 10 with height 20 becomes 70, and 70 becomes 10 again.
    return {rect.x, containerHeight - rect.y - rect.height, rect.width, rect.height};
}

TitleStripAction titleStripAction(TitleStripEvent event, bool onEmptyPart, bool armed, double travelled,
                                  double dragDistance)
{
    switch (event) {
    case TitleStripEvent::Press: return onEmptyPart ? TitleStripAction::Arm : TitleStripAction::None;
    case TitleStripEvent::DoubleClick: return onEmptyPart ? TitleStripAction::ToggleMaximised : TitleStripAction::None;
    // onEmptyPart is not asked here: an armed move still starts after the pointer has slid onto an
    // item.
    case TitleStripEvent::Move:
        // The window system takes the pointer from here on: arm once only.
        return armed && travelled >= dragDistance ? TitleStripAction::StartMove : TitleStripAction::None;
    case TitleStripEvent::Release: return armed ? TitleStripAction::Disarm : TitleStripAction::None;
    }
    return TitleStripAction::None;
}

} // namespace strakel
