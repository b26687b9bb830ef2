// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow EXIF reader on any bytes: it must end without a fault, and
// where it answers, the exiv2 path alone must read the same time and camera.

#include "exif_walk.h"
#include "photo_dates.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string file = "/tmp/sorvane_fuzz_walk_" + std::to_string(getpid()) + ".jpg";

std::string shown(const photo_dates::MaybeTime& t)
{
    return t ? t->to_string().toStdString() + "." + std::to_string(t->microsecond) : std::string();
}

std::string camera(const cameras::Body& body)
{
    return (body.make + QLatin1Char('|') + body.model + QLatin1Char('|') + body.serial).toStdString();
}

// Says what differs, so that a crash file explains itself, and stops.
[[noreturn]] void disagree(const char* what, const std::string& walked, const std::string& by_exiv2)
{
    std::fprintf(stderr, "%s: the walk read \"%s\", exiv2 \"%s\"\n", what, walked.c_str(), by_exiv2.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool cleanup = std::atexit([] { std::remove(file.c_str()); }) == 0;
    (void)cleanup;
    if (exif_walk::read(data, size).handed_over)
        return 0;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    const auto walked = photo_dates::_from_exif_by_walk(Path(file));
    if (!walked)
        return 0; // only the first 64 KiB are walked in a file
    const std::string by_exiv2 = shown(photo_dates::_from_exif_by_exiv2(Path(file)));
    if (shown(*walked) != by_exiv2)
        disagree("time", shown(*walked), by_exiv2);
    const auto body = photo_dates::_camera_by_walk(Path(file));
    if (body && *body != photo_dates::_camera_by_exiv2(Path(file)))
        disagree("camera", camera(*body), camera(photo_dates::_camera_by_exiv2(Path(file))));
    return 0;
}
