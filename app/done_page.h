// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page after a run: what it did, told as it is (all done, done with
// problems, or nothing done and why), then opening the result, undo and
// starting over.

#include "paths.h"
#include "worker.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class DonePage : public QWidget {
    Q_OBJECT
public:
    explicit DonePage(QWidget* parent = nullptr);

    // Narrower margins when the window is smaller than designed.
    void set_compact(bool compact);
    // `loaded` names the result when the run made no folder of its own;
    // `run_root` is the folder the run read, looked at to tell that it is gone.
    void show_outcome(const worker::Outcome& outcome, const std::optional<Path>& loaded,
                      const std::optional<Path>& run_root);
    // The whole page lights up under a usable drag.
    void set_hover(bool hover);
    void focus_default();
    // Enter: presses the page's main button when it can be pressed.
    bool press_default();

signals:
    void open_requested();
    void undo_requested();
    void again_requested();
    // The same folder once more, after a run that left work undone.
    void retry_requested();

private:
    // Narrow and centred for a sentence or two; the width of the page for what went wrong.
    void _fit_margins(bool problems);
    QPushButton* _default_button() const;
    void _fit_problems(int lines);

    QLabel* _tick = nullptr;
    QLabel* _headline = nullptr;
    QLabel* _body = nullptr;
    QLabel* _causes = nullptr;
    QPlainTextEdit* _problems = nullptr;
    QPushButton* _open = nullptr;
    QPushButton* _undo = nullptr;
    QPushButton* _again = nullptr;
    QPushButton* _retry = nullptr;
    int _most_lines = 8; // problem lines shown before the list scrolls
    bool _compact = false;
    bool _nothing_done = false; // nothing changed: no folder worth opening first
};
