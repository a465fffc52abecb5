/*
 * Writes drawing settings as "key = value" text and reads them back, taking keys, ranges and
 * setters from DrawingSettings::fields(). Parsing runs in a fixed order: size, encoding, splitting
 * into lines, format version, and only then the values. The first fault ends it with a refusal and
 * drops what was read so far, while unknown keys are gathered into a note. The file functions at
 * the end wrap this text work and add the file's name to failures.
 */
#include "controller/document/DrawingSettingsFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>

#include "platform/FileAccess.h"

namespace strakel {

namespace {

// Gives the free functions below a tr() of their own. The name in the macro is the translation
// context, so changing it would lose the existing translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DrawingSettingsFile)
};

// Values the menu's steps made land within rounding of a range's end.
constexpr double kRounding = 1e-9;

QString number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }
// 0.6000000000000001 is written as "0.6"; number() alone would keep the tail.
QString stored(double value) { return number(withoutResidue(value)); }

// These two keys have no row in the settings table, so the parser must handle them before it looks
// a key up there.
constexpr const char* kSeedKey = "seed";
constexpr const char* kRandomFrameKey = "random frame";

bool isFrame(const DrawingSettings::Field& field) { return QLatin1String(field.key) == QLatin1String("frame"); }

// frameTypeNamed accepts any number, so this is what keeps 2 or 42 from passing as a paper frame.
bool isPaperFrame(int frameType)
{
    return frameType >= kFirstPaperFrameType && frameType <= DrawingSettings::kLastFrameType;
}

bool isWhole(const DrawingSettings::Field& field)
{
    // A field whose setter rounds holds whole numbers only.
    DrawingSettings probe;
    // A quarter above the minimum rounds back to it, and a flag reads it as 0, so both come back
    // changed. Brightness returns exactly what was set.
    field.set(probe, field.minimum + 0.25);
    return field.get(probe) != field.minimum + 0.25;
}

} // namespace

// The order of the tests matters: the frame field is whole too and must be caught first, and the
// flags are the whole fields that run from 0 to 1.
QString allowedValues(const DrawingSettings::Field& field)
{
    if (isFrame(field))
        return Text::tr("none, fixed, random, a paper frame's name such as “torn edge”, or a whole number from %1 to %2")
            .arg(number(field.minimum), number(field.maximum));
    if (!isWhole(field))
        return Text::tr("a number from %1 to %2").arg(number(field.minimum), number(field.maximum));
    if (field.minimum == 0 && field.maximum == 1)
        return Text::tr("0 or 1");
    return Text::tr("a whole number from %1 to %2").arg(number(field.minimum), number(field.maximum));
}

std::optional<double> parseSettingValue(const DrawingSettings::Field& field, const QString& text)
{
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);
    // Names are tried only when the text is no number. "42" therefore stays a number and fails the
    // range check below.
    if (!ok && isFrame(field)) {
        if (const std::optional<int> named = frameTypeNamed(text)) {
            value = *named;
            ok = true;
        }
    }
    const bool inRange =
        ok && std::isfinite(value) && value >= field.minimum - kRounding && value <= field.maximum + kRounding;
    // "10.0" passes for a whole field, "2.5" does not.
    if (!inRange || (isWhole(field) && value != std::round(value)))
        return std::nullopt;
    return value;
}

namespace {

Status refuse(const QString& message) { return Status::failure(message); }

// `number` counts from 1 and includes blank and comment rows, so messages name the line an editor
// shows.
struct Line {
    int number;
    QString key;
    QString value;
};

// "1", "1.0", "2.3": the major and minor version; none when damaged.
std::optional<std::pair<int, int>> version(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 2)
        return std::nullopt;
    // minorOk starts true because "1" has no minor part to read. "1." does have one, an empty one,
    // and is refused, as are "0.5" and "1.2.3".
    bool majorOk = false, minorOk = true;
    const int major = parts[0].toInt(&majorOk);
    const int minor = parts.size() == 2 ? parts[1].toInt(&minorOk) : 0;
    if (!majorOk || !minorOk || major < 1 || minor < 0)
        return std::nullopt;
    return std::pair{major, minor};
}

} // namespace

// Writes the format line, one line per table row, then the choices that were made for this
// drawing, if any.
QByteArray formatDrawingSettings(const DrawingSettings& settings, const DrawingChoices& choices)
{
    QString text = QStringLiteral("# Strakel drawing settings\n");
    text += QStringLiteral("format = %1.%2\n").arg(kSettingsFormatMajor).arg(kSettingsFormatMinor);
    for (const DrawingSettings::Field& field : DrawingSettings::fields()) {
        const double value = field.get(settings);
        // An empty name, for other fields or a frame type without a choice, makes the line below
        // fall back to the number.
        const QString name = isFrame(field) ? frameName(int(value)) : QString();
        text += QStringLiteral("%1 = %2\n").arg(QLatin1String(field.key), name.isEmpty() ? stored(value) : name);
    }
    if (choices.seed || choices.randomFrame)
        text += QStringLiteral("# What made this drawing, for strakel-render --settings to make it again:\n");
    if (choices.seed)
        text += QStringLiteral("%1 = %2\n").arg(QLatin1String(kSeedKey)).arg(*choices.seed);
    if (const QString name = choices.randomFrame ? frameName(*choices.randomFrame) : QString(); !name.isEmpty())
        text += QStringLiteral("%1 = %2\n").arg(QLatin1String(kRandomFrameKey), name);
    return text.toUtf8();
}

