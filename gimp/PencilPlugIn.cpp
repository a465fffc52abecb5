// The image editor's filter: Filters > Artistic > Pencil Drawing... draws
// the current layer (or the selection's part of it) as strakel-render draws
// a photo, into a new layer above it, or into a group of the drawing's
// layers. A procedure with parameters, so batch scripts can call it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <libgimp/gimp.h>
#include <libgimp/gimpui.h>

#include <QImage>

#include "Source/ResourceCache.h"
#include "controller/document/DocumentCore.h"
#include "controller/document/DrawingSettingsFile.h"
#include "gimp/FilterChoices.h"
#include "layers/ImageDrawing.h"
#include "layers/LayeredDrawing.h"
#include "platform/ResourceImage.h"

using namespace strakel;

namespace {

// One string serves as the registered procedure, the dialog's help id and the key of the stored
// values, so renaming it also loses sight of what was stored under the old name.
constexpr const char* kProcedure = "plug-in-strakel-pencil";
constexpr const char* kBinary = "strakel-pencil";

// What the dialog remembers between runs (gimp_set_data: plain bytes).
struct FilterValues {
    double brightness = 0.0;
    int outline = DrawingSettings::kDefaultOutline;
    int followForm = 1;
    int colour = 0;
    int frame = DrawingSettings::kDefaultFrameType;
    int transparent = 0;
    int sizeTenths = DrawingSettings::kDefaultSizeTenths;
    unsigned seed = 0;
    int layers = 0;
    // Plain numbers and a fixed array let the struct be copied as raw bytes; a QString here would
    // store a pointer that means nothing to the next run. With the closing zero, a path has at
    // most 4095 bytes.
    char settingsFile[4096] = {};
};

// The drawing, the preview and the check of a settings file all go through here, so they read the
// values alike. A switch is on for anything but 0: a script passing 5 gets the same as 1.
FilterRequest requestOf(const FilterValues& v)
{
    FilterRequest r;
    r.settings.brightness = v.brightness;
    r.settings.outline = v.outline;
    r.settings.followForm = v.followForm != 0;
    r.settings.color = v.colour != 0;
    r.settings.frameType = v.frame;
    r.settings.transparent = v.transparent != 0;
    r.settings.sizeTenths = v.sizeTenths;
    r.seed = v.seed;
    r.settingsFile = QString::fromLocal8Bit(v.settingsFile);
    return r;
}

// Milliseconds on stderr with STRAKEL_TIMING=1, as the programs report theirs.
void reportTime(const char* what, std::chrono::steady_clock::time_point since)
{
    // Read once, on the first call. Initialising a function's static is thread-safe, which matters
    // because the preview thread and the main thread both report times. Unset, empty and "0" all
    // mean off.
    static const bool wanted = [] {
        const char* v = std::getenv("STRAKEL_TIMING");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    if (!wanted)
        return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
    std::fprintf(stderr, "strakel-timing: %s %.1f\n", what, ms);
}

// The resources of an installed plug-in lie in the data folder of the
// prefix it was installed under, not beside it.
void findResources()
{
    if (const char* env = std::getenv("STRAKEL_RESOURCES"); env && *env)
        return;
    std::error_code ec;
    // On Linux this link names the running binary, whatever the working directory. If it cannot be
    // read, or a resources folder lies beside the binary, the environment stays as it is.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || std::filesystem::is_directory(self / "resources", ec))
        return;
    setenv("STRAKEL_RESOURCES", (self / STRAKEL_PLUGIN_TO_RESOURCES).lexically_normal().c_str(), 1);
}

// Pixels as the filter reads and writes them: 8-bit, non-linear, with alpha.
const Babl* rgbaFormat() { return babl_format("R'G'B'A u8"); }

// rect is in the drawable's own pixels, not the image's. The result is straight RGBA of that size,
// converted by GEGL from whatever the drawable holds, or a null image when there is no memory for
// it.
QImage readPixels(gint32 drawable, const GeglRectangle& rect)
{
    QImage image(rect.width, rect.height, QImage::Format_RGBA8888);
    if (image.isNull())
        return image;
    GeglBuffer* buffer = gimp_drawable_get_buffer(drawable);
    gegl_buffer_get(buffer, &rect, 1.0, rgbaFormat(), image.bits(), image.bytesPerLine(), GEGL_ABYSS_NONE);
    g_object_unref(buffer);
    return image;
}

// Writes from the drawable's top left corner, so the image must already have the drawable's size.
// format must match the image's bytes: four to a pixel by default, one for a mask.
void writePixels(gint32 drawable, const QImage& image, const Babl* format = rgbaFormat())
{
    const GeglRectangle rect{0, 0, image.width(), image.height()};
    GeglBuffer* buffer = gimp_drawable_get_buffer(drawable);
    // The line length is passed because QImage pads its lines to four bytes: a grey mask 5 pixels
    // wide has lines of 8.
    gegl_buffer_set(buffer, &rect, 0, format, image.constBits(), image.bytesPerLine());
    g_object_unref(buffer); // flushes the pixels to the core
}

// The drawing as the saved file has it: straight alpha, colour never above
// its alpha before un-premultiplying.
QImage straightPixels(const QImage& premultiplied)
{
    QImage p = premultiplied.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < p.height(); ++y) {
        uchar* s = p.scanLine(y);
        for (int x = 0; x < p.width(); ++x, s += 4) {
            // A premultiplied colour above its alpha would pass 255 when divided: 200 at alpha 150
            // gives 340. Clamped to 150 first, it gives 255.
            for (int k = 0; k < 3; ++k)
                s[k] = std::min(s[k], s[3]);
        }
    }
    return p.convertToFormat(QImage::Format_RGBA8888);
}

// Rather than a layer of the drawing's own size, one of the region drawn:
// a size other than the photo's is scaled to it.
QImage toRegion(const QImage& drawing, QSize region)
{
    return drawing.size() == region ? drawing : drawing.scaled(region, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A grey image takes only grey layers, so the type follows the image, and GEGL converts the RGBA
// bytes written later. The layer is not in the image until the caller inserts it.
gint32 newLayer(gint32 image, const QString& name, QSize size)
{
    const GimpImageType type = gimp_image_base_type(image) == GIMP_GRAY ? GIMP_GRAYA_IMAGE : GIMP_RGBA_IMAGE;
    return gimp_layer_new(image, name.toUtf8().constData(), size.width(), size.height(), type, 100.0,
                          GIMP_LAYER_MODE_NORMAL);
}

// The selection's coverage of the region, 255 = wholly selected; empty
// when nothing is selected (all of it is drawn).
std::vector<uint8_t> selectionOver(gint32 image, const GeglRectangle& region)
{
    if (gimp_selection_is_empty(image))
        return {};
    // region is in image coordinates here, as the selection covers the whole image. The values lie
    // packed, pixel (x, y) at y * width + x, where maskLayer looks for them; hence the bare width
    // as line length.
    std::vector<uint8_t> values(static_cast<size_t>(region.width) * region.height);
    GeglBuffer* buffer = gimp_drawable_get_buffer(gimp_image_get_selection(image));
    gegl_buffer_get(buffer, &region, 1.0, babl_format("Y u8"), values.data(), region.width, GEGL_ABYSS_NONE);
    g_object_unref(buffer);
    return values;
}

// A mask of the selection (and of the frame a transparent drawing fades
// out at), so nothing outside the selection is covered and nothing is lost.
void maskLayer(gint32 layer, const std::vector<uint8_t>& selection, const QImage* erasingFrame, QSize size)
{
    if (selection.empty() && !erasingFrame)
        return;
    QImage mask(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        uchar* m = mask.scanLine(y);
        const uchar* f = erasingFrame ? erasingFrame->constScanLine(y) : nullptr;
        for (int x = 0; x < size.width(); ++x) {
            int v = selection.empty() ? 255 : selection[static_cast<size_t>(y) * size.width() + x];
            // Selection and frame multiply, rounded: coverage 200 under a frame alpha of 51 gives
            // (200 * 204 + 127) / 255 = 160. Where the frame is opaque the mask is 0 and the
            // drawing disappears.
            if (f)
                v = (v * (255 - f[4 * x + 3]) + 127) / 255;
            m[x] = static_cast<uchar>(v);
        }
    }
    const gint32 id = gimp_layer_create_mask(layer, GIMP_ADD_MASK_WHITE);
    gimp_layer_add_mask(layer, id);
    writePixels(id, mask, babl_format("Y u8"));
}

struct Applied {
    Status status;
    gint32 layer = -1;
};

// Works in two halves: first reading, drawing and splitting into layers, then the changes to the
// image. Each return with a failure lies in the first half, so it leaves the image untouched and
// no undo group open. Keep new steps that can fail above the start of the undo group.
Applied apply(gint32 image, gint32 drawable, const FilterValues& values)
{
    Applied applied;
    const auto started = std::chrono::steady_clock::now();
    ImageDrawingChoices choices;
    applied.status = filterChoices(requestOf(values), choices);
    if (!applied.status)
        return applied;
    gint x = 0, y = 0, w = 0, h = 0;
    if (!gimp_drawable_mask_intersect(drawable, &x, &y, &w, &h)) {
        applied.status = Status::failure(QStringLiteral("The selection does not touch the layer."));
        return applied;
    }
    const GeglRectangle region{x, y, w, h};
    DocumentCore core;
    applied.status = drawImageInDocument(core, readPixels(drawable, region), choices);
    LayeredDrawing layered;
    if (applied.status && values.layers)
        applied.status = layeredDrawing(core, layered);
    if (!applied.status)
        return applied;

    const QSize size(w, h);
    gint ox = 0, oy = 0;
    gimp_drawable_offsets(drawable, &ox, &oy);
    // Drawable coordinates plus the layer's offsets give image coordinates: a layer at (100, 50)
    // with a region from (20, 10) reads the selection from (120, 60).
    const std::vector<uint8_t> selection = selectionOver(image, GeglRectangle{ox + x, oy + y, w, h});
    gimp_image_undo_group_start(image);
    const gint32 parent = gimp_item_get_parent(drawable);
    // Inserting at the drawable's own position under the same parent pushes the drawable down by
    // one, so the drawing lands directly above it.
    const gint position = gimp_image_get_item_position(image, drawable);
    if (!values.layers) {
        applied.layer = newLayer(image, QStringLiteral("Pencil drawing"), size);
        gimp_image_insert_layer(image, applied.layer, parent, position);
        writePixels(applied.layer, toRegion(straightPixels(core.resultImage()), size));
        maskLayer(applied.layer, selection, nullptr, size);
    } else {
        applied.layer = gimp_layer_group_new(image);
        gimp_item_set_name(applied.layer, "Pencil drawing");
        gimp_image_insert_layer(image, applied.layer, parent, position);
        const QImage* erasingFrame = nullptr;
        // Declared outside the loop because erasingFrame points at it until the mask is made.
        QImage frame;
        for (const RasterLayer& layer : layered.layers) {
            if (layer.compositeOp == "svg:dst-out") {
                // No layer mode erases: the group's mask fades the drawing out instead.
                frame = toRegion(layer.image, size);
                erasingFrame = &frame;
                continue;
            }
            const gint32 id = newLayer(image, layer.name, size);
            // The list runs from the bottom up and each layer goes in at position 0, the top of
            // the group, so the paper ends lowest and any pen strokes highest.
            gimp_image_insert_layer(image, id, applied.layer, 0);
            writePixels(id, toRegion(layer.image.convertToFormat(QImage::Format_RGBA8888), size));
            gimp_item_set_visible(id, layer.visible);
            // The layers compose back to the drawing in sRGB values, as every
            // editor composes them; the editor's own default is linear light.
            gimp_layer_set_composite_space(id, GIMP_LAYER_COLOR_SPACE_RGB_PERCEPTUAL);
            gimp_layer_set_blend_space(id, GIMP_LAYER_COLOR_SPACE_RGB_PERCEPTUAL);
        }
        // This has to follow the loop: a group takes its size from its members, and the mask takes
        // its size from the group.
        maskLayer(applied.layer, selection, erasingFrame, size);
    }
    // Until here the layer or group sits at the image's corner. Moving a group moves its members
    // along, so one call places either.
    gimp_layer_set_offsets(applied.layer, ox + x, oy + y);
    gimp_image_undo_group_end(image);
    reportTime("filter applied", started);
    return applied;
}

// --- The dialog ---------------------------------------------------------------

// Draws the preview's pixels on a thread of its own: the newest request
// wins, and a result comes back to the main loop only while it is current.
class PreviewWorker {
public:
    // Everything a drawing needs, held by value: the dialog's values may go on changing while the
    // worker reads its own copy. bpp only travels along, to say in which form the preview wants
    // the result.
    struct Job {
        QImage photo;
        FilterValues values;
        int bpp = 4;
        unsigned generation = 0;
    };
    using Deliver = void (*)(void* preview, QImage drawing, int bpp, unsigned generation);

    PreviewWorker(void* preview, Deliver deliver)
        : preview_(preview)
        , deliver_(deliver)
        , thread_([this] { loop(); })
    {
    }
    ~PreviewWorker() { stop(); }

    // No drawing after this returns; results already posted still arrive.
    void stop()
    {
        {
            // Set under the lock, so the worker cannot test the flag just before the change and
            // then sleep through the wake-up.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // Waits for a drawing in progress to finish. The test allows a second call, as when
        // runDialog stops the worker and the destructor stops it again.
        if (thread_.joinable())
            thread_.join();
    }

    // One slot, not a queue: a request overwrites one still waiting. If 2 and 3 come in while 1 is
    // being drawn, 2 is never drawn, and the result of 1 is dropped because the generation is 3 by
    // then.
    unsigned request(Job job)
    {
        std::lock_guard lock(mutex_);
        job.generation = ++generation_;
        pending_ = std::move(job);
        hasPending_ = true;
        wake_.notify_all();
        return generation_;
    }
    unsigned generation() const { return generation_; }

private:
    struct Result {
        // A plain pointer, so the worker must outlive each posted Result; runDialog sees to that
        // by running the main loop dry before it frees the worker.
        PreviewWorker* worker;
        QImage drawing;
        int bpp;
        unsigned generation;
    };

    void loop()
    {
        for (;;) {
            Job job;
            {
                // The lock is held only to take the job, not while drawing, so request() never
                // holds up the dialog for a whole drawing.
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || hasPending_; });
                if (stop_)
                    return;
                job = std::move(pending_);
                hasPending_ = false;
            }
            const auto started = std::chrono::steady_clock::now();
            ImageDrawingChoices choices;
            FilterValues values = job.values;
            // The preview shows the drawing at the preview's own pixels.
            values.sizeTenths = DrawingSettings::kDefaultSizeTenths;
            DocumentCore core;
            QImage drawing;
            if (filterChoices(requestOf(values), choices)) {
                // Set a second time because the settings of a settings file replace those of the
                // request inside filterChoices().
                choices.settings.sizeTenths = DrawingSettings::kDefaultSizeTenths;
                if (drawImageInDocument(core, job.photo, choices))
                    drawing = toRegion(straightPixels(core.resultImage()), job.photo.size());
            }
            reportTime("preview drawn", started);
            // Posted after a failure too, with a null drawing; deliverPreview passes over it and
            // the last drawing stays on show.
            auto* result = new Result{this, drawing, job.bpp, job.generation};
            // GTK belongs to the main thread. g_idle_add may be called from any thread and runs
            // the function in the main loop, where it owns and deletes the Result; G_SOURCE_REMOVE
            // makes it run just once.
            g_idle_add(
                [](gpointer data) -> gboolean {
                    auto* r = static_cast<Result*>(data);
                    if (r->generation == r->worker->generation_)
                        r->worker->deliver_(r->worker->preview_, r->drawing, r->bpp, r->generation);
                    delete r;
                    return G_SOURCE_REMOVE;
                },
                result);
        }
    }

    void* preview_;
    Deliver deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Job pending_;
    bool hasPending_ = false;
    bool stop_ = false;
    // Raised under the mutex but compared without it in the main loop, hence atomic.
    std::atomic<unsigned> generation_{0};
    // Must stay the last member: members are built in order of declaration, and loop() uses the
    // mutex, the condition and the flags as soon as the thread starts.
    std::thread thread_;
};

// Lives on runDialog's stack while the signal handlers and the worker hold its address, so none of
// them may run once runDialog has returned.
struct Dialog {
    FilterValues* values = nullptr;
    GtkWidget* preview = nullptr;
    GtkWidget* message = nullptr;
    std::unique_ptr<PreviewWorker> worker;
    std::chrono::steady_clock::time_point opened;
    bool shownOnce = false;
};

// Brings the preview's bytes to RGBA: a bpp of 1 is grey, 2 grey with alpha, 3 RGB, 4 RGB with
// alpha; without alpha a pixel becomes opaque. Source lines are packed at width * bpp, while
// QImage has its own line length.
QImage imageOfSource(const guchar* source, int width, int height, int bpp)
{
    QImage photo(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        const guchar* s = source + static_cast<size_t>(y) * width * bpp;
        uchar* d = photo.scanLine(y);
        for (int x = 0; x < width; ++x, s += bpp, d += 4) {
            const bool grey = bpp <= 2;
            d[0] = s[0];
            d[1] = grey ? s[0] : s[1];
            d[2] = grey ? s[0] : s[2];
            d[3] = bpp == 2 ? s[1] : (bpp == 4 ? s[3] : 255);
        }
    }
    return photo;
}

void deliverPreview(void* data, QImage drawing, int bpp, unsigned)
{
    auto* dialog = static_cast<Dialog*>(data);
    if (drawing.isNull())
        return;
    std::vector<guchar> buffer(static_cast<size_t>(drawing.width()) * drawing.height() * bpp);
    for (int y = 0; y < drawing.height(); ++y) {
        const uchar* s = drawing.constScanLine(y);
        guchar* d = buffer.data() + static_cast<size_t>(y) * drawing.width() * bpp;
        for (int x = 0; x < drawing.width(); ++x, s += 4, d += bpp) {
            // Without alpha the drawing is shown on white paper.
            const bool alpha = bpp == 2 || bpp == 4;
            // Black at alpha 51 over white gives (0 * 51 + 255 * 204 + 127) / 255 = 204, a light
            // grey. With alpha the colour passes unchanged and the alpha is stored beside it.
            auto on = [&](int v) { return alpha ? v : (v * s[3] + 255 * (255 - s[3]) + 127) / 255; };
            if (bpp <= 2) {
                // The weights 77, 150 and 29 add up to 256, so white stays white: (255 * 256 +
                // 128) >> 8 = 255.
                d[0] = static_cast<guchar>(on((s[0] * 77 + s[1] * 150 + s[2] * 29 + 128) >> 8));
            } else {
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<guchar>(on(s[k]));
            }
            if (alpha)
                d[bpp - 1] = s[3];
        }
    }
    gimp_preview_draw_buffer(GIMP_PREVIEW(dialog->preview), buffer.data(), drawing.width() * bpp);
    if (!dialog->shownOnce) {
        dialog->shownOnce = true;
        reportTime("dialog open -> preview shown", dialog->opened);
    }
}

void invalidated(GimpPreview* preview, gpointer data)
{
    auto* dialog = static_cast<Dialog*>(data);
    gint width = 0, height = 0, bpp = 0;
    // Returns a new block that the caller must free. imageOfSource copies the pixels first, so the
    // job does not depend on it.
    guchar* source = gimp_zoom_preview_get_source(GIMP_ZOOM_PREVIEW(preview), &width, &height, &bpp);
    if (!source)
        return;
    PreviewWorker::Job job;
    job.photo = imageOfSource(source, width, height, bpp);
    job.values = *dialog->values;
    job.bpp = bpp;
    g_free(source);
    dialog->worker->request(std::move(job));
}

// Only marks the preview as stale; the "invalidated" signal follows after a short wait, so
// dragging a slider does not ask for a drawing at every step.
void changed(Dialog* dialog) { gimp_preview_invalidate(GIMP_PREVIEW(dialog->preview)); }

void adjustmentChanged(GtkAdjustment* adjustment, gpointer data)
{
    auto* target = static_cast<std::pair<Dialog*, void*>*>(data);
    auto* dialog = target->first;
    FilterValues& v = *dialog->values;
    const double value = gtk_adjustment_get_value(adjustment);
    // The address tells which value the slider belongs to, so one handler serves a double and two
    // ints. The ints are rounded to the nearest: 41.7 becomes 42.
    if (target->second == &v.brightness)
        v.brightness = value;
    else if (target->second == &v.outline)
        v.outline = static_cast<int>(value + 0.5);
    else if (target->second == &v.sizeTenths)
        v.sizeTenths = static_cast<int>(value + 0.5);
    changed(dialog);
}

void toggled(GtkToggleButton* button, gpointer data)
{
    auto* target = static_cast<std::pair<Dialog*, int*>*>(data);
    *target->second = gtk_toggle_button_get_active(button) ? 1 : 0;
    changed(target->first);
}

void frameChosen(GtkWidget* combo, gpointer data)
{
    auto* dialog = static_cast<Dialog*>(data);
    gint frame = 0;
    gimp_int_combo_box_get_active(GIMP_INT_COMBO_BOX(combo), &frame);
    dialog->values->frame = frame;
    changed(dialog);
}

void settingsFileChosen(GtkFileChooser* chooser, gpointer data)
{
    auto* dialog = static_cast<Dialog*>(data);
    gchar* file = gtk_file_chooser_get_filename(chooser);
    FilterValues& v = *dialog->values;
    std::snprintf(v.settingsFile, sizeof v.settingsFile, "%s", file ? file : "");
    g_free(file);
    ImageDrawingChoices choices;
    // Reads the file at once, through the same call as the drawing, so a bad one is reported in
    // the dialog. The label is set after success too, which replaces the message about an earlier
    // file.
    const Status read = filterChoices(requestOf(v), choices);
    gtk_label_set_text(GTK_LABEL(dialog->message), read.message().toUtf8().constData());
    // A file that failed is forgotten, so the preview and OK go on with the dialog's own values.
    if (!read)
        v.settingsFile[0] = '\0';
    changed(dialog);
}

// Edits values in place, even when the user then cancels, and returns true only for OK; the caller
// must not keep them otherwise. The previews arrive in the main loop that runs inside.
bool runDialog(gint32 drawable, FilterValues& values)
{
    gimp_ui_init(kBinary, FALSE);
    Dialog dialog;
    dialog.values = &values;
    dialog.opened = std::chrono::steady_clock::now();
    GtkWidget* window = gimp_dialog_new("Pencil Drawing", kBinary, nullptr, GtkDialogFlags(0), gimp_standard_help_func,
                                        kProcedure, "_Cancel", GTK_RESPONSE_CANCEL, "_OK", GTK_RESPONSE_OK, nullptr);
    GtkWidget* box = gtk_vbox_new(FALSE, 12);
    gtk_container_set_border_width(GTK_CONTAINER(box), 12);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(window))), box, TRUE, TRUE, 0);

    dialog.preview = gimp_zoom_preview_new_from_drawable_id(drawable);
    gtk_box_pack_start(GTK_BOX(box), dialog.preview, TRUE, TRUE, 0);
    // Made before the signal is connected, since invalidated() uses the worker without asking
    // whether it is there.
    dialog.worker = std::make_unique<PreviewWorker>(&dialog, &deliverPreview);
    g_signal_connect(dialog.preview, "invalidated", G_CALLBACK(invalidated), &dialog);

    GtkWidget* table = gtk_table_new(3, 3, FALSE);
    gtk_table_set_col_spacings(GTK_TABLE(table), 6);
    gtk_box_pack_start(GTK_BOX(box), table, FALSE, FALSE, 0);
    // The handlers keep pointers to these pairs, so they must live as long as the window; in an
    // inner block or inside the lambda they would be gone before the first signal.
    std::pair<Dialog*, void*> brightness{&dialog, &values.brightness}, outline{&dialog, &values.outline},
        size{&dialog, &values.sizeTenths};
    const auto scale = [&](int row, const char* label, double value, double lo, double hi, double step, int digits,
                           std::pair<Dialog*, void*>* target) {
        GtkObject* adjustment = gimp_scale_entry_new(GTK_TABLE(table), 0, row, label, 200, 6, value, lo, hi, step,
                                                     step * 5, digits, TRUE, 0, 0, nullptr, nullptr);
        g_signal_connect(adjustment, "value-changed", G_CALLBACK(adjustmentChanged), target);
    };
    scale(0, "_Brightness:", values.brightness, DrawingSettings::kBrightnessRange.minimum,
          DrawingSettings::kBrightnessRange.maximum, 0.1, 2, &brightness);
    scale(1, "_Outlines (%):", values.outline, DrawingSettings::kOutlineRange.minimum,
          DrawingSettings::kOutlineRange.maximum, 1, 0, &outline);
    scale(2, "_Size (tenths):", values.sizeTenths, DrawingSettings::kSizeRange.minimum,
          DrawingSettings::kSizeRange.maximum, 1, 0, &size);

    GtkWidget* frame = gimp_int_combo_box_new_array(0, nullptr);
    for (const FrameChoice& choice : frameChoices())
        gimp_int_combo_box_append(GIMP_INT_COMBO_BOX(frame), GIMP_INT_STORE_VALUE, choice.frameType,
                                  GIMP_INT_STORE_LABEL, choice.title, -1);
    // Connecting also selects values.frame and calls frameChosen once, so the preview must exist
    // by now.
    gimp_int_combo_box_connect(GIMP_INT_COMBO_BOX(frame), values.frame, G_CALLBACK(frameChosen), &dialog);
    GtkWidget* frameRow = gtk_hbox_new(FALSE, 6);
    gtk_box_pack_start(GTK_BOX(frameRow), gtk_label_new("Frame:"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(frameRow), frame, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), frameRow, FALSE, FALSE, 0);

    std::pair<Dialog*, int*> follow{&dialog, &values.followForm}, colour{&dialog, &values.colour},
        transparent{&dialog, &values.transparent}, layers{&dialog, &values.layers};
    for (auto [label, target] :
         {std::pair{"Strokes follow the _form", &follow}, std::pair{"_Colour", &colour},
          std::pair{"_Transparent background", &transparent}, std::pair{"As _layers (a group)", &layers}}) {
        GtkWidget* check = gtk_check_button_new_with_mnemonic(label);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), *target->second != 0);
        g_signal_connect(check, "toggled", G_CALLBACK(toggled), target);
        gtk_box_pack_start(GTK_BOX(box), check, FALSE, FALSE, 0);
    }

    GtkWidget* fileRow = gtk_hbox_new(FALSE, 6);
    GtkWidget* chooser = gtk_file_chooser_button_new("Drawing Settings", GTK_FILE_CHOOSER_ACTION_OPEN);
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, "Drawing settings");
    gtk_file_filter_add_pattern(filter, (std::string("*.") + kSettingsFileExtension).c_str());
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);
    g_signal_connect(chooser, "file-set", G_CALLBACK(settingsFileChosen), &dialog);
    gtk_box_pack_start(GTK_BOX(fileRow), gtk_label_new("Settings file:"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(fileRow), chooser, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), fileRow, FALSE, FALSE, 0);
    dialog.message = gtk_label_new("");
    gtk_label_set_line_wrap(GTK_LABEL(dialog.message), TRUE);
    gtk_box_pack_start(GTK_BOX(box), dialog.message, FALSE, FALSE, 0);
    values.settingsFile[0] = '\0'; // a file is chosen anew each time

    gtk_widget_show_all(window);
    // The first drawing without the preview's wait for more changes.
    g_idle_add(
        [](gpointer data) -> gboolean {
            auto* d = static_cast<Dialog*>(data);
            invalidated(GIMP_PREVIEW(d->preview), d);
            return G_SOURCE_REMOVE;
        },
        &dialog);
    const bool ok = gimp_dialog_run(GIMP_DIALOG(window)) == GTK_RESPONSE_OK;
    // The results already posted name the worker and draw into the preview:
    // they run out while both are there.
    dialog.worker->stop();
    // FALSE means do not wait: the loop ends as soon as nothing is ready. A request made in here
    // is stored but not drawn, as the thread has ended.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    dialog.worker.reset();
    gtk_widget_destroy(window);
    return ok;
}

