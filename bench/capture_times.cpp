// capture_times PATH...
// Reads the capture time of each file given and of each media file directly
// inside each folder given. One line per file on standard output:
//   path TAB "YYYY-MM-DD HH:MM:SS" (empty when none) TAB source label
// and the file count with the elapsed time on standard error.

#include "bench_io.h"
#include "photo_dates.h"
#include "scanner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

void report(const Path& path)
{
    const auto [taken, label] = photo_dates::capture_time(path);
    const QByteArray when = taken ? taken->to_string().toUtf8() : QByteArray();
    std::printf("%s\t%s\t%s\n", bench_io::text(path).c_str(), when.constData(), label.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv)
{
    bench_io::init();
    const std::vector<std::string> args = bench_io::arguments(argc, argv);
    if (args.empty()) {
        std::fprintf(stderr, "usage: capture_times PATH...\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    long count = 0;
    for (const std::string& given : args) {
        const Path arg = bench_io::to_path(given);
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            for (const Path& file : scanner::list_media(arg)) {
                report(file);
                ++count;
            }
        } else {
            report(arg);
            ++count;
        }
    }
    std::fflush(stdout);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::fprintf(stderr, "%ld files in %.3f s\n", count, elapsed.count());
    return 0;
}