ParsedSettings parseDrawingSettings(const QByteArray& bytes)
{
    const QString notSettings = Text::tr("It is not a drawing settings file.");
    // Tested before decoding, so an oversized input costs no conversion.
    if (bytes.size() > kMaxSettingsFileBytes)
        return {{}, refuse(Text::tr("It is too large to be a drawing settings file."))};
    // Stateless makes a character cut off at the end of the bytes an error instead of something
    // held back for a next call.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    // A zero byte is valid UTF-8, so the decoder does not report it and it needs a test of its
    // own.
    if (decode.hasError() || bytes.contains('\0'))
        return {{}, refuse(notSettings)};

    std::vector<Line> lines;
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Trimming also removes the carriage return of files with Windows line ends.
        const QString row = rows[i].trimmed();
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')) || row.startsWith(QLatin1Char(';')))
            continue;
        // The row splits at its first "=", so a value may contain more of them. An "=" at the very
        // start leaves no key and is refused.
        const qsizetype eq = row.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return {{}, refuse(Text::tr("Line %1 is not a setting of the form “key = value”.").arg(i + 1))};
        lines.push_back({int(i + 1), row.left(eq).trimmed().toLower(), row.mid(eq + 1).trimmed()});
    }

    // The version first: a newer file's keys may mean something else.
    const auto format = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.key == "format"; });
    if (format == lines.end())
        return {{}, refuse(notSettings + QLatin1Char(' ') + Text::tr("It has no “format” line."))};
    const auto made = version(format->value);
    if (!made)
        return {{}, refuse(Text::tr("Its format “%1” is not a version number.").arg(format->value))};
    // Only the major number is compared: a file with a higher minor number is read, and the keys
    // it adds end up in the note.
    if (made->first > kSettingsFormatMajor)
        return {{},
                refuse(Text::tr("It was saved by a newer version of Strakel (format %1); this version reads format %2.")
                           .arg(format->value)
                           .arg(kSettingsFormatMajor))};

    // Starts from the defaults, so a key the file leaves out keeps its default value.
    ParsedSettings parsed;
    std::map<QString, int> seen;
    QStringList unknown;
    for (const Line& line : lines) {
        // The check comes before any key is treated, so it covers the format line and unknown keys
        // too. Keys are in lower case by now: "Size" and "size" count as the same.
        if (const auto [at, inserted] = seen.emplace(line.key, line.number); !inserted)
            return {{},
                    refuse(Text::tr("“%1” is given twice, on lines %2 and %3.")
                               .arg(displayText(line.key), QString::number(at->second), QString::number(line.number)))};
        if (line.key == QLatin1String("format"))
            continue;
        if (line.key == QLatin1String(kSeedKey)) {
            bool ok = false;
            const unsigned seed = line.value.toUInt(&ok);
            // Refuses a leading sign such as "+5". Testing ok first also protects at(0), since an
            // empty value fails to convert.
            if (!ok || !line.value.at(0).isDigit())
                return {{},
                        refuse(Text::tr("“%1” must be a whole number from 0 to %2, not “%3”.")
                                   .arg(line.key, QString::number(std::numeric_limits<unsigned>::max()), line.value))};
            parsed.choices.seed = seed;
            continue;
        }
        if (line.key == QLatin1String(kRandomFrameKey)) {
            const std::optional<int> frame = frameTypeNamed(line.value);
            // Takes a name or a number from 3 to 10: "torn edge" and "4" both give 4.
            if (!frame || !isPaperFrame(*frame))
                return {{},
                        refuse(Text::tr("“%1” must be a paper frame's name, such as “torn edge”, not “%2”.")
                                   .arg(line.key, line.value))};
            parsed.choices.randomFrame = frame;
            continue;
        }
        const auto fields = DrawingSettings::fields();
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const DrawingSettings::Field& f) { return line.key == f.key; });
        // An unknown key does not stop the reading; it is only remembered for the note.
        if (field == fields.end()) {
            unknown << displayText(line.key);
            continue;
        }
        const std::optional<double> value = parseSettingValue(*field, line.value);
        if (!value)
            return {{},
                    refuse(Text::tr("“%1” must be %2, not “%3”.")
                               .arg(line.key, allowedValues(*field), displayText(line.value)))};
        field->set(parsed.settings, *value);
    }
    if (!unknown.isEmpty())
        parsed.status = Status::noted(
            Text::tr("Settings this version does not know were ignored: %1.").arg(unknown.join(QStringLiteral(", "))));
    return parsed;
}

ParsedSettings readDrawingSettingsFile(const QString& path)
{
    const QString context = Text::tr("“%1” cannot be used as drawing settings.").arg(displayName(path));
    QFile file;
    if (const Status opened = openRegularFile(path, file); !opened)
        return {{}, refuse(context + QLatin1Char(' ') + opened.message())};
    // Read no further than a settings file can be: a huge file costs at most this much.
    ParsedSettings parsed = parseDrawingSettings(file.read(kMaxSettingsFileBytes + 1));
    // The context is added to a failure only; a note about ignored keys keeps its own wording.
    if (!parsed.status)
        parsed.status = parsed.status.withContext(context);
    return parsed;
}

Status writeDrawingSettingsFile(const QString& path, const DrawingSettings& settings, const DrawingChoices& choices)
{
    // The whole text is formed before the file is written.
    if (const Status written = writeFileAtomically(path, formatDrawingSettings(settings, choices)); !written)
        return written.withContext(Text::tr("The drawing settings could not be saved to “%1”.").arg(displayName(path)));
    return {};
}

} // namespace strakel