// --- The procedure --------------------------------------------------------------

const GimpParamDef kArguments[] = {
    {GIMP_PDB_INT32, (gchar*)"run-mode", (gchar*)"The run mode { RUN-INTERACTIVE (0), RUN-NONINTERACTIVE (1) }"},
    {GIMP_PDB_IMAGE, (gchar*)"image", (gchar*)"Input image"},
    {GIMP_PDB_DRAWABLE, (gchar*)"drawable", (gchar*)"Input drawable: the photo"},
    {GIMP_PDB_FLOAT, (gchar*)"brightness", (gchar*)"Brightness, -0.6 (darker) to 1.6 (lighter), 0 as the photo"},
    {GIMP_PDB_INT32, (gchar*)"outline", (gchar*)"Outline strength, 0 to 100 percent"},
    {GIMP_PDB_INT32, (gchar*)"follow-form", (gchar*)"Strokes follow the form (1) or run straight (0)"},
    {GIMP_PDB_INT32, (gchar*)"colour", (gchar*)"The photo's colour (1) or grey (0)"},
    {GIMP_PDB_INT32, (gchar*)"frame", (gchar*)"Frame: 0 none, 1 fixed, 2 random, 3 to 10 the paper frames"},
    {GIMP_PDB_INT32, (gchar*)"transparent", (gchar*)"Transparent background (1) or paper (0)"},
    {GIMP_PDB_INT32, (gchar*)"size", (gchar*)"Size in tenths of the photo capped at 1024 pixels, 1 to 30"},
    {GIMP_PDB_INT32, (gchar*)"seed", (gchar*)"Seed of the hatching and frame choice; 0 a new one"},
    {GIMP_PDB_INT32, (gchar*)"layers", (gchar*)"A group of the drawing's layers (1) or one layer (0)"},
    {GIMP_PDB_STRING, (gchar*)"settings-file",
     (gchar*)"A drawing settings file whose settings (and seed, unless given) replace the above; empty for none"},
};
const GimpParamDef kResults[] = {
    {GIMP_PDB_LAYER, (gchar*)"drawing", (gchar*)"The drawing's layer (or layer group)"},
};

