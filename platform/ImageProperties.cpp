/*
 * Holds a photograph's EXIF, XMP and IPTC in one shared block, answers questions about it, and
 * writes it into the bytes of a newly encoded image. Reading fills the block once; copies share it
 * until a setter separates them, through detach() or by building a new one. Embedding edits
 * temporary copies of EXIF and XMP so that they describe the new image, then hands them to the
 * metadata library or, for WebP, to a small container writer here. Library errors arrive as
 * exceptions and are turned into defaults, false or a message.
 */
#include "platform/ImageProperties.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QSize>

// The metadata library's 0.27 interface hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace strakel {

// What copies of ImageProperties share. The resolution sits beside the metadata so that it travels
// with every copy, though it is never written as metadata itself.
struct ImageProperties::Blocks {
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    Exiv2::IptcData iptc;
    PhotoResolution resolution;
};

namespace {

// The metadata library keeps process-wide state (the XMP toolkit, its log
// level) and is not documented as thread-safe; files are rendered in
// parallel, so every call into it goes through this lock.
std::mutex& exivMutex()
{
    // Not recursive: a method that holds this lock must not call another that takes it, such as
    // value() or orientation(), or the thread blocks on itself.
    static std::mutex mutex;
    static std::once_flag once;
    // Runs before the first caller gets the mutex, so the XMP toolkit is ready by the time any
    // locked section uses it.
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
    return mutex;
}

// Tags that describe the pixel layout of the file they came from; the written
// file describes its own pixels.
constexpr const char* kLayoutTags[] = {
    "Exif.Image.ImageWidth",
    "Exif.Image.ImageLength",
    "Exif.Image.BitsPerSample",
    "Exif.Image.Compression",
    "Exif.Image.PhotometricInterpretation",
    "Exif.Image.StripOffsets",
    "Exif.Image.SamplesPerPixel",
    "Exif.Image.RowsPerStrip",
    "Exif.Image.StripByteCounts",
    "Exif.Image.PlanarConfiguration",
    "Exif.Image.TileWidth",
    "Exif.Image.TileLength",
    "Exif.Image.TileOffsets",
    "Exif.Image.TileByteCounts",
    "Exif.Image.SampleFormat",
    "Exif.Image.ExtraSamples",
    "Exif.Image.InterColorProfile",
    "Exif.Image.JPEGInterchangeFormat",
    "Exif.Image.JPEGInterchangeFormatLength",
    "Exif.Image.SubIFDs",
    "Exif.Image.NewSubfileType",
    "Exif.Image.Predictor",
    "Exif.Image.YCbCrSubSampling",
    "Exif.Image.YCbCrPositioning",
};

// Looks the key up first because an absent entry gives end(), which must not be passed to erase().
void eraseXmp(Exiv2::XmpData& xmp, const char* key)
{
    auto it = xmp.findKey(Exiv2::XmpKey(key));
    if (it != xmp.end())
        xmp.erase(it);
}

void eraseExif(Exiv2::ExifData& exif, const char* key)
{
    auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it != exif.end())
        exif.erase(it);
}

