#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QByteArray;
class QSize;

namespace strakel {

// What a photo says about its print size: the resolution it states for its
// upright width, in dots per inch (0 when it states none), and its upright
// size in pixels as its file holds it (not a reduced decode's).
struct PhotoResolution {
    double dpi = 0;
    int width = 0;
    int height = 0;
};

// The metadata of an image file (EXIF, XMP, IPTC), kept so that a drawing can
// be saved with its photograph's metadata. Copies are cheap: the blocks are
// shared until one copy changes them.
class ImageProperties {
public:
    ImageProperties();
    ~ImageProperties();
    ImageProperties(const ImageProperties&);
    ImageProperties& operator=(const ImageProperties&);
    ImageProperties(ImageProperties&&) noexcept;
    ImageProperties& operator=(ImageProperties&&) noexcept;

    // Reads the metadata of the file at `path`. A file without metadata, or
    // with a block the reader cannot parse, gives empty properties and, for
    // the latter, a reason in *warning; it never throws.
    static ImageProperties readFromFile(const std::filesystem::path& path, std::string* warning = nullptr);

    bool isEmpty() const;

    // The value of one entry, by its full key ("Exif.Image.Make",
    // "Xmp.dc.title", "Iptc.Application2.Caption"), as text.
    std::optional<std::string> value(const std::string& key) const;
    // Sets one entry; an EXIF, XMP or IPTC key decides the block.
    // Returns false (and changes nothing) for a key or value the block refuses.
    bool setValue(const std::string& key, const std::string& text);

    // EXIF orientation 1..8; 1 when absent or unreadable.
    int orientation() const;
    // Marks the pixels as upright: orientation 1 in EXIF and XMP where present.
    void resetOrientation();
    // Whether an EXIF thumbnail is embedded.
    bool hasThumbnail() const;

    // The horizontal resolution EXIF states, in dots per inch (a unit of
    // centimetres converted); 0 when it states none.
    double exifDpi() const;
    // The photo's print size as its decoder found it. Not metadata to copy:
    // it stays with the properties so that any save of its drawing can
    // state the drawing's own resolution, and isEmpty() ignores it.
    PhotoResolution photoResolution() const;
    void setPhotoResolution(const PhotoResolution& resolution);

    // Writes these properties into the encoded image file held in `file`
    // (PNG, JPEG, TIFF, WebP, ...), replacing what it carries, with the
    // orientation reset, the embedded thumbnail dropped and the tags that
    // describe the source's pixel layout left out (the file has its own).
    // `pixelSize` is the written image's size. With `dpi` above 0 the
    // resolution tags (EXIF, and XMP's where present) state it, in inches,
    // in place of the photo's. On failure `file` is unchanged.
    bool embedInto(QByteArray& file, const QSize& pixelSize, std::string* error, int dpi = 0) const;

private:
    struct Blocks;
    std::shared_ptr<Blocks> d_;
    Blocks& detach();
};

} // namespace strakel
