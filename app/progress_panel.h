// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A job's progress in the summary's place: the bar, what is being done, how
// far it is, and the folder waiting behind it.

#include "scanner.h"
#include "texts.h"
#include "workflow.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    // A job starts: the bar and the count from nothing.
    void restart();
    void set_phase(workflow::Phase phase);
    // Shown at most about five times a second: a screen reader is told of
    // every change, and one per file would swamp it. The first value of a
    // phase and its last (the whole count) are shown at once.
    void set_progress(int done, int total);
    // The folder held behind the job, if any.
    void show_next(const scanner::FolderReport* next);
    // Where the focus goes when a job starts, so that a screen reader follows it.
    void focus_bar();
    // The window was closed: the label says what the job does until it stops
    // and what it leaves (empty: closing was called off).
    void set_stopping(std::optional<texts::Stopping> what);
    QString stopping_note() const;

    // The shortest time between two shown values.
    static constexpr int SHOW_EVERY_MS = 200;

private:
    void _fit_count(int total);
    void _show_pending();
    void _show_label(const QString& text);

    QProgressBar* _bar = nullptr;
    QLabel* _label = nullptr;
    QLabel* _count = nullptr;
    QLabel* _next = nullptr;
    int _count_fitted_for = -1; // the total _count is sized for
    // A run reads every date, then copies or renames: the bar runs once over
    // both halves. Putting names back is one.
    int _halves = 1;
    int _half = 0; // the one in progress
    int _done = 0, _total = 0; // the latest value, shown or not
    std::optional<texts::Stopping> _stopping;
    QElapsedTimer _since_shown; // invalid until a phase's first value is shown
    QTimer _show_later;
};
