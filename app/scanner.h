// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chosen folder holds, and which files a run works on. Reads only
// directory entries; never opens a file.

#include "paths.h"

#include <QSet>
#include <QString>
#include <utility>
#include <vector>

namespace scanner {

inline constexpr int DEFAULT_MAX_DEPTH = 8;

namespace detail {
// Folder names (compared lower-cased) that are never looked into. Any name
// beginning with "." is skipped as well.
extern const QSet<QString> SKIP_DIRS;
} // namespace detail

// What a folder held when it was inspected; never changed afterwards.
struct FolderReport {
    Path root;
    // The media files directly in root, by name: a report lives as long as
    // its folder is shown, and a full path per file would be most of it.
    std::vector<Path> top_level_names;
    std::vector<Path> subfolders;
    std::vector<Path> nested_files;
    // Folders of the inspected tree whose journal shows an unfinished rename or undo.
    std::vector<Path> interrupted_folders;
    // Files that go with a media file of their folder (companions.h): found
    // here once, never counted as photos, never numbered on their own. The
    // nested folders' companions are listed again with their files for a run.
    std::vector<Path> top_level_companions;
    int nested_companion_count = 0;

    // The same files as full paths (root joined with each name).
    std::vector<Path> top_level_files() const;
    bool has_subfolders() const;
    int top_level_count() const;
    int total_count() const;
    int companion_count(bool include_subfolders) const;
    bool default_include_subfolders() const;
    bool is_empty() const;
};

// Folder → its media files, in insertion order.
using RunFiles = std::vector<std::pair<Path, std::vector<Path>>>;

// One folder of a run: its media files and the companion files beside them.
struct RunFolder {
    Path folder;
    std::vector<Path> files;
    std::vector<Path> companions;
};

bool _is_media(const Path& path);
std::vector<Path> list_media(const Path& folder);
std::vector<Path> list_subfolders(const Path& folder);
std::vector<Path> all_folders_with_media(const Path& root, int max_depth = DEFAULT_MAX_DEPTH);
FolderReport inspect(const Path& folder);
FolderReport inspect(const QString& folder);
RunFiles files_for_run(const FolderReport& report, bool include_subfolders);
// The same folders, each with its companion files.
std::vector<RunFolder> folders_for_run(const FolderReport& report, bool include_subfolders);

} // namespace scanner
