// SPDX-License-Identifier: GPL-3.0-or-later
#include "done_page.h"

#include "flow_layout.h"
#include "problem_texts.h"
#include "texts.h"
#include "ui_bits.h"

#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using ui_bits::named_label;
using ui_bits::pointing_button;

namespace {

constexpr int LONGEST_NAME = 300; // pixels of a folder name quoted in a sentence
// Problem lines shown before the list scrolls; fewer on a small or highly scaled screen.
constexpr int MOST_LINES_SHOWN = 8;
constexpr int MOST_LINES_SHOWN_COMPACT = 4;

bool exists(const std::optional<Path>& path)
{
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

DonePage::DonePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("donePage"));
    // Its border and its wash under a drag come from the sheet, as for the plain widget this was.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(70, 24, 70, 24);
    layout->setSpacing(14);
    layout->addStretch(1);

    _tick = named_label(QStringLiteral("✓"), QStringLiteral("successTick"));
    _tick->setFixedSize(52, 52);
    _tick->setAlignment(Qt::AlignCenter);
    layout->addWidget(_tick, 0, Qt::AlignCenter);

    _headline = named_label(tr("Success! Your photos are now in chronological order."), QStringLiteral("successHeadline"));
    _headline->setTextFormat(Qt::PlainText);
    _headline->setAlignment(Qt::AlignCenter);
    _headline->setWordWrap(true);
    layout->addWidget(_headline);

    _body = named_label(QString(), QStringLiteral("successBody"));
    _body->setTextFormat(Qt::PlainText); // it quotes a folder's name
    _body->setAlignment(Qt::AlignCenter);
    _body->setWordWrap(true);
    layout->addWidget(_body);

    // What to do about the problems, one line per cause; the list below keeps the system's words.
    _causes = named_label(QString(), QStringLiteral("problemCauses"));
    _causes->setTextFormat(Qt::PlainText);
    _causes->setWordWrap(true);
    _causes->hide();
    layout->addWidget(_causes);

    // Every problem line, on the page itself: it scrolls, and the lines can be
    // selected and copied into a message to someone who can help.
    _problems = new QPlainTextEdit;
    _problems->setObjectName(QStringLiteral("problemList"));
    _problems->setReadOnly(true);
    _problems->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    _problems->setLineWrapMode(QPlainTextEdit::NoWrap);
    _problems->setTabChangesFocus(true);
    _problems->setFocusPolicy(Qt::StrongFocus);
    _problems->setAccessibleName(tr("Problems"));
    _problems->hide();
    layout->addWidget(_problems);
    layout->addSpacing(4);

    // A longer language puts the last buttons on a second line.
    auto* buttons = new FlowLayout(10);
    _open = pointing_button(tr("Open the folder"), QStringLiteral("openButton"));
    _undo = pointing_button(tr("Undo this"), QStringLiteral("undoButton"), "ghost");
    _again = pointing_button(tr("Fix another folder"), QStringLiteral("againButton"), "ghost");
    _retry = pointing_button(tr("Try again"), QStringLiteral("retryButton"), "ghost");
    _retry->setAccessibleDescription(tr("Load the same folder again and see what is left to do"));
    _undo->setAccessibleDescription(tr("Put every photo back to the name it had before"));
    _again->setAccessibleDescription(tr("Start again with another folder"));
    connect(_open, &QPushButton::clicked, this, &DonePage::open_requested);
    connect(_undo, &QPushButton::clicked, this, &DonePage::undo_requested);
    connect(_again, &QPushButton::clicked, this, &DonePage::again_requested);
    connect(_retry, &QPushButton::clicked, this, &DonePage::retry_requested);
    buttons->addWidget(_open);
    buttons->addWidget(_undo);
    buttons->addWidget(_retry);
    buttons->addWidget(_again);
    layout->addLayout(buttons);
    // What went wrong is read before the ways on.
    QWidget::setTabOrder(_problems, _open);
    QWidget::setTabOrder(_open, _undo);
    QWidget::setTabOrder(_undo, _retry);
    QWidget::setTabOrder(_retry, _again);
    layout->addStretch(1);
}

void DonePage::set_compact(bool compact)
{
    _compact = compact;
    _most_lines = compact ? MOST_LINES_SHOWN_COMPACT : MOST_LINES_SHOWN;
    _fit_margins(!_problems->isHidden());
}

void DonePage::_fit_margins(bool problems)
{
    if (_compact)
        layout()->setContentsMargins(16, 12, 16, 12);
    else if (problems)
        layout()->setContentsMargins(24, 16, 24, 16);
    else
        layout()->setContentsMargins(70, 24, 70, 24);
}

