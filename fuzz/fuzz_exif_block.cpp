// SPDX-License-Identifier: GPL-3.0-or-later
// An Exif box's or item's contents (a 4-byte offset, then the record) on any
// bytes: the narrow reader must end without a fault, and where it answers,
// exiv2 alone must read the same time from the same bytes.

#include "photo_dates.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string shown(const photo_dates::MaybeTime& t)
{
    return t ? t->to_string().toStdString() + "." + std::to_string(t->microsecond) : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> block(data, data + size);
    const auto walked = photo_dates::_exif_block_by_walk(block);
    if (walked && shown(*walked) != shown(photo_dates::_exif_block_by_exiv2(block)))
        std::abort();
    return 0;
}
