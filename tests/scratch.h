// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary folder emptied by exact names on the way out: QTemporaryDir
// cannot remove a name that is not UTF-8.

#include "paths.h"

#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

struct Scratch {
    QTemporaryDir dir;
    Path path{dir.path().toStdString()};
    ~Scratch()
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
};
