/*
 * Decides, before anything is drawn, which photos a run takes and where each drawing goes. Inputs
 * come from the caller's paths or a list read by readInputList; photosOf expands folders into
 * sources, and planOutputs gives each source an output path or a refusal. A refused source stays
 * in the list with its reason, so one bad input does not end the run. The remaining functions
 * check options, the output folder and single output files, and return an empty string when there
 * is no problem.
 */
#include "controller/batch/OutputPlanning.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageWriter.h"

namespace strakel::render {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(StrakelRender)
};

} // namespace

// Settles the format from the request and the output name's suffix, answering with either a format
// or a problem. Both are compared by their canonical names, so two spellings of one format do not
// conflict.
FormatChoice outputFormat(const QByteArray& requested, const QString& outputName)
{
    const QByteArray wanted = outputFormatName(requested);
    if (!requested.isEmpty() && wanted.isEmpty())
        return {
            {},
            QStringLiteral("--format must be png, jpeg, tiff, webp or ora, not \"%1\"").arg(QString::fromUtf8(requested))};
    // A suffix that is neither an image's nor an output format's says nothing about the format, so
    // the request decides, or png without one.
    const QString suffix = QFileInfo(outputName).suffix();
    // A layers file is no photo the decoder opens, but its name says its format as well.
    if (!isImageExtension(suffix) && outputFormatName(suffix.toLatin1()).isEmpty())
        return {wanted.isEmpty() ? QByteArray("png") : wanted, {}};

    const QByteArray named = outputFormatName(suffix.toLatin1());
    const QString namedLabel = named.isEmpty() ? suffix.toUpper() : QString::fromLatin1(named.toUpper());
    if (!requested.isEmpty() && wanted != named)
        return {{},
                QStringLiteral("--format %1 conflicts with the output name %2, which names %3")
                    .arg(QString::fromUtf8(requested), outputName, namedLabel)};
    // Reached only without a requested format: a request together with an unwritable suffix has
    // already been reported as a conflict above.
    if (named.isEmpty())
        return {{},
                QStringLiteral("cannot write %1 files such as %2; name the output .png, .jpg, .tif, .webp or .ora")
                    .arg(namedLabel, outputName)};
    return {named, {}};
}

namespace {

// By the names' bytes: a folder whose own name is not UTF-8 is listed too,
// and each drawing is named after its photo's own bytes.
void collectPhotos(const QString& folder, bool recursive, const QString& skip, std::vector<Source>& photos)
{
    for (const QString& file : folderEntries(folder).value_or(QStringList())) {
        if (isImageExtension(QFileInfo(file).suffix()))
            photos.push_back({file, {}});
    }
    if (!recursive)
        return;
    for (const QString& sub : folderEntries(folder, true).value_or(QStringList())) {
        // The comparison is by canonical path, so the skipped folder is recognised through a
        // symbolic link too. It keeps earlier drawings in an output folder below the photos from
        // being drawn again.
        if (skip.isEmpty() || canonicalPath(sub) != skip)
            collectPhotos(sub, recursive, skip, photos);
    }
}

} // namespace

std::vector<Source> photosOf(const std::vector<QString>& inputs, bool recursive, const QString& skip)
{
    const QString skipCanonical = skip.isEmpty() ? QString() : canonicalPath(skip);
    std::vector<Source> photos;
    for (const QString& given : inputs) {
        const QString input = exactPath(given); // a dialog may have decoded the name lossily
        // Anything that is not a folder is taken as a photo unchecked, even a missing file; its
        // suffix is not looked at either, unlike that of files found in folders.
        if (!isFolder(input)) {
            photos.push_back({input, {}});
            continue;
        }
        // Listing a folder takes read permission and reaching its files takes search permission,
        // so both are asked for.
        if (::access(nativePath(input).constData(), R_OK | X_OK) != 0) {
            photos.push_back({input, Text::tr("The folder cannot be read.")});
            continue;
        }
        // The count before the search tells whether this folder added anything; the folder itself
        // is entered as a refused source only if it did not.
        const size_t before = photos.size();
        collectPhotos(input, recursive, skipCanonical, photos);
        if (photos.size() == before)
            photos.push_back({input, recursive ? Text::tr("The folder and its subfolders hold no image files.")
                                               : Text::tr("The folder holds no image files (--recursive "
                                                          "also takes those of its subfolders).")});
    }
    return photos;
}

