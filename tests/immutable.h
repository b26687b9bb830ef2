// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// chattr +i for as long as it lives: the file or folder can be neither renamed,
// removed nor changed, even by root. A real fault for tests, not a mock.

#include "paths.h"

#include <QProcess>
#include <QString>

class Immutable {
public:
    explicit Immutable(const QString& path) : m_path(path)
    {
#ifndef _WIN32 // a Linux file attribute
        m_ok = QProcess::execute("chattr", {"+i", m_path}) == 0;
#endif
    }
    explicit Immutable(const Path& path) : Immutable(paths::to_qstring(path)) {}
    ~Immutable()
    {
        if (m_ok)
            QProcess::execute("chattr", {"-i", m_path});
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};
