// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A camera's clock set wrong, put right for one run: a signed amount of time
// added to the capture times of that camera's files. Nothing is written into
// the photos and nothing is remembered after the run.

#include "localdatetime.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace clock_shift {

// Camera name → seconds to add.
using Shifts = QHash<QString, std::int64_t>;

// "±[days ]hours:minutes[:seconds]" ("+1:00", "-0:30:15", "+2 3:00"), read
// strictly: the sign is required, minutes and seconds are two digits below
// 60. Nothing for anything else.
std::optional<std::int64_t> parse(const QString& text);

// The same time `seconds` later (earlier when negative), by the calendar:
// wall-clock time, with no zone rules in between.
LocalDateTime shifted(const LocalDateTime& time, std::int64_t seconds);

} // namespace clock_shift
