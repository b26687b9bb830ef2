// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Companion files: the edits, thumbnails, tracks and metadata that sit beside a
// photo or video in its folder and belong to it by name. Either the media
// file's whole name plus an extension ("IMG_4823.CR2.xmp", "IMG_4823.jpg.json")
// or its stem plus an extension of COMPANION_EXTENSIONS ("IMG_4823.xmp").
// Names are exact text (paths::exact_text) and the stem must match exactly;
// only the extension is compared regardless of case.

#include <QString>
#include <vector>

namespace companions {

// For each name of `others` (files of the folder that are not media files),
// the index in `media` of the media file it goes with, or -1. `media` is in
// plan order: a stem-only companion that several media files could claim goes
// with the first raw one among them, else with the first. A whole-name match
// wins over a stem match.
std::vector<int> owners(const std::vector<QString>& media, const std::vector<QString>& others);

// The companion's name once its media file `media_name` is called
// `new_media_name`: the new stem followed by the companion's own tail
// ("0001_IMG_4823" + ".xmp" or ".CR2.xmp").
QString new_name(const QString& media_name, const QString& companion_name, const QString& new_media_name);
// What follows the media file's stem in the companion's name (".xmp", ".CR2.xmp").
QString tail(const QString& media_name, const QString& companion_name);

} // namespace companions
