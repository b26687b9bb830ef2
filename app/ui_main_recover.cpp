// SPDX-License-Identifier: GPL-3.0-or-later
// A folder whose last renaming was cut off (the program killed, the computer
// switched off, the disk full): the window says so on the loaded page and
// offers one button that puts every name back. No run starts before that.

#include "ui_main.h"

#include "organizer.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ui_main::_count_text;
using ui_main::_named_label;
using ui_main::_pointing_button;

namespace {

constexpr int PROBLEM_LINES_SHOWN = 5;

} // namespace

QFrame* MainWindow::_build_recover_box()
{
    recover_box = new QFrame;
    recover_box->setObjectName(QStringLiteral("recoverBox"));
    auto* layout = new QVBoxLayout(recover_box);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    recover_text = _named_label(QString(), QStringLiteral("recoverText"));
    recover_text->setTextFormat(Qt::PlainText); // holds a folder's name
    recover_text->setWordWrap(true);
    layout->addWidget(recover_text);
    btn_recover = _pointing_button(QStringLiteral("Put every name back"), QStringLiteral("ghostButton"));
    connect(btn_recover, &QPushButton::clicked, this, &MainWindow::_recover);
    layout->addWidget(btn_recover, 0, Qt::AlignLeft);
    recover_box->hide();
    return recover_box;
}

bool MainWindow::_recovery_pending() const
{
    return _flow->recovery_pending();
}

void MainWindow::_show_recovery()
{
    if (!_recovery_pending()) {
        recover_box->hide();
        return;
    }
    const std::vector<Path>& folders = _flow->report()->interrupted_folders;
    const QString where = folders.size() == 1
                              ? QStringLiteral("in “%1”").arg(paths::name(folders.front()))
                              : QStringLiteral("in %1 folders here").arg(folders.size());
    QString text = QStringLiteral("The last renaming of the photos %1 was cut off before it finished, "
                                  "so some of them may still have a temporary name. "
                                  "Put every name back before doing anything else with this folder.")
                       .arg(where);
    if (!recover_left.isEmpty() && recover_left_root == _flow->report()->root) {
        // what the last try left, so that the user can see what to move or close
        text += QStringLiteral("\n\nStill to put back:\n") + recover_left.mid(0, PROBLEM_LINES_SHOWN).join(QLatin1Char('\n'));
        if (recover_left.size() > PROBLEM_LINES_SHOWN)
            text += QStringLiteral("\n…and %1 more").arg(recover_left.size() - PROBLEM_LINES_SHOWN);
    }
    recover_text->setText(text);
    summary_box->hide();
    destination_box->hide();
    nested_panel->hide();
    recover_box->show();
}

void MainWindow::_recover()
{
    if (!_flow->recover())
        return;
    recover_box->hide();
    _show_progress();
}

void MainWindow::_on_recovered(const worker::PutBackOutcome& outcome)
{
    int put_back = 0;
    QStringList problems;
    for (const worker::FolderPutBack& part : outcome.folders) {
        put_back += part.result.processed;
        problems += part.result.problems;
    }
    const Path root = _flow->report()->root;
    recover_left_root = root;
    recover_left = problems;
    if (problems.isEmpty()) {
        _message(QMessageBox::Information,
                 QStringLiteral("Every name is back: %1 photos have the names they had before.")
                     .arg(_count_text(put_back)));
    } else {
        _message(QMessageBox::Warning,
                 QStringLiteral("%1 photos have their names back, but some could not be moved:\n\n%2\n\n"
                                "Close any programs using these photos and try again.")
                     .arg(_count_text(put_back), problems.mid(0, PROBLEM_LINES_SHOWN).join(QLatin1Char('\n'))));
    }
    if (_flow->take_next()) { // chosen while the names went back: the folder the user wants now
        _show_report();
        _show_next_folder_note();
        return;
    }
    _load_folder(root); // shows the folder as it is now, with the button again if something is left
}
