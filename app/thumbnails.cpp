// SPDX-License-Identifier: GPL-3.0-or-later
#include "thumbnails.h"

#include "config.h"
#include "file_head.h"
#include "head_io.h"
#include "photo_dates.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#ifdef SORVANE_HAVE_LIBHEIF
#include "heif_source.h"
#endif

#include <cstdint>
#include <memory>

namespace thumbnails {

namespace {

// A scaled decode reads the whole file: only for files no larger than this.
constexpr std::uint64_t LARGEST_DECODE = 40u << 20;

// EXIF orientation 1–8 as a transform of the stored picture.
QImage upright(const QImage& image, int orientation)
{
    // Rotation goes clockwise, since y points down: a stored 160x120 picture with orientation 6
    // comes out 120x160. A null picture passes through every branch and stays null.
    QTransform t;
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: t.rotate(180); break;
    case 4: return image.mirrored(false, true);
    case 5: t.rotate(90); return image.mirrored(true, false).transformed(t);
    case 6: t.rotate(90); break;
    case 7: t.rotate(270); return image.mirrored(true, false).transformed(t);
    case 8: t.rotate(270); break;
    // Orientation 1 and values outside 1–8 leave the picture as it is stored.
    default: return image;
    }
    return image.transformed(t);
}

// Shrinks to fit and keeps the proportions: 320x240 in a bound of 160x160 becomes 160x120. A
// picture that already fits, or a null one, is returned unchanged, so callers need no check of
// their own.
QImage fitted(const QImage& image, QSize bound)
{
    if (image.isNull() || (image.width() <= bound.width() && image.height() <= bound.height()))
        return image;
    return image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage from_exif(file_head::FileHead& file)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    try {
        // The image takes ownership of the HeadIo, which reads through `file`; `file` therefore
        // has to outlive it.
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new head_io::HeadIo(file)));
        if (!image.get())
            return {};
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const Exiv2::DataBuf data = Exiv2::ExifThumbC(exif).copy();
        if (data.size_ <= 0)
            return {};
        // Bytes that Qt cannot decode give a null picture, which read() takes as a reason to try
        // the next source.
        QImage picture = QImage::fromData(data.pData_, int(data.size_));
        // The thumbnail is turned by the main image's tag. A missing or empty tag counts as 1,
        // upright.
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        const int orientation = it != exif.end() && it->count() > 0 ? int(it->toLong()) : 1;
        return upright(picture, orientation);
    } catch (...) {
        return {}; // damaged metadata, or a format exiv2 does not read
    }
#pragma GCC diagnostic pop
}

#ifdef SORVANE_HAVE_LIBHEIF
// Lets a unique_ptr give a decoded image back to libheif on each way out of from_heif.
struct ImageRelease {
    void operator()(heif_image* i) const { heif_lib::get()->image_release(i); }
};

// The primary image's first thumbnail, decoded; never the primary image itself.
QImage from_heif(file_head::FileHead& file)
{
    if (!photo_dates::_is_heif(file))
        return {};
    const heif_lib::Api& heif = *heif_lib::get();
    // Source and reader are declared before the context so that they are destroyed after it:
    // libheif keeps using them for as long as the context lives.
    heif_source::Source source{file};
    const heif_reader reader = heif_source::reader();
    const heif_source::Context ctx(heif.context_alloc());
    if (!ctx || heif.context_read_from_reader(ctx.get(), &reader, &source, nullptr).code != heif_error_Ok)
        return {};
    heif_image_handle* raw = nullptr;
    if (heif.context_get_primary_image_handle(ctx.get(), &raw).code != heif_error_Ok)
        return {};
    const heif_source::Handle primary(raw);
    heif_item_id id = 0;
    // Room for one ID is enough, as the first thumbnail is the one used; a result of 0 means the
    // image has none.
    if (heif.image_handle_get_list_of_thumbnail_IDs(primary.get(), &id, 1) < 1)
        return {};
    // `primary` owns the earlier handle by now, so the variable is free to receive the
    // thumbnail's.
    raw = nullptr;
    if (heif.image_handle_get_thumbnail(primary.get(), id, &raw).code != heif_error_Ok)
        return {};
    const heif_source::Handle thumb(raw);
    heif_image* decoded_raw = nullptr;
    // The thumbnail is small; its rotation comes with the decode.
    if (heif.decode_image(thumb.get(), &decoded_raw, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, ImageRelease> decoded(decoded_raw);
    int stride = 0;
    const std::uint8_t* plane = heif.image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int w = heif.image_get_width(decoded.get(), heif_channel_interleaved);
    const int h = heif.image_get_height(decoded.get(), heif_channel_interleaved);
    if (!plane || w <= 0 || h <= 0)
        return {};
    // Rows may be padded, so the stride has to be passed along; w * 4 bytes would not do.
    return QImage(plane, w, h, stride, QImage::Format_RGBA8888).copy(); // the copy outlives the plane
}
#endif

// A JPEG or PNG without a thumbnail of its own: decoded straight to the small
// size (a JPEG's decoder scales while it decodes).
QImage scaled_decode(const Path& path, std::uint64_t size, QSize bound)
{
    const QString ext = paths::lower_extension(path);
    static const QSet<QString> decodable = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png")};
    // An empty file is turned away here along with the too large ones.
    if (!decodable.contains(ext) || size == 0 || size > LARGEST_DECODE)
        return {};
    QImageReader reader(paths::to_qstring(path));
    reader.setAutoTransform(true);
    // This is the stored size, before any turning, and the scaling also happens before the turn.
    // With a bound of 160x120, a 4000x3000 JPEG of orientation 6 is read at 160x120, turned to
    // 120x160, and brought to 90x120 by fitted() in read(). When the size is unknown no scaling is
    // set, and fitted() does it all.
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > bound.width() || full.height() > bound.height()))
        reader.setScaledSize(full.scaled(bound, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

Kind kind_of(const Path& path)
{
    const QString ext = paths::lower_extension(path);
    if (config::VIDEO_EXTENSIONS.contains(ext))
        return Kind::video;
    if (config::RAW_EXTENSIONS.contains(ext))
        return Kind::raw;
    // The fallback: any extension in neither list counts as a photo.
    return Kind::photo;
}

QImage read(const Path& path, QSize bound)
{
    Source source = Source::none;
    return read(path, bound, source);
}

// Tries the HEIF thumbnail (when built with libheif), then the EXIF one, then the scaled decode.
// Each step runs only while the picture is still null, so the costliest comes last, and `source`
// names the step that succeeded.
QImage read(const Path& path, QSize bound, Source& source)
{
    // Reset first, so that the early returns below report none whatever the caller passed in.
    source = Source::none;
    if (kind_of(path) == Kind::video)
        return {};
    photo_dates::initialise(); // exiv2's own set-up, once for every thread
    file_head::FileHead file(path);
    if (!file.is_open())
        return {};
    QImage picture;
#ifdef SORVANE_HAVE_LIBHEIF
    picture = from_heif(file);
    if (!picture.isNull())
        source = Source::heif;
#endif
    if (picture.isNull()) {
        picture = from_exif(file);
        if (!picture.isNull())
            source = Source::exif;
    }
    if (picture.isNull()) {
        // Opens the path anew through Qt; `file` supplies just the size for the limit.
        picture = scaled_decode(path, file.size(), bound);
        if (!picture.isNull())
            source = Source::scaled_decode;
    }
    return fitted(picture, bound);
}

} // namespace thumbnails
