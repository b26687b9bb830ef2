// SPDX-License-Identifier: GPL-3.0-or-later
// floor [--threads N] [--bytes B] FOLDER...
// The floor for reading capture times: opens every regular file directly
// inside each folder, reads its first B bytes (64 KiB) and closes it, on N
// threads (16), parsing nothing. Prints the file count and the time taken.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    int threads = 16;
    std::size_t bytes = 64 * 1024;
    std::vector<std::string> files;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) {
            threads = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        if (!std::strcmp(argv[i], "--bytes") && i + 1 < argc) {
            bytes = std::size_t(std::atol(argv[++i]));
            continue;
        }
        DIR* dir = opendir(argv[i]);
        if (!dir) {
            std::perror(argv[i]);
            return 2;
        }
        while (const dirent* e = readdir(dir))
            if (e->d_type == DT_REG)
                files.push_back(std::string(argv[i]) + '/' + e->d_name);
        closedir(dir);
    }
    std::atomic<std::size_t> next{0};
    std::atomic<long> read_total{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            std::vector<char> buffer(bytes);
            for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
                const int fd = open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0)
                    continue;
                const ssize_t n = read(fd, buffer.data(), buffer.size());
                if (n > 0)
                    read_total += n;
                close(fd);
            }
        });
    for (std::thread& t : pool)
        t.join();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::fprintf(stderr, "%zu files, %ld bytes on %d threads in %.3f s\n", files.size(), read_total.load(), threads,
                 elapsed.count());
    return 0;
}
