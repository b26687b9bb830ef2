// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names in a folder, sorted, as read by the platform's own listing, so a
// test sees what the program sees (long paths on Windows included).

#include "paths.h"
#include "platform_fs.h"

#include <QString>
#include <QStringList>

inline QStringList names_in(const Path& folder)
{
    QStringList names;
    const int code = platform_fs::list_folder(folder, [&](platform_fs::Entry&& entry) {
        names << paths::to_qstring(Path(entry.name));
        return true;
    });
    if (code != 0)
        names << QStringLiteral("(listing failed: %1)").arg(code);
    names.sort();
    return names;
}
