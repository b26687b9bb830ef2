// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every setting of the program. Nothing here is read at run time: a change
// takes effect when the program is built again.

#include <QSet>
#include <QString>

namespace config {

inline const QString APP_NAME = QStringLiteral("Sorvane");
inline const QString APP_VERSION = QStringLiteral("1.0.2");

// Lower-case extensions with their leading dot. Callers lower-case before asking.
extern const QSet<QString> PHOTO_EXTENSIONS;
extern const QSet<QString> VIDEO_EXTENSIONS;
extern const QSet<QString> ALL_EXTENSIONS;
// The raw formats among PHOTO_EXTENSIONS: a companion file that several photos
// of one stem could claim goes with the raw one, whose edits it usually holds.
extern const QSet<QString> RAW_EXTENSIONS;
// Files that hold a photo's or a video's edits, thumbnail, track or metadata
// and travel with it when they share its stem ("IMG_4823.xmp").
extern const QSet<QString> COMPANION_EXTENSIONS;

inline const QString UNDO_FILENAME = QStringLiteral(".sorvane-undo.json");
inline const QString COPY_FOLDER_SUFFIX = QStringLiteral(" (in order)");

} // namespace config
