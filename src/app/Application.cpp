// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include <QApplication>
#include <QIcon>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GuiStart.h"
#include "app/MainWindow.h"
#include "files/EphemerisSetting.h"
#include "places/Places.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/ObserverChecks.h"
#include "settings/SettingsFile.h"
#include "settings/qt/QtPrompt.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/NightMode.h"
#include "ui/qt/Translations.h"

namespace quorva {

namespace {

constexpr const char* kCommandLineHint = "; the command line works without one: see 'quorva --help'";

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The display the environment names, for the line that says it cannot be opened.
std::string DisplayFailure() {
    std::string settings;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!EnvironmentSet(name)) continue;
        settings += (settings.empty() ? " (" : ", ") + std::string(name) + "=" + EscapedForMessage(std::getenv(name));
    }
    if (!settings.empty()) settings += ")";
    return "the display cannot be opened" + settings;
}

}  // namespace

int RunDesktop(int argc, char** argv) {
    // Over ssh or on a console there is nothing to show a window on.
    if (!EnvironmentSet("QT_QPA_PLATFORM") && !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "quorva: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)%s\n",
                     kCommandLineHint);
        return 1;
    }
    const std::unique_ptr<QGuiApplication> app =
        StartGui([&argc, argv] { return std::make_unique<QApplication>(argc, argv); }, {DisplayFailure(), kCommandLineHint});
    QApplication::setApplicationName(QStringLiteral("Quorva"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorva"));
    EnsureResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorva/quorva.svg")));
    InstallTranslations(QCoreApplication::applicationDirPath());
    SetNightMode(ReadNightModeSetting());

    AppSettings settings;
    QtPrompt prompt;
    MainWindow window(settings, prompt);
    window.show();
    // The index of place names, mapped from its cache or built, away from the window's thread:
    // the Place dialog finds it ready.
    QThreadPool::globalInstance()->start([] { PreparePlaces(); });
    // After the window exists, so that a bad settings file's box has its owner.
    InitSettings(settings, LocaleFilePath(), prompt);
    settings.desktop = ReadDesktopSettings(DesktopSettingsPath());
    if (ReadStartOnToday(LocaleFilePath())) SetDateToToday(settings);
    window.UpdateStatusLine();
    UseRememberedEphemeris(LocaleFilePath(), prompt);
    window.StartStartupTimer();
    return QApplication::exec();
}

}  // namespace quorva
