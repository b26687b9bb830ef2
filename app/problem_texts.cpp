// SPDX-License-Identifier: GPL-3.0-or-later
#include "problem_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace problem_texts {

using problems::JournalFault;
using problems::Kind;
using problems::Problem;

// Turns problem values into translated sentences. line handles one problem and lines a whole list:
// line decides whether a name has to stand in front and leaves the rest to reason, which picks the
// sentence by kind. For that, reason draws on system_words for error codes, on journal_fault for a
// record that does not hold together, and on failed_operation for a failure that names its own
// paths. Nothing is stored between calls; each text is made afresh from the value given.
QString system_words(int code)
{
#ifdef _WIN32
    // FormatMessageW allocates the buffer itself and writes its address here, which is why a
    // pointer to the pointer is passed under a cast. The text is copied into the QString before
    // LocalFree gives the buffer back.
    wchar_t* buffer = nullptr;
    // No arguments are passed, so inserts must be ignored: a system message with places such as %1
    // in it would otherwise be filled from nothing. The language 0 leaves the choice to the
    // system.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, DWORD(code), 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed() : QString();
    if (buffer)
        LocalFree(buffer);
    // The words are set into longer sentences, often in brackets, where a full stop would be out
    // of place. Trimming came first because the system ends its messages with a line break:
    // "Access is denied." and its line break become "Access is denied".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A code the system has no message for gives length 0 and so an empty text, which is replaced
    // here.
    return text.isEmpty() ? QCoreApplication::translate("problem_texts", "Unknown error") : text;
#else
    // Here the code is taken as an errno value.
    return QString::fromStdString(std::generic_category().message(code));
#endif
}

