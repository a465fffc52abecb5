#pragma once

// Every file the programs read or write by name goes through here: names as
// the system has them (bytes, not always UTF-8), reading only what is a
// regular file (never blocking on a pipe or a device), and writing whole or
// not at all without ever putting a regular file where something else was.

#include <optional>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/Status.h"

namespace strakel {

// A file name's bytes as a QString that keeps every one of them: UTF-8
// decodes as usual, each byte that is not part of valid UTF-8 becomes the
// lone surrogate U+DC80..U+DCFF, and nativePath gives the same bytes back.
QString pathFromNative(const QByteArray& bytes);
QByteArray nativePath(const QString& path);

// A path or name as people read it: bytes that are not UTF-8 (and control
// characters, which a terminal would obey) as U+FFFD.
QString displayText(const QString& text);
// The last part of a path, for messages, as displayText.
QString displayName(const QString& path);

// The file a path means when it reached us through something that decoded
// its name with replacement characters (a file dialog, a drop, a stored
// setting): where the path as given does not exist, each part holding
// U+FFFD is matched against its folder's entries decoded the same way, and
// when exactly one matches, the result names it by its bytes. Any other path
// comes back as it is.
QString exactPath(const QString& path);

// Whether there is anything at `path`, by its name's bytes, and whether it
// is a folder (symbolic links followed).
bool pathExists(const QString& path);
bool isFolder(const QString& path);
// The path with every symbolic link, `.` and `..` resolved, by its bytes;
// empty when it does not exist.
QString canonicalPath(const QString& path);
// What a folder holds, listed by the names' bytes: the paths (`folder`/name,
// pathFromNative) of its regular files (symbolic links followed), or with
// `subfolders` of its folders (symbolic links not followed), hidden names
// left out, in name order. None when the folder cannot be listed.
std::optional<QStringList> folderEntries(const QString& folder, bool subfolders = false);

// The size and last change (milliseconds since the epoch) of the file at
// `path`, by its name's bytes; none when there is none. Two stamps that
// differ mean the file changed in between.
struct FileStamp {
    qint64 bytes = 0;
    qint64 modifiedMs = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const QString& path);

// Why a failed write failed, as far as the next file to the same place is
// concerned: a full disk (or quota) refuses it too.
enum class WriteFault { None, NoSpace, Other };
WriteFault writeFaultOf(int systemError);

// Opens `path` for reading when it is a regular file (symbolic links
// followed) of at most `maxBytes` (no limit when negative). Anything else is
// refused before it is opened and again after (opened without blocking, then
// checked), so that a pipe, socket, device or folder never hangs or floods
// the reader: the refusal is one sentence naming the file. On success `file`
// is open on it and owns the descriptor.
Status openRegularFile(const QString& path, QFile& file, qint64 maxBytes = -1);
// The same, but a named pipe is taken too (a list fed by another program:
// `--from <(find …)`); a pipe nobody writes to reads as empty, not waited on.
Status openFileOrPipe(const QString& path, QFile& file);

// Writes `bytes` to `path`. A regular file (or none) there is replaced only
// by a complete new one, through a temporary file in the same folder and a
// rename, keeping the old file's permissions; a symbolic link keeps pointing
// where it does, and the file it names is the one replaced. A character
// device or a named pipe is written into in place (`-o /dev/stdout`), never
// replaced; a pipe nobody reads from, a folder, a socket or a block device is
// refused. The messages do not name the file: the caller says what it was.
Status writeFileAtomically(const QString& path, const QByteArray& bytes, WriteFault* fault = nullptr);

} // namespace strakel
