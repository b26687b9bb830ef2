// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one job as the window would, without the window:
//
//   organise [--rename] [--style STYLE] [--subfolders] [--undo] FOLDER
//   organise --recover FOLDER
//
// Inspects FOLDER and runs the job on the worker thread: plans every folder of
// the run, then copies into the copy folder beside FOLDER (keeping the tree)
// or, with --rename, renames in place.
// --undo instead undoes the last rename in place of FOLDER. --recover puts back
// every name of an interrupted rename or undo in FOLDER and in the folders of
// its tree that hold one (a folder with nothing to recover is left as it is).
// Prints the problem
// lines and one closing line of counts; time it from outside (time,
// /usr/bin/time -v for the peak memory).

#include "bench_io.h"
#include "config.h"
#include "organizer.h"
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
    QString style = organizer::NAME_STYLE_ORIGINAL;
    Path folder;
};

int usage()
{
    std::fprintf(stderr, "usage: organise [--rename] [--style STYLE] [--subfolders] [--undo] FOLDER\n"
                         "       organise --recover FOLDER\n"
                         "STYLE: original, date_original, date or plain\n");
    return 2;
}

bool parse(const std::vector<std::string>& args, Options& o)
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
        else if (arg == "--style" && i + 1 < args.size())
            o.style = QString::fromStdString(args[++i]);
        else if (!arg.starts_with("--") && o.folder.empty())
            o.folder = bench_io::to_path(arg);
        else
            return false;
    }
    return !o.folder.empty() && organizer::NAME_STYLE_ORDER.contains(o.style);
}

void print_problems(const problems::List& problems)
{
    for (const QString& line : problems::lines(problems))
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

// The job runs on the worker's thread exactly as the window starts it; this
// thread only collects its signals.
int run_job(const Options& o)
{
    // Held as the window holds it, and shared with the job.
    const auto report = std::make_shared<const scanner::FolderReport>(scanner::inspect(o.folder));
    worker::OrganiseWorker job(report, {o.subfolders, o.style, true, o.rename});
    long progress_signals = 0;
    int status = 0;
    QObject::connect(&job, &worker::OrganiseWorker::progress, [&] { ++progress_signals; });
    QObject::connect(&job, &worker::OrganiseWorker::failed, [&](worker::Failure, const problems::Problem& reason) {
        std::printf("%s\n", reason.line().toUtf8().constData());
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
    Options o;
    if (!parse(bench_io::arguments(argc, argv), o))
        return usage();
    try {
        if (o.recover)
            return run_recover(o.folder);
        return o.undo ? run_undo(o.folder) : run_job(o);
    } catch (const organizer::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
