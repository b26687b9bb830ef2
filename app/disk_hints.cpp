// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk_hints.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef __linux__
#include <fstream>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
#endif

namespace disk_hints {

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
// Closes the descriptor on every path out.
struct Fd {
    int fd;
    explicit Fd(const fs::path& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};
#endif

#ifdef __linux__
// The sysfs folder of the whole disk behind a device number: a partition's
// own folder has a "partition" file and sits inside its disk's folder.
fs::path sysfs_disk(dev_t dev)
{
    std::error_code ec;
    fs::path dir = fs::canonical("/sys/dev/block/" + std::to_string(major(dev)) + ':'
                                     + std::to_string(minor(dev)),
                                 ec);
    if (ec)
        return {};
    if (fs::exists(dir / "partition", ec))
        dir = dir.parent_path();
    return dir;
}

// The inode number of every entry of `folder`, read from the folder itself so
// that no inode has to be fetched from the disk for it.
std::unordered_map<std::string, std::uint64_t> entry_inodes(const fs::path& folder)
{
    std::unordered_map<std::string, std::uint64_t> inodes;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return inodes;
    while (const dirent* entry = ::readdir(dir))
        inodes.emplace(entry->d_name, std::uint64_t(entry->d_ino));
    ::closedir(dir);
    return inodes;
}

#endif

} // namespace

bool is_rotational(const fs::path& path)
{
#ifdef __linux__
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    const fs::path disk = sysfs_disk(st.st_dev);
    if (disk.empty())
        return false; // network and virtual file systems have no block device
    std::ifstream flag(disk / "queue" / "rotational");
    int rotational = 0;
    return flag >> rotational && rotational == 1;
#elif defined(_WIN32)
    // The volume's device, asked whether it pays for seeks.
    wchar_t volume[MAX_PATH + 1];
    if (!GetVolumePathNameW(path.c_str(), volume, MAX_PATH + 1))
        return false;
    std::wstring device = volume;
    if (device.size() < 2 || device[1] != L':')
        return false; // a share or a mounted folder: nothing to ask
    device = L"\\\\.\\" + device.substr(0, 2);
    const HANDLE handle = CreateFileW(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageDeviceSeekPenaltyProperty;
    query.QueryType = PropertyStandardQuery;
    DEVICE_SEEK_PENALTY_DESCRIPTOR answer{};
    DWORD returned = 0;
    const BOOL ok = DeviceIoControl(handle, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &answer,
                                    sizeof answer, &returned, nullptr);
    CloseHandle(handle);
    return ok && returned >= sizeof answer && answer.IncursSeekPenalty;
#else
    (void)path; // macOS gives no cheap answer; its disks are nearly all solid-state
    return false;
#endif
}

bool places_files()
{
#ifdef __linux__
    return true;
#else
    return false;
#endif
}

std::vector<std::size_t> inode_order(const std::vector<fs::path>& files)
{
    std::vector<std::size_t> order(files.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
#ifdef __linux__
    using Inodes = std::unordered_map<std::string, std::uint64_t>;
    std::unordered_map<std::string, Inodes> folders;
    constexpr std::uint64_t UNKNOWN = UINT64_MAX;
    std::vector<std::uint64_t> inode(files.size(), UNKNOWN);
    // A run's files come folder by folder: the folder of the file before is
    // looked up again only when it changes. The native text is split at its
    // last "/" rather than through parent_path() and filename(), which build
    // two paths for every file and cost more than the lookups.
    const Inodes* entries = nullptr;
    std::string_view folder_of_entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string_view whole = files[i].native();
        const std::size_t slash = whole.rfind('/');
        const std::string_view parent = slash == std::string_view::npos ? std::string_view()
                                        : slash == 0                     ? whole.substr(0, 1)
                                                                         : whole.substr(0, slash);
        if (!entries || parent != folder_of_entries) {
            auto it = folders.find(std::string(parent));
            if (it == folders.end())
                it = folders.emplace(std::string(parent), entry_inodes(fs::path(parent))).first;
            entries = &it->second;
            folder_of_entries = parent;
        }
        const auto found = entries->find(std::string(whole.substr(slash == std::string_view::npos ? 0 : slash + 1)));
        if (found != entries->end())
            inode[i] = found->second;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return inode[a] < inode[b]; });
#endif
    return order;
}

bool first_extent(int fd, std::uint64_t& physical)
{
#ifdef __linux__
    if (fd < 0)
        return false;
    // The request and room for one extent, in one aligned buffer.
    alignas(fiemap) unsigned char buffer[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
    auto* map = reinterpret_cast<fiemap*>(buffer);
    map->fm_start = 0;
    map->fm_length = 1;
    map->fm_extent_count = 1;
    if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0)
        return false;
    const fiemap_extent& extent = map->fm_extents[0];
    // Data kept inside the inode or not yet placed has no position of its own.
    if (extent.fe_flags & (FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DATA_INLINE))
        return false;
    physical = extent.fe_physical;
    return true;
#else
    (void)fd;
    (void)physical;
    return false;
#endif
}

bool head_in_memory(const fs::path& path)
{
#ifdef __linux__
    const Fd file(path);
    if (file.fd < 0)
        return false;
    // A read that would wait on the disk fails at once instead; an empty file has nothing to wait for.
    unsigned char byte = 0;
    iovec into{&byte, 1};
    return ::preadv2(file.fd, &into, 1, 0, RWF_NOWAIT) >= 0;
#else
    // Windows and macOS answer only for a file mapped into memory, which costs more than the reading.
    (void)path;
    return false;
#endif
}

void prefetch(const fs::path& path, std::size_t bytes)
{
#if defined(__linux__) || defined(__APPLE__)
    const Fd file(path);
    prefetch(file.fd, bytes);
#else
    // Windows offers no read-ahead hint for a file that is not held open;
    // its cache manager reads ahead once the file is read.
    (void)path;
    (void)bytes;
#endif
}

void prefetch(int fd, std::size_t bytes)
{
    if (fd < 0)
        return;
#if defined(__linux__)
    ::posix_fadvise(fd, 0, off_t(bytes), POSIX_FADV_WILLNEED);
#elif defined(__APPLE__)
    radvisory advice{};
    advice.ra_offset = 0;
    advice.ra_count = int(std::min<std::size_t>(bytes, INT32_MAX));
    ::fcntl(fd, F_RDADVISE, &advice);
#else
    (void)bytes;
#endif
}

} // namespace disk_hints
