/*
 * Keeps one session's unsaved drawing work as a JSON record on disk and turns it back into values.
 * Signals of the session restart a single-shot timer, whose timeout runs updateNow(); that either
 * writes the record or removes it. At the next start pending() reads the file, and
 * parseRecoveryRecord() takes it whole or not at all. Writer and reader both walk
 * DrawingSettings::fields(), so the keys written are the keys demanded. Ask pending() before
 * start(): once the session is watched, a change may replace or remove the record.
 */
#include "controller/session/WorkRecovery.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "controller/session/DrawingSession.h"
#include "platform/FileAccess.h"
#include "platform/Log.h"

namespace strakel {

namespace {

// Raise this when the layout changes: the reader refuses a record with another number, and one
// without a number reads as 0.
constexpr int kRecordVersion = 1;

// Flattens the points to alternating x and y: (1, 2) and (3, 4) become [1, 2, 3, 4]. polygonOf()
// relies on this order.
QJsonArray pointsOf(const QPolygonF& points)
{
    QJsonArray list;
    for (const QPointF& p : points)
        list << p.x() << p.y();
    return list;
}

// An odd count or an entry that is no number gives none. A value that is no array reads as an
// empty list, and so as an empty polygon rather than a failure.
std::optional<QPolygonF> polygonOf(const QJsonValue& value)
{
    const QJsonArray list = value.toArray();
    if (list.size() % 2 != 0)
        return std::nullopt;
    QPolygonF points;
    for (qsizetype i = 0; i < list.size(); i += 2) {
        if (!list[i].isDouble() || !list[i + 1].isDouble())
            return std::nullopt;
        points << QPointF(list[i].toDouble(), list[i + 1].toDouble());
    }
    return points;
}

// Whole numbers from 0 to 4294967295 pass, so the later cast to a 32-bit unsigned loses nothing;
// -1, 1.5 and 4294967296 are refused.
bool isSeed(const QJsonValue& value)
{
    const double seed = value.toDouble(-1);
    return value.isDouble() && seed >= 0 && seed <= 4294967295.0 && seed == std::floor(seed);
}

} // namespace

QByteArray formatRecoveryRecord(const RecoveryRecord& record)
{
    QJsonObject settings;
    for (const DrawingSettings::Field& field : DrawingSettings::fields())
        settings[QLatin1String(field.key)] = field.get(record.settings);
    QJsonArray pen, mask;
    // The colour is stored as one ARGB number in a double, since opaque black, 0xff000000, is
    // 4278190080 and would not fit a signed int.
    for (const PenStroke& stroke : record.edits.pen)
        pen << QJsonObject{
            {"points", pointsOf(stroke.points)}, {"width", stroke.width}, {"colour", double(stroke.colour.rgba())}};
    for (const MaskStroke& stroke : record.edits.mask)
        mask << QJsonObject{
            {"points", pointsOf(stroke.points)}, {"radius", stroke.radius}, {"erasing", stroke.erasing}};
    // A missing variant seed is written as null, which keeps it apart from the valid seed 0.
    const QJsonObject root{
        {"version", kRecordVersion},
        // The name's bytes: a JSON string could not hold those that are not UTF-8.
        {"photo", QString::fromLatin1(nativePath(record.photo).toBase64())},
        {"settings", settings},
        {"rotation", record.edits.rotation},
        {"crop", pointsOf(record.edits.crop)},
        {"pen", pen},
        {"mask", mask},
        {"variantSeed", record.variantSeed ? QJsonValue(double(*record.variantSeed)) : QJsonValue()},
        {"frameSeed", double(record.frameSeed)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<RecoveryRecord> parseRecoveryRecord(const QByteArray& bytes)
{
    QJsonParseError error;
    // When the root is not an object, object() is empty and the version check below refuses it.
    const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError || root.value("version").toInt() != kRecordVersion)
        return std::nullopt;
    RecoveryRecord record;
    record.photo = pathFromNative(QByteArray::fromBase64(root.value("photo").toString().toLatin1()));
    const QJsonValue variantSeed = root.value("variantSeed");
    // An absent variantSeed is undefined, not null, so isSeed() refuses it: the key must be there
    // even when there is no seed.
    if (record.photo.isEmpty() || !(variantSeed.isNull() || isSeed(variantSeed)) || !isSeed(root.value("frameSeed")))
        return std::nullopt;
    if (!variantSeed.isNull())
        record.variantSeed = unsigned(variantSeed.toDouble());
    record.frameSeed = unsigned(root.value("frameSeed").toDouble());
    const QJsonObject settings = root.value("settings").toObject();
    // One missing or out-of-range field refuses the whole record; the minimum and maximum
    // themselves are allowed.
    for (const DrawingSettings::Field& field : DrawingSettings::fields()) {
        const QJsonValue value = settings.value(QLatin1String(field.key));
        if (!value.isDouble() || value.toDouble() < field.minimum || value.toDouble() > field.maximum)
            return std::nullopt;
        field.set(record.settings, value.toDouble());
    }
    record.edits.rotation = root.value("rotation").toDouble();
    // None here means malformed points; an empty crop is accepted.
    const std::optional<QPolygonF> crop = polygonOf(root.value("crop"));
    if (!crop || !std::isfinite(record.edits.rotation))
        return std::nullopt;
    record.edits.crop = *crop;
    for (const QJsonValue& value : root.value("pen").toArray()) {
        const QJsonObject stroke = value.toObject();
        const std::optional<QPolygonF> points = polygonOf(stroke.value("points"));
        if (!points)
            return std::nullopt;
        record.edits.pen.append({*points, stroke.value("width").toDouble(),
                                 QColor::fromRgba(QRgb(quint32(stroke.value("colour").toDouble())))});
    }
    for (const QJsonValue& value : root.value("mask").toArray()) {
        const QJsonObject stroke = value.toObject();
        const std::optional<QPolygonF> points = polygonOf(stroke.value("points"));
        if (!points)
            return std::nullopt;
        record.edits.mask.append({*points, stroke.value("radius").toDouble(), stroke.value("erasing").toBool()});
    }
    return record;
}

WorkRecovery::WorkRecovery(DrawingSession& session, QString folder, QObject* parent)
    : QObject(parent)
    , session_(session)
    , folder_(std::move(folder))
{
    // Starting a running timer begins its wait anew, so a burst of changes ends in one write, 400
    // ms after the last of them.
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &WorkRecovery::updateNow);
}

QString WorkRecovery::recordPath() const { return QDir(folder_).filePath(QStringLiteral("work.json")); }

// A file that cannot be opened is left alone. One that opens but does not parse is deleted,
// although the method is const, so that the next start does not meet it again.
std::optional<RecoveryRecord> WorkRecovery::pending() const
{
    QFile file;
    if (!openRegularFile(recordPath(), file, kMaxRecordBytes))
        return std::nullopt;
    std::optional<RecoveryRecord> record = parseRecoveryRecord(file.readAll());
    if (!record) {
        logLine("*** the recovery record cannot be used and was removed");
        QFile::remove(recordPath());
    }
    return record;
}

void WorkRecovery::start()
{
    // A second call would connect every signal twice.
    if (watching_)
        return;
    watching_ = true;
    auto later = [this] { delay_.start(); };
    connect(&session_, &DrawingSession::settingsChanged, this, later);
    connect(&session_, &DrawingSession::editsChanged, this, later);
    // updateNow() asks the history whether work is unsaved, so a change there alone can decide
    // between writing and removing.
    connect(&session_.history(), &EditHistory::changed, this, later);
}

void WorkRecovery::updateNow()
{
    // A direct call also settles a change still waiting, so the timer need not fire for it.
    delay_.stop();
    const DocumentCore& document = session_.document();
    // Absolute, for a next start from another folder; by the string, so
    // that a name's bytes stay as they are.
    const QString& named = document.representedFilename();
    const QString photo = QDir::isAbsolutePath(named) ? named : QDir::current().absoluteFilePath(named);
    // The record holds the photo's path and no pixels, so work on an image without a file could
    // not be restored from it.
    const bool unsaved = session_.history().hasUnsavedChanges() && !document.photo().isNull() && document.photoIsFile();
    if (!unsaved) {
        QFile::remove(recordPath());
        return;
    }
    // The values must follow the member order of RecoveryRecord.
    const RecoveryRecord record{photo, session_.settings(), session_.edits(), document.variantSeed(),
                                document.frameSeed()};
    QDir().mkpath(folder_);
    if (const Status written = writeFileAtomically(recordPath(), formatRecoveryRecord(record)); !written)
        logLine(("*** the recovery record cannot be written: " + written.message()).toStdString());
}

// The timer stops first, or a waiting timeout could write the record back after its removal. The
// session stays watched, so a later change starts the timer again.
void WorkRecovery::discard()
{
    delay_.stop();
    QFile::remove(recordPath());
}

} // namespace strakel
