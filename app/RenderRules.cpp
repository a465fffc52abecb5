/*
 * Settles, without drawing anything, what format a drawing is written in, which photos the inputs
 * stand for, which file each drawing goes to and how the closing line reads. photosOf turns inputs
 * into sources and keeps an input without photos in the list with a refusal. planOutputs passes
 * such refusals through and adds its own, so its plan has one entry per source in the same order.
 * Problems travel as text in the returned structs. No state is kept between calls, but folder
 * listings and collision checks see the file system as it is at that moment.
 */
#include "app/RenderRules.h"

#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/ImageDecoder.h"
#include "platform/ImageWriter.h"

namespace strakel::render {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(StrakelRender)
};

} // namespace

FormatChoice outputFormat(const QByteArray& requested, const QString& outputName)
{
    const QByteArray wanted = outputFormatName(requested);
    if (!requested.isEmpty() && wanted.isEmpty())
        return {
            {},
            QStringLiteral("--format must be png, jpeg, tiff or webp, not \"%1\"").arg(QString::fromUtf8(requested))};
    const QString suffix = QFileInfo(outputName).suffix();
    // A suffix that names no image format decides nothing: drawing.v2 without --format becomes
    // png.
    if (!isImageExtension(suffix))
        return {wanted.isEmpty() ? QByteArray("png") : wanted, {}};

    const QByteArray named = outputFormatName(suffix.toLatin1());
    const QString namedLabel = named.isEmpty() ? suffix.toUpper() : QString::fromLatin1(named.toUpper());
    // Canonical names are compared, so two spellings of one format agree. This test comes before
    // the one for unwritable formats, so a given --format is reported as the conflict first.
    if (!requested.isEmpty() && wanted != named)
        return {{},
                QStringLiteral("--format %1 conflicts with the output name %2, which names %3")
                    .arg(QString::fromUtf8(requested), outputName, namedLabel)};
    if (named.isEmpty())
        return {{},
                QStringLiteral("cannot write %1 files such as %2; name the output .png, .jpg, .tif or .webp")
                    .arg(namedLabel, outputName)};
    return {named, {}};
}

namespace {

// Appends a folder's own photos before descending, so they precede those of its subfolders. skip
// must be canonical or empty, since it is compared as text.
void collectPhotos(const QDir& folder, bool recursive, const QString& skip, std::vector<Source>& photos)
{
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (isImageExtension(file.suffix()))
            photos.push_back({file.filePath(), {}});
    }
    if (!recursive)
        return;
    for (const QFileInfo& sub :
         folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        if (skip.isEmpty() || sub.canonicalFilePath() != skip)
            collectPhotos(QDir(sub.filePath()), recursive, skip, photos);
    }
}

} // namespace

std::vector<Source> photosOf(const std::vector<QString>& inputs, bool recursive, const QString& skip)
{
    const QString skipCanonical = skip.isEmpty() ? QString() : QFileInfo(skip).canonicalFilePath();
    std::vector<Source> photos;
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (!info.isDir()) {
            photos.push_back({input, {}});
            continue;
        }
        // Listing needs both permissions; without this test a locked folder would be reported as
        // holding no images.
        if (!info.isReadable() || !info.isExecutable()) {
            photos.push_back({input, Text::tr("The folder cannot be read.")});
            continue;
        }
        const size_t before = photos.size();
        collectPhotos(QDir(input), recursive, skipCanonical, photos);
        if (photos.size() == before)
            photos.push_back({input, recursive ? Text::tr("The folder and its subfolders hold no image files.")
                                               : Text::tr("The folder holds no image files (--recursive "
                                                          "also takes those of its subfolders).")});
    }
    return photos;
}

std::vector<Planned> planOutputs(const std::vector<Source>& sources, const QString& output, const QString& outDir,
                                 const QString& extension)
{
    std::map<QString, QString> photos; // canonical path -> photo as given
    for (const Source& source : sources) {
        if (const QString canonical = QFileInfo(source.path).canonicalFilePath();
            source.refusal.isEmpty() && !canonical.isEmpty())
            photos.emplace(canonical, source.path);
    }
    // A file that does not exist has an empty canonical path and so matches no photo. A symbolic
    // link resolves to its target, so an output that links to a photo is caught.
    auto photoAt = [&photos](const QString& file) -> const QString* {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        const auto it = canonical.isEmpty() ? photos.end() : photos.find(canonical);
        return it == photos.end() ? nullptr : &it->second;
    };

    std::vector<Planned> plan;
    // Keyed by absolute path because the drawings need not exist yet, and a canonical path would
    // then be empty.
    std::map<QString, QString> claimed; // absolute output path -> photo whose drawing it is
    for (const Source& source : sources) {
        Planned p{source.path, output, source.refusal, {}};
        if (!p.refusal.isEmpty()) {
            plan.push_back(p);
            continue;
        }
        const QString base = QFileInfo(source.path).completeBaseName();
        auto named = [&](const QString& name) { return QDir(outDir).filePath(name + '.' + extension); };
        if (!outDir.isEmpty())
            p.output = named(base);

        if (const QString* photo = photoAt(p.output)) {
            p.refusal = *photo == source.path
                            ? Text::tr("The drawing would replace the photo itself at %1.").arg(p.output)
                            : Text::tr("Its drawing %1 would replace the photo %2.").arg(p.output, *photo);
        } else if (auto it = claimed.find(QFileInfo(p.output).absoluteFilePath()); it != claimed.end()) {
            if (outDir.isEmpty()) {
                p.refusal = Text::tr("Its drawing %1 would replace the drawing of %2.").arg(p.output, it->second);
            } else {
                p.clash = it->second;
                // With home.png and home-2.png claimed, a third home gets home-3.png. Names of
                // input photos are passed over too; any other file already on disk does not count
                // as taken.
                for (int n = 2;; ++n) {
                    p.output = named(QStringLiteral("%1-%2").arg(base).arg(n));
                    if (!claimed.count(QFileInfo(p.output).absoluteFilePath()) && !photoAt(p.output))
                        break;
                }
            }
        }
        // A refused drawing claims no name, so a later photo can still have it.
        if (p.refusal.isEmpty())
            claimed.emplace(QFileInfo(p.output).absoluteFilePath(), source.path);
        plan.push_back(p);
    }
    return plan;
}

QString summaryLine(size_t drawn, size_t failed, size_t renamed, double seconds, const QString& outDir)
{
    QString line =
        QStringLiteral("%1 %2").arg(drawn).arg(drawn == 1 ? QStringLiteral("drawing") : QStringLiteral("drawings"));
    // Appended rather than passed through arg(), so a %1 in the folder's name stays as it is.
    if (!outDir.isEmpty())
        line += QStringLiteral(" in ") + outDir;
    line += QStringLiteral(", %1 s").arg(seconds, 0, 'f', 1);
    if (failed > 0)
        line += QStringLiteral("; %1 failed").arg(failed);
    if (renamed > 0)
        line += QStringLiteral("; %1 renamed").arg(renamed);
    return line;
}

} // namespace strakel::render