void DonePage::show_outcome(const worker::Outcome& outcome, const std::optional<Path>& loaded,
                            const std::optional<Path>& run_root)
{
    texts::RunFacts facts;
    facts.processed = outcome.processed;
    facts.available = outcome.available;
    facts.problems = int(outcome.problems.size());
    facts.companions = outcome.companions;
    facts.folders_touched = outcome.folders_touched;
    facts.renamed = outcome.renamed_in_place;
    const std::optional<Path> named = outcome.destination ? outcome.destination : loaded;
    facts.name = ui_bits::fitted_name(named ? paths::name(*named) : QString(), _body, LONGEST_NAME);
    if (outcome.processed == 0 && run_root && !exists(run_root))
        facts.gone = ui_bits::fitted_name(paths::name(*run_root), _body, LONGEST_NAME);
    facts.destination_exists = exists(outcome.destination);
    facts.undo_possible = !outcome.undo_folders.empty();
    const texts::RunText told = texts::run_outcome(facts);
    const bool all = told.ending == texts::Ending::all;
    _nothing_done = told.ending == texts::Ending::nothing;

    _tick->setText(all ? QStringLiteral("✓") : QStringLiteral("!"));
    _tick->setProperty("outcome", all                                        ? QStringLiteral("all")
                                  : told.ending == texts::Ending::partial ? QStringLiteral("partial")
                                                                          : QStringLiteral("nothing"));
    repolish(_tick);
    _tick->setAccessibleName(all ? tr("Done", "the run placed every photo") : tr("Attention", "the run left something undone"));
    _headline->setText(ui_bits::last_words_together(told.headline));
    _headline->setAccessibleName(told.headline); // read as written, not with the layout's no-break space
    _body->setText(told.body);
    _body->setToolTip(outcome.destination ? paths::to_qstring(*outcome.destination) : QString());

    _causes->setText(texts::problem_causes(outcome.problems, facts.renamed ? texts::Doing::renaming
                                                                           : texts::Doing::copying));
    _causes->setVisible(facts.problems > 0);
    _problems->setPlainText(problem_texts::lines(outcome.problems).join(QLatin1Char('\n')));
    _problems->setVisible(facts.problems > 0);
    _fit_margins(facts.problems > 0);
    _fit_problems(facts.problems);
    _problems->setAccessibleDescription(tr("%Ln problems, one per line", nullptr, facts.problems));

    _open->setText(facts.renamed ? tr("Open the folder") : tr("Open the new folder"));
    // A copy that placed nothing left no folder to open.
    _open->setVisible(facts.destination_exists);
    _undo->setVisible(facts.undo_possible);
    _retry->setVisible(!all && facts.gone.isEmpty());
    _open->setAccessibleDescription(told.headline + QLatin1Char(' ') + told.body);
    _again->setAccessibleDescription(told.headline + QLatin1Char(' ') + told.body);
    for (QPushButton* button : {_open, _undo, _retry, _again})
        button->setDefault(false);
    _default_button()->setDefault(true);
}

void DonePage::set_hover(bool hover)
{
    setProperty("state", hover ? QStringLiteral("hover") : QString());
    repolish(this);
}

QPushButton* DonePage::_default_button() const
{
    // Where nothing was done, opening the folder shows nothing new: the way on
    // is another try.
    if (_nothing_done)
        return _retry->isHidden() ? _again : _retry;
    return _open->isHidden() ? _again : _open;
}

// As tall as its lines, up to _most_lines; more lines scroll.
void DonePage::_fit_problems(int lines)
{
    _problems->ensurePolished();
    const int shown = std::clamp(lines, 1, _most_lines);
    // A line as the list lays it out, which is a little more than the font's line spacing.
    const QTextDocument* document = _problems->document();
    const qreal line = std::max<qreal>(document->documentLayout()->blockBoundingRect(document->firstBlock()).height(),
                                       _problems->fontMetrics().lineSpacing());
    const int text = int(std::ceil(shown * line + 2 * document->documentMargin())) + 1;
    // Long lines do not wrap: room for the scroll bar when the widest one is wider than the list.
    int widest = 0;
    const QStringList texts = _problems->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : texts)
        widest = std::max(widest, _problems->fontMetrics().horizontalAdvance(line));
    const int room = _problems->width() - 2 * _problems->frameWidth()
        - 2 * int(std::ceil(_problems->document()->documentMargin()));
    const int bar = widest > room ? _problems->horizontalScrollBar()->sizeHint().height() : 0;
    // The frame width holds the sheet's border and padding.
    _problems->setFixedHeight(2 * _problems->frameWidth() + text + bar);
}

void DonePage::focus_default()
{
    // Where something went wrong, the list of it comes first; Enter still
    // presses the default button.
    if (!_problems->isHidden()) {
        _problems->setFocus(Qt::OtherFocusReason);
        return;
    }
    _default_button()->setFocus(Qt::OtherFocusReason);
}

bool DonePage::press_default()
{
    QPushButton* target = _default_button();
    if (!target->isVisible() || !target->isEnabled())
        return false;
    target->click();
    return true;
}
