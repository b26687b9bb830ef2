// SPDX-License-Identifier: GPL-3.0-or-later
// phone_heics [--size WxH] OUT COUNT
// Writes COUNT HEICs shaped like a phone's photos into the folder OUT
// (IMG_00000.heic, …): an HEVC image of 4032×3024 (or WxH) with textured
// content, so that its data is as large as a phone's, a 320×240 thumbnail,
// and an Exif item laid out as an iPhone writes it (big-endian; IFD0 with
// make, model, software and time; an Exif IFD with exposure fields, the
// three times, their offsets and fractions, lens fields and a maker note of
// Apple's size; a GPS IFD). Four phones are encoded once each, and every
// copy gets its own capture time, a few seconds after the one before.
// Libheif writes the image data first: the Exif item lies behind it, past
// the first megabyte. Prints the folder and its size.

#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void put(Bytes& out, std::uint64_t v, int n)
{
    for (int i = n - 1; i >= 0; --i)
        out.push_back((unsigned char)(v >> (8 * i)));
}

void set_at(Bytes& out, std::size_t at, std::uint64_t v, int n)
{
    for (int i = n - 1; i >= 0; --i, v >>= 8)
        out[at + std::size_t(i)] = (unsigned char)(v & 0xFF);
}

// One IFD entry: its tag, type and value bytes (already big-endian).
struct Tag {
    std::uint16_t tag;
    std::uint16_t type; // 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL, 7 UNDEFINED, 10 SRATIONAL
    Bytes value;
};

int width_of(std::uint16_t type)
{
    return type == 3 ? 2 : type == 4 ? 4 : type == 5 || type == 10 ? 8 : 1;
}

Bytes ascii(const std::string& text)
{
    Bytes b(text.begin(), text.end());
    b.push_back(0);
    return b;
}

Bytes shorts(std::initializer_list<std::uint64_t> v)
{
    Bytes b;
    for (auto x : v)
        put(b, x, 2);
    return b;
}

Bytes longs(std::uint64_t v)
{
    Bytes b;
    put(b, v, 4);
    return b;
}

Bytes rationals(std::initializer_list<std::pair<std::uint64_t, std::uint64_t>> v)
{
    Bytes b;
    for (auto [n, d] : v) {
        put(b, n, 4);
        put(b, d, 4);
    }
    return b;
}

// Appends one IFD at the end of `tiff` (its offset is tiff.size()), values
// over four bytes right behind it. Returns where each tag's value field is,
// so that pointers to later IFDs can be filled in.
std::vector<std::size_t> append_ifd(Bytes& tiff, const std::vector<Tag>& tags)
{
    const std::size_t start = tiff.size();
    std::size_t data_at = start + 2 + 12 * tags.size() + 4;
    Bytes data;
    std::vector<std::size_t> fields;
    put(tiff, tags.size(), 2);
    for (const Tag& t : tags) {
        put(tiff, t.tag, 2);
        put(tiff, t.type, 2);
        put(tiff, t.value.size() / std::size_t(width_of(t.type)), 4);
        fields.push_back(tiff.size());
        if (t.value.size() <= 4) {
            tiff.insert(tiff.end(), t.value.begin(), t.value.end());
            tiff.resize(tiff.size() + 4 - t.value.size(), 0);
        } else {
            put(tiff, data_at + data.size(), 4);
            data.insert(data.end(), t.value.begin(), t.value.end());
            if (data.size() % 2)
                data.push_back(0); // values start on a word boundary
        }
    }
    put(tiff, 0, 4);
    tiff.insert(tiff.end(), data.begin(), data.end());
    return fields;
}

struct Phone {
    const char* model;
    const char* software;
    const char* lens;
    const char* taken; // "YYYY:MM:DD HH:MM:SS", patched per copy
};

const Phone PHONES[] = {
    {"iPhone 12", "16.6.1", "iPhone 12 back dual wide camera 4.2mm f/1.6", "2023:06:14 09:41:07"},
    {"iPhone 13 Pro", "17.1.2", "iPhone 13 Pro back triple camera 5.7mm f/1.5", "2023:07:02 18:20:45"},
    {"iPhone 14", "17.4", "iPhone 14 back dual wide camera 5.7mm f/1.5", "2023:08:21 12:03:59"},
    {"iPhone 15 Pro", "17.5.1", "iPhone 15 Pro back triple camera 6.765mm f/1.78", "2023:09:30 07:15:33"},
};

