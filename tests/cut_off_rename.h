// SPDX-License-Identifier: GPL-3.0-or-later
// A rename in place cut off after its journal was written, as a kill leaves
// it: for tests of the recovery notice and of putting the names back.

#pragma once

#include "journal.h"
#include "paths.h"

#include <QStringList>
#include <QTest>

#include <filesystem>
#include <functional>

// Each of `photos` is made in `folder` by `make`, entered in the journal and
// moved to its temporary name; the last one on to its new name when
// `last_renamed`. The new names are "0001_a.jpg", "0002_b.jpg", …
inline void cut_off_rename(const Path& folder, const QStringList& photos, bool last_renamed,
                           const std::function<void(const Path&)>& make)
{
    const QString token = QStringLiteral("0123abcd");
    journal::Writer writer(folder, journal::Kind::rename, token);
    QCOMPARE(writer.begin(), 0);
    int n = 0;
    for (const QString& photo : photos) {
        const Path path = folder / paths::from_qstring(photo);
        make(path);
        const QString temp = journal::temporary_name(token, ++n, QStringLiteral(".jpg"));
        const QString fresh = QStringLiteral("%1_%2").arg(n, 4, 10, QLatin1Char('0')).arg(photo);
        journal::Identity id;
        QCOMPARE(journal::identify(path, id), 0);
        QCOMPARE(writer.add(photo, temp, fresh, id, id.mtime), 0);
        const bool renamed = last_renamed && n == int(photos.size());
        std::filesystem::rename(path, folder / paths::from_qstring(renamed ? fresh : temp));
    }
    QCOMPARE(writer.commit(), 0);
}
