// SPDX-License-Identifier: GPL-3.0-or-later
// capture_times [--threads N] [--prefetch K] [--order list|disk] PATH...
// Reads the capture time of each file given and of each media file directly
// inside each folder given, as a run does (several files at once, in the way
// chosen from the disk; any option given replaces that choice's part, to
// compare ways of reading). One line per file on standard output, in list order:
//   path TAB "YYYY-MM-DD HH:MM:SS" (empty when none) TAB source label
// and, only when the time has a fraction of a second, TAB ".ffffff".
// and the file count with the elapsed time (and the part of it spent listing
// and reading) on standard error.

#include "bench_io.h"
#include "capture_reader.h"
#include "scanner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    bench_io::init();
    const std::vector<std::string> args = bench_io::arguments(argc, argv);
    const auto started = std::chrono::steady_clock::now();
    std::vector<Path> files;
    int threads = 0;
    int prefetch = -1;
    std::string order;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--threads" && i + 1 < args.size()) {
            threads = std::atoi(args[++i].c_str());
            continue;
        }
        if (args[i] == "--prefetch" && i + 1 < args.size()) {
            prefetch = std::atoi(args[++i].c_str());
            continue;
        }
        if (args[i] == "--order" && i + 1 < args.size()) {
            order = args[++i];
            continue;
        }
        const Path arg = bench_io::to_path(args[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            for (Path& file : scanner::list_media(arg))
                files.push_back(std::move(file));
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: capture_times [--threads N] PATH...\n");
        return 2;
    }
    const auto listed = std::chrono::steady_clock::now();
    capture_reader::Strategy strategy = capture_reader::choose(files);
    if (threads > 0)
        strategy.threads = threads;
    if (prefetch >= 0)
        strategy.prefetch = std::size_t(prefetch);
    if (!order.empty())
        strategy.disk_order = order == "disk";
    std::fprintf(stderr, "%d threads, read-ahead %zu, %s order\n", strategy.threads, strategy.prefetch,
                 strategy.disk_order ? "disk" : "list");
    std::vector<std::pair<photo_dates::MaybeTime, QString>> results(files.size());
    capture_reader::read_all(
        files,
        [&](std::size_t i, const photo_dates::Capture& read) { results[i] = {read.taken, read.label}; },
        {}, strategy);
    const auto read = std::chrono::steady_clock::now();
    // Written in one go: a formatted write per line took as long as a sixth of the reading.
    std::string out;
    out.reserve(files.size() * 64);
    QString label;
    QByteArray label_text;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [when, source] = results[i];
        if (source != label) // a list has a handful of labels
            label_text = (label = source).toUtf8();
        out += bench_io::text(files[i]);
        out += '\t';
        if (when)
            when->append_to(out);
        out += '\t';
        out.append(label_text.constData(), std::size_t(label_text.size()));
        if (when && when->microsecond) {
            char fraction[16];
            std::snprintf(fraction, sizeof fraction, "\t.%06d", when->microsecond);
            out += fraction;
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    using Seconds = std::chrono::duration<double>;
    std::fprintf(stderr, "%zu files in %.3f s (listing %.3f s, reading %.3f s)\n", files.size(),
                 Seconds(std::chrono::steady_clock::now() - started).count(), Seconds(listed - started).count(),
                 Seconds(read - listed).count());
    return 0;
}
