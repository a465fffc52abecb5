/*
 * Converts file names between the system's raw bytes and QString, and opens, lists, stamps and
 * replaces files by those bytes. A path on its way to a system call passes through exactPath and
 * then nativePath, and a name read back from the system passes through pathFromNative. Both read
 * openers share openForReading, which checks the kind of file before and after opening it.
 * writeFileAtomically follows links first, then either hands a device or pipe to writeInPlace or
 * fills a temporary file and renames it over the target. Failures come back as translated Status
 * sentences, and a failed write also sets its WriteFault.
 */
#include "platform/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace strakel {

namespace {

// Gives the free functions a tr() whose context is FileAccess. The QT_TRANSLATE_NOOP entries in
// sentencesFor name the same context and must keep doing so, or their translations would not be
// found.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FileAccess)
};

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// The length of the valid UTF-8 sequence at p[0..n), 0 when there is none.
int utf8Length(const uchar* p, size_t n)
{
    const uchar c = p[0];
    const int length = c < 0x80                 ? 1
                       : c >= 0xC2 && c <= 0xDF ? 2
                       : c >= 0xE0 && c <= 0xEF ? 3
                       : c >= 0xF0 && c <= 0xF4 ? 4
                                                : 0;
    // n must be at least 1 for the read of p[0]. This test comes before p[1] is touched: E2 82 at
    // the end of a name asks for 3 bytes with 2 left and gives 0. The overlong checks below rely
    // on it too, as their lead bytes all ask for 3 or 4 bytes.
    if (length == 0 || size_t(length) > n)
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90)
        || (c == 0xF4 && p[1] >= 0x90))
        return 0;
    return length;
}

bool isEscapedByte(QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; }

// The folder part without its slash: "x" gives ".", "/x" gives "/" and "/a/x" gives "/a". The
// result is never empty, so it can go straight to open.
QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The file a chain of symbolic links ends at (which need not exist); the
// path itself when it is no link or the chain does not end.
QByteArray linkTarget(QByteArray path)
{
    // The bound ends a loop of links. Such a loop makes the stat in writeFileAtomically fail with
    // something other than ENOENT, which refuses the write there.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
        // readlink cuts a long target without saying so, so a completely filled buffer counts as a
        // failure.
        if (n <= 0 || n >= target.size())
            return path;
        target.resize(n);
        // A relative target counts from the folder holding the link, not from the working
        // directory: "/a/b" pointing to "c" leads to "/a/c".
        path = target.startsWith('/') ? target : joined(parentOf(path), target);
    }
    return path;
}

// The refusals for what stands where a file was expected, whole sentences
// for each kind: "“%1” is a folder, not a file." and "The file cannot be
// created: a folder is in its place."
struct NotAFileSentences {
    // Both point to string literals, still untranslated. `named` has a %1 for the file's name;
    // `inItsPlace` takes no argument.
    const char* named;
    const char* inItsPlace;
};

NotAFileSentences sentencesFor(mode_t mode)
{
    if (S_ISDIR(mode))
        return {QT_TRANSLATE_NOOP("FileAccess", "“%1” is a folder, not a file."),
                QT_TRANSLATE_NOOP("FileAccess", "The file cannot be created: a folder is in its place.")};
    if (S_ISFIFO(mode))
        return {QT_TRANSLATE_NOOP("FileAccess", "“%1” is a pipe, not a file."),
                QT_TRANSLATE_NOOP("FileAccess", "The file cannot be created: a pipe is in its place.")};
    if (S_ISSOCK(mode))
        return {QT_TRANSLATE_NOOP("FileAccess", "“%1” is a socket, not a file."),
                QT_TRANSLATE_NOOP("FileAccess", "The file cannot be created: a socket is in its place.")};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return {QT_TRANSLATE_NOOP("FileAccess", "“%1” is a device, not a file."),
                QT_TRANSLATE_NOOP("FileAccess", "The file cannot be created: a device is in its place.")};
    return {QT_TRANSLATE_NOOP("FileAccess", "“%1” is not a regular file."),
            QT_TRANSLATE_NOOP("FileAccess", "The file cannot be created: something that is not a file is in its place.")};
}

