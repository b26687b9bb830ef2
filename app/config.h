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

inline const QString UNDO_FILENAME = QStringLiteral(".sorvane-undo.json");
inline const QString COPY_FOLDER_SUFFIX = QStringLiteral(" (in order)");

} // namespace config
