// Renders the interface art: every SVG under the art folder becomes a PNG at
// 1x and 2x ("name.png", "name@2x.png") at the same relative path under the
// output folder. Run by hand after editing the art:
//   strakel-skinart tools/skinart/art resources
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "svgrender/SvgRender.h"

namespace {

bool render(const QString& svgPath, const QString& pngPath, int scale)
{
    const QImage image = strakel::renderSvg(svgPath, [scale](QSize natural) { return natural * scale; });
    return !image.isNull() && image.save(pngPath, "PNG", 0);
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing into images needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: strakel-skinart ART_DIR OUT_DIR\n");
        return 2;
    }
    const QDir art(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    const QDir out(QString::fromLocal8Bit(argv[2]));
    int failures = 0;
    QDirIterator it(art.path(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString svgPath = it.next();
        const QString relative = art.relativeFilePath(QFileInfo(svgPath).absoluteFilePath());
        const QString base = out.filePath(relative.left(relative.size() - 4));
        QDir().mkpath(QFileInfo(base).path());
        for (const auto& [scale, suffix] : {std::pair{1, ""}, std::pair{2, "@2x"}}) {
            const QString png = base + QLatin1String(suffix) + QStringLiteral(".png");
            if (render(svgPath, png, scale)) {
                std::printf("%s\n", qPrintable(png));
            } else {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(svgPath));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
