// Renders the application icon at the icon theme's sizes, for the package:
//   strakel-iconrender ICON.svg OUT_DIR NAME SIZE...
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for every SIZE.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "svgrender/SvgRender.h"

int main(int argc, char** argv)
{
    // Drawing into images needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: strakel-iconrender ICON.svg OUT_DIR NAME SIZE...\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int side = QByteArray(argv[i]).toInt(&ok);
        if (!ok || side < 1 || side > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        const QImage icon = strakel::renderSvg(svg, [side](QSize) { return QSize(side, side); });
        if (icon.isNull() || !out.mkpath(folder) || !icon.save(out.filePath(folder + "/" + name + ".png"), "PNG")) {
            std::fprintf(stderr, "cannot render %s at %d pixels into %s\n", argv[1], side, argv[2]);
            return 1;
        }
    }
    return 0;
}
