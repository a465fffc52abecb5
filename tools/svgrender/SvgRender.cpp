/*
 * Turns an SVG into pixels, with the caller's callback choosing the output size.
 */
#include "svgrender/SvgRender.h"

#include <QPainter>
#include <QSvgRenderer>

namespace strakel {

QImage renderSvg(const QString& svgPath, const std::function<QSize(QSize natural)>& sizeFor)
{
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return {};
    QImage image(sizeFor(svg.defaultSize()), QImage::Format_ARGB32_Premultiplied);
    // An empty size or a failed allocation ends here.
    if (image.isNull())
        return {};
    // QImage starts with uninitialised pixels, which would show through unpainted areas.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

} // namespace strakel