// The Exif item's contents: the 4-byte offset to the TIFF header, then the record.
Bytes exif_item(const Phone& p, std::mt19937& random)
{
    Bytes maker{'A', 'p', 'p', 'l', 'e', ' ', 'i', 'O', 'S', 0, 0, 1, 'M', 'M'};
    while (maker.size() < 1500) // Apple's maker note runs to a kilobyte or two
        maker.push_back((unsigned char)(random() & 0xFF));
    Bytes tiff{'M', 'M', 0, 42};
    put(tiff, 8, 4);
    const std::vector<Tag> ifd0{
        {0x010F, 2, ascii("Apple")}, {0x0110, 2, ascii(p.model)}, {0x0112, 3, shorts({6})},
        {0x011A, 5, rationals({{72, 1}})}, {0x011B, 5, rationals({{72, 1}})}, {0x0128, 3, shorts({2})},
        {0x0131, 2, ascii(p.software)}, {0x0132, 2, ascii(p.taken)}, {0x013C, 2, ascii(p.model)},
        {0x8769, 4, longs(0)}, {0x8825, 4, longs(0)}};
    const std::vector<std::size_t> fields0 = append_ifd(tiff, ifd0);
    set_at(tiff, fields0[9], tiff.size(), 4);
    const std::vector<Tag> exif{
        {0x829A, 5, rationals({{1, 120}})}, {0x829D, 5, rationals({{8, 5}})}, {0x8822, 3, shorts({2})},
        {0x8827, 3, shorts({50})}, {0x9000, 7, {'0', '2', '3', '2'}}, {0x9003, 2, ascii(p.taken)},
        {0x9004, 2, ascii(p.taken)}, {0x9010, 2, ascii("+02:00")}, {0x9011, 2, ascii("+02:00")},
        {0x9012, 2, ascii("+02:00")}, {0x9201, 10, rationals({{6906, 1000}})}, {0x9202, 5, rationals({{1356, 1000}})},
        {0x9203, 10, rationals({{5123, 1000}})}, {0x9204, 10, rationals({{0, 1}})}, {0x9207, 3, shorts({5})},
        {0x9209, 3, shorts({16})}, {0x920A, 5, rationals({{57, 10}})}, {0x9214, 3, shorts({2009, 1502, 2208, 1387})},
        {0x927C, 7, maker}, {0x9291, 2, ascii("512")}, {0x9292, 2, ascii("512")},
        {0xA001, 3, shorts({65535})}, {0xA002, 4, longs(4032)}, {0xA003, 4, longs(3024)},
        {0xA217, 3, shorts({2})}, {0xA301, 7, {1}}, {0xA402, 3, shorts({0})},
        {0xA403, 3, shorts({0})}, {0xA405, 3, shorts({26})},
        {0xA432, 5, rationals({{1551, 1000}, {6, 1}, {8, 5}, {14, 5}})}, {0xA433, 2, ascii("Apple")},
        {0xA434, 2, ascii(p.lens)}};
    append_ifd(tiff, exif);
    set_at(tiff, fields0[10], tiff.size(), 4);
    const std::vector<Tag> gps{
        {0x0001, 2, ascii("N")}, {0x0002, 5, rationals({{48, 1}, {51, 1}, {2914, 100}})}, {0x0003, 2, ascii("E")},
        {0x0004, 5, rationals({{2, 1}, {17, 1}, {4012, 100}})}, {0x0005, 1, {0}}, {0x0006, 5, rationals({{35812, 1000}})},
        {0x000C, 2, ascii("K")}, {0x000D, 5, rationals({{0, 1}})}, {0x0010, 2, ascii("T")},
        {0x0011, 5, rationals({{27015, 100}})}, {0x001F, 5, rationals({{4712, 1000}})}};
    append_ifd(tiff, gps);
    Bytes item;
    put(item, 0, 4);
    item.insert(item.end(), tiff.begin(), tiff.end());
    return item;
}

// A photo-like picture: light falling across broad shapes, with fine grain
// that keeps the coded size near a phone's.
void paint(heif_image* image, int w, int h, std::mt19937& random)
{
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    std::uniform_int_distribution<int> grain(-8, 8);
    const int cx = int(random() % unsigned(w)), cy = int(random() % unsigned(h));
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = plane + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            const int d = (std::abs(x - cx) + std::abs(y - cy)) / 16;
            const int base = 40 + (d * 7) % 160 + ((x / 97 + y / 61) % 3) * 18;
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = (std::uint8_t)std::clamp(base + c * 12 + grain(random), 0, 255);
        }
    }
}

