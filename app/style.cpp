// SPDX-License-Identifier: GPL-3.0-or-later
#include "style.h"

#include <QFile>
#include <QList>
#include <QPair>

namespace style {

namespace {

QString _with_palette(QString sheet)
{
    const QList<QPair<const char*, const QString*>> palette = {
        {"INK", &INK},           {"INK_SOFT", &INK_SOFT},       {"MUTED", &MUTED},
        {"LINE", &LINE},         {"LINE_SOFT", &LINE_SOFT},     {"SURFACE", &SURFACE},
        {"SURFACE_2", &SURFACE_2}, {"GROUND", &GROUND},         {"ACCENT", &ACCENT},
        {"ACCENT_DARK", &ACCENT_DARK}, {"ACCENT_WASH", &ACCENT_WASH}, {"GOOD", &GOOD},
        {"GOOD_WASH", &GOOD_WASH}, {"LOCK", &LOCK},       {"EDGE", &EDGE},
    };
    for (const auto& [name, value] : palette)
        sheet.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), *value);
    return sheet;
}

} // namespace

QString stylesheet()
{
    // The sheet is written with {NAME} for each palette colour, so that a
    // colour changes in one place only.
    QFile file(QStringLiteral(":/sorvane/window.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {}; // built in: missing only if the build left the resource out
    return _with_palette(QString::fromUtf8(file.readAll()));
}

} // namespace style
