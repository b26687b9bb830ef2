// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the toolkit, the application's names and icon, the one window.

#include "app_paths.h"
#include "config.h"
#include "languages.h"
#include "ui_main.h"
#include "winfiles.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // With the JIT, this Qt (mingw-w64) frees each thread's regular-expression
    // stack at thread exit in a way that crashes or hangs the process (seen
    // under wine after the worker had read file-name dates); the interpreter has no such stack.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
    // Read when the application object is made: a 125 % or 150 % display stays unrounded.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    winfiles::announce_running(); // the installer asks to close Sorvane while it runs
    languages::install();
    QApplication::setApplicationName(config::APP_NAME);
    QApplication::setApplicationVersion(config::APP_VERSION);
    QApplication::setOrganizationName(config::APP_NAME);

    const std::optional<Path> icon_file = app_paths::_icon_path();
    QIcon icon;
    if (icon_file) {
        icon = QIcon(paths::to_qstring(*icon_file));
        QApplication::setWindowIcon(icon);
    }

    MainWindow window;
    if (icon_file)
        window.setWindowIcon(icon);
    window.show();
    // No options of its own: what Qt left is a folder to open, as if dropped.
    window.open_paths(app_paths::command_line_paths(argc, argv));
    const int result = app.exec();
    // A run still going on finishes its folder before the process ends.
    window.wait_for_worker();
    return result;
}
