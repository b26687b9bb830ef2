// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bounded walk over the head of a HEIF or AVIF file to where its Exif item
// lies, so that the date reader needs no HEIF library for a plain photo. The
// library stays the reference: the walk answers only where the library is
// sure to read the file and to give the same Exif bytes, and otherwise says
// so (`handed_over`), so that the caller asks the library on the same file.
//
// It reads `ftyp`, then the `meta` box (held wholly in the bytes given) with
// its `hdlr`, `pitm`, `iinf`/`infe`, `iloc`, `iref`, `iprp` (`ipco`, `ipma`),
// `dinf` and `idat`, and the headers of the other top-level boxes to the end
// of the file. No image data is read.
//
// It hands over, so that the library's own handling decides, on:
// - the boxes: a box shorter than its header, one past its parent or with
//   size 0 (to the end) inside `meta`, a 64-bit size inside `meta`; children
//   that do not fill their parent exactly; a `uuid` box; at the top level, a
//   box other than `ftyp` first, a second `ftyp` or `meta`, a box of a type
//   other than `mdat`, `free` and `skip`, or `meta` not wholly in the head;
//   `ftyp` without any of the brands heic, heix, mif1 and avif among its
//   compatible ones, or with a partial brand;
// - `meta`: a version or flags other than 0; a child other than those above,
//   or one of them twice; `hdlr` other than pict, or its name without its
//   NUL; no `pitm`, `iinf`, `iloc`, `iprp`, `ipco` or `ipma`;
// - items: an `infe` of version other than 2 or 3, a string without its NUL,
//   protected items, an item number twice, an entry count other than the
//   boxes held; an item type other than hvc1, av01, grid, Exif and mime; a
//   primary item that is missing, hidden or no image;
// - `iloc`: a version above 2, offset, length or base-offset sizes other than
//   0, 4 or 8, an index size; for the Exif item: no location, a construction
//   method other than 0 (the file itself), another data reference, no extent
//   or more than 32, an extent of length 0 (to the end), an extent past the
//   file's end, or more than 1 MiB of Exif bytes; any item located twice;
//   any item without a location in this file or in `idat` (libheif reads
//   every metadata item when it opens the file);
// - `iref`: a version above 1; a reference type other than thmb, auxl, dimg
//   and cdsc; an item referring twice or to itself, or to an item that is no
//   image; a thumbnail of a thumbnail or of no image; an auxiliary image
//   without auxC; a content description from an image;
// - properties: `ipco` holding a type other than hvcC, av1C, ispe, colr, pixi,
//   irot, imir, clap, pasp and auxC, or one of them shorter than what is read
//   from it (hvcC's arrays included), a colr type other than nclx, prof and
//   rICC, a clap with a zero denominator, an av1C without its marker; `ipma`
//   of version above 1, an item twice, or a property number past `ipco`; an
//   image without `ispe`, with a width or height of 32768 or more, an hvc1
//   without hvcC or an av01 without av1C;
// - the Exif item: more than one, or one that does not describe exactly the
//   primary image.
// A file with no Exif item at all is an answer: no extents.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace heif_walk {

// A run of the Exif item's bytes in the file.
struct Extent {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct Reading {
    bool handed_over = true;
    std::vector<Extent> exif; // in order; empty when the file has no Exif item
};

// Reads `count` bytes of the file at `offset` into `out`; false when they
// cannot all be read. Used for the headers of top-level boxes past the head.
using ReadAt = std::function<bool(std::uint64_t offset, unsigned char* out, std::size_t count)>;

// `head` holds the file's first `head_size` bytes of `file_size`.
Reading read(const unsigned char* head, std::size_t head_size, std::uint64_t file_size, const ReadAt& read_at);

} // namespace heif_walk
