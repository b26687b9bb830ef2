// SPDX-License-Identifier: GPL-3.0-or-later
// Times inspect() on a large tree against `find TREE -maxdepth 10 -type f`
// (on Windows, where there is no find, against the standard library's walk of
// the same depth), both with a warm cache, and prints the peak memory of this process.
//
//   inspect TREE [ROUNDS]
//
// TREE is built on first use (1,000 folders, each with 100 media files and 100
// other files: 100,000 + 100,000) and reused afterwards; delete it when done.

#include "bench_io.h"
#include "scanner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of environ to the program; posix_spawnp below needs it to hand this
// process's environment on to find.
extern char** environ;
#endif

namespace {

namespace fs = std::filesystem;

constexpr int FILES_PER_KIND = 100;
// Written by build_tree after everything else, so its presence means the tree is whole. A build
// that was cut short has no marker and is done again on the next start.
const char* const MARKER = ".bench-tree-complete";

// Append mode creates a missing file and leaves the content of an existing one alone, so going
// over a half-built tree again does no harm. A file that cannot be created ends the program, as a
// smaller tree would give times that cannot be compared.
void touch(const fs::path& file)
{
    if (!std::ofstream(file, std::ios::app)) {
        std::fprintf(stderr, "cannot create %s\n", bench_io::text(file).c_str());
        std::exit(1);
    }
}

// 100 media files (mixed case, photos and videos) and 100 others, among them
// sidecars and "._" copies that look like media but are not.
void fill_folder(const fs::path& folder)
{
    // Picked by i % 4, so each pattern names 25 of the 100 files: i = 5 gives DSC0005.jpg here and
    // ._IMG_0005.JPG below. The names depend on i alone, so a second pass meets the same files
    // instead of adding more.
    static const char* const media[] = {"IMG_%04d.JPG", "DSC%04d.jpg", "clip_%04d.MOV", "photo_%04d.heic"};
    static const char* const other[] = {"IMG_%04d.AAE", "._IMG_%04d.JPG", "notes_%04d.txt", "DSC%04d.xmp"};
    char name[64];
    for (int i = 0; i < FILES_PER_KIND; ++i) {
        std::snprintf(name, sizeof name, media[i % 4], i);
        touch(folder / name);
        std::snprintf(name, sizeof name, other[i % 4], i);
        touch(folder / name);
    }
}

// The root, 9 albums, 10 days in each, 10 bursts in each day: 1,000 folders.
void build_tree(const fs::path& root)
{
    std::printf("building the tree in %s …\n", bench_io::text(root).c_str());
    // The root counts as a folder too: 1 + 9 albums + 90 days + 900 bursts = 1,000.
    std::vector<fs::path> folders{root};
    for (int a = 1; a <= 9; ++a) {
        const fs::path album = root / ("Album " + std::to_string(a));
        folders.push_back(album);
        for (int d = 1; d <= 10; ++d) {
            const fs::path day = album / ("day" + std::to_string(d));
            folders.push_back(day);
            for (int b = 1; b <= 10; ++b)
                folders.push_back(day / ("Burst_" + std::to_string(b)));
        }
    }
    for (const fs::path& folder : folders) {
        fs::create_directories(folder);
        fill_folder(folder);
    }
    // Must stay last: main takes the marker as proof that every folder has been filled.
    touch(root / MARKER);
}

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

#ifdef _WIN32
double time_find(const fs::path& root)
{
    const auto start = std::chrono::steady_clock::now();
    long files = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_regular_file())
            ++files;
        // Entries directly in the root have depth 0 here but depth 1 for find, so not entering
        // folders at depth 9 matches -maxdepth 10.
        if (it->is_directory() && it.depth() >= 9)
            it.disable_recursion_pending();
    }
    const double elapsed = seconds_since(start);
    if (files == 0) {
        std::fprintf(stderr, "the walk found nothing\n");
        std::exit(1);
    }
    return elapsed;
}
const char* const BASELINE = "directory walk, depth 10:";
#else
// The time covers starting the process, its walk and its exit. The output goes to /dev/null, so no
// terminal or pipe slows the walk.
double time_find(const fs::path& root)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string tree = root.native();
    char* argv[] = {const_cast<char*>("find"), tree.data(), const_cast<char*>("-maxdepth"),
                    const_cast<char*>("10"), const_cast<char*>("-type"), const_cast<char*>("f"), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    // The order matters: waitpid needs the pid of a successful spawn, and status means something
    // only once waitpid has succeeded. A non-zero status covers both an error exit and death by a
    // signal.
    if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) < 0
        || status != 0) {
        std::fprintf(stderr, "find failed\n");
        std::exit(1);
    }
    const double elapsed = seconds_since(start);
    posix_spawn_file_actions_destroy(&actions);
    return elapsed;
}
const char* const BASELINE = "find -maxdepth 10 -type f:";
#endif

double time_inspect(const fs::path& root, int& total)
{
    const auto start = std::chrono::steady_clock::now();
    const scanner::FolderReport report = scanner::inspect(root);
    // Read before the count is taken and before the report is destroyed, so neither is part of the
    // time.
    const double elapsed = seconds_since(start);
    total = report.total_count();
    return elapsed;
}

// Takes a copy, so the caller's order is kept. The list must not be empty; for an even number of
// values the upper middle one is returned, the third of four.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    bench_io::init();
    const std::vector<std::string> args = bench_io::arguments(argc, argv);
    if (args.empty()) {
        std::fprintf(stderr, "usage: inspect TREE [ROUNDS]\n");
        return 2;
    }
    const fs::path root = fs::absolute(bench_io::to_path(args[0]));
    // Text that is not a number becomes 0 and is raised to 1, so median always has a value to
    // return.
    const int rounds = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 7;
    if (!fs::exists(root / MARKER))
        build_tree(root);

    int total = 0;
    time_find(root); // warm the cache
    time_inspect(root, total);

    std::vector<double> find_times, inspect_times;
    // The two are timed in turn, so a slow spell of the machine falls on both and distorts the
    // ratio less.
    for (int i = 0; i < rounds; ++i) {
        find_times.push_back(time_find(root));
        inspect_times.push_back(time_inspect(root, total));
    }
    const double f = median(find_times), s = median(inspect_times);
    std::printf("media files found: %d\n", total);
    std::printf("%-26s %.1f ms (median of %d)\n", BASELINE, f * 1e3, rounds);
    std::printf("inspect:                   %.1f ms (median of %d)\n", s * 1e3, rounds);
    // With medians of 50 ms for the baseline and 80 ms for inspect this prints 1.60. The targets
    // are only printed; missing one does not change the exit status.
    std::printf("ratio inspect/find:        %.2f (target <= 2.00)\n", s / f);
    std::printf("peak RSS:                  %.1f MB (target < 100)\n", bench_io::peak_memory_mb());
    return 0;
}
