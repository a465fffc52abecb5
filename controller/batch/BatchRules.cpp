/*
 * Turns the choices of a batch into a list of photos, settles drawings whose names are taken on
 * the disk, and words the progress and the outcome. Data runs from the choices through batchPhotos
 * to a plan of outputs, which existingOutputs only reads and keepExistingOutputs changes in place.
 * The text functions work from counts and seconds or from a BatchReport, and no function keeps
 * state between calls.
 */
#include "controller/batch/BatchRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "platform/FileAccess.h"
#include "platform/ImageWriter.h"
#include "platform/Status.h"

namespace strakel {

namespace {

// Gives the free functions below a tr() without a QObject; translations are looked up under this
// context name.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DrawManyPhotos)
};

} // namespace

// Reports the first problem in the order inputs, folder, format, so the user reads one sentence at
// a time. A folder name of blanks alone counts as not chosen.
QString batchChoicesProblem(const BatchChoices& choices)
{
    if (choices.inputs.isEmpty())
        return Text::tr("Choose the photos or a folder of photos to draw.");
    if (choices.outDir.trimmed().isEmpty())
        return Text::tr("Choose the folder the drawings go to.");
    if (outputFormatName(choices.format).isEmpty())
        return Text::tr("Choose PNG, JPEG, TIFF, WebP or OpenRaster layers for the drawings.");
    return {};
}

std::vector<render::Source> batchPhotos(const BatchChoices& choices)
{
    std::vector<render::Source> photos =
        render::photosOf({choices.inputs.begin(), choices.inputs.end()}, choices.subfolders, choices.outDir);
    // For a folder without photos, photosOf words its refusal for the command line and may name
    // --recursive, which the dialog does not have; the sentence is replaced by one naming Include
    // Subfolders.
    for (render::Source& photo : photos) {
        if (!photo.refusal.isEmpty() && isFolder(photo.path)
            && ::access(nativePath(photo.path).constData(), R_OK) == 0)
            photo.refusal = choices.subfolders
                                ? Text::tr("The folder and its subfolders hold no photos.")
                                : Text::tr("The folder holds no photos (Include Subfolders also takes those of "
                                           "its subfolders).");
    }
    return photos;
}

QString batchExtension(const QByteArray& format)
{
    const QByteArray canonical = outputFormatName(format);
    return canonical == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(canonical);
}

std::vector<size_t> existingOutputs(const std::vector<render::Planned>& plan)
{
    std::vector<size_t> existing;
    for (size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].refusal.isEmpty() && pathExists(plan[i].output))
            existing.push_back(i);
    }
    return existing;
}

void keepExistingOutputs(std::vector<render::Planned>& plan)
{
    // Accepted outputs are all claimed before the first rename: with home-drawing.png on the disk
    // and home-drawing-2.png planned for another photo, the first moves on to home-drawing-3.png
    // if that is free.
    std::set<QString> claimed;
    for (const render::Planned& p : plan) {
        if (p.refusal.isEmpty())
            claimed.insert(QFileInfo(p.output).absoluteFilePath());
    }
    for (const size_t i : existingOutputs(plan)) {
        render::Planned& p = plan[i];
        const QFileInfo file(p.output);
        for (int n = 2;; ++n) {
            const QString next =
                file.dir().filePath(QStringLiteral("%1-%2.%3").arg(file.completeBaseName()).arg(n).arg(file.suffix()));
            const QString absolute = QFileInfo(next).absoluteFilePath();
            if (!claimed.count(absolute) && !pathExists(next)) {
                claimed.insert(absolute);
                p.output = next;
                break;
            }
        }
    }
}

QString batchProgressText(size_t done, size_t total)
{
    // With all 20 of 20 done, the minimum keeps the text at photo 20 instead of 21.
    return Text::tr("Photo %1 of %2").arg(std::min(done + 1, total)).arg(total);
}

QString batchTimeLeftText(size_t done, size_t total, double elapsedSeconds)
{
    if (done == 0 || total <= done || elapsedSeconds <= 0)
        return done >= total ? QString() : Text::tr("Estimating the time left…");
    // The mean time per finished photo times the photos left: 4 of 20 done in 40 s gives 10 s × 16
    // = 160 s, shown as 3 minutes.
    const double left = elapsedSeconds / double(done) * double(total - done);
    if (left < 59.5) {
        const int seconds = std::max(1, int(std::ceil(left)));
        return seconds == 1 ? Text::tr("About 1 second left") : Text::tr("About %1 seconds left").arg(seconds);
    }
    const int minutes = int(std::lround(left / 60.0));
    return minutes == 1 ? Text::tr("About 1 minute left") : Text::tr("About %1 minutes left").arg(minutes);
}

int64_t batchMemoryShare(int64_t physical, int64_t available)
{
    if (physical <= 0)
        return 0;
    // With 16 GiB the quarter is 4 GiB, so the 2 GiB limit applies; with 4 GiB the quarter itself,
    // 1 GiB, is the smaller. An unknown `available` yields the largest int64_t from memoryBudget
    // and so drops out of the minimum.
    return std::min({physical * kBatchSharePercent / 100, kBatchShareLimit, render::memoryBudget(available)});
}

size_t BatchReport::count(BatchItem::Result result) const
{
    size_t n = 0;
    for (const BatchItem& item : items)
        n += item.result == result;
    return n;
}

QString batchSummaryText(const BatchReport& report)
{
    const QLocale locale;
    const qint64 drawn = qint64(report.count(BatchItem::Result::Drawn));
    const qint64 failed = qint64(report.count(BatchItem::Result::Failed));
    const qint64 skipped = qint64(report.count(BatchItem::Result::Skipped));
    const QString time =
        report.seconds < 60
            ? Text::tr("%1 s").arg(locale.toString(report.seconds, 'f', 1))
            : Text::tr("%1 min %2 s").arg(int(report.seconds) / 60).arg(int(std::lround(report.seconds)) % 60);
    // Whole sentences each, so every language can order its own words.
    QString text = drawn == 1 ? Text::tr("1 photo drawn in %1.").arg(time)
                              : Text::tr("%1 photos drawn in %2.").arg(locale.toString(drawn), time);
    if (failed > 0)
        text = Status::joinSentences(text, Text::tr("Failed: %1.").arg(locale.toString(failed)));
    if (skipped > 0)
        text = Status::joinSentences(text, Text::tr("Skipped: %1.").arg(locale.toString(skipped)));
    return report.cancelled ? Status::joinSentences(Text::tr("Cancelled."), text) : text;
}

QStringList batchProblemLines(const BatchReport& report)
{
    QStringList lines;
    // One pass per outcome puts failures first and keeps the photos' order within each group.
    for (const BatchItem::Result result : {BatchItem::Result::Failed, BatchItem::Result::Skipped}) {
        for (const BatchItem& item : report.items) {
            if (item.result == result)
                lines << QStringLiteral("“%1”: %2").arg(displayText(item.input), item.reason);
        }
    }
    return lines;
}

} // namespace strakel
