#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace strakel {

// The SVG drawn antialiased into a transparent image of the size `sizeFor`
// gives for its natural size; null when the file is not a readable SVG.
QImage renderSvg(const QString& svgPath, const std::function<QSize(QSize natural)>& sizeFor);

} // namespace strakel
