// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's problems in words, where people read them: the window and the
// command-line tools. The engine holds only the values (problems.h).

#include "problems.h"

#include <QString>
#include <QStringList>

namespace problem_texts {

// The system's own description of an error code, in the system's language.
QString system_words(int code);
// Why, without the file or folder: "No space left on device".
QString reason(const problems::Problem& problem);
// The line as the detail list shows it: "b.jpg: No space left on device".
QString line(const problems::Problem& problem);
QStringList lines(const problems::List& list);
// How a journal does not hold together: "two entries with one name".
QString journal_fault(const problems::JournalFault& fault);

// The command line's refusals of a clock shift.
QString not_a_clock_shift(const QString& text);
QString two_clock_shifts(const QString& camera);

} // namespace problem_texts
