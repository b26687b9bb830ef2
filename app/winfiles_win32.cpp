// SPDX-License-Identifier: GPL-3.0-or-later
#include "winfiles_win32.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace winfiles {

using namespace detail;

detail::FILETIME _to_filetime(std::int64_t unix_seconds, int microsecond)
{
    const auto ticks = std::uint64_t(UNIX_EPOCH_TICKS + unix_seconds * 10000000 + std::int64_t(microsecond) * 10);
    return detail::FILETIME{std::uint32_t(ticks & 0xFFFFFFFFu), std::uint32_t(ticks >> 32)};
}

#ifdef _WIN32

static_assert(WIN_GENERIC_WRITE == GENERIC_WRITE);
static_assert(WIN_FILE_SHARE_ALL == (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
static_assert(WIN_OPEN_EXISTING == OPEN_EXISTING);
static_assert(WIN_FILE_FLAG_BACKUP_SEMANTICS == FILE_FLAG_BACKUP_SEMANTICS);
static_assert(WIN_FILE_ATTRIBUTE_HIDDEN == FILE_ATTRIBUTE_HIDDEN);

static ::FILETIME native(detail::FILETIME when)
{
    ::FILETIME ft;
    ft.dwLowDateTime = when.dwLowDateTime;
    ft.dwHighDateTime = when.dwHighDateTime;
    return ft;
}

static bool usable(HANDLE handle)
{
    return handle != nullptr && reinterpret_cast<std::uintptr_t>(handle) != WIN_INVALID_HANDLE;
}

bool _set_access_and_write_time(const wchar_t* path, detail::FILETIME when)
{
    const HANDLE handle = CreateFileW(path, FILE_WRITE_ATTRIBUTES, WIN_FILE_SHARE_ALL, nullptr, WIN_OPEN_EXISTING,
                                      WIN_FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (!usable(handle))
        return false;
    const ::FILETIME ft = native(when);
    const bool ok = SetFileTime(handle, nullptr, &ft, &ft) != 0;
    CloseHandle(handle);
    return ok;
}

bool _set_creation_and_write_time(const wchar_t* path, detail::FILETIME when)
{
    const HANDLE handle = CreateFileW(path, WIN_GENERIC_WRITE, WIN_FILE_SHARE_ALL, nullptr, WIN_OPEN_EXISTING,
                                      WIN_FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (!usable(handle))
        return false;
    const ::FILETIME ft = native(when);
    // The last-access time is left as step one set it.
    const bool ok = SetFileTime(handle, &ft, nullptr, &ft) != 0;
    CloseHandle(handle);
    return ok;
}

void _set_hidden(const wchar_t* path)
{
    SetFileAttributesW(path, WIN_FILE_ATTRIBUTE_HIDDEN);
}

void _shell_open(const wchar_t* path)
{
    // A null verb asks for the default action, which for a folder is "open".
    ShellExecuteW(nullptr, nullptr, path, nullptr, nullptr, SW_SHOWNORMAL);
}

void announce_running()
{
    // Deliberately never closed: it stays held for the life of the process.
    // A second Sorvane opens the same mutex, which is fine.
    CreateMutexW(nullptr, FALSE, RUNNING_MUTEX);
}

#else

void announce_running()
{
}

#endif

} // namespace winfiles
