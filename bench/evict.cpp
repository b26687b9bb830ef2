// SPDX-License-Identifier: GPL-3.0-or-later
// evict PATH...
// Drops the page-cache pages of every regular file at or below each PATH
// (posix_fadvise DONTNEED after fsync), for use where writing to
// /proc/sys/vm/drop_caches is refused. Only clean pages can be dropped, so the
// files are synced first. Directory and inode caches are left alone.

#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long evicted = 0;

int drop(const char* path, const struct stat* st, int type, struct FTW*)
{
    if (type != FTW_F || !S_ISREG(st->st_mode))
        return 0;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    fdatasync(fd);
    if (posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0)
        ++evicted;
    close(fd);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (nftw(argv[i], drop, 64, FTW_PHYS) != 0)
            std::perror(argv[i]);
    std::fprintf(stderr, "evicted %ld files\n", evicted);
    return 0;
}
