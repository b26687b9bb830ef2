// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What could not be done, as values: what failed, which file or folder, and
// the system's error behind it. The engine words none of it; problem_texts
// does, where people read, so that the window can group problems by what the
// user can do about them and say them in the user's language.

#include "platform_fs.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace problems {

using platform_fs::Fault;

// Why a journal of an interrupted run does not hold together.
struct JournalFault {
    enum class What {
        none,
        no_token,
        foreign_earlier_record, // names an earlier record that is not the folder's own
        no_file_list,
        name_not_plain,         // `name`: the entry's key ("old", "temp", "new")
        names_own_file,         // `name`: the program's own file it names
        old_name_temporary,
        temporary_not_of_rename,
        temporary_not_of_undo,
        new_name_temporary,
        no_inode,
        damaged_identity,
        two_entries_one_name,
    };
    What what = What::none;
    QString name;

    explicit operator bool() const { return what != What::none; }
    bool operator==(const JournalFault&) const = default;
};

enum class Kind {
    // A file operation failed; `path` (and `to`) are the paths, `code` the system's error.
    rename_failed,        // `path` to `to`
    not_renamed,          // `path`: no longer a file to rename
    copy_failed,          // `path` to `to`
    time_not_read,        // the modification time of `path`
    times_not_set,        // `path`
    folder_not_created,   // `path`
    // The system's error alone (`code`), on the subject.
    system_error,
    copies_not_flushed,   // `code`
    undo_record_not_written, // `code`
    journal_not_removed,  // `code`
    // This program's own reasons.
    interrupted,          // an earlier renaming here was cut off
    journal_unreadable,
    journal_unsound,      // `journal` says how
    not_the_file,
    name_taken,           // `to`: the name from before that another file holds
    another_run,
    no_record,
    unknown_camera,       // `subject`: the camera; `cameras` those found with their counts
    unexpected,           // `detail`: the exception's own text, when it has one
};

struct Problem {
    enum class About {
        file,   // one file, named by `subject`
        folder, // a folder as a whole, named by `subject`
        whole,  // told in full by its kind (it names its paths)
    };
    Kind kind = Kind::unexpected;
    About about = About::whole;
    QString subject;
    QString path;
    QString to;
    JournalFault journal;
    std::vector<std::pair<QString, int>> cameras;
    QString detail;
    // The system's error code; 0 for a reason of this program's own.
    int code = 0;
    Fault fault = Fault::other;

    bool operator==(const Problem&) const = default;
};
using List = QList<Problem>;

// A problem of `kind` with the system's error `code` (0: this program's own reason, fault "other").
Problem whole(Kind kind, int code = 0);
// The same problem said of one file or folder, by its name.
Problem file(const QString& name, Problem problem);
Problem folder(const QString& name, Problem problem);
Problem file(const QString& name, Kind kind, int code = 0);
Problem folder(const QString& name, Kind kind, int code = 0);
// A failed operation on `path` (and `to`).
Problem operation(Kind kind, const QString& path, const QString& to, int code);

} // namespace problems

Q_DECLARE_METATYPE(problems::Problem)