QString notAFile(const QString& name, mode_t mode) { return Text::tr(sentencesFor(mode).named).arg(name); }

QString somethingInItsPlace(mode_t mode) { return Text::tr(sentencesFor(mode).inItsPlace); }

// Units are powers of 1024 with one decimal in the default locale's style: 1610612736 bytes reads
// as 1.5 GB, and anything below 2^30 is given in MB.
QString byteSize(qint64 bytes)
{
    if (bytes >= (qint64(1) << 30))
        return Text::tr("%1 GB").arg(QLocale().toString(double(bytes) / double(qint64(1) << 30), 'f', 1));
    return Text::tr("%1 MB").arg(QLocale().toString(double(bytes) / double(1 << 20), 'f', 1));
}

// write may take only part of the data, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated. `error` is set only when the result is false. A write that
// takes nothing without an error is reported as ENOSPC, which writeFaultOf turns into NoSpace.
bool writeAll(int fd, const QByteArray& bytes, int& error)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Takes the error code as a value, so callers copy errno before further calls can overwrite it.
Status fail(WriteFault& kind, int code, const QString& message)
{
    kind = writeFaultOf(code);
    return Status::failure(message);
}

// Into a character device or a named pipe, as it is: a pipe nobody reads
// from is refused rather than waited on.
Status writeInPlace(const QByteArray& target, mode_t mode, const QByteArray& bytes, WriteFault& kind)
{
    // O_NONBLOCK makes opening a pipe without a reader fail at once with ENXIO. O_NOCTTY keeps a
    // terminal opened here from becoming the process's controlling terminal.
    const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENXIO && S_ISFIFO(mode))
            return fail(kind, code,
                        Text::tr("The file cannot be written: no program is reading from the pipe in its place."));
        return fail(kind, code, Text::tr("The file cannot be created: %1.").arg(systemError(code)));
    }
    struct stat st {};
    // `mode` comes from the caller's earlier stat by name, while fstat describes what was really
    // opened. Only the type bits are compared, so a change of permissions in between does not
    // matter.
    if (::fstat(fd, &st) != 0 || (st.st_mode & S_IFMT) != (mode & S_IFMT)) {
        ::close(fd);
        return fail(kind, EAGAIN, Text::tr("The file cannot be created: what is in its place changed."));
    }
    // Blocking from here: a reader that is slower than we are is waited for.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int error = 0;
    const bool written = writeAll(fd, bytes, error);
    // close can report a late write error. It counts only when writeAll succeeded; otherwise the
    // earlier error is the one reported below.
    if (::close(fd) != 0 && written) {
        const int code = errno;
        return fail(kind, code, Text::tr("The file cannot be finished: %1.").arg(systemError(code)));
    }
    if (!written)
        return fail(kind, error, Text::tr("The file cannot be written: %1.").arg(systemError(error)));
    kind = WriteFault::None;
    return {};
}

// A hidden name beside the target, since rename cannot cross file systems. The target's name is
// cut to 200 bytes to leave room for the rest: 1 for the dot, 5 for ".tmp-" and at most 7 base-36
// digits make 213, below the usual limit of 255. The name may already be taken, so callers create
// it exclusively and try again.
QByteArray temporaryName(const QByteArray& target)
{
    static thread_local std::mt19937 random{std::random_device{}()};
    const qsizetype slash = target.lastIndexOf('/');
    return parentOf(target) + '/' + '.' + target.mid(slash + 1).left(200) + ".tmp-"
           + QByteArray::number(quint32(random()), 36);
}

} // namespace

