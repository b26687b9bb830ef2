// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plans of a whole run, made as a job makes them (every folder read, the
// cameras named over all of them, the clock shifts checked, each folder
// planned), and a plan as lines of text for a look before anything is done.

#include "clock_shift.h"
#include "organizer.h"
#include "platform_fs.h"
#include "scanner.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace run_plan {

// A clock shift for a camera the run does not hold; its problem names that
// camera and the cameras found.
class UnknownCamera : public std::runtime_error {
public:
    explicit UnknownCamera(problems::Problem problem)
        : std::runtime_error("clock shift for an unknown camera"), m_problem(std::move(problem))
    {
    }
    const problems::Problem& problem() const { return m_problem; }

private:
    problems::Problem m_problem;
};

// "CAMERA=±[D ]H:MM[:SS]": the camera and its shift in seconds; nothing when
// the camera is empty or the part after the last "=" is no shift.
std::optional<std::pair<QString, std::int64_t>> parse_camera_shift(const QString& text);

// Why `shifts` cannot be used over files from `cameras` (as organizer::cameras_of
// gives them): the first camera by name that holds no file, and every camera
// found with its count (problems::Kind::unknown_camera). Nothing when every
// shift names a camera found.
std::optional<problems::Problem> unknown_camera(const clock_shift::Shifts& shifts, const std::vector<std::pair<QString, int>>& cameras);

// Reads every folder, then plans each with its companions attached, in the
// folders' order; the folders' file lists are taken. Throws
// UnknownCamera before planning when a shift names no camera of the run.
// Empty when `cancel` is set while reading. `sight` as organizer::read_folders.
std::vector<organizer::Plan> plan_folders(std::vector<scanner::RunFolder>& folders, const QString& style,
                                          const clock_shift::Shifts& shifts,
                                          const organizer::ProgressFn& on_progress = {},
                                          const std::atomic<bool>* cancel = nullptr,
                                          platform_fs::Sight sight = platform_fs::Sight::skip);

// One line per file in plan order, fields tab-separated: new name, old path,
// time (shifted; empty when unknown), source of the time, camera. A companion
// follows its item with the item's time and camera and the source "companion".
QStringList lines(const organizer::Plan& plan);

} // namespace run_plan
