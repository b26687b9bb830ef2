// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's sentences about cameras, clock shifts and the preview of the
// order, as pure functions of plain values, translated (context "camera_texts")
// and with numbers and dates as the user's locale writes them.

#include "localdatetime.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace camera_texts {

// A camera and how many files it took.
using Count = std::pair<QString, int>;
// A camera and the seconds its clock is moved (never 0).
using Shift = std::pair<QString, std::int64_t>;

// The quiet line under the summary: "From 2 cameras: Canon EOS R5 (3,412) and
// Google Pixel 8 (1,207)", the first three named, the rest counted, and the
// files of no known camera added after them. `named`: most files first.
QString cameras_line(const std::vector<Count>& named, int other_files);
// "1 hour", "1 day 2 hours 30 minutes", "45 seconds": how far, without the direction.
QString duration(std::int64_t seconds);
// What the summary adds while clocks are shifted; empty when none is.
QString shift_note(const std::vector<Shift>& shifts);
// A shift as it is typed: "+1:00", "-0:30:15", "+2 3:00".
QString shift_entry(std::int64_t seconds);
// The span of a camera's times: "14 Jul 2023, 15:30 – 21:04", "No dates" without any.
QString time_span(const std::optional<LocalDateTime>& first, const std::optional<LocalDateTime>& last);
// One time in the preview: "14 Jul 2023, 15:30:12", or "No date".
QString taken(const std::optional<LocalDateTime>& time);
// "1 file", "3,412 files".
QString files(int n);

// A fixed text of this module, translated when it is read: made before the
// translation is loaded, it still speaks the user's language.
class Text {
public:
    constexpr explicit Text(const char* source) : _source(source) {}
    operator QString() const;

private:
    const char* _source;
};

// The cameras panel's toggle, closed and open.
extern const Text PANEL_CLOSED;
extern const Text PANEL_OPEN;
// How a shift is written, for the entry's description.
extern const Text SHIFT_FORM;
// An entry that is not a shift: it says so, and how to write one.
QString shift_invalid(const QString& entry);
// What a shift entry is for, to a screen reader.
QString shift_entry_name(const QString& camera);

// The preview's heading: "The order of 4,619 files", "… in 3 folders".
QString preview_heading(int files, int folders);
// One file of the preview as a screen reader hears it.
QString preview_item(const QString& new_name, const std::optional<LocalDateTime>& time, const QString& camera);

} // namespace camera_texts
