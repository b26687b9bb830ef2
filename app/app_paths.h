// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the running program finds its own files (part of start-up): the
// resource folder is found from the program file, never from the working folder.

#include "paths.h"

#include <optional>
#include <vector>

namespace app_paths {

// The running program's file, symbolic links resolved; empty when unknown.
Path _program_file();
// "assets/icon.ico" in the first resource folder of a program file at
// `program` that holds one: the program's own folder (a program unpacked into
// one folder), the folder above it (a build tree: <build>/app beside
// <build>/assets), or the installed data folder (bin/ beside share/sorvane/).
std::optional<Path> _icon_path_for(const Path& program);
// The application icon of the running program, or no value when there is none.
std::optional<Path> _icon_path();

// The paths given on the command line once the application object has taken
// its own options out of argc and argv (a file manager's "open with" passes the
// folder this way). On Windows they come from the UTF-16 command line, so any
// name arrives whole; elsewhere argv's bytes are the exact names.
std::vector<Path> command_line_paths(int argc, char** argv);

} // namespace app_paths
