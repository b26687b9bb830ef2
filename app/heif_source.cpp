// SPDX-License-Identifier: GPL-3.0-or-later
#include "heif_source.h"

namespace heif_source {

// Builds the callback table through which libheif reads an open FileHead, with the Source passed
// as user data holding the read position between calls.
heif_reader reader()
{
    heif_reader r{};
    // Version 1 covers the four callbacks set below.
    r.reader_api_version = 1;
    r.get_position = [](void* u) -> std::int64_t { return static_cast<Source*>(u)->position; };
    r.read = [](void* data, std::size_t size, void* u) -> int {
        auto* source = static_cast<Source*>(u);
        bool failed = false;
        const std::size_t n
            = source->file.read_at(std::uint64_t(source->position), static_cast<unsigned char*>(data), size, failed);
        source->position += std::int64_t(n);
        // A short read counts as failure, though the position has moved by the bytes copied.
        return n == size && !failed ? 0 : 1;
    };
    r.seek = [](std::int64_t pos, void* u) -> int {
        if (pos < 0)
            return 1;
        static_cast<Source*>(u)->position = pos;
        return 0;
    };
    // Never waits: the size was fixed at opening, and a target equal to it is reached.
    r.wait_for_file_size = [](std::int64_t target, void* u) {
        return target >= 0 && std::uint64_t(target) <= static_cast<Source*>(u)->file.size()
            ? heif_reader_grow_status_size_reached
            : heif_reader_grow_status_size_beyond_eof;
    };
    return r;
}

} // namespace heif_source
