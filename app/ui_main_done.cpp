// SPDX-License-Identifier: GPL-3.0-or-later
// The done page: what a run did, told as it is (all done, done with problems,
// or nothing done and why), then opening the result, undo and starting over.

#include "ui_main.h"

#include "config.h"
#include "organizer.h"
#include "texts.h"
#include "winfiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>

using ui_main::_count_of;
using ui_main::_count_text;
using ui_main::_named_label;
using ui_main::_pointing_button;
using worker::Outcome;

namespace {

const QString SUCCESS = QStringLiteral("Success! Your photos are now in chronological order.");
constexpr int LONGEST_NAME = 300; // pixels of a folder name quoted in a sentence

// How a run ended. It picks the headline and body, the tick's glyph and the `outcome` property the
// tick is styled by.
enum class Ending { all, partial, nothing };

// The order of the checks matters: a run that placed nothing is `nothing` even when it has
// problems, so `partial` always means that at least one photo was done. 10 of 10 with one problem
// is `partial`, and so is 7 of 10 with no problem.
Ending ending_of(const Outcome& outcome)
{
    if (outcome.processed == 0)
        return Ending::nothing;
    if (!outcome.problems.isEmpty() || outcome.processed < outcome.available)
        return Ending::partial;
    return Ending::all;
}

bool exists(const std::optional<Path>& path)
{
    // The error_code overload does not throw, so a path that cannot be checked counts as not
    // there, as does an empty optional.
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

// "7 of 10 photos are", "1 of 10 photos is".
QString part_of(int done, int of, const QString& verb_one, const QString& verb_many)
{
    // The noun follows `of` and the verb follows `done`, which is why "1 of 10" gives "photos is"
    // and "1 of 1" gives "photo is". All four values go into one arg() call, so none of them is
    // searched for place markers.
    return QStringLiteral("%1 of %2 %3 %4")
        .arg(_count_text(done), _count_text(of), of == 1 ? QStringLiteral("photo") : QStringLiteral("photos"),
             done == 1 ? verb_one : verb_many);
}

// A folder of the run as the undo's _flow->report() names it: below the run's root
// folder, with that folder's own name in front ("Trip/Day 1").
QString shown_folder(const Path& folder, const std::optional<Path>& root)
{
    // Without a parent there is nothing to measure from, so the folder's plain name has to do. The
    // same holds when the outcome gave no root.
    if (!root || !root->has_parent_path())
        return paths::name(folder);
    // Compared as text only, without touching the disk. With the root "/photos/Trip", the folder
    // "/photos/Trip/Day 1" is measured from "/photos" and gives "Trip/Day 1".
    const Path relative = folder.lexically_relative(root->parent_path());
    // Empty means that no relative path exists, as between two drives; a leading ".." means that
    // the folder lies outside the root's parent. Either would read badly in a report.
    if (relative.empty() || *relative.begin() == "..")
        return paths::name(folder);
    return paths::to_qstring(relative.generic_string());
}

} // namespace

QWidget* MainWindow::_build_done_page()
{
    // The widgets are made without a parent; the layout hands them to this page, which then owns
    // them. The texts set here are only starting values, since _show_outcome fills the page for
    // each run.
    done_page = new QWidget;
    done_page->setObjectName(QStringLiteral("donePage"));
    auto* layout = new QVBoxLayout(done_page);
    layout->setContentsMargins(70, 24, 70, 24);
    layout->setSpacing(14);
    // This stretch and the equal one at the end keep the contents in the middle of the page's
    // height.
    layout->addStretch(1);

    success_tick = _named_label(QStringLiteral("✓"), QStringLiteral("successTick"));
    success_tick->setFixedSize(52, 52);
    success_tick->setAlignment(Qt::AlignCenter);
    layout->addWidget(success_tick, 0, Qt::AlignCenter);

    success_headline = _named_label(SUCCESS, QStringLiteral("successHeadline"));
    success_headline->setTextFormat(Qt::PlainText);
    success_headline->setAlignment(Qt::AlignCenter);
    success_headline->setWordWrap(true);
    layout->addWidget(success_headline);

    success_body = _named_label(QString(), QStringLiteral("successBody"));
    success_body->setTextFormat(Qt::PlainText); // it quotes a folder's name
    success_body->setAlignment(Qt::AlignCenter);
    success_body->setWordWrap(true);
    layout->addWidget(success_body);

    // Every problem line, on the page itself: it scrolls, and the lines can be
    // selected and copied into a message to someone who can help.
    problem_list = new QPlainTextEdit;
    problem_list->setObjectName(QStringLiteral("problemList"));
    problem_list->setReadOnly(true);
    // Must come after setReadOnly, which resets these flags to selection by mouse alone; the other
    // way round, the keyboard could no longer select the lines.
    problem_list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Keeps one problem on one line, as the body text and the accessible description promise; a
    // long one scrolls sideways.
    problem_list->setLineWrapMode(QPlainTextEdit::NoWrap);
    problem_list->setTabChangesFocus(true);
    problem_list->setFocusPolicy(Qt::StrongFocus);
    problem_list->setAccessibleName(QStringLiteral("Problems"));
    problem_list->setMinimumHeight(60);
    // A long list scrolls inside this height instead of pushing the buttons down.
    problem_list->setMaximumHeight(170);
    problem_list->hide();
    layout->addWidget(problem_list);
    layout->addSpacing(4);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setAlignment(Qt::AlignCenter);
    btn_open = _pointing_button(QStringLiteral("Open the folder"), QStringLiteral("darkButton"));
    btn_undo = _pointing_button(QStringLiteral("Undo this"), QStringLiteral("ghostButton"));
    btn_again = _pointing_button(QStringLiteral("Fix another folder"), QStringLiteral("ghostButton"));
    // This description stays for good, while the one set for `btn_again` on the next line lasts
    // only until _show_outcome replaces it with the result.
    btn_undo->setAccessibleDescription(QStringLiteral("Put every photo back to the name it had before"));
    btn_again->setAccessibleDescription(QStringLiteral("Start again with another folder"));
    connect(btn_open, &QPushButton::clicked, this, &MainWindow::_open_result);
    connect(btn_undo, &QPushButton::clicked, this, &MainWindow::_undo);
    connect(btn_again, &QPushButton::clicked, this, &MainWindow::_reset);
    buttons->addWidget(btn_open);
    buttons->addWidget(btn_undo);
    buttons->addWidget(btn_again);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return done_page;
}

// ---------------------------------------------------------------- a finished run

void MainWindow::_on_finished(const Outcome& outcome)
{
    progress_box->hide();
    _update_controls();
    if (_flow->closing())
        return; // the window closes as soon as the thread has ended
    // Filled before the page is turned to, so an earlier run's text never shows. It also decides
    // which buttons are hidden, and the focus below depends on that.
    _show_outcome(outcome);
    stack->setCurrentIndex(PAGE_DONE);
    _done_page_default()->setFocus(Qt::OtherFocusReason);
}

// Writes the whole page from `outcome`: first the sentences, then the tick, the problem list and
// the buttons. Every widget that varies is set on every call, because the page is reused and would
// otherwise keep parts of the last result.
void MainWindow::_show_outcome(const Outcome& outcome)
{
    const Ending ending = ending_of(outcome);
    // The folder the run wrote to comes first, then the loaded folder; with neither, the name is
    // empty.
    const QString name = ui_main::_fitted_name(outcome.destination ? paths::name(*outcome.destination)
                                               : _flow->report()                ? paths::name(_flow->report()->root)
                                                                       : QString(),
                                               success_body, LONGEST_NAME);
    const bool renamed = outcome.renamed_in_place;
    const int problems = int(outcome.problems.size());
    QString headline;
    QString body;
    switch (ending) {
    case Ending::all:
        headline = SUCCESS;
        if (outcome.processed == 1)
            body = renamed ? QStringLiteral("The 1 photo in “%1” has been renamed.").arg(name)
                           : QStringLiteral("The 1 photo is in a new folder called “%1”. "
                                            "Your original folder is untouched.")
                                 .arg(name);
        else
            body = renamed ? QStringLiteral("All %1 photos in “%2” have been renamed. "
                                            "Open the folder and they will be in the order you took them.")
                                 .arg(_count_text(outcome.processed), name)
                           : QStringLiteral("All %1 photos are in a new folder called “%2”. "
                                            "Your original folder is untouched.")
                                 .arg(_count_text(outcome.processed), name);
        break;
    case Ending::partial:
        // With no problem listed, `partial` can only come from the count, as with 7 of 10 photos
        // done, so the headline speaks of missing photos instead.
        headline = problems > 0 ? QStringLiteral("Done, with %1.")
                                      .arg(_count_of(problems, QStringLiteral("problem"), QStringLiteral("problems")))
                                : QStringLiteral("Done, but not with every photo.");
        body = renamed ? QStringLiteral("%1 renamed in “%2”.")
                             .arg(part_of(outcome.processed, outcome.available, QStringLiteral("was"),
                                          QStringLiteral("were")),
                                  name)
                       : QStringLiteral("%1 in a new folder called “%2”. Your original folder is untouched.")
                             .arg(part_of(outcome.processed, outcome.available, QStringLiteral("is"),
                                          QStringLiteral("are")),
                                  name);
        break;
    case Ending::nothing: {
        headline = renamed ? QStringLiteral("No photo could be renamed.") : QStringLiteral("No photo could be copied.");
        // The folder is taken from the job itself, as that is the one the run was given. Without a
        // job the check for a vanished folder is skipped.
        const worker::OrganiseWorker* job = _flow->run_job();
        const std::optional<Path> root = job ? std::optional<Path>(job->report.root) : std::nullopt;
        // Asked first, because the sentences in the other branches, about names kept or an
        // untouched original, assume that the folder is still there.
        if (root && !exists(root))
            body = QStringLiteral("The folder “%1” is no longer there.")
                       .arg(ui_main::_fitted_name(paths::name(*root), success_body, LONGEST_NAME));
        else if (renamed)
            body = outcome.undo_folders.empty()
                       ? QStringLiteral("The photos in “%1” keep the names they had.").arg(name)
                       : QStringLiteral("Some names may have changed part-way; “Undo this” puts them back.");
        else
            body = exists(outcome.destination) ? QStringLiteral("Your original folder is untouched.")
                                               : QStringLiteral("No new folder was made, and your original "
                                                                "folder is untouched.");
        if (problems == 0)
            body += QStringLiteral(" The job was stopped before any photo was changed.");
        break;
    }
    }
    // Each addition starts with a space because it is joined to a finished sentence. Companions
    // are told only when at least one photo was done, since the wording has them come along with a
    // photo.
    if (ending != Ending::nothing && outcome.companions > 0)
        body += outcome.companions == 1 ? QStringLiteral(" 1 companion file came along with its photo.")
                                        : QStringLiteral(" %1 companion files came along with their photos.")
                                              .arg(_count_text(outcome.companions));
    // A single folder is already named in the body, so the count is worth telling only from two
    // up.
    if (ending != Ending::nothing && outcome.folders_touched > 1)
        body += QStringLiteral(" (%1 folders were tidied.)").arg(outcome.folders_touched);
    // Has to be the last addition, since it leads into the list right below the body.
    if (problems > 0)
        body += problems == 1 ? QStringLiteral(" Here is what went wrong:")
                              : QStringLiteral(" Here is what went wrong, one line for each:");

    // `partial` and `nothing` share the "!"; only the property set below tells them apart for the
    // style.
    success_tick->setText(ending == Ending::all ? QStringLiteral("✓") : QStringLiteral("!"));
    const QString look = ending == Ending::all ? QStringLiteral("all")
                         : ending == Ending::partial ? QStringLiteral("partial")
                                                     : QStringLiteral("nothing");
    success_tick->setProperty("outcome", look);
    // A style sheet does not look at a changed property again by itself. Without this pair the
    // tick would keep the colours of the previous result.
    success_tick->style()->unpolish(success_tick);
    success_tick->style()->polish(success_tick);
    // Gives a screen reader a word in place of the bare glyph.
    success_tick->setAccessibleName(ending == Ending::all ? QStringLiteral("Done") : QStringLiteral("Attention"));
    success_headline->setText(headline);
    success_body->setText(body);
    // The body quotes only the folder's name, perhaps shortened, so the full path is kept within
    // reach here.
    success_body->setToolTip(outcome.destination ? paths::to_qstring(*outcome.destination) : QString());

    problem_list->setPlainText(outcome.problems.join(QLatin1Char('\n')));
    problem_list->setVisible(problems > 0);
    problem_list->setAccessibleDescription(
        _count_of(problems, QStringLiteral("problem"), QStringLiteral("problems")) + QStringLiteral(", one per line"));

    btn_open->setText(renamed ? QStringLiteral("Open the folder") : QStringLiteral("Open the new folder"));
    // A copy that placed nothing left no folder to open.
    btn_open->setVisible(exists(outcome.destination));
    // Depends on the undo records and not on the ending: a rename that finished no photo may still
    // have changed some names part-way.
    btn_undo->setVisible(!outcome.undo_folders.empty());
    // The focus lands on one of these two buttons when the page opens, so a screen reader reads
    // the whole result out along with the button.
    btn_open->setAccessibleDescription(headline + QLatin1Char(' ') + body);
    btn_again->setAccessibleDescription(headline + QLatin1Char(' ') + body);
    // Outside a QDialog, making one button the default does not take that from another, so a
    // second run could leave two defaults.
    for (QPushButton* button : {btn_open, btn_undo, btn_again})
        button->setDefault(false);
    _done_page_default()->setDefault(true);
}

// The button that Enter should press and that gets the focus. It asks isHidden() and not
// isVisible(), because _show_outcome calls it while the page may still be behind the work page,
// where isVisible() is false for every button.
QPushButton* MainWindow::_done_page_default() const
{
    return btn_open->isHidden() ? btn_again : btn_open;
}

// ---------------------------------------------------------------- after the run

void MainWindow::_open_result()
{
    const std::optional<Outcome>& outcome = _flow->outcome();
    if (outcome && outcome->destination)
        winfiles::open_in_explorer(*outcome->destination);
}

void MainWindow::_undo()
{
    const std::optional<Outcome>& outcome = _flow->outcome();
    // Repeats the condition under which the button is shown, and also refuses while a worker is
    // still running.
    if (!outcome || outcome->undo_folders.empty() || _worker_running())
        return;
    const auto answer = _message(QMessageBox::Question, QStringLiteral("Put every photo back to the name it had before?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The undo is started only after a Yes, by the order of this test. If the workflow declines to
    // start it, the done page stays as it is.
    if (answer != QMessageBox::Yes || !_flow->undo())
        return;
    // The names go back on the work page, under the folder they belong to.
    stack->setCurrentIndex(PAGE_WORK);
    _show_progress();
}

void MainWindow::_on_put_back(const worker::PutBackOutcome& outcome)
{
    progress_box->hide();
    _update_controls();
    if (_flow->closing())
        return; // the window closes as soon as the thread has ended
    // An undo and a recovery end the same way up to here; the kind only decides how the result is
    // told.
    if (outcome.kind == worker::PutBackKind::undo)
        _on_undone(outcome);
    else
        _on_recovered(outcome);
}

void MainWindow::_on_undone(const worker::PutBackOutcome& outcome)
{
    // Copied now, since _reset() below leaves the result it comes from. Without an outcome each
    // folder is told by its plain name.
    const std::optional<Path> root = _flow->outcome() ? _flow->outcome()->destination : std::nullopt;
    // Put back the last one first; told in the order the run renamed them.
    std::vector<texts::UndoFolder> folders;
    for (auto part = outcome.folders.rbegin(); part != outcome.folders.rend(); ++part) {
        // Added before the record is checked, so a folder with an unreadable record still gets its
        // line, with its name and no counts.
        texts::UndoFolder& told = folders.emplace_back();
        told.shown_name = shown_folder(part->folder, root);
        if (part->unreadable)
            continue; // a record it cannot follow puts nothing back
        const organizer::RunResult& result = part->result;
        // `processed` counts the companions too: 12 processed with 2 companions are told as 10
        // photos and 2 companions, not as 14 files.
        told.photos = result.processed - result.companions;
        told.companions = result.companions;
        told.skipped = result.skipped;
        if (!result.no_record) // a folder changed since is told in its line, not as a reason
            told.reasons = result.problems;
    }
    // The box is modal and holds this method until it is answered, so the page behind it changes
    // only after the report has been read.
    _message(QMessageBox::Information, texts::undo_report(folders));
    _reset();
}

void MainWindow::_reset()
{
    // Comes first, because the controls and the report below are drawn from the state this leaves
    // in the workflow. It returns true when a folder was waiting behind the job.
    const bool next = _flow->leave_result();
    // The empty look is restored even when another folder follows; _show_report then builds on a
    // clean start, with nothing left from the old folder.
    loaded_view->hide();
    empty_view->show();
    nested_panel->hide();
    summary_box->hide();
    destination_box->hide();
    _set_drop_state(QStringLiteral("empty"));
    stack->setCurrentIndex(PAGE_WORK);
    _update_controls();
    // A folder chosen while the job ran is the one the user wants next.
    if (next) {
        _show_report();
        _show_next_folder_note();
        // _show_report has already placed the focus to suit the new folder, so the chooser button
        // must not take it.
        return;
    }
    // Lets the keyboard go straight on to choosing the next folder.
    choose_button->setFocus(Qt::OtherFocusReason);
}
