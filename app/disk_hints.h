// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the operating system can tell about where files lie and how the
// storage under them behaves, and hints that let it read ahead. Every
// function here is a hint: it never fails, and a platform that offers
// nothing gives the neutral answer (not rotational, list order, no read-ahead).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace disk_hints {

// Whether the storage holding `path` has to seek (a spinning disk), where
// parallel reads in random order thrash. False when unknown.
bool is_rotational(const std::filesystem::path& path);

// Whether this platform tells where a file's data lies (first_extent below).
bool places_files();

// The positions of `files` in the order of their inode numbers, read from
// their folders' entries without opening any file; files the system says
// nothing about keep their list order at the end. On a disk that seeks,
// opening files in this order walks the inode table forward.
std::vector<std::size_t> inode_order(const std::vector<std::filesystem::path>& files);

// The physical byte offset of the first extent of the open file `fd`, asked
// of the open file so that finding a file's place costs no second open.
// False where the system does not say (data inside the inode, a file system
// or platform without the query).
bool first_extent(int fd, std::uint64_t& physical);

// Whether the first bytes of `path` are in memory already, so that reading
// them waits on no disk. Asked without waiting: where they are not, the
// answer comes at once (the system may start reading them in). False where
// the system cannot tell.
bool head_in_memory(const std::filesystem::path& path);

// Asks the system to start reading the first `bytes` of `path` in the
// background, so that a later read finds them in memory.
void prefetch(const std::filesystem::path& path, std::size_t bytes);
// The same for a file already open as `fd` (a descriptor of the C library's open).
void prefetch(int fd, std::size_t bytes);

} // namespace disk_hints