// Changes the tag only where it exists, since indexing with [] would create it. The EXIF value is
// cast to 16 bits so that it is stored as a short, the type of this tag; XMP holds text.
void resetOrientationIn(Exiv2::ExifData& exif, Exiv2::XmpData& xmp)
{
    if (exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")) != exif.end())
        exif["Exif.Image.Orientation"] = static_cast<uint16_t>(1);
    if (xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp.end())
        xmp["Xmp.tiff.Orientation"] = "1";
}

// The caller must make sure that four bytes exist at `at`. Reading through uchar keeps bytes above
// 127 from being sign-extended into the higher ones.
uint32_t readLE32(const QByteArray& bytes, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Writes the lowest `bytes` bytes of v, least significant first: 999 (0x3E7) in three bytes
// becomes E7 03 00.
void appendLE(QByteArray& out, uint32_t v, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.append(char(v >> (8 * k)));
}

bool isWebp(const QByteArray& file) { return file.size() >= 12 && file.startsWith("RIFF") && file.mid(8, 4) == "WEBP"; }

// The metadata library's WebP writer drops EXIF and XMP; the container is
// simple enough to extend here: a VP8X header announcing the metadata, the
// image chunks as they were, then EXIF and XMP chunks at the end.
void embedIntoWebp(QByteArray& file, const QSize& size, const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp)
{
    struct Chunk {
        QByteArray fourcc, data;
    };
    std::vector<Chunk> chunks;
    uint8_t flags = 0;
    // Chunks start after the 12 bytes of RIFF, size and WEBP. A tail too short for a chunk header
    // ends the loop and is dropped.
    for (qsizetype i = 12; i + 8 <= file.size();) {
        const QByteArray fourcc = file.mid(i, 4);
        const qsizetype length = readLE32(file, i + 4);
        // The loop condition keeps the right side from going negative. Throwing here leaves the
        // caller's bytes alone, because embedInto() passes in a copy.
        if (length > file.size() - i - 8)
            throw std::runtime_error("the WebP file is malformed");
        const QByteArray data = file.mid(i + 8, length);
        // An existing VP8X header supplies the flags to start from. Without one, transparency has
        // to be found in the image data: an ALPH chunk, or the alpha bit of a VP8L header, which
        // follows the signature byte and two 14-bit sizes and so is bit 28.
        if (fourcc == "VP8X" && !data.isEmpty())
            flags = static_cast<uint8_t>(data[0]);
        else if (fourcc == "ALPH" || (fourcc == "VP8L" && data.size() >= 5 && (readLE32(data, 1) >> 28 & 1)))
            flags |= 0x10;
        // The old header and metadata are left out because new ones are added below; keeping them
        // would give duplicate chunks.
        if (fourcc != "VP8X" && fourcc != "EXIF" && fourcc != "XMP ")
            chunks.push_back({fourcc, data});
        // Chunks are padded to an even length, and the pad byte is not counted in the stored
        // length: 5 bytes of data advance by 8 + 5 + 1 = 14.
        i += 8 + length + (length & 1);
    }
    // Clears the EXIF (0x08) and XMP (0x04) bits, as those chunks were just dropped. Each bit is
    // set again only together with its chunk, so the header announces no block that is absent,
    // even when XMP encoding fails.
    flags &= static_cast<uint8_t>(~0x0C);
    if (!exif.empty()) {
        Exiv2::Blob blob;
        Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
        chunks.push_back(
            {"EXIF", QByteArray(reinterpret_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.size()))});
        flags |= 0x08;
    }
    if (!xmp.empty()) {
        std::string packet;
        if (Exiv2::XmpParser::encode(packet, xmp, Exiv2::XmpParser::useCompactFormat) == 0) {
            chunks.push_back({"XMP ", QByteArray::fromStdString(packet)});
            flags |= 0x04;
        }
    }

    // Ten bytes: the flags, three reserved zeros, then width and height, each stored less one in
    // 24 bits. It is built last, when the flags are final, but has to be the first chunk.
    QByteArray header;
    header.append(char(flags)).append(3, '\0');
    appendLE(header, static_cast<uint32_t>(size.width() - 1), 3);
    appendLE(header, static_cast<uint32_t>(size.height() - 1), 3);
    chunks.insert(chunks.begin(), {"VP8X", header});

    QByteArray body("WEBP");
    for (const Chunk& chunk : chunks) {
        body.append(chunk.fourcc);
        appendLE(body, static_cast<uint32_t>(chunk.data.size()), 4);
        body.append(chunk.data);
        if (chunk.data.size() & 1)
            body.append('\0');
    }
    // The RIFF size counts everything after itself, starting with the WEBP name, which is why that
    // name is part of the body.
    QByteArray out("RIFF");
    appendLE(out, static_cast<uint32_t>(body.size()), 4);
    file = out + body;
}

} // namespace

ImageProperties::ImageProperties() = default;
ImageProperties::~ImageProperties() = default;
ImageProperties::ImageProperties(const ImageProperties&) = default;
ImageProperties& ImageProperties::operator=(const ImageProperties&) = default;
// A moved-from object is left with a null d_ and therefore reads as empty.
ImageProperties::ImageProperties(ImageProperties&&) noexcept = default;
ImageProperties& ImageProperties::operator=(ImageProperties&&) noexcept = default;

// Gives the caller blocks that no other copy shares: new ones when there are none, a deep copy
// when others hold them, else the present ones. Call it before changing anything through d_, or
// the change shows in every copy.
ImageProperties::Blocks& ImageProperties::detach()
{
    if (!d_)
        d_ = std::make_shared<Blocks>();
    else if (d_.use_count() > 1)
        d_ = std::make_shared<Blocks>(*d_);
    return *d_;
}

