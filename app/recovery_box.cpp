// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery_box.h"

#include "ui_bits.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a hidden box with a wrapping plain-text notice above one left-aligned button, and passes
// the button's click on as recover_requested without renaming anything itself. It stays hidden
// until show_notice fills in the text, which also becomes the button's accessible description, so
// show_notice has to run before focus_button for the focus to announce the current notice.
RecoveryBox::RecoveryBox(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("recoverBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    _text = ui_bits::named_label(QString(), QStringLiteral("recoverText"));
    _text->setTextFormat(Qt::PlainText); // holds a folder's name
    _text->setWordWrap(true);
    layout->addWidget(_text);
    _button = ui_bits::pointing_button(tr("Put every name back"), QStringLiteral("recoverButton"), "ghost");
    connect(_button, &QPushButton::clicked, this, &RecoveryBox::recover_requested);
    layout->addWidget(_button, 0, Qt::AlignLeft);
    hide();
}

void RecoveryBox::show_notice(const QString& text)
{
    _text->setText(text);
    _text->setAccessibleName(text);
    // Focus lands on the button, so a screen reader hears the warning with it.
    _button->setAccessibleDescription(text);
    show();
}

void RecoveryBox::focus_button()
{
    _button->setFocus(Qt::OtherFocusReason);
}
