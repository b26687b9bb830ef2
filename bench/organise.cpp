// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one job as the window would, without the window:
//
//   organise [--rename] [--style STYLE] [--subfolders] [--shift "CAMERA=±[D ]H:MM[:SS]"]... FOLDER
//   organise --plan [--style STYLE] [--subfolders] [--shift …]... FOLDER
//   organise [--undo | --recover] FOLDER
//
// Inspects FOLDER and runs the job on the worker thread: plans every folder of
// the run, then copies into the copy folder beside FOLDER (keeping the tree)
// or, with --rename, renames in place.
// --undo instead undoes the last rename in place of FOLDER. --recover puts back
// every name of an interrupted rename or undo in FOLDER and in the folders of
// its tree that hold one (a folder with nothing to recover is left as it is).
// --plan prints the plan the job would carry out, one tab-separated line per
// file (new name, old path, time, source, camera; companions after their
// file), and changes nothing. --shift moves one camera's clock for this run;
// a shift that is no shift, or names a camera the run does not hold, is
// refused before anything is done.
// Prints the problem
// lines and one closing line of counts; time it from outside (time,
// /usr/bin/time -v for the peak memory).

#include "bench_io.h"
#include "config.h"
#include "languages.h"
#include "organizer.h"
#include "problem_texts.h"
#include "run_plan.h"
#include "scanner.h"
#include "worker.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct Options {
    bool rename = false;
    bool subfolders = false;
    bool undo = false;
    bool recover = false;
    bool plan = false;
    clock_shift::Shifts shifts;
    QString style = organizer::NAME_STYLE_ORIGINAL;
    Path folder;
};

int usage()
{
    std::fprintf(stderr, "usage: organise [--rename | --plan] [--style STYLE] [--subfolders] [--shift SHIFT]... FOLDER\n"
                         "       organise [--undo | --recover] FOLDER\n"
                         "STYLE: original, date_original, date or plain\n"
                         "SHIFT: \"CAMERA=±[D ]H:MM[:SS]\", a camera's clock moved for this run\n");
    return 2;
}

// A refused shift: says why on stderr and gives the exit status.
int refuse(const QString& why)
{
    std::fprintf(stderr, "%s\n", why.toUtf8().constData());
    return 1;
}

// "CAMERA=SHIFT" into the options; the reason when it is refused.
QString add_shift(const std::string& arg, Options& o)
{
    const QString text = QString::fromStdString(arg);
    const auto shift = run_plan::parse_camera_shift(text);
    if (!shift)
        return problem_texts::not_a_clock_shift(text);
    if (o.shifts.contains(shift->first))
        return problem_texts::two_clock_shifts(shift->first);
    o.shifts.insert(shift->first, shift->second);
    return {};
}

bool parse(const std::vector<std::string>& args, Options& o, QString& refused)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--rename")
            o.rename = true;
        else if (arg == "--subfolders")
            o.subfolders = true;
        else if (arg == "--undo")
            o.undo = true;
        else if (arg == "--recover")
            o.recover = true;
        else if (arg == "--plan")
            o.plan = true;
        else if (arg == "--shift" && i + 1 < args.size()) {
            if (refused.isEmpty())
                refused = add_shift(args[++i], o);
            else
                ++i;
        }
        else if (arg == "--style" && i + 1 < args.size())
            o.style = QString::fromStdString(args[++i]);
        else if (!arg.starts_with("--") && o.folder.empty())
            o.folder = bench_io::to_path(arg);
        else
            return false;
    }
    const bool other_job = o.undo || o.recover;
    return !o.folder.empty() && organizer::NAME_STYLE_ORDER.contains(o.style) && !(o.plan && o.rename)
        && !(other_job && (o.plan || !o.shifts.isEmpty()));
}

void print_problems(const problems::List& problems)
{
    for (const QString& line : problem_texts::lines(problems))
        std::printf("%s\n", line.toUtf8().constData());
}

