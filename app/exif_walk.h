// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A narrow, fast reader of the few EXIF fields that date a photo, for JPEG and
// TIFF-based files (the raws built on TIFF among them), from bytes already in
// memory. The full metadata reader stays the reference: this one answers only
// where it is sure to read what the full reader reads, and otherwise says so
// (`handed_over`), so that the caller asks the full reader instead.
//
// It reads IFD0's DateTime, DateTimeOriginal, Make, Model and
// CameraSerialNumber (DNG), and the Exif IFD's DateTimeOriginal,
// DateTimeDigitized, the three SubSecTime fields, OffsetTimeOriginal and
// BodySerialNumber. Nothing else is decoded: no maker note (where many
// cameras keep their serial number), no XMP, no thumbnail.
//
// It hands over on anything unusual, so that the full reader's own handling
// of it decides:
// - JPEG: no SOI; a byte other than 0xFF where a marker is due, fill bytes,
//   or a marker other than SOFn, DHT, DQT, DRI, APPn and COM before SOS; a
//   segment length below 2, or a segment that ends past the bytes given; no
//   SOS or EOI within them; an Exif segment shorter than its header, a second
//   Exif segment, or an Exif segment after a SOF; a SOF segment shorter than 8
//   bytes; an ICC_PROFILE segment too short for its chunk header, a profile
//   in more than one chunk (or numbered other than 1 of 1), or one that
//   claims fewer than 8 bytes or more than it holds; an XMP segment shorter than
//   its identifier; any Photoshop (APP13) segment. No Exif segment at all is
//   an answer: no fields.
// - TIFF: a header other than "II*\0" or "MM\0*"; IFD0 or the Exif IFD, with
//   its entry count and next-IFD link, not wholly inside the bytes, or with no
//   entries or more than 256; an entry of unknown type, whose byte size
//   does not fit 32 bits, or whose value lies past the structure's end (for
//   a TIFF-based file, the file's end) or at offset 0; a value of one of the fields above
//   that is not ASCII, is empty, lies outside the bytes given, or holds a
//   byte above 0x7F; SubIFD pointers outside the bytes given; one of these
//   tags twice in its IFD; an Exif IFD pointer that is not one LONG
//   or IFD value, lies outside the bytes, or aliases IFD0, IFD0's next IFD,
//   or the GPS, interoperability or any of the SubIFD pointers; an Exif IFD
//   pointer after IFD0's DNG private data (read as a maker note); a GPS
//   pointer with a count other than 1; an Exif IFD that overlaps IFD0; an
//   InterColorProfile in IFD0 with no bytes.
// - The camera (Make, Model, the two serial numbers): one of them twice in its IFD,
//   of a type other than ASCII, with no bytes, or with its value outside the
//   bytes given. Its bytes are kept as stored, so that the caller judges a
//   damaged one (a byte above 0x7F) exactly as it judges exiv2's value.
//
// Where it deliberately answers although the full reader fails: XMP that the
// full reader cannot decode (in a JPEG segment or in IFD0's XMP tag), and
// maker notes it fails on, are never read here. Its caller then reads the
// EXIF record with exiv2 again without them, so that both keep the date.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace exif_walk {

// A field's value as stored: the ASCII bytes, trailing NULs included.
using Field = std::optional<std::string>;

struct Fields {
    bool ifd0_has_entries = false;
    Field date_time;            // IFD0 0x0132
    Field ifd0_date_original;   // IFD0 0x9003
    Field make;                 // IFD0 0x010F
    Field model;                // IFD0 0x0110
    Field camera_serial;        // IFD0 0xC62F, CameraSerialNumber (DNG)
    Field date_original;        // Exif 0x9003
    Field date_digitized;       // Exif 0x9004
    Field subsec;               // Exif 0x9290
    Field subsec_original;      // Exif 0x9291
    Field subsec_digitized;     // Exif 0x9292
    Field offset_original;      // Exif 0x9011
    Field body_serial;          // Exif 0xA431
};

struct Reading {
    bool handed_over = true;
    bool has_exif = false; // a TIFF structure was found
    Fields fields;
};

// Where the first Exif segment's TIFF structure lies in a JPEG, when the
// segments before it are all well formed: offset and size within `data`.
struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
};
std::optional<Span> jpeg_exif_segment(const unsigned char* data, std::size_t size);

// A TIFF structure (from its "II"/"MM" header on), of which `size` bytes are
// given and `extent` bytes exist (a raw file's head, and its size): values
// past the bytes given are never read, and may lie up to the extent.
Reading read_tiff(const unsigned char* data, std::size_t size, std::uint64_t extent = 0);
// A JPEG file's first bytes.
Reading read_jpeg(const unsigned char* data, std::size_t size);
// A file's first bytes, JPEG or TIFF, and the file's size (0: no more than
// the bytes given); anything else is handed over.
Reading read(const unsigned char* data, std::size_t size, std::uint64_t file_size = 0);

} // namespace exif_walk
