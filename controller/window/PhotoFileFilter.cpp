/*
 * Builds the dialog's name filter from one slash-separated list of extensions, each turned into a
 * glob and joined by spaces: "tiff/tif" alone would give "Images (*.tiff *.tif)".
 */
#include "controller/window/PhotoFileFilter.h"

#include <QCoreApplication>
#include <QStringList>

namespace strakel {

QString photoFileFilter()
{
    static const QString extensions =
        QStringLiteral("tiff/tif/TIFF/TIF/jpg/jpeg/JPG/JPEG/gif/GIF/png/PNG/webp/WEBP/bmp/BMP");
    QStringList patterns;
    for (const QString& extension : extensions.split(QLatin1Char('/')))
        patterns << QStringLiteral("*.") + extension;
    return QCoreApplication::translate("PhotoIntake", "Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace strakel
