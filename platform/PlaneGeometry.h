#pragma once

#include <cmath>

#include <QPolygonF>

namespace strakel {

// Small plane geometry shared by the viewer and the drawing's edits (header
// only, so the viewer needs no more of platform than Qt Gui).

// Degrees in [0, 360); a multiple of 90 within rounding noise becomes exact,
// so that repeated quarter turns never make a free angle.
inline double normalisedDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0)
        d += 360.0;
    const double quarter = std::round(d / 90.0) * 90.0;
    if (std::abs(d - quarter) < 1e-9)
        d = quarter;
    return d >= 360.0 ? d - 360.0 : d;
}

// The area of a simple polygon (shoelace formula).
inline double polygonArea(const QPolygonF& polygon)
{
    double twice = 0.0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2.0;
}

// Whole pixels of a size that may carry rounding noise (a rotated bounding box).
inline int wholePixels(double length) { return static_cast<int>(std::ceil(length - 1e-6)); }

} // namespace strakel
