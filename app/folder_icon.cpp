// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui_main {

// Draws the outline folder picture from SVG text held in memory: each paint puts the widget's
// current colour into a copy of the text, parses it and scales the result to the widget's fixed
// square.
const QString detail::FOLDER_SVG = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 40\" fill=\"none\">"
    "<path d=\"M4 11a3 3 0 013-3h7.2l2.6 3.2H33a3 3 0 013 3v15a3 3 0 01-3 3H7a3 3 0 01-3-3V11z\" "
    "stroke=\"{c}\" stroke-width=\"1.8\" stroke-linejoin=\"round\"/>"
    "<circle cx=\"16\" cy=\"22\" r=\"2.6\" stroke=\"{c}\" stroke-width=\"1.6\"/>"
    "<path d=\"M9 30l6.4-5.1 4.4 3.4 5.6-4.6L31 30\" stroke=\"{c}\" stroke-width=\"1.6\" "
    "stroke-linejoin=\"round\"/>"
    "</svg>");

} // namespace ui_main

FolderIcon::FolderIcon(int size, const QString& colour, QWidget* parent)
    : QWidget(parent), _colour(colour)
{
    setFixedSize(size, size);
}

void FolderIcon::set_colour(const QString& colour)
{
    _colour = colour;
    // Only asks for a repaint; the new colour shows when paintEvent next runs.
    update();
}

void FolderIcon::paintEvent(QPaintEvent*)
{
    // Parsed afresh on every paint: the picture is tiny and the colour may change.
    QString svg = ui_main::detail::FOLDER_SVG;
    // The colour enters the markup as given, so it must be written in a form that SVG understands.
    svg.replace(QStringLiteral("{c}"), _colour);
    QSvgRenderer renderer(svg.toUtf8());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(rect()));
    painter.end();
}
