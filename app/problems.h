// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What could not be done, as values: which file or folder, why in the system's
// words, and the error behind it, so that the window can group problems by
// what the user can do about them and word them in its own way.

#include "platform_fs.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace problems {

using platform_fs::Fault;

struct Problem {
    enum class About {
        file,   // one file, named by `subject`
        folder, // a folder as a whole, named by `subject`
        whole,  // an operation told in full by `reason` (it names its paths)
    };
    About about = About::file;
    QString subject;
    // The system's message, or this program's own reason.
    QString reason;
    // The system's error code; 0 for a reason of this program's own.
    int code = 0;
    Fault fault = Fault::other;

    // The line as the detail list shows it: "b.jpg: No space left on device".
    QString line() const;
    bool operator==(const Problem&) const = default;
};
using List = QList<Problem>;

// `code` 0: the reason is this program's own, and its fault "other".
Problem file(const QString& name, const QString& reason, int code = 0);
Problem folder(const QString& name, const QString& reason, int code = 0);
Problem whole(const QString& text, int code = 0);

QStringList lines(const List& list);

} // namespace problems

Q_DECLARE_METATYPE(problems::Problem)
