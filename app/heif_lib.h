// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The libheif functions this program calls, found when the first HEIF file
// needs them. On Linux the library is loaded only then, not at start-up: with
// the codecs it brings, loading it took longer than reading the dates of a
// warm folder of ten thousand JPEGs. Elsewhere it is linked as usual.

#include <libheif/heif.h>

namespace heif_lib {

#define SORVANE_HEIF_FUNCTIONS(X)                                                                                      \
    X(init)                                                                                                            \
    X(check_filetype)                                                                                                  \
    X(context_alloc)                                                                                                   \
    X(context_free)                                                                                                    \
    X(context_read_from_reader)                                                                                        \
    X(context_get_primary_image_handle)                                                                                \
    X(image_handle_release)                                                                                            \
    X(image_handle_get_list_of_metadata_block_IDs)                                                                     \
    X(image_handle_get_metadata_size)                                                                                  \
    X(image_handle_get_metadata)                                                                                       \
    X(image_handle_get_list_of_thumbnail_IDs)                                                                          \
    X(image_handle_get_thumbnail)                                                                                      \
    X(decode_image)                                                                                                    \
    X(image_release)                                                                                                   \
    X(image_get_plane_readonly)                                                                                        \
    X(image_get_width)                                                                                                 \
    X(image_get_height)

// Each function by its name without the "heif_" prefix.
struct Api {
#define SORVANE_HEIF_MEMBER(name) decltype(&::heif_##name) name = nullptr;
    SORVANE_HEIF_FUNCTIONS(SORVANE_HEIF_MEMBER)
#undef SORVANE_HEIF_MEMBER
};

// The functions, or nullptr where libheif cannot be loaded or lacks one of
// them. Loads the library on the first call; safe on any thread.
const Api* get();

} // namespace heif_lib
