// Start-up: the toolkit, the application's names and icon, the one window.

#include "app_paths.h"
#include "config.h"
#include "ui_main.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // Read when the application object is made: a 125 % or 150 % display stays unrounded.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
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