bool ok(heif_error e, const char* what)
{
    if (e.code == heif_error_Ok)
        return true;
    std::fprintf(stderr, "%s: %s\n", what, e.message);
    return false;
}

heif_error write_bytes(heif_context*, const void* data, size_t size, void* userdata)
{
    auto* out = static_cast<Bytes*>(userdata);
    const auto* p = static_cast<const unsigned char*>(data);
    out->insert(out->end(), p, p + size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// One phone's photo as a whole file in memory; empty on failure.
Bytes encode(const Phone& p, int w, int h, unsigned seed)
{
    std::mt19937 random(seed);
    std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    heif_encoder* raw_encoder = nullptr;
    if (!ok(heif_context_get_encoder_for_format(ctx.get(), heif_compression_HEVC, &raw_encoder), "HEVC encoder"))
        return {};
    std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder(raw_encoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 55);
    heif_image* raw_image = nullptr;
    if (!ok(heif_image_create(w, h, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &raw_image), "image"))
        return {};
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(raw_image, heif_image_release);
    if (!ok(heif_image_add_plane(raw_image, heif_channel_interleaved, w, h, 8), "plane"))
        return {};
    paint(raw_image, w, h, random);
    heif_image_handle* handle = nullptr;
    if (!ok(heif_context_encode_image(ctx.get(), raw_image, encoder.get(), nullptr, &handle), "encoding"))
        return {};
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> primary(handle, heif_image_handle_release);
    heif_image_handle* thumb = nullptr;
    if (!ok(heif_context_encode_thumbnail(ctx.get(), raw_image, handle, encoder.get(), nullptr, 320, &thumb), "thumbnail"))
        return {};
    heif_image_handle_release(thumb);
    const Bytes exif = exif_item(p, random);
    // libheif takes the item's contents without the offset and writes its own (0).
    if (!ok(heif_context_add_exif_metadata(ctx.get(), handle, exif.data() + 4, int(exif.size() - 4)), "Exif"))
        return {};
    Bytes file;
    heif_writer writer{1, write_bytes};
    if (!ok(heif_context_write(ctx.get(), &writer, &file), "writing"))
        return {};
    return file;
}

// `taken` moved on by `seconds`, in the same form.
std::string later(const char* taken, long seconds)
{
    std::tm tm{};
    std::sscanf(taken, "%d:%d:%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec);
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_sec += int(seconds);
    timegm(&tm); // normalises the fields
    char out[32];
    std::strftime(out, sizeof out, "%Y:%m:%d %H:%M:%S", &tm);
    return out;
}

// Every occurrence of `from` in `file` replaced by `to` (of the same length).
void patch(Bytes& file, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; at + from.size() <= file.size(); ++at)
        if (std::memcmp(file.data() + at, from.data(), from.size()) == 0)
            std::memcpy(file.data() + at, to.data(), to.size());
}

} // namespace

int main(int argc, char** argv)
{
    int w = 4032, h = 3024;
    int arg = 1;
    if (arg + 1 < argc && !std::strcmp(argv[arg], "--size")) {
        std::sscanf(argv[arg + 1], "%dx%d", &w, &h);
        arg += 2;
    }
    if (argc - arg != 2 || w < 64 || h < 64) {
        std::fprintf(stderr, "usage: phone_heics [--size WxH] OUT COUNT\n");
        return 2;
    }
    const std::string out = argv[arg];
    const long count = std::atol(argv[arg + 1]);
    heif_init(nullptr);
    std::vector<Bytes> encoded;
    for (std::size_t k = 0; k < std::size(PHONES); ++k) {
        encoded.push_back(encode(PHONES[k], w, h, unsigned(k + 1)));
        if (encoded.back().empty())
            return 1;
    }
    std::uint64_t total = 0;
    for (long i = 0; i < count; ++i) {
        const std::size_t k = std::size_t(i) % std::size(PHONES);
        Bytes file = encoded[k];
        patch(file, PHONES[k].taken, later(PHONES[k].taken, 7 * i));
        char name[64];
        std::snprintf(name, sizeof name, "/IMG_%05ld.heic", i);
        std::FILE* f = std::fopen((out + name).c_str(), "wb");
        if (!f || std::fwrite(file.data(), 1, file.size(), f) != file.size() || std::fclose(f) != 0) {
            std::perror((out + name).c_str());
            return 1;
        }
        total += file.size();
    }
    heif_deinit();
    std::printf("%s: %ld files, %llu bytes\n", out.c_str(), count, (unsigned long long)total);
    return 0;
}