// Decodes each run of valid sequences in one go, then escapes a single byte and resumes right
// after it. The bytes 61 E9 62 become "a", U+DCE9, "b". Bytes below 0x80 are always valid, so the
// escapes stay within U+DC80..U+DCFF.
QString pathFromNative(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const size_t n = size_t(bytes.size());
    QString result;
    result.reserve(bytes.size());
    size_t i = 0;
    while (i < n) {
        const size_t start = i;
        while (i < n) {
            const int length = utf8Length(p + i, n - i);
            if (length == 0)
                break;
            i += size_t(length);
        }
        result += QString::fromUtf8(bytes.constData() + start, qsizetype(i - start));
        if (i < n)
            result += QChar(char16_t(0xDC00 + p[i++]));
    }
    return result;
}

QByteArray nativePath(const QString& path)
{
    // The common case needs no splitting. Some real characters also fail this test, such as
    // U+1F480, stored as D83D DC80; the loop below leaves them whole because of their high
    // surrogate.
    if (std::none_of(path.begin(), path.end(), isEscapedByte))
        return path.toUtf8();
    QByteArray result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A low surrogate after a high one is half of a real character.
        if (isEscapedByte(path[i]) && (i == 0 || !path[i - 1].isHighSurrogate())) {
            result += path.mid(start, i - start).toUtf8();
            result += char(path[i].unicode() - 0xDC00);
            start = i + 1;
        }
    }
    return result + path.mid(start).toUtf8();
}

// Replaces one UTF-16 unit by one, so the length stays the same and the pairs around it are not
// disturbed. The result is for reading only: the original bytes cannot be recovered from it.
QString displayText(const QString& text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown[i].unicode();
        const bool paired = shown[i].isLowSurrogate() && i > 0 && shown[i - 1].isHighSurrogate();
        const bool lone = shown[i].isSurrogate() && !paired
                          && !(shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate());
        if (lone || c < 0x20 || (c >= 0x7F && c < 0xA0))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString displayName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return displayText(slash < 0 ? path : path.mid(slash + 1));
}

QString exactPath(const QString& path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return path;
    const QByteArray given = nativePath(path);
    struct stat st {};
    // lstat, so that a symbolic link counts as existing even when its target is gone.
    if (::lstat(given.constData(), &st) == 0)
        return path;
    const QList<QByteArray> parts = given.split('/');
    QByteArray resolved = given.startsWith('/') ? QByteArray("/") : QByteArray();
    // Rebuilds the path from the left, so each folder searched is already named by its real bytes.
    // Parts without U+FFFD are taken unchecked, which lets a file yet to be created sit in a
    // folder that needs matching. Empty parts come from leading, doubled or trailing slashes.
    for (qsizetype k = 0; k < parts.size(); ++k) {
        QByteArray part = parts[k];
        if (part.isEmpty())
            continue;
        const QByteArray folder = resolved.isEmpty() ? QByteArray(".") : resolved;
        // A name may really contain U+FFFD, whose UTF-8 form is these three bytes; it is searched
        // for only when no such entry exists.
        if (part.contains("\xEF\xBF\xBD") && ::lstat(joined(folder, part).constData(), &st) != 0) {
            const QString wanted = QString::fromUtf8(part);
            QByteArray match;
            int matches = 0;
            if (DIR* d = ::opendir(folder.constData())) {
                while (const dirent* entry = ::readdir(d)) {
                    if (QString::fromUtf8(entry->d_name) == wanted) {
                        match = entry->d_name;
                        ++matches;
                    }
                }
                ::closedir(d);
            }
            // With no match, or with several names that decode alike, picking one would be a
            // guess, so the path goes back as given.
            if (matches != 1)
                return path;
            part = match;
        }
        resolved = resolved.isEmpty() ? part : joined(resolved, part);
    }
    return pathFromNative(resolved);
}

bool pathExists(const QString& path)
{
    struct stat st {};
    return ::stat(nativePath(exactPath(path)).constData(), &st) == 0;
}