// Checks the pattern against the number of photos: \"portrait\" is accepted for one photo but
// refused for two, while \"{name}-drawing\" suits both. A placeholder such as {date} is refused
// rather than left in the file names.
QString namePatternProblem(const QString& pattern, size_t photos)
{
    if (pattern.isEmpty())
        return QStringLiteral("--name-pattern must not be empty");
    if (pattern.contains(QLatin1Char('/')))
        return QStringLiteral("--name-pattern names a file, not a folder: \"%1\" has a /").arg(pattern);
    static const QRegularExpression placeholder(QStringLiteral("\\{[^}]*\\}"));
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QString found = it.next().captured();
        if (found != QLatin1String("{name}"))
            return QStringLiteral("--name-pattern knows {name} only, not %1 (--format decides the extension)")
                .arg(found);
    }
    if (photos > 1 && !pattern.contains(QLatin1String("{name}")))
        return QStringLiteral("--name-pattern \"%1\" has no {name}, so it would give the %2 photos one name")
            .arg(pattern)
            .arg(photos);
    return {};
}

// Reads one path a line in chunks, with limits on the line and the whole, so an endless or binary
// input is refused without filling memory. A refusal clears the paths already read: the caller
// gets a complete list or a problem, not a part.
InputList readInputList(QIODevice& device)
{
    InputList list;
    QByteArray line;
    qint64 lineNumber = 1;
    qint64 total = 0;
    auto refuse = [&](const QString& problem) {
        list.paths.clear();
        list.problem = problem;
        return list;
    };
    // Ends a line: one carriage return from CRLF text is dropped, and blank lines are passed over
    // but still counted, so line numbers in messages match the file. Other spaces stay, since they
    // may belong to the name.
    auto take = [&] {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            list.paths.push_back(pathFromNative(line));
        line.clear();
        ++lineNumber;
    };
    // A line may run across two chunks; `line` lives outside the loop and carries its beginning
    // over.
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = device.read(chunk.data(), chunk.size());
        if (n < 0)
            return refuse(Text::tr("It cannot be read: %1.").arg(device.errorString()));
        if (n == 0)
            break;
        total += n;
        if (total > kMaxListBytes)
            return refuse(
                Text::tr("It goes on past %1 MB, more than a list of photos takes.").arg(kMaxListBytes >> 20));
        for (qint64 i = 0; i < n; ++i) {
            const char c = chunk[i];
            if (c == '\n') {
                take();
                continue;
            }
            if (c == '\0')
                return refuse(
                    Text::tr("Line %1 holds a NUL byte: it is not a list of paths, one a line.").arg(lineNumber));
            line += c;
            if (line.size() > kMaxListLineBytes)
                return refuse(Text::tr("Line %1 is longer than %2 bytes, longer than any path.")
                                  .arg(lineNumber)
                                  .arg(kMaxListLineBytes));
        }
    }
    // The last path may lack its newline.
    if (!line.isEmpty())
        take();
    return list;
}

InputList inputList(const QByteArray& text)
{
    // QBuffer takes a pointer to a modifiable array, hence the copy of the const text.
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readInputList(buffer);
}