int run_undo(const Path& folder)
{
    const organizer::RunResult r = organizer::undo_last_run(folder);
    print_problems(r.problems);
    std::printf("undo: %d put back, %d skipped, %lld problem lines\n", r.processed, r.skipped,
                static_cast<long long>(r.problems.size()));
    return 0;
}

int run_recover(const Path& folder)
{
    const scanner::FolderReport report = scanner::inspect(folder);
    std::vector<Path> folders = report.interrupted_folders;
    if (organizer::has_interrupted_run(folder) && std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.insert(folders.begin(), folder);
    if (folders.empty()) {
        std::printf("recover: nothing to recover in %s\n", paths::to_qstring(folder).toUtf8().constData());
        return 0;
    }
    int status = 0;
    for (const Path& f : folders) {
        const organizer::RunResult r = organizer::recover(f);
        print_problems(r.problems);
        std::printf("recover: %s: %d names put back, %d not, %lld problem lines%s\n",
                    paths::to_qstring(f).toUtf8().constData(), r.processed, r.skipped,
                    static_cast<long long>(r.problems.size()),
                    organizer::has_interrupted_run(f) ? ", still interrupted" : "");
        status = organizer::has_interrupted_run(f) ? 1 : status;
    }
    return status;
}

// The plan of every folder of the run, read and planned exactly as the job
// does, printed without touching a file.
int run_plan_only(const Options& o)
{
    const scanner::FolderReport report = scanner::inspect(o.folder);
    std::vector<scanner::RunFolder> folders = scanner::folders_for_run(report, o.subfolders);
    try {
        for (const organizer::Plan& plan : run_plan::plan_folders(folders, o.style, o.shifts))
            for (const QString& line : run_plan::lines(plan))
                std::printf("%s\n", line.toUtf8().constData());
    } catch (const run_plan::UnknownCamera& e) {
        return refuse(problem_texts::line(e.problem()));
    }
    return 0;
}

// The job runs on the worker's thread exactly as the window starts it; this
// thread only collects its signals.
int run_job(const Options& o)
{
    // Held as the window holds it, and shared with the job.
    const auto report = std::make_shared<const scanner::FolderReport>(scanner::inspect(o.folder));
    worker::OrganiseWorker job(report, {o.subfolders, o.style, true, o.rename, o.shifts});
    long progress_signals = 0;
    int status = 0;
    QObject::connect(&job, &worker::OrganiseWorker::progress, [&] { ++progress_signals; });
    QObject::connect(&job, &worker::OrganiseWorker::failed, [&](worker::Failure, const problems::Problem& reason) {
        std::printf("%s\n", problem_texts::line(reason).toUtf8().constData());
        status = 1;
    });
    QObject::connect(&job, &worker::OrganiseWorker::finished_ok, [&](const worker::Outcome& out) {
        print_problems(out.problems);
        const std::string where = out.destination ? bench_io::text(*out.destination) : std::string();
        std::printf("%s: %d of %d files, %lld problem lines, %d without dates, %d folders, into %s\n",
                    o.rename ? "renamed in place" : "copied", out.processed, out.available,
                    static_cast<long long>(out.problems.size()), out.without_dates, out.folders_touched,
                    where.c_str());
    });
    QObject::connect(&job, &QThread::finished, QCoreApplication::instance(), &QCoreApplication::quit);
    job.start();
    QCoreApplication::exec();
    std::fprintf(stderr, "progress signals: %ld\n", progress_signals);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    bench_io::init();
    QCoreApplication app(argc, argv);
    languages::install();
    Options o;
    QString refused;
    if (!parse(bench_io::arguments(argc, argv), o, refused))
        return usage();
    if (!refused.isEmpty())
        return refuse(refused);
    try {
        if (o.recover)
            return run_recover(o.folder);
        if (o.plan)
            return run_plan_only(o);
        return o.undo ? run_undo(o.folder) : run_job(o);
    } catch (const organizer::FileError& e) {
        std::fprintf(stderr, "%s\n", problem_texts::line(e.problem()).toUtf8().constData());
        return 1;
    }
}
