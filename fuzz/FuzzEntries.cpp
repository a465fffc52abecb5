#include "fuzz/FuzzEntries.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>

#include "controller/document/DocumentCore.h"
#include "controller/document/DrawingSettingsFile.h"
#include "platform/ImageDecoder.h"
#include "promotion/AdManager.h"

namespace strakel::fuzz {

namespace {

// One in-memory file per process, rewritten for every input: the decoder and
// the metadata reader open files by name, and a disk file per input would
// make the fuzzer's speed the disk's.
class MemoryFile {
public:
    MemoryFile()
        : fd_(memfd_create("strakel-fuzz-input", 0))
    {
    }
    ~MemoryFile() { close(fd_); }
    // The file's name holding `data`, or empty when it could not be written.
    QString write(const uint8_t* data, size_t size)
    {
        if (fd_ < 0 || ftruncate(fd_, 0) != 0)
            return {};
        for (size_t done = 0; done < size;) {
            const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0)
                return {};
            done += static_cast<size_t>(n);
        }
        return QStringLiteral("/proc/self/fd/%1").arg(fd_);
    }

private:
    int fd_;
};

std::optional<QByteArray> bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace

void initialise()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "strakel-fuzz";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        // The decoder raises Qt's allocation limit on its first use; decode
        // nothing once so that the smaller limit set here is the one that stays.
        decodeImageFile(QString());
        QImageReader::setAllocationLimit(64);
    });
}

bool renderImageBytes(const uint8_t* data, size_t size)
{
    initialise();
    static MemoryFile file;
    const QString path = file.write(data, size);
    if (path.isEmpty())
        return false;
    // A JPEG asked for few pixels takes the reduced decoder's own way
    // through the JPEG library, with its own error handling.
    decodeImageFile(
        path, [](const QSize&) { return QSize(1, 1); }, kFuzzMaxSourcePixels);
    const DecodedImage decoded = decodeImageFile(path, kFuzzMaxSourcePixels);
    if (!decoded.ok())
        return false;

    DocumentCore core;
    if (!core.openImageData(decoded.image) || !core.createBuffersWithImage(core.photo(), core.sizeTenths()))
        return false;
    core.setColor(size % 2 == 1);
    core.setTransparent(size % 3 == 1);
    std::lock_guard lock(randomGeneratorMutex());
    srandom(static_cast<unsigned>(size)); // the same input draws the same way
    return core.renderDrawings(core.sketchPara()) && core.updateResultImageFromLevel(kReframeLevel) && !core.resultImage().isNull();
}

bool readPromotionConfig(const uint8_t* data, size_t size)
{
    initialise();
    const uint8_t* end = data + size;
    const uint8_t* split = data;
    while (split != end && *split != 0)
        ++split;
    const auto config = bytes(data, static_cast<size_t>(split - data));
    const auto adList = split == end ? std::nullopt : bytes(split + 1, static_cast<size_t>(end - split - 1));

    AdManagerOptions options;
    const QUrl configUrl(QStringLiteral("https://promotion.invalid/config.txt"));
    options.fetch = [&](const QUrl& url) { return url == configUrl ? config : adList; };
    AdManager manager(options);
    return manager.loadConfigFromUrl(configUrl);
}

bool readPromotionAdList(const uint8_t* data, size_t size)
{
    initialise();
    AdManagerOptions options;
    options.fetch = [&](const QUrl&) { return bytes(data, size); };
    AdManager manager(options);
    return manager.loadAdslistFromUrl(QUrl(QStringLiteral("https://promotion.invalid/ads.xml")));
}

bool readDrawingSettingsText(const uint8_t* data, size_t size)
{
    const ParsedSettings parsed =
        parseDrawingSettings(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!parsed.status)
        return false;
    // An accepted file holds nothing the controls could not show.
    for (const DrawingSettings::Field& field : DrawingSettings::fields()) {
        const double value = field.get(parsed.settings);
        if (!(value >= field.minimum - 1e-6 && value <= field.maximum + 1e-6))
            std::abort();
    }
    return true;
}

} // namespace strakel::fuzz