// The index counts from 0 and stays below the count: \"0/4\" to \"3/4\" are accepted, while
// \"4/4\" and \"0/0\" give nullopt.
std::optional<Shard> parseShard(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return std::nullopt;
    bool indexOk = false, countOk = false;
    const qulonglong index = parts[0].toULongLong(&indexOk);
    const qulonglong count = parts[1].toULongLong(&countOk);
    // toULongLong takes "+1" and " 1": only digits are an index.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!indexOk || !countOk || !digits.match(parts[0]).hasMatch() || !digits.match(parts[1]).hasMatch() || count < 1
        || index >= count)
        return std::nullopt;
    return Shard{size_t(index), size_t(count)};
}

namespace {

// The Levenshtein distance, the fewest insertions, deletions and replacements between two strings,
// kept in a single row. After round i, row[j] is the distance from the first i characters of a to
// the first j of b. \"fromat\" and \"format\" are 2 apart, as a swap costs two replacements.
qsizetype editDistance(const QString& a, const QString& b)
{
    std::vector<qsizetype> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, because the next column needs it
            // as its diagonal.
            const qsizetype above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}

} // namespace

QString nearestOption(const QString& unknown, const QStringList& known)
{
    QString best;
    qsizetype bestDistance = std::numeric_limits<qsizetype>::max();
    for (const QString& option : known) {
        // The strict comparison lets the earlier option win a tie.
        if (const qsizetype d = editDistance(unknown, option); d < bestDistance) {
            best = option;
            bestDistance = d;
        }
    }
    const qsizetype letters = QString(unknown).remove(QLatin1Char('-')).size();
    // Allows one error per three letters, hyphens not counted, and at least one. \"--recusive\"
    // has 8 letters, so 2 errors are allowed, and \"--recursive\" at distance 1 is suggested;
    // anything further off gives an empty string.
    return bestDistance <= std::max<qsizetype>(1, letters / 3) ? best : QString();
}

// Works in two passes: all photos are gathered first, so a drawing is also kept off a photo that
// comes later in the list. With outDir empty, all sources share the one `output`, and any after
// the first accepted one is refused.
std::vector<Planned> planOutputs(const std::vector<Source>& sources, const QString& output, const QString& outDir,
                                 const QString& extension, const QString& namePattern)
{
    std::map<QString, QString> photos; // canonical path -> photo as given
    for (const Source& source : sources) {
        if (const QString canonical = canonicalPath(source.path); source.refusal.isEmpty() && !canonical.isEmpty())
            photos.emplace(canonical, source.path);
    }
    // Finds the photo a path leads to, through links or another spelling as well; a path without a
    // canonical form matches none.
    auto photoAt = [&photos](const QString& file) -> const QString* {
        const QString canonical = canonicalPath(file);
        const auto it = canonical.isEmpty() ? photos.end() : photos.find(canonical);
        return it == photos.end() ? nullptr : &it->second;
    };

    std::vector<Planned> plan;
    std::map<QString, QString> claimed; // absolute output path -> photo whose drawing it is
    for (const Source& source : sources) {
        Planned p{source.path, output, source.refusal, {}};
        if (!p.refusal.isEmpty()) {
            plan.push_back(p);
            continue;
        }
        // Only the last suffix is dropped, so \"home.old.jpg\" with \"{name}-drawing\" becomes
        // \"home.old-drawing\".
        const QString base =
            QString(namePattern).replace(QLatin1String("{name}"), QFileInfo(source.path).completeBaseName());
        auto named = [&](const QString& name) { return QDir(outDir).filePath(name + '.' + extension); };
        if (!outDir.isEmpty())
            p.output = named(base);

        // Overwriting a photo is refused even with an output folder; numbering is used only for
        // clashes between drawings.
        if (const QString* photo = photoAt(p.output)) {
            p.refusal = *photo == source.path
                            ? Text::tr("The drawing would replace the photo itself at %1.").arg(p.output)
                            : Text::tr("Its drawing %1 would replace the photo %2.").arg(p.output, *photo);
        } else if (auto it = claimed.find(QFileInfo(p.output).absoluteFilePath()); it != claimed.end()) {
            if (outDir.isEmpty()) {
                p.refusal = Text::tr("Its drawing %1 would replace the drawing of %2.").arg(p.output, it->second);
            } else {
                // The clash keeps the photo that has the plain name, while this drawing is
                // numbered. With \"{name}\", home.jpg, home.png and home-2.jpg from different
                // folders become home, home-2 and home-2-2.
                p.clash = it->second;
                for (int n = 2;; ++n) {
                    p.output = named(QStringLiteral("%1-%2").arg(base).arg(n));
                    if (!claimed.count(QFileInfo(p.output).absoluteFilePath()) && !photoAt(p.output))
                        break;
                }
            }
        }
        // Only accepted drawings claim their name, so a refused one leaves it free for a later
        // photo.
        if (p.refusal.isEmpty())
            claimed.emplace(QFileInfo(p.output).absoluteFilePath(), source.path);
        plan.push_back(p);
    }
    return plan;
}

