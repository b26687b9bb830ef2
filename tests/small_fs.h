// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real small file system for tests of a full disk or a read-only disk.

#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#ifndef _WIN32
#include <sys/mount.h>
#endif

// A small tmpfs mounted on a temporary folder for the length of a test.
class SmallFileSystem {
public:
#ifdef _WIN32
    explicit SmallFileSystem(const char*)
        : m_reason(QStringLiteral("a small or read-only file system is a Linux tmpfs mount; none on Windows"))
    {
    }
#else
    explicit SmallFileSystem(const char* options)
    {
        if (!m_dir.isValid())
            m_reason = QStringLiteral("no temporary folder");
        else if (::mount("tmpfs", m_dir.path().toUtf8().constData(), "tmpfs", 0, options) != 0)
            m_reason = QStringLiteral("cannot mount a tmpfs here (%1); needs root").arg(qt_error_string(errno));
        else
            m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(m_dir.path().toUtf8().constData(), MNT_DETACH);
    }
#endif
    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    Path path() const { return std::filesystem::path(m_dir.path().toStdString()); }
#ifndef _WIN32
    bool make_read_only() { return remount(MS_RDONLY); }
    bool make_writable() { return remount(0); }
    bool remount(unsigned long flags)
    {
        return ::mount(nullptr, m_dir.path().toUtf8().constData(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
    }
#else
    bool make_read_only() { return false; }
    bool make_writable() { return false; }
#endif

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

