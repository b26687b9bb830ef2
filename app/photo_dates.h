#pragma once
// When a photo or video was taken: from its EXIF record, from the recording
// time inside a video, or from a date in its file name.

#include "localdatetime.h"
#include "paths.h"

#include <QString>
#include <optional>
#include <utility>

namespace photo_dates {

using MaybeTime = std::optional<LocalDateTime>;

// The capture time (or nothing) and its source label: "camera", "video",
// "filename" or "unknown". Never fails.
std::pair<MaybeTime, QString> capture_time(const Path& path);

// The module's once-only preparation (HEIF support, image reader, patterns).
// capture_time prepares on first use; calling this early only moves the cost.
void initialise();

MaybeTime _sane(const MaybeTime& dt);
MaybeTime _from_exif(const Path& path);
MaybeTime _from_filename(const Path& path);
MaybeTime _from_video(const Path& path);
MaybeTime _from_mvhd(const Path& path);

} // namespace photo_dates
