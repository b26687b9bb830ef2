// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notice over a folder whose last renaming or undo was cut off, with the
// one button that puts every name back.

#include <QFrame>

class QLabel;
class QPushButton;

class RecoveryBox : public QFrame {
    Q_OBJECT
public:
    explicit RecoveryBox(QWidget* parent = nullptr);
    // Shows the box saying `text`.
    void show_notice(const QString& text);
    // Focus on the one way out; its description reads the notice.
    void focus_button();

signals:
    void recover_requested();

private:
    QLabel* _text = nullptr;
    QPushButton* _button = nullptr;
};
