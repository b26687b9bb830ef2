// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small picture of a photo for the preview, taken from what the file
// already carries: the EXIF thumbnail (exiv2), a HEIF file's thumbnail image
// (libheif), or for a JPEG or PNG without one a decode scaled down as it is
// read. Pixels of the full image are never decoded at full size, the file is
// never changed, and any failure gives no picture. Safe on any thread.

#include "paths.h"

#include <QImage>
#include <QSize>

namespace thumbnails {

// What a file is, for the plain icon shown when it has no picture.
enum class Kind { photo, raw, video };
Kind kind_of(const Path& path);

// The file's own small picture, turned upright and scaled to fit `bound`
// (never enlarged); null when it has none that can be read.
QImage read(const Path& path, QSize bound);

// Where the picture came from; `read` tries them in this order.
enum class Source { none, exif, heif, scaled_decode };
// The same, saying which source gave the picture (tests).
QImage read(const Path& path, QSize bound, Source& source);

} // namespace thumbnails