// Called when GIMP gathers its plug-ins, not when the filter is used, so it only registers. run()
// finds its arguments in the order given here. "RGB*, GRAY*" leaves out indexed images, so the two
// layer types in newLayer are enough.
void query()
{
    gimp_install_procedure(kProcedure, "Draw the layer as a graphite pencil drawing",
                           "Turns the current layer, or the selection's part of it, into a pencil drawing whose "
                           "strokes follow the form, in a new layer (or a group of its layers) above it.",
                           "Strakel", "Strakel", "2027", "_Pencil Drawing...", "RGB*, GRAY*", GIMP_PLUGIN,
                           G_N_ELEMENTS(kArguments), G_N_ELEMENTS(kResults), kArguments, kResults);
    gimp_plugin_menu_register(kProcedure, "<Image>/Filters/Artistic");
}

// There are three ways in: a script's arguments, the dialog starting from the last values, and the
// last values alone when the filter is repeated. All lead to apply(), and out then carries the
// status followed by the layer or an error text.
void run(const gchar*, gint count, const GimpParam* param, gint* resultCount, GimpParam** results)
{
    // Static because GIMP reads the results after run() has returned; the error bytes are kept for
    // the same reason, as d_string only points at them.
    static GimpParam out[2];
    static QByteArray error;
    *resultCount = 1;
    *results = out;
    out[0].type = GIMP_PDB_STATUS;
    out[0].data.d_status = GIMP_PDB_SUCCESS;
    const auto failWith = [&](GimpPDBStatusType status, const QString& message) {
        out[0].data.d_status = status;
        error = message.toUtf8();
        out[1].type = GIMP_PDB_STRING;
        out[1].data.d_string = error.data();
        *resultCount = 2;
    };

    gegl_init(nullptr, nullptr);
    // Comes before the dialog starts its preview thread, because it may change the environment,
    // which must not happen while another thread reads it.
    findResources();
    setResourceDecoder(&decodeResourceImage);
    const auto mode = static_cast<GimpRunMode>(param[0].data.d_int32);
    const gint32 image = param[1].data.d_image;
    const gint32 drawable = param[2].data.d_drawable;

    FilterValues values;
    if (mode == GIMP_RUN_NONINTERACTIVE) {
        if (count != G_N_ELEMENTS(kArguments)) {
            failWith(GIMP_PDB_CALLING_ERROR,
                     QStringLiteral("The procedure takes %1 arguments.").arg(G_N_ELEMENTS(kArguments)));
            return;
        }
        // The indexes follow kArguments by position, from 3 for the brightness to 12 for the
        // settings file; an argument added in the middle shifts all those after it.
        values.brightness = param[3].data.d_float;
        values.outline = param[4].data.d_int32;
        values.followForm = param[5].data.d_int32;
        values.colour = param[6].data.d_int32;
        values.frame = param[7].data.d_int32;
        values.transparent = param[8].data.d_int32;
        values.sizeTenths = param[9].data.d_int32;
        values.seed = static_cast<unsigned>(param[10].data.d_int32);
        values.layers = param[11].data.d_int32;
        std::snprintf(values.settingsFile, sizeof values.settingsFile, "%s",
                      param[12].data.d_string ? param[12].data.d_string : "");
    } else {
        // Leaves the defaults in place when nothing has been stored yet.
        gimp_get_data(kProcedure, &values);
        values.settingsFile[sizeof values.settingsFile - 1] = '\0';
        // A repeat with the last values skips the dialog and so keeps the settings file of that
        // run, which the dialog would clear.
        if (mode == GIMP_RUN_INTERACTIVE && !runDialog(drawable, values)) {
            out[0].data.d_status = GIMP_PDB_CANCEL;
            return;
        }
    }

    const Applied applied = apply(image, drawable, values);
    if (!applied.status) {
        if (mode == GIMP_RUN_INTERACTIVE)
            g_message("%s", applied.status.message().toUtf8().constData());
        failWith(mode == GIMP_RUN_NONINTERACTIVE ? GIMP_PDB_CALLING_ERROR : GIMP_PDB_EXECUTION_ERROR,
                 applied.status.message());
        return;
    }
    // Stored only after a drawing made through the dialog has succeeded, so a cancelled or failed
    // run does not change what the next one starts from.
    if (mode == GIMP_RUN_INTERACTIVE)
        gimp_set_data(kProcedure, &values, sizeof values);
    if (mode != GIMP_RUN_NONINTERACTIVE)
        gimp_displays_flush();
    out[1].type = GIMP_PDB_LAYER;
    out[1].data.d_layer = applied.layer;
    *resultCount = 2;
}

const GimpPlugInInfo PLUG_IN_INFO = {nullptr, nullptr, query, run};

} // namespace

MAIN()
