// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A job's progress in the summary's place: the bar, what is being done, how
// far it is, and the folder waiting behind it.

#include "scanner.h"
#include "workflow.h"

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
    void set_progress(int done, int total);
    // The folder held behind the job, if any.
    void show_next(const scanner::FolderReport* next);
    // Where the focus goes when a job starts, so that a screen reader follows it.
    void focus_bar();

private:
    void _fit_count(int total);

    QProgressBar* _bar = nullptr;
    QLabel* _label = nullptr;
    QLabel* _count = nullptr;
    QLabel* _next = nullptr;
    int _count_fitted_for = -1; // the total _count is sized for
};
