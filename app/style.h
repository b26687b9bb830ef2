// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole look of the window: the palette (every text 4.5:1 against what it
// sits on, large text and control outlines 3:1), and the style sheet (a resource,
// ":/sorvane/window.qss", beside the images it names) with the palette filled in.
// Every widget has an object name of its own; a look that several widgets
// share goes by their `kind` property (QPushButton[kind="ghost"]). An #id
// selector outranks a [kind] one, so where a container's "#id QWidget" rule
// would win over a kind's declaration (the drop area's transparent children),
// the sheet repeats that declaration under the container's id.

#include <QString>

namespace style {

inline const QString INK = QStringLiteral("#16202E");
inline const QString INK_SOFT = QStringLiteral("#3D4B5E");
inline const QString MUTED = QStringLiteral("#5C6B7E");
inline const QString LINE = QStringLiteral("#D3DCE6");
inline const QString LINE_SOFT = QStringLiteral("#E4EAF1");
inline const QString SURFACE = QStringLiteral("#FFFFFF");
inline const QString SURFACE_2 = QStringLiteral("#F3F6FA");
inline const QString GROUND = QStringLiteral("#EDF1F6");
inline const QString ACCENT = QStringLiteral("#C4531E");
inline const QString ACCENT_DARK = QStringLiteral("#A8461A");
inline const QString ACCENT_WASH = QStringLiteral("#FBEDE5");
inline const QString GOOD = QStringLiteral("#1E7A5E");
inline const QString GOOD_WASH = QStringLiteral("#E4F2ED");
inline const QString LOCK = QStringLiteral("#7D6234");
// A control's outline: 3:1 against every background a control sits on, where
// LINE only separates parts of the page.
inline const QString EDGE = QStringLiteral("#778493");

// The finished sheet, every palette name filled in.
QString stylesheet();

} // namespace style