QString outputFolderProblem(const QString& output, const QString& outDir)
{
    // By the names' bytes, as the drawings are written.
    const QString folder = outDir.isEmpty() ? QFileInfo(output).absolutePath() : exactPath(outDir);
    const QByteArray native = nativePath(folder);
    // Looked up before the folder is made, so the messages below can tell a file in the folder's
    // place from a folder that is missing. Only an outDir is created, with its parents; the folder
    // of a single output must exist already.
    const bool existed = pathExists(folder);
    if (!outDir.isEmpty() && !existed) {
        std::error_code made;
        std::filesystem::create_directories(std::filesystem::path(native.toStdString()), made);
        if (made)
            return Text::tr("The folder %1 cannot be made: %2.")
                .arg(displayText(folder), QString::fromLocal8Bit(std::strerror(made.value())));
    }
    if (!isFolder(folder))
        return existed ? Text::tr("%1 is not a folder.").arg(displayText(folder))
                       : Text::tr("The folder %1 does not exist.").arg(displayText(folder));
    // Drawings are written to a temporary file beside their name, then
    // renamed: so this is what writing takes.
    QByteArray probe = native + "/.strakel-render-XXXXXX";
    // mkostemp replaces the X's in the probe's own bytes, so the same buffer then names the file
    // to unlink.
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return Text::tr("The folder %1 cannot be written to: %2.")
            .arg(displayText(folder), QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}

QString outputFileProblem(const QString& output)
{
    const QByteArray native = nativePath(exactPath(output));
    struct stat st {};
    const bool exists = ::stat(native.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return Text::tr("Its drawing %1 would be written where a folder is.").arg(output);
    // Renaming over a file takes permission on its folder, not on the file, so without this check
    // a write-protected drawing would be replaced silently.
    if (exists && ::access(native.constData(), W_OK) != 0)
        return Text::tr("Its drawing %1 would replace a read-only file.").arg(output);
    return {};
}

// Counts of zero are left out, apart from the drawings: 18 drawn and 1 failed in 41.3 s reads \"18
// drawings in out, 41.3 s; 1 failed\" for the folder \"out\".
QString summaryLine(size_t drawn, size_t failed, size_t renamed, double seconds, const QString& outDir, size_t notDrawn)
{
    QString line =
        QStringLiteral("%1 %2").arg(drawn).arg(drawn == 1 ? QStringLiteral("drawing") : QStringLiteral("drawings"));
    if (!outDir.isEmpty())
        line += QStringLiteral(" in ") + outDir;
    line += QStringLiteral(", %1 s").arg(seconds, 0, 'f', 1);
    if (failed > 0)
        line += QStringLiteral("; %1 failed").arg(failed);
    if (renamed > 0)
        line += QStringLiteral("; %1 renamed").arg(renamed);
    if (notDrawn > 0)
        line += QStringLiteral("; %1 not drawn").arg(notDrawn);
    return line;
}

} // namespace strakel::render
