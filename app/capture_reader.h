// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The capture times of many files, read on several threads at once with the
// next files' reads already under way, so that waiting on the disk and
// parsing overlap. Results land by position, so the outcome does not depend
// on the number of threads or on the order in which files finish.

#include "paths.h"
#include "photo_dates.h"
#include "platform_fs.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

namespace capture_reader {

// Takes one file's result: its position in the list, its time, source
// label and camera. Called on a reading thread, exactly once per position; different
// positions may be stored at the same time.
using Store = std::function<void(std::size_t index, const photo_dates::Capture& read)>;
// Called on the caller's thread with the number of files read so far: 1, 2, …, n.
using Progress = std::function<void(int)>;

// How a list is read.
struct Strategy {
    int threads = 1;          // files read and parsed at once
    std::size_t prefetch = 0; // files whose first bytes are asked for ahead of the readers
                              // (in disk order: any value asks for every opened file's)
    bool disk_order = false;  // read in the order of the files' place on the disk
    // Whether each result keeps how its file was seen (photo_dates::Capture::seen).
    platform_fs::Sight sight = platform_fs::Sight::skip;
};

// Never more than this many files in hand at once, whatever is asked for.
inline constexpr int MAX_THREADS = 64;
// What a read-ahead asks for: enough for a photo's EXIF record.
inline constexpr std::size_t PREFETCH_BYTES = 64 * 1024;

// The strategy for reading `files` on the storage that holds them: on a disk
// that seeks, a short queue of readers in disk order; elsewhere many readers
// in list order, so that many reads are in flight. Files in memory already
// are read in list order, by a few readers where they are quick to parse. Read-ahead hints are not
// chosen: in list order asking for one opens the file, which waits on the disk
// just as the reader's own open does; in disk order it is asked on the file
// the window opened, and neither measured faster than more readers.
Strategy choose(const std::vector<Path>& files);

// Sets the number of reading threads for every later read, in place of the
// chosen one (tests and benchmarks); 0 goes back to choosing.
void set_threads(int threads);

// Reads the capture time and camera of every file of `files` (photo_dates::capture)
// and hands each result to `store`. Returns when every file has been stored;
// `on_progress` may be empty.
void read_all(const std::vector<Path>& files, const Store& store, const Progress& on_progress = {});
void read_all(const std::vector<Path>& files, const Store& store, const Progress& on_progress,
              const Strategy& strategy);

} // namespace capture_reader
