// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Output and arguments of the benchmark programs, the same on every platform:
// standard output carries UTF-8 with "\n" line ends, so the output of the
// Linux and the Windows build can be compared byte for byte, and file names
// on the command line arrive whole (on Windows from the UTF-16 command line,
// not argv's ANSI code page).

#include "paths.h"

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h> // before the headers that build on it

#include <fcntl.h>
#include <io.h>
#include <psapi.h>
#include <shellapi.h>
#else
#include <sys/resource.h>
#endif

namespace bench_io {

// Call first in main: binary standard streams (no "\r\n") and a UTF-8 console.
// On Windows also Qt's regular expressions without the JIT, as the program runs them (see main.cpp).
inline void init()
{
#ifdef _WIN32
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

// The command-line arguments after the program's name, each exactly as given.
inline std::vector<std::string> arguments(int argc, char** argv)
{
    std::vector<std::string> result;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i)
        result.push_back(QString::fromWCharArray(wide[i]).toStdString());
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        result.emplace_back(argv[i]);
#endif
    return result;
}

// An argument as a path: UTF-8 text on Windows, the exact bytes elsewhere.
inline Path to_path(const std::string& argument)
{
#ifdef _WIN32
    return paths::from_qstring(QString::fromStdString(argument));
#else
    return Path(argument);
#endif
}

// A path for printing: UTF-8 with "/" separators on Windows, the exact bytes elsewhere.
inline std::string text(const Path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.generic_wstring()).toStdString();
#else
    return path.native();
#endif
}

// The most memory this process has held, in MB (resident set; on Windows the working set).
inline double peak_memory_mb()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return double(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
#endif
}

} // namespace bench_io
