#include "app/Application.h"

#include <QApplication>
#include <QIcon>

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/SettingsFile.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

int RunDesktop(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorva"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorva"));
    EnsureResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorva/quorva.svg")));

    AppSettings settings;
    QtPrompt prompt;
    MainWindow window(settings, prompt);
    window.show();
    // After the window exists, so that a bad settings file's box has its owner.
    InitSettings(settings, LocaleFilePath(), prompt);
    window.StartStartupTimer();
    return app.exec();
}

}  // namespace quorva
