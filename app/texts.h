// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's sentences that count or explain, as pure functions of plain
// values: no widget, no file system. Translations will be made here.

#include <QString>
#include <QStringList>
#include <vector>

namespace texts {

// Counts shown to the user, with a comma between groups of three digits: "1,234".
QString count_text(int n);
// "1 photo", "1,234 photos": the count with the noun that agrees with it.
QString count_of(int n, const QString& one, const QString& many);

// What the button will do, in rich text: "All <b>12</b> photos and videos will
// be put in order, and their 3 companion files come along."
QString summary(int media, int companions);

// One folder's part of an undo, as the report tells it.
struct UndoFolder {
    QString shown_name;  // "Trip/Day 1"
    int photos = 0;      // put back, companions not counted
    int companions = 0;  // put back with their photos
    int skipped = 0;     // could not be put back
    QStringList reasons; // why, in the system's words; a folder without a record has none
};
// The report after an undo; `folders` in the order the run renamed them.
QString undo_report(const std::vector<UndoFolder>& folders);

} // namespace texts
