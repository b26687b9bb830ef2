// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's own file, written whole into its temporary folder.

#include "paths.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

inline Path write_fixture(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString full = dir.filePath(name);
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(full));
    return paths::from_qstring(full);
}
