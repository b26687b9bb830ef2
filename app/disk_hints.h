// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the operating system can tell about where files lie and how the
// storage under them behaves, and hints that let it read ahead. Every
// function here is a hint: it never fails, and a platform that offers
// nothing gives the neutral answer (not rotational, list order, no read-ahead).

#include <cstddef>
#include <filesystem>
#include <vector>

namespace disk_hints {

// Whether the storage holding `path` has to seek (a spinning disk), where
// parallel reads in random order thrash. False when unknown.
bool is_rotational(const std::filesystem::path& path);

// The positions of `files` in an order that follows their place on the disk:
// the first physical extent where the file system tells it, else the inode
// number; files the system says nothing about keep their list order at the end.
std::vector<std::size_t> disk_order(const std::vector<std::filesystem::path>& files);

// Asks the system to start reading the first `bytes` of `path` in the
// background, so that a later read finds them in memory.
void prefetch(const std::filesystem::path& path, std::size_t bytes);

} // namespace disk_hints
