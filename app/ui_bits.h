// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the window's pages share: labels and buttons made the way the
// style addresses them, and names cut to fit a sentence.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace ui_bits {

// A name to quote inside a sentence, cut in the middle with "…" when wider
// than `max_width` pixels in the label's font.
QString fitted_name(const QString& name, const QWidget* label, int max_width);
// The text a screen reader reads for a rich-text sentence: the markup removed.
QString plain(const QString& rich_text);
// A label with its object name, and `kind` when it shares a look with others.
QLabel* named_label(const QString& text, const QString& object_name, const char* kind = nullptr);
// A button with its object name and look; the pointing-hand cursor; Enter
// presses it when it has the focus.
QPushButton* pointing_button(const QString& text, const QString& object_name, const char* kind = nullptr);
// Scrolls the page a widget sits on, if it scrolls, until the widget is in view.
void bring_into_view(QWidget* widget);
// The text with a no-break space before its last word, so that wrapping
// never leaves that word alone on a line.
QString last_words_together(const QString& text);

} // namespace ui_bits