ImageProperties ImageProperties::readFromFile(const std::filesystem::path& path, std::string* warning)
{
    ImageProperties result;
    std::lock_guard lock(exivMutex());
    try {
        // Formats the library does not know (GIF, for one) carry nothing it could read.
        if (Exiv2::ImageFactory::getType(path.string()) == Exiv2::ImageType::none)
            return result;
        auto image = Exiv2::ImageFactory::open(path.string());
        image->readMetadata();
        // Filled on the side and adopted only when complete and not empty, so an exception halfway
        // leaves the result empty, not partly read.
        auto blocks = std::make_shared<Blocks>();
        blocks->exif = image->exifData();
        blocks->xmp = image->xmpData();
        blocks->iptc = image->iptcData();
        if (!blocks->exif.empty() || !blocks->xmp.empty() || !blocks->iptc.empty())
            result.d_ = std::move(blocks);
    } catch (const std::exception& e) {
        if (warning)
            *warning = std::string("metadata not read: ") + e.what();
    }
    return result;
}

// A null test alone would not do: setPhotoResolution() creates blocks even for a photo without
// metadata. Takes no lock, so embedInto() can call it before locking.
bool ImageProperties::isEmpty() const { return !d_ || (d_->exif.empty() && d_->xmp.empty() && d_->iptc.empty()); }

std::optional<std::string> ImageProperties::value(const std::string& key) const
{
    if (!d_)
        return std::nullopt;
    std::lock_guard lock(exivMutex());
    try {
        // The prefix chooses the block. A key with none of the three prefixes falls through to
        // nullopt.
        if (key.rfind("Exif.", 0) == 0) {
            auto it = d_->exif.findKey(Exiv2::ExifKey(key));
            if (it != d_->exif.end())
                return it->toString();
        } else if (key.rfind("Xmp.", 0) == 0) {
            auto it = d_->xmp.findKey(Exiv2::XmpKey(key));
            if (it != d_->xmp.end())
                return it->toString();
        } else if (key.rfind("Iptc.", 0) == 0) {
            auto it = d_->iptc.findKey(Exiv2::IptcKey(key));
            if (it != d_->iptc.end())
                return it->toString();
        }
    } catch (const std::exception&) {
        // An unknown key is simply not there.
    }
    return std::nullopt;
}

