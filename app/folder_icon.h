// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "style.h"

#include <QString>
#include <QWidget>

namespace ui_main::detail {
// The SVG text of the folder picture; "{c}" stands for the colour.
extern const QString FOLDER_SVG;
} // namespace ui_main::detail

// The outline folder with a small photo inside, drawn in one colour.
class FolderIcon : public QWidget {
    Q_OBJECT
public:
    explicit FolderIcon(int size = 40, const QString& colour = style::MUTED, QWidget* parent = nullptr);

    void set_colour(const QString& colour);
    const QString& colour() const { return _colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _colour;
};
