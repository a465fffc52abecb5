/*
 * Decides names, formats and folders for saving, and positions and enabled states for sharing,
 * without any window. Format names pass through outputFormatName, whose empty answer means the
 * format cannot be written; the functions here build on that. saveTargetFor is the central rule
 * for saving: it lets a writable extension decide, and otherwise has fileNameForFormat fit the
 * name to the chosen format.
 */
#include "platform/SaveShareRules.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "platform/ImageWriter.h"

namespace strakel {

namespace {

// Extensions that name an image format; a name ending in one of them gets
// the chosen format's extension instead of a second one.
bool isImageExtension(const QString& suffix)
{
    // Wider than the list of formats offered for saving, so that "cat.gif" becomes "cat.png" and
    // not "cat.gif.png".
    static const QStringList known = {"png", "jpg", "jpeg", "jpe", "tif", "tiff", "webp", "gif", "bmp", "ora"};
    return known.contains(suffix, Qt::CaseInsensitive);
}

} // namespace

ProposedSave proposeSave(const QString& representedFilename, const QByteArray& sourceType,
                         const QString& lastSaveFolder)
{
    ProposedSave proposal;
    proposal.type = sourceType.toLower();
    const QFileInfo source(representedFilename);
    // "Untitled" stands for an in-memory image: it has no name of its own.
    const bool named = !source.fileName().isEmpty() && representedFilename != QLatin1String("Untitled");
    // Only the last extension is dropped: "cat.v2.jpg" is proposed as "cat.v2-drawing" plus the
    // new extension.
    const QString stem = named ? source.completeBaseName() : QString();
    // The type itself is passed on unchanged but for case; only the extension falls back to PNG's.
    const QString extension = preferredExtension(initialSaveFormat(proposal.type));
    proposal.fileName = (stem.isEmpty() ? QStringLiteral("drawing") : stem + QLatin1String(kDrawingNameSuffix))
                        + QLatin1Char('.') + extension;
    if (!lastSaveFolder.isEmpty() && QFileInfo(lastSaveFolder).isDir())
        proposal.folder = lastSaveFolder;
    else if (named && source.isAbsolute() && source.absoluteDir().exists())
        proposal.folder = source.absolutePath();
    return proposal;
}

bool formatKeepsAlpha(const QByteArray& format)
{
    const QByteArray name = outputFormatName(format);
    return name == "png" || name == "tiff" || name == "webp" || name == "ora";
}

QString transparencyNote(const QByteArray& format, bool transparentBackground)
{
    if (!transparentBackground || formatKeepsAlpha(format))
        return {};
    return QStringLiteral("%1 has no transparency: the background will be white.")
        .arg(QString::fromLatin1(outputFormatName(format)).toUpper());
}

const QList<QByteArray>& saveFormats()
{
    static const QList<QByteArray> formats = {"png", "jpeg", "tiff", "webp", "ora"};
    return formats;
}

QByteArray initialSaveFormat(const QByteArray& sourceType)
{
    const QByteArray format = outputFormatName(sourceType);
    return format.isEmpty() ? QByteArray("png") : format;
}

QString preferredExtension(const QByteArray& format)
{
    // An unwritable format gives an empty extension, which fileNameForFormat takes as a sign to
    // leave the name alone.
    const QByteArray name = outputFormatName(format);
    if (name == "jpeg")
        return QStringLiteral("jpg");
    if (name == "tiff")
        return QStringLiteral("tif");
    return QString::fromLatin1(name);
}

QString fileNameForFormat(const QString& fileName, const QByteArray& format)
{
    const QString extension = preferredExtension(format);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0, as in ".hidden", starts a name and not an extension; -1 means there is
    // no dot.
    if (extension.isEmpty() || dot <= 0)
        return fileName;
    const QString suffix = fileName.mid(dot + 1);
    // Normalised names are compared, so "photo.JPG" stays as typed for JPEG. Two empty names
    // cannot match here, since an empty extension has already returned.
    if (outputFormatName(suffix.toLatin1()) == outputFormatName(format))
        return fileName;
    if (isImageExtension(suffix))
        return fileName.left(dot + 1) + extension;
    return fileName + QLatin1Char('.') + extension;
}

SaveTarget saveTargetFor(const QString& path, const QByteArray& chosenFormat)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QByteArray typed = dot > 0 ? outputFormatName(name.mid(dot + 1).toLatin1()) : QByteArray();
    if (!typed.isEmpty())
        return {path, typed};
    const QByteArray chosen = outputFormatName(chosenFormat);
    const QString renamed = fileNameForFormat(name, chosen);
    if (renamed == name)
        return {path, chosen};
    // Only the last path component is exchanged, so dots in folder names do not matter:
    // "/tmp/cat.gif" keeps its first 12 - 7 = 5 characters and becomes "/tmp/cat.png".
    return {path.left(path.size() - name.size()) + renamed, chosen};
}

int pngQualityForLevel(int level)
{
    // The PNG writer turns quality q into zlib level (100 - q) * 9 / 91.
    level = std::clamp(level, 0, 9);
    // Rounds up so that the writer's truncating division returns the same level. Level 2 gives 190
    // / 9 = 21, so quality 79, and 21 * 9 / 91 is 2 again; rounding down to 20 would give level 1.
    return 100 - (level * 91 + 8) / 9;
}

QPointF shareMenuLocation(const QRectF& anchorBounds)
{
    // 50 units left of the anchor's right edge, at y plus height: an anchor at (10, 5) sized 120
    // by 30 gives (80, 35).
    return {anchorBounds.x() + anchorBounds.width() - 50.0, anchorBounds.y() + anchorBounds.height()};
}

std::optional<int> sharePosition(const ShareSender& sender)
{
    // A segment that is set wins even when out of range: -1 gives no position and does not fall
    // back to the tag.
    const int index = sender.selectedSegment.value_or(sender.tag);
    if (index < 0 || index >= kSharePositionCount)
        return std::nullopt;
    return index;
}

bool shareItemEnabled(int tag, bool hasImage, const std::function<bool(int position)>& canPerform)
{
    if (tag < 0 || tag >= kSharePositionCount)
        return true;
    // The function is tested before the call, because calling an empty std::function throws.
    return hasImage && canPerform && canPerform(tag);
}

} // namespace strakel
