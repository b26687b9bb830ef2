// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_paths.h"

#include <QCoreApplication>

#include <system_error>

// Set by the build: the installed data folder seen from the installed program's folder.
#ifndef SORVANE_DATA_FROM_BIN
#define SORVANE_DATA_FROM_BIN "../share/sorvane"
#endif

namespace fs = std::filesystem;

namespace app_paths {

Path _program_file()
{
    std::error_code error;
#ifdef __linux__
    // The kernel's own record of the running file, exact bytes and links resolved.
    const Path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        return program;
    error.clear();
#endif
    const QString text = QCoreApplication::applicationFilePath();
    if (text.isEmpty())
        return {};
    const Path resolved = fs::canonical(paths::from_qstring(text), error);
    return error ? Path() : resolved;
}

std::optional<Path> _icon_path_for(const Path& program)
{
    std::error_code error;
    const Path resolved = fs::canonical(program, error);
    if (error)
        return std::nullopt;
    const Path folder = resolved.parent_path();
    for (const Path& base : {folder, folder.parent_path(), folder / SORVANE_DATA_FROM_BIN}) {
        const Path candidate = base / "assets" / "icon.ico";
        if (fs::exists(candidate, error))
            return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::optional<Path> _icon_path()
{
    const Path program = _program_file();
    if (program.empty())
        return std::nullopt;
    return _icon_path_for(program);
}

std::vector<Path> command_line_paths(int argc, char** argv)
{
    std::vector<Path> result;
#ifdef _WIN32
    // argv is in the ANSI code page there; Qt's list is built from the wide
    // command line with its own options removed as well.
    (void)argc;
    (void)argv;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].isEmpty())
            result.push_back(paths::from_qstring(arguments[i]));
#else
    for (int i = 1; i < argc; ++i)
        if (argv[i] && *argv[i])
            result.emplace_back(argv[i]);
#endif
    return result;
}

} // namespace app_paths
