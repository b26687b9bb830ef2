// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows side of winfiles, free of Qt so that it builds with a plain
// mingw-w64 tool chain. _to_filetime is plain arithmetic and builds everywhere.

#include <cstdint>

namespace winfiles {
namespace detail {

// Values of the Win32 headers, spelled out so that they are checked against
// the SDK where it exists (see winfiles_win32.cpp).
inline constexpr std::uint32_t WIN_GENERIC_WRITE = 0x40000000;
inline constexpr std::uint32_t WIN_FILE_SHARE_ALL = 7; // read | write | delete
inline constexpr std::uint32_t WIN_OPEN_EXISTING = 3;
inline constexpr std::uint32_t WIN_FILE_FLAG_BACKUP_SEMANTICS = 0x02000000;
inline constexpr std::uintptr_t WIN_INVALID_HANDLE = ~std::uintptr_t{0}; // all bits set, pointer width
inline constexpr std::uint32_t WIN_FILE_ATTRIBUTE_HIDDEN = 2;

// 1970-01-01 00:00:00 UTC counted in 100 ns ticks from 1601-01-01 00:00:00 UTC.
inline constexpr std::int64_t UNIX_EPOCH_TICKS = 116444736000000000;

// The Win32 FILETIME record: a tick count split in two halves, low first.
struct FILETIME {
    std::uint32_t dwLowDateTime = 0;
    std::uint32_t dwHighDateTime = 0;
};

} // namespace detail

// The moment unix_seconds + microsecond / 1e6 (UTC) as a FILETIME.
detail::FILETIME _to_filetime(std::int64_t unix_seconds, int microsecond);

#ifdef _WIN32
// Access and last-write time of the file, as the C library's utime would set them.
bool _set_access_and_write_time(const wchar_t* path, detail::FILETIME when);
// Creation and last-write time through CreateFileW and SetFileTime; the handle
// is always closed again.
bool _set_creation_and_write_time(const wchar_t* path, detail::FILETIME when);
// The attribute value becomes exactly "hidden". Errors are ignored.
void _set_hidden(const wchar_t* path);
// The shell's default action on the folder: it opens in File Explorer.
void _shell_open(const wchar_t* path);
#endif

// The name of the mutex that a running Sorvane holds, in the session's own
// namespace: the installer and the uninstaller look for it (assets/sorvane.nsi).
inline constexpr const wchar_t* RUNNING_MUTEX = L"Local\\SorvaneRunning";
// Windows: creates that mutex and keeps it until the process ends, when the
// system closes it. Elsewhere nothing. Never fails.
void announce_running();

} // namespace winfiles
