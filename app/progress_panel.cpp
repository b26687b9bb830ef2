// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_panel.h"

#include "paths.h"
#include "texts.h"
#include "ui_bits.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString phase_text(workflow::Phase phase)
{
    switch (phase) {
    case workflow::Phase::reading:
        return ProgressPanel::tr("Reading the date on each photo…");
    case workflow::Phase::reading_and_copying:
        return ProgressPanel::tr("Copying, while the dates of the rest are read…");
    case workflow::Phase::ordering:
        return ProgressPanel::tr("Putting your photos in order…");
    case workflow::Phase::finishing:
        return ProgressPanel::tr("Finishing the current folder…");
    case workflow::Phase::putting_back:
        break;
    }
    return ProgressPanel::tr("Putting the names back…");
}

} // namespace

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progressPanel"));
    // The sheet's page background, as the plain widget this was had it.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(6); // with the longer note of a job that stops, the page above still fits in any language
    _bar = new QProgressBar;
    _bar->setObjectName(QStringLiteral("progressBar"));
    _bar->setTextVisible(false);
    _bar->setFixedHeight(7);
    // Reachable by Tab, and where the focus goes when a run starts, so that a
    // screen reader follows the progress.
    _bar->setFocusPolicy(Qt::TabFocus);
    _bar->setAccessibleName(tr("Progress"));
    layout->addWidget(_bar);

    auto* row = new QHBoxLayout;
    _label = ui_bits::named_label(tr("Working…"), QStringLiteral("progressLabel"), "progress");
    _count = ui_bits::named_label(QString(), QStringLiteral("progressCount"));
    // The label takes the row's room and wraps, for the longer note while a job stops.
    _label->setWordWrap(true);
    row->addWidget(_label, 1);
    row->addWidget(_count, 0, Qt::AlignTop);
    layout->addLayout(row);
    _next = ui_bits::named_label(QString(), QStringLiteral("progressNext"), "progress");
    _next->setTextFormat(Qt::PlainText); // it quotes a folder's name
    _next->hide();
    layout->addWidget(_next);
    _show_later.setSingleShot(true);
    connect(&_show_later, &QTimer::timeout, this, &ProgressPanel::_show_pending);
    hide();
}

void ProgressPanel::restart()
{
    _show_later.stop();
    _since_shown.invalidate();
    _half = 0;
    _stopping.reset();
    _bar->setValue(0);
    _count->clear();
}

void ProgressPanel::set_phase(workflow::Phase phase)
{
    switch (phase) {
    case workflow::Phase::reading:
    case workflow::Phase::reading_and_copying:
        _halves = 2;
        _half = 0;
        break;
    case workflow::Phase::ordering:
        _halves = 2;
        _half = 1;
        break;
    case workflow::Phase::putting_back:
        _halves = 1;
        _half = 0;
        break;
    case workflow::Phase::finishing:
        break; // the job goes on with the half it is in
    }
    if (phase != workflow::Phase::finishing) {
        // The new phase's first value is shown at once.
        _show_later.stop();
        _since_shown.invalidate();
    }
    if (phase == workflow::Phase::finishing && _stopping)
        return; // the note says more
    _show_label(phase_text(phase));
}

void ProgressPanel::_show_label(const QString& text)
{
    if (_label->text() != text) {
        _label->setText(text);
        _bar->setAccessibleDescription(text);
    }
}

void ProgressPanel::set_stopping(std::optional<texts::Stopping> what)
{
    if (what == _stopping)
        return;
    _stopping = what;
    if (_stopping)
        _show_label(stopping_note());
}

QString ProgressPanel::stopping_note() const
{
    return _stopping ? texts::stopping_note(*_stopping, _done, _total) : QString();
}

// The count changes with every file. A label sized to its text would ask every
// layout up to the window to be worked out again each time (QLabel::setText
// always updates the geometry unless the label's size is fixed), which cost
// the GUI thread more than the whole run's own work. So the label gets a fixed
// size, once per total, that fits the widest count this total can show, and
// keeps its text to the right, where a label sized to its text would end.
void ProgressPanel::_fit_count(int total)
{
    _count->ensurePolished();
    const QFontMetrics metrics = _count->fontMetrics();
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    // The count as it reads when every file is done, each digit the widest:
    // as wide as any count of this total can be, in the user's language.
    QString widest_count = texts::progress_count(total, total);
    for (QChar& c : widest_count)
        if (c.isDigit())
            c = widest;
    const QString shown = _count->text();
    _count->setText(widest_count);
    const QSize hint = _count->sizeHint();
    _count->setText(shown);
    _count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _count->setFixedSize(hint.width(), std::max(hint.height(), _label->sizeHint().height()));
    _count_fitted_for = total;
}

void ProgressPanel::set_progress(int done, int total)
{
    _done = done;
    _total = total;
    const qint64 waited = _since_shown.isValid() ? _since_shown.elapsed() : SHOW_EVERY_MS;
    if (waited >= SHOW_EVERY_MS || done >= total) {
        _show_pending();
    } else if (!_show_later.isActive()) {
        _show_later.start(int(SHOW_EVERY_MS - waited));
    }
}

void ProgressPanel::_show_pending()
{
    _show_later.stop();
    _since_shown.start();
    if (_total != _count_fitted_for)
        _fit_count(_total);
    _count->setText(texts::progress_count(_done, _total));
    if (_stopping)
        _show_label(stopping_note());
    const int half = std::max(_total, 1);
    _bar->setMaximum(half * _halves);
    _bar->setValue(half * _half + std::min(_done, _total));
}

void ProgressPanel::show_next(const scanner::FolderReport* next)
{
    if (!next) {
        _next->hide();
        return;
    }
    const int count = next->has_subfolders() ? next->total_count() : next->top_level_count();
    _next->setText(texts::next_folder(ui_bits::fitted_name(paths::name(next->root), _next, 300), count));
    _next->setToolTip(paths::to_qstring(next->root));
    _next->show();
}

void ProgressPanel::focus_bar()
{
    _bar->setFocus(Qt::OtherFocusReason);
}