bool isFolder(const QString& path)
{
    struct stat st {};
    return ::stat(nativePath(exactPath(path)).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString canonicalPath(const QString& path)
{
    // Given a null buffer, realpath allocates the result, which has to be released with free once
    // it is decoded.
    char* resolved = ::realpath(nativePath(exactPath(path)).constData(), nullptr);
    if (!resolved)
        return {};
    const QString canonical = pathFromNative(resolved);
    std::free(resolved);
    return canonical;
}

std::optional<QStringList> folderEntries(const QString& folder, bool subfolders)
{
    const QByteArray native = nativePath(exactPath(folder));
    DIR* d = ::opendir(native.constData());
    if (!d)
        return std::nullopt;
    QStringList names;
    while (const dirent* entry = ::readdir(d)) {
        // Drops "." and ".." together with the hidden names.
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray full = joined(native, entry->d_name);
        struct stat st {};
        // A link to a folder appears in neither listing: lstat sees a link, and stat sees
        // something that is not a regular file. Entries that cannot be examined are left out
        // without failing the listing.
        const bool kept = subfolders ? ::lstat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode)
                                     : ::stat(full.constData(), &st) == 0 && S_ISREG(st.st_mode);
        if (kept)
            names << pathFromNative(entry->d_name);
    }
    ::closedir(d);
    names.sort();
    const QString prefix = pathFromNative(native.endsWith('/') ? native : native + '/');
    for (QString& name : names)
        name.prepend(prefix);
    return names;
}

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat st {};
    if (::stat(nativePath(exactPath(path)).constData(), &st) != 0)
        return std::nullopt;
    // Nanoseconds are cut to whole milliseconds: 5 s and 7900000 ns give 5007.
    return FileStamp{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000};
}

WriteFault writeFaultOf(int systemError)
{
    if (systemError == ENOSPC || systemError == EDQUOT)
        return WriteFault::NoSpace;
    return WriteFault::Other;
}

namespace {

// Both public openers end here; `pipes` decides whether a named pipe is accepted. Each failure
// after the open closes the descriptor itself, until QFile takes it over.
Status openForReading(const QString& path, QFile& file, qint64 maxBytes, bool pipes)
{
    const QString name = displayName(path);
    const QByteArray native = nativePath(exactPath(path));
    struct stat before {};
    if (::stat(native.constData(), &before) != 0)
        return Status::failure(Text::tr("“%1” cannot be read: %2.").arg(name, systemError(errno)));
    auto taken = [pipes](mode_t mode) { return S_ISREG(mode) || (pipes && S_ISFIFO(mode)); };
    if (!taken(before.st_mode))
        return Status::failure(notAFile(name, before.st_mode));
    // Without blocking: had it become a pipe since, open would wait for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Status::failure(Text::tr("“%1” cannot be read: %2.").arg(name, systemError(errno)));
    struct stat st {};
    // The name may lead to something else by now, so the test is repeated on the descriptor, which
    // stays with the file that was opened.
    if (::fstat(fd, &st) != 0 || !taken(st.st_mode)) {
        const mode_t mode = st.st_mode;
        ::close(fd);
        return Status::failure(notAFile(name, mode));
    }
    // Only a regular file states its length in advance, so the limit is not applied to a pipe.
    if (maxBytes >= 0 && S_ISREG(st.st_mode) && st.st_size > maxBytes) {
        ::close(fd);
        return Status::failure(Text::tr("“%1” is too large: %2 is above the limit of %3.")
                                   .arg(name, byteSize(st.st_size), byteSize(maxBytes)));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Status::failure(Text::tr("“%1” cannot be read: %2.").arg(name, file.errorString()));
    }
    return {};
}

} // namespace

Status openRegularFile(const QString& path, QFile& file, qint64 maxBytes)
{
    return openForReading(path, file, maxBytes, false);
}

Status openFileOrPipe(const QString& path, QFile& file) { return openForReading(path, file, -1, true); }

