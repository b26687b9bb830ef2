// Runs one job as the window would, without the window:
//
//   organise [--rename] [--style STYLE] [--subfolders] [--undo] FOLDER
//
// Inspects FOLDER, plans every folder of the run, then copies into the copy
// folder beside FOLDER (keeping the tree) or, with --rename, renames in place.
// --undo instead undoes the last rename in place of FOLDER. Prints the problem
// lines and one closing line of counts; time it from outside (time,
// /usr/bin/time -v for the peak memory).

#include "config.h"
#include "organizer.h"
#include "scanner.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Options {
    bool rename = false;
    bool subfolders = false;
    bool undo = false;
    QString style = organizer::NAME_STYLE_ORIGINAL;
    Path folder;
};

int usage()
{
    std::fprintf(stderr, "usage: organise [--rename] [--style STYLE] [--subfolders] [--undo] FOLDER\n"
                         "STYLE: original, date_original, date or plain\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rename")
            o.rename = true;
        else if (arg == "--subfolders")
            o.subfolders = true;
        else if (arg == "--undo")
            o.undo = true;
        else if (arg == "--style" && i + 1 < argc)
            o.style = QString::fromUtf8(argv[++i]);
        else if (!arg.starts_with("--") && o.folder.empty())
            o.folder = Path(arg);
        else
            return false;
    }
    return !o.folder.empty() && organizer::NAME_STYLE_ORDER.contains(o.style);
}

void print_problems(const QStringList& problems)
{
    for (const QString& line : problems)
        std::printf("%s\n", line.toUtf8().constData());
}

// Where a folder's copies go: the copy root, keeping the folder's place below the report's root.
Path copy_target(const Path& copy_root, const Path& root, const Path& folder)
{
    if (folder == root)
        return copy_root;
    const Path relative = folder.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return copy_root / folder.filename();
    return copy_root / relative;
}

int run_undo(const Path& folder)
{
    const organizer::RunResult r = organizer::undo_last_run(folder);
    print_problems(r.problems);
    std::printf("undo: %d put back, %d skipped, %lld problem lines\n", r.processed, r.skipped,
                static_cast<long long>(r.problems.size()));
    return 0;
}

int run_job(const Options& o)
{
    const scanner::FolderReport report = scanner::inspect(o.folder);
    const scanner::RunFiles files = scanner::files_for_run(report, o.subfolders);
    std::vector<organizer::Plan> plans;
    int total = 0;
    for (const auto& [folder, list] : files) {
        plans.push_back(organizer::build_plan(list, o.style));
        total += int(list.size());
    }
    if (total == 0) {
        std::printf("no-photos\n");
        return 1;
    }
    const Path copy_root = o.rename ? Path() : organizer::copy_folder_for(report.root);
    int processed = 0, skipped = 0, without_dates = 0, folders = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const Path& folder = files[i].first;
        const organizer::RunResult r =
            o.rename ? organizer::apply_rename_in_place(plans[i], folder, true)
                     : organizer::apply_copy(plans[i], copy_target(copy_root, report.root, folder), true);
        print_problems(r.problems);
        processed += r.processed;
        skipped += r.skipped;
        without_dates += r.without_dates;
        ++folders;
    }
    std::printf("%s: %d of %d files, %d skipped, %d without dates, %d folders%s%s\n",
                o.rename ? "renamed in place" : "copied", processed, total, skipped, without_dates, folders,
                o.rename ? "" : " into ", o.rename ? "" : copy_root.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o))
        return usage();
    try {
        return o.undo ? run_undo(o.folder) : run_job(o);
    } catch (const organizer::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
