#include "cli/PrintCommand.h"

#include <QGuiApplication>
#include <memory>

#include "files/SaveFile.h"
#include "results/qt/ResultsPrinting.h"
#include "settings/MessageText.h"

namespace quorva {

namespace {

// Fonts and painting need a GUI application; the offscreen platform needs no display.
std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quorva";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int PrintTableCommand(const ResultsTable& table, const std::optional<std::string>& output, UserPrompt& prompt,
                      std::ostream& err) {
    const std::unique_ptr<QGuiApplication> app = EnsureGuiApplication();
    const PrintJob job = ResultsPrintJob(table);
    if (!output) {
        if (const std::optional<std::string> failure = PrintOnDefaultPrinter(job)) {
            err << "quorva: " << EscapedForMessage(*failure)
                << " Nothing was printed; --output FILE.pdf writes the pages to a file.\n";
            return 1;
        }
        return 0;
    }
    SaveState state;
    state.currentFileName = *output;
    if (!ConfirmOverwrite(Owner::MainWindow, state, prompt)) {
        err << "quorva: " << EscapedForMessage(*output) << " not replaced (--yes replaces it)\n";
        return 1;
    }
    if (const std::optional<std::string> failure = WritePdfFile(job, *output)) {
        err << "quorva: " << EscapedForMessage(*failure) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorva
