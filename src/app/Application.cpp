// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "settings/AppSettings.h"
#include "settings/MessageText.h"
#include "settings/SettingsFile.h"
#include "settings/qt/QtPrompt.h"
#include "ui/qt/HelpWindow.h"

namespace quorva {

namespace {

constexpr const char* kCommandLineHint = "; the command line works without one: see 'quorva --help'";

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt's messages while the application object is made, held back: when no platform can be
// opened they are replaced by one line of ours, otherwise they are given out as they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    std::string settings;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!EnvironmentSet(name)) continue;
        settings += (settings.empty() ? " (" : ", ") + std::string(name) + "=" + EscapedForMessage(std::getenv(name));
    }
    if (!settings.empty()) settings += ")";
    std::fprintf(stderr, "quorva: the display cannot be opened%s%s\n", settings.c_str(), kCommandLineHint);
    std::fflush(stderr);
    std::_Exit(1);
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

}  // namespace

int RunDesktop(int argc, char** argv) {
    // Over ssh or on a console there is nothing to show a window on.
    if (!EnvironmentSet("QT_QPA_PLATFORM") && !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "quorva: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)%s\n",
                     kCommandLineHint);
        return 1;
    }
    const std::unique_ptr<QApplication> app = MakeApplication(argc, argv);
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
    return app->exec();
}

}  // namespace quorva