namespace {

QString quoted(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// A failed operation in full: what, on which paths, the system's words and the error's number.
QString failed_operation(const Problem& p)
{
    QString what;
    switch (p.kind) {
    case Kind::rename_failed:
        // Both paths go into one arg call, which fills the places in a single pass. With chained
        // calls a file named "100%2.jpg" would have the %2 in its own name replaced by the second
        // path.
        what = QCoreApplication::translate("problem_texts", "Could not rename %1 to %2").arg(quoted(p.path), quoted(p.to));
        break;
    case Kind::not_renamed:
        what = QCoreApplication::translate("problem_texts", "Could not rename %1").arg(quoted(p.path));
        break;
    case Kind::copy_failed:
        what = QCoreApplication::translate("problem_texts", "Could not copy %1 to %2").arg(quoted(p.path), quoted(p.to));
        break;
    case Kind::time_not_read:
        what = QCoreApplication::translate("problem_texts", "Could not read the modification time of %1")
                   .arg(quoted(p.path));
        break;
    case Kind::times_not_set:
        what = QCoreApplication::translate("problem_texts", "Could not set the times of %1").arg(quoted(p.path));
        break;
    case Kind::folder_not_created:
        what = QCoreApplication::translate("problem_texts", "Could not create the folder %1").arg(quoted(p.path));
        break;
    // reason sends only the six kinds above here, so this way back to it cannot go round in
    // circles. A kind added to that group in reason needs its own case here too, or the two would
    // call each other without end.
    default:
        return reason(p);
    }
    //: %1 what could not be done, %2 the system's own words for why, %3 the error's number
    return QCoreApplication::translate("problem_texts", "%1: %2 (error %3)")
        .arg(what, system_words(p.code), QString::number(p.code));
}

QString cameras_found(const Problem& p)
{
    // The user's digits, ungrouped as the command line has always printed them ("(1207)").
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList listed;
    for (const auto& [name, count] : p.cameras)
        //: a camera's name and how many files it took
        listed << QCoreApplication::translate("problem_texts", "“%1” (%2)").arg(name, locale.toString(count));
    //: the separator between cameras in a list of them
    return listed.join(QCoreApplication::translate("problem_texts", ", "));
}

} // namespace

QString reason(const Problem& p)
{
    switch (p.kind) {
    case Kind::rename_failed:
    case Kind::not_renamed:
    case Kind::copy_failed:
    case Kind::time_not_read:
    case Kind::times_not_set:
    case Kind::folder_not_created:
        // A rename that failed with error 28 on Linux reads in full, with both paths, "No space
        // left on device" and "(error 28)", when the problem is about the whole. Said of a file or
        // folder it is the system's words alone, since line puts the name in front.
        return p.about == Problem::About::whole ? failed_operation(p) : system_words(p.code);
    case Kind::system_error:
        return system_words(p.code);
    // The context is written out in each call because free functions have no tr() of their own.
    // Together with the English text it is the key a translation is found by, so a reworded
    // sentence shows in English until its translation follows.
    case Kind::copies_not_flushed:
        return QCoreApplication::translate("problem_texts", "the copies could not be flushed to the disk (%1)")
            .arg(system_words(p.code));
    case Kind::undo_record_not_written:
        return QCoreApplication::translate("problem_texts", "the undo record could not be written (%1)")
            .arg(system_words(p.code));
    case Kind::journal_not_removed:
        return QCoreApplication::translate("problem_texts", "the run's journal could not be removed (%1)")
            .arg(system_words(p.code));
    case Kind::interrupted:
        return QCoreApplication::translate("problem_texts",
                                           "an earlier renaming here was cut off; its names must be put back first");
    case Kind::journal_unreadable:
        return QCoreApplication::translate("problem_texts", "the record of the interrupted run cannot be read");
    // The problem's `journal` has to be filled in for this kind; with What::none the brackets
    // would stand empty.
    case Kind::journal_unsound:
        //: %1 how the record does not hold together, e.g. "two entries with one name"
        return QCoreApplication::translate("problem_texts", "the record of the interrupted run does not hold together "
                                                            "(%1); it is kept, and no file was moved")
            .arg(journal_fault(p.journal));
    case Kind::not_the_file:
        return QCoreApplication::translate("problem_texts",
                                           "not the file that had this name when the run was cut off; left as it is, "
                                           "with the record of the run. Move it out of the folder, then put the "
                                           "names back again");
    case Kind::name_taken:
        return QCoreApplication::translate("problem_texts", "its name from before, “%1”, is taken by another file; "
                                                            "left as it is, with the record of the run")
            .arg(p.to);
    case Kind::another_run:
        return QCoreApplication::translate("problem_texts", "another Sorvane is renaming this folder right now");
    case Kind::no_record:
        return QCoreApplication::translate("problem_texts", "There is no record of a change in this folder.");
    case Kind::unknown_camera:
        // Told apart so that the sentence below never ends in an empty list of cameras.
        if (p.cameras.empty())
            return QCoreApplication::translate("problem_texts", "No file here is from “%1”: the folder holds no files.")
                .arg(p.subject);
        return QCoreApplication::translate("problem_texts", "No file here is from “%1”. Cameras found: %2.")
            .arg(p.subject, cameras_found(p));
    // Named instead of left to a default, so that a compiler can warn when a new Kind has no case
    // here.
    case Kind::unexpected:
        break;
    }
    // An exception's own text is all there is to say about it.
    return p.detail.isEmpty() ? QCoreApplication::translate("problem_texts", "An unexpected error stopped the job.")
                              : p.detail;
}

QString line(const Problem& p)
{
    // An unknown camera is named inside its own sentence, so putting the subject in front would
    // say it twice, whatever `about` holds.
    if (p.about == Problem::About::whole || p.kind == Kind::unknown_camera)
        return reason(p);
    //: %1 a file's or folder's name, %2 what went wrong with it
    return QCoreApplication::translate("problem_texts", "%1: %2").arg(p.subject, reason(p));
}

QStringList lines(const problems::List& list)
{
    // One line for each problem, in the list's order and with repeats kept, so positions in the
    // two lists match.
    QStringList out;
    out.reserve(list.size());
    for (const Problem& p : list)
        out << line(p);
    return out;
}

QString journal_fault(const JournalFault& f)
{
    using What = JournalFault::What;
    switch (f.what) {
    // No fault has no words: this leaves the switch and returns an empty string.
    case What::none:
        break;
    case What::no_token:
        return QCoreApplication::translate("problem_texts", "no token");
    case What::foreign_earlier_record:
        return QCoreApplication::translate("problem_texts", "an earlier record of a name not its own");
    case What::no_file_list:
        return QCoreApplication::translate("problem_texts", "no list of files");
    // This case and the next are the ones that use `name`; the other faults are told by their kind
    // alone.
    case What::name_not_plain:
        //: %1 the name's key in the record: "old", "temp" or "new"
        return QCoreApplication::translate("problem_texts", "an entry without a plain \"%1\" name").arg(f.name);
    case What::names_own_file:
        return QCoreApplication::translate("problem_texts", "an entry naming the program's own file %1").arg(f.name);
    case What::old_name_temporary:
        return QCoreApplication::translate("problem_texts", "an entry whose name before is a temporary name");
    case What::temporary_not_of_rename:
        return QCoreApplication::translate("problem_texts", "an entry whose temporary name is not of this rename");
    case What::temporary_not_of_undo:
        return QCoreApplication::translate("problem_texts", "an entry whose temporary name is not of this undo");
    case What::new_name_temporary:
        return QCoreApplication::translate("problem_texts", "an entry whose new name is a temporary name");
    case What::no_inode:
        return QCoreApplication::translate("problem_texts", "an entry without its inode");
    case What::damaged_identity:
        return QCoreApplication::translate("problem_texts", "an entry with a damaged identity");
    case What::two_entries_one_name:
        return QCoreApplication::translate("problem_texts", "two entries with one name");
    }
    return {};
}

QString not_a_clock_shift(const QString& text)
{
    // The square brackets in the pattern mark parts that may be left out, as the example leaves
    // out both: +1:00 is H:MM alone.
    return QCoreApplication::translate("problem_texts",
                                       "Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. \"Canon EOS R5=+1:00\").")
        .arg(text);
}

QString two_clock_shifts(const QString& camera)
{
    return QCoreApplication::translate("problem_texts", "Two clock shifts for “%1”.").arg(camera);
}

} // namespace problem_texts