// Each step depends on the one before: resolve links, look at what is there, write and sync the
// new content, give it a temporary name, then rename it over the target. Until the rename the old
// file stays untouched, so any failure before it only has to discard the new one.
Status writeFileAtomically(const QString& path, const QByteArray& bytes, WriteFault* fault)
{
    WriteFault ignored;
    WriteFault& kind = fault ? *fault : ignored;
    kind = WriteFault::Other;
    const QByteArray target = linkTarget(nativePath(exactPath(path)));

    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    // Only ENOENT means the place is free. Other errors, such as a folder that may not be
    // searched, say nothing about what is there.
    if (!exists && errno != ENOENT) {
        const int code = errno;
        return fail(kind, code, Text::tr("The file cannot be created: %1.").arg(systemError(code)));
    }
    if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode)))
        return writeInPlace(target, existing.st_mode, bytes, kind);
    if (exists && !S_ISREG(existing.st_mode))
        return fail(kind, EEXIST,
                    somethingInItsPlace(existing.st_mode));

    // Unnamed until it is whole, so that a kill leaves nothing behind; a
    // file system without unnamed files gets a named one.
    const QByteArray folder = parentOf(target);
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    QByteArray named;
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            named = temporaryName(target);
            // O_EXCL refuses a name already in use, so another file is never opened by mistake.
            // Only that clash is worth another random name; any other error ends the attempts.
            fd = ::open(named.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
    }
    if (fd < 0) {
        const int code = errno;
        return fail(kind, code, Text::tr("The file cannot be created: %1.").arg(systemError(code)));
    }
    // For failures once the descriptor is open: closes it and removes the temporary name if there
    // is one. `named` must therefore hold only a name this call created.
    auto abandon = [&](int code, const QString& message) {
        ::close(fd);
        if (!named.isEmpty())
            ::unlink(named.constData());
        return fail(kind, code, message);
    };
    if (exists) {
        ::fchmod(fd, existing.st_mode & 07777);
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Not ours to give away: the new file is the writer's.
        }
    }
    int error = 0;
    if (!writeAll(fd, bytes, error))
        return abandon(error, Text::tr("The file cannot be written: %1.").arg(systemError(error)));
    // Before the rename, so that after a crash the target's name does not lead to content that
    // never reached the disk.
    if (::fdatasync(fd) != 0) {
        const int code = errno;
        return abandon(code, Text::tr("The file cannot be written: %1.").arg(systemError(code)));
    }
    if (named.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            named = temporaryName(target);
            // linkat cannot replace an existing file, so the unnamed file first gets a temporary
            // name that rename can then move over the target. AT_SYMLINK_FOLLOW makes it link the
            // open file behind the /proc entry rather than the entry itself.
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            const int code = errno;
            // The name tried was not created here, so it is cleared before abandon could unlink
            // somebody else's file.
            named.clear();
            if (code != EEXIST)
                return abandon(code, Text::tr("The file cannot be finished: %1.").arg(systemError(code)));
        }
        if (named.isEmpty())
            return abandon(EEXIST, Text::tr("The file cannot be finished: %1.").arg(systemError(EEXIST)));
    }
    // What is in the way may have changed while the file was written.
    struct stat now {};
    // lstat, so that a symbolic link put there in the meantime is refused too. A target that does
    // not exist is no obstacle.
    if (::lstat(target.constData(), &now) == 0 && !S_ISREG(now.st_mode))
        return abandon(EEXIST, somethingInItsPlace(now.st_mode));
    if (::rename(named.constData(), target.constData()) != 0) {
        const int code = errno;
        return abandon(code, Text::tr("The file cannot be finished: %1.").arg(systemError(code)));
    }
    named.clear();
    if (::close(fd) != 0) {
        const int code = errno;
        return fail(kind, code, Text::tr("The file cannot be finished: %1.").arg(systemError(code)));
    }
    kind = WriteFault::None;
    return {};
}

} // namespace strakel
