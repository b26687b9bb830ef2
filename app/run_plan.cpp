// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_plan.h"

#include <algorithm>

namespace run_plan {

// Cuts at the last "=", so "A=B=1:00" gives camera "A=B" and 3600 seconds. Spaces around either
// half are dropped, and a camera of spaces alone counts as empty.
std::optional<std::pair<QString, std::int64_t>> parse_camera_shift(const QString& text)
{
    // A camera's name may hold "=", a shift never does.
    const qsizetype at = text.lastIndexOf(QLatin1Char('='));
    if (at < 0)
        return std::nullopt;
    const QString camera = text.left(at).trimmed();
    const std::optional<std::int64_t> seconds = clock_shift::parse(text.mid(at + 1).trimmed());
    if (camera.isEmpty() || !seconds)
        return std::nullopt;
    return std::pair{camera, *seconds};
}

std::optional<problems::Problem> unknown_camera(const clock_shift::Shifts& shifts,
                                               const std::vector<std::pair<QString, int>>& cameras)
{
    QStringList asked = shifts.keys();
    // Sorted so that, with several unknown cameras, the one reported does not hang on the order in
    // which keys() gives them.
    std::sort(asked.begin(), asked.end());
    const auto found = [&cameras](const QString& name) {
        return std::any_of(cameras.begin(), cameras.end(), [&name](const auto& c) { return c.first == name; });
    };
    const auto missing = std::find_if_not(asked.begin(), asked.end(), found);
    if (missing == asked.end())
        return std::nullopt;
    problems::Problem problem = problems::whole(problems::Kind::unknown_camera);
    problem.subject = *missing;
    problem.cameras = cameras;
    return problem;
}

// The cameras of every folder with their counts, in order of first appearance.
static std::vector<std::pair<QString, int>> _cameras_of_run(const std::vector<std::vector<organizer::Item>>& read)
{
    // A vector searched by name, not a map, keeps the order of first appearance: X 3 and Y 1 in
    // one folder, then X 2 in the next, give X 5, Y 1.
    std::vector<std::pair<QString, int>> out;
    for (const std::vector<organizer::Item>& items : read)
        for (const auto& [name, count] : organizer::cameras_of(items)) {
            const auto it = std::find_if(out.begin(), out.end(), [&](const auto& c) { return c.first == name; });
            if (it == out.end())
                out.emplace_back(name, count);
            else
                it->second += count;
        }
    return out;
}

// The file lists are moved out of `folders` at the start, so they are spent even when the run is
// cancelled or UnknownCamera is thrown. The companions stay in place and are read by index later.
std::vector<organizer::Plan> plan_folders(std::vector<scanner::RunFolder>& folders, const QString& style,
                                          const clock_shift::Shifts& shifts,
                                          const organizer::ProgressFn& on_progress, const std::atomic<bool>* cancel,
                                          platform_fs::Sight sight)
{
    std::vector<std::vector<Path>> files;
    files.reserve(folders.size());
    for (scanner::RunFolder& entry : folders)
        files.push_back(std::move(entry.files));
    std::vector<std::vector<organizer::Item>> read = organizer::read_folders(std::move(files), on_progress, cancel, sight);
    std::vector<organizer::Plan> plans;
    // Comes before the camera check: a reading cut short may lack a camera's files, and its shift
    // would then be refused wrongly. An empty result also comes from empty `folders`, so a caller
    // tells the two apart by `cancel`.
    if (cancel && cancel->load())
        return plans;
    // Checked over all folders together, since a shift is valid when just one folder holds its
    // camera.
    if (!shifts.isEmpty()) {
        if (std::optional<problems::Problem> refusal = unknown_camera(shifts, _cameras_of_run(read)))
            throw UnknownCamera(std::move(*refusal));
    }
    plans.reserve(read.size());
    // `read[i]` and `folders[i]` must be the same folder, so neither list may be reordered or
    // filtered on its own.
    for (std::size_t i = 0; i < read.size(); ++i) {
        plans.push_back(organizer::plan_from_items(std::move(read[i]), style, shifts));
        organizer::attach_companions(plans.back(), folders[i].companions);
    }
    return plans;
}

QStringList lines(const organizer::Plan& plan)
{
    QStringList out;
    const QChar tab = QLatin1Char('\t');
    for (const organizer::Item& item : plan) {
        // An unknown time leaves its field empty but keeps its tab, so the later fields stay in
        // their columns.
        const QString time = item.taken ? item.taken->to_string() : QString();
        out << item.new_name + tab + paths::to_qstring(item.source) + tab + time + tab + item.source_of_date + tab
                + item.camera;
        for (const Path& companion : item.companions)
            out << organizer::companion_new_name(item, companion) + tab + paths::to_qstring(companion) + tab + time
                    + tab + QStringLiteral("companion") + tab + item.camera;
    }
    return out;
}

} // namespace run_plan