bool ImageProperties::setValue(const std::string& key, const std::string& text)
{
    std::lock_guard lock(exivMutex());
    try {
        // Works on a full copy because indexing with [] adds a missing entry before its value is
        // parsed; a refused value would otherwise leave an empty entry behind. The copy replaces
        // d_ only on success.
        Blocks copy = d_ ? *d_ : Blocks{};
        // Starts as a failure, so a key with an unknown prefix is refused.
        int status = 1;
        if (key.rfind("Exif.", 0) == 0)
            status = copy.exif[key].setValue(text);
        else if (key.rfind("Xmp.", 0) == 0)
            status = copy.xmp[key].setValue(text);
        else if (key.rfind("Iptc.", 0) == 0)
            status = copy.iptc[key].setValue(text);
        if (status != 0)
            return false;
        d_ = std::make_shared<Blocks>(std::move(copy));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int ImageProperties::orientation() const
{
    if (!d_)
        return 1;
    std::lock_guard lock(exivMutex());
    try {
        auto it = d_->exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        // An entry may exist without a value, so the count is checked before reading. Values
        // outside 1 to 8 fall through to 1, upright.
        if (it != d_->exif.end() && it->count() > 0) {
            const long v = it->toLong();
            if (v >= 1 && v <= 8)
                return static_cast<int>(v);
        }
    } catch (const std::exception&) {
    }
    return 1;
}

void ImageProperties::resetOrientation()
{
    if (!d_)
        return;
    std::lock_guard lock(exivMutex());
    Blocks& blocks = detach();
    try {
        resetOrientationIn(blocks.exif, blocks.xmp);
    } catch (const std::exception&) {
        // If the tag cannot be set, removing it has the same effect, as orientation() reads a
        // missing tag as 1.
        eraseExif(blocks.exif, "Exif.Image.Orientation");
    }
}

bool ImageProperties::hasThumbnail() const
{
    if (!d_)
        return false;
    std::lock_guard lock(exivMutex());
    try {
        Exiv2::ExifThumbC thumb(d_->exif);
        return thumb.copy().size_ > 0;
    } catch (const std::exception&) {
        return false;
    }
}

double ImageProperties::exifDpi() const
{
    if (!d_)
        return 0;
    std::lock_guard lock(exivMutex());
    try {
        const auto x = d_->exif.findKey(Exiv2::ExifKey("Exif.Image.XResolution"));
        if (x == d_->exif.end() || x->count() == 0)
            return 0;
        const Exiv2::Rational r = x->toRational();
        // Rejects a zero denominator before the division below, along with zero and negative
        // resolutions.
        if (r.first <= 0 || r.second <= 0)
            return 0;
        const auto unit = d_->exif.findKey(Exiv2::ExifKey("Exif.Image.ResolutionUnit"));
        // A missing unit counts as 2, inches, which is TIFF's default. Unit 3 is centimetres: 118
        // dots per centimetre become 118 * 2.54 = 299.72 dpi.
        const long u = unit == d_->exif.end() || unit->count() == 0 ? 2 : unit->toLong();
        const double value = double(r.first) / r.second;
        // TIFF's unit 1 ("no absolute unit") gives a ratio, not a resolution.
        return u == 2 ? value : u == 3 ? value * 2.54 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

PhotoResolution ImageProperties::photoResolution() const { return d_ ? d_->resolution : PhotoResolution{}; }

void ImageProperties::setPhotoResolution(const PhotoResolution& resolution) { detach().resolution = resolution; }

bool ImageProperties::embedInto(QByteArray& file, const QSize& pixelSize, std::string* error, int dpi) const
{
    // Nothing to embed counts as success, and past this point d_ is known not to be null.
    if (isEmpty())
        return true;
    std::lock_guard lock(exivMutex());
    try {
        // Copies, because the blocks may be shared and the edits below suit only this one file.
        Exiv2::ExifData exif = d_->exif;
        Exiv2::XmpData xmp = d_->xmp;
        Exiv2::ExifThumb(exif).erase();
        for (const char* key : kLayoutTags)
            eraseExif(exif, key);
        resetOrientationIn(exif, xmp);
        // The dimension tags are updated only where the photo had them; the XMP counterparts are
        // simply removed.
        if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif.end())
            exif["Exif.Photo.PixelXDimension"] = static_cast<uint32_t>(pixelSize.width());
        if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension")) != exif.end())
            exif["Exif.Photo.PixelYDimension"] = static_cast<uint32_t>(pixelSize.height());
        for (const char* key :
             {"Xmp.tiff.ImageWidth", "Xmp.tiff.ImageLength", "Xmp.exif.PixelXDimension", "Xmp.exif.PixelYDimension"})
            eraseXmp(xmp, key);
        // A TIFF's EXIF is its own first directory, which states the
        // resolution even when the photo carried no EXIF.
        const bool tiff = file.startsWith(QByteArray("II*\0", 4)) || file.startsWith(QByteArray("MM\0*", 4));
        // Tested after the erasures above: when they leave no EXIF, none is created just to hold a
        // resolution, except in a TIFF.
        if (dpi > 0 && (!exif.empty() || tiff)) {
            // The drawing's resolution, as the file's own fields state it:
            // the photo's would print the drawing at another size.
            const Exiv2::URational perInch(static_cast<uint32_t>(dpi), 1);
            exif["Exif.Image.XResolution"] = perInch;
            exif["Exif.Image.YResolution"] = perInch;
            exif["Exif.Image.ResolutionUnit"] = static_cast<uint16_t>(2);
            for (const char* key : {"Xmp.tiff.XResolution", "Xmp.tiff.YResolution"}) {
                if (xmp.findKey(Exiv2::XmpKey(key)) != xmp.end())
                    xmp[key] = std::to_string(dpi) + "/1";
            }
            if (xmp.findKey(Exiv2::XmpKey("Xmp.tiff.ResolutionUnit")) != xmp.end())
                xmp["Xmp.tiff.ResolutionUnit"] = "2";
        }

        if (isWebp(file)) {
            QByteArray result = file;
            embedIntoWebp(result, pixelSize, exif, xmp);
            file = std::move(result);
            return true;
        }

        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.constData()),
                                               static_cast<long>(file.size()));
        // Loads what the encoder already wrote before the blocks are replaced and the whole is
        // written back.
        image->readMetadata();
        if (image->supportsMetadata(Exiv2::mdExif))
            image->setExifData(exif);
        if (image->supportsMetadata(Exiv2::mdXmp))
            image->setXmpData(xmp);
        if (image->supportsMetadata(Exiv2::mdIptc))
            image->setIptcData(d_->iptc);
        image->writeMetadata();

        // The library wrote to its own memory stream, so the result is read back from the start.
        // `file` is assigned only after the full size has arrived, which keeps it unchanged on
        // failure.
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            throw std::runtime_error("cannot read back the written metadata");
        io.seek(0, Exiv2::BasicIo::beg);
        const long size = static_cast<long>(io.size());
        Exiv2::DataBuf buffer = io.read(size);
        io.close();
        if (buffer.size_ != size)
            throw std::runtime_error("cannot read back the written metadata");
        file = QByteArray(reinterpret_cast<const char*>(buffer.pData_), buffer.size_);
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = std::string("metadata not written: ") + e.what();
        return false;
    }
}

} // namespace strakel

#pragma GCC diagnostic pop
