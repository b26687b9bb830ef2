// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few operations whose working depends on the operating system: file
// dates, the hidden flag, the per-user folder and showing a folder.

#include "localdatetime.h"
#include "paths.h"
#include "winfiles_win32.h"

#include <QString>

namespace winfiles {

extern const bool IS_WINDOWS;

// The program's desktop entry, as the desktop names it.
inline const QString DESKTOP_ENTRY = QStringLiteral("org.sorvane.Sorvane.desktop");

// Access and modification times (and on Windows the creation time) set to the
// capture time read as local time. False as soon as a step fails.
bool set_file_dates(const Path& path, const LocalDateTime& taken);
// Windows: the file's attributes become exactly "hidden". Elsewhere nothing. Never fails.
void hide_file(const Path& path);
// The program's per-user folder, created with its parents when missing.
// Throws std::filesystem::filesystem_error when it cannot be created.
Path app_data_dir(const QString& app_name);
// Shows the folder in the desktop's file manager. Never fails. On Linux the
// file manager's own D-Bus call (org.freedesktop.FileManager1) where one
// answers, else xdg-open, unless that would start this program.
void open_in_explorer(const Path& path);

} // namespace winfiles
