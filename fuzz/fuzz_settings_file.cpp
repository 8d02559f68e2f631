// Arbitrary bytes as the settings file's content, then the start-up conversion of its texts and
// an OK on the observer dialog that shows them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/SettingsFile.h"
#include "settings/UserPrompt.h"

namespace {

// Answers every question with No; nothing is chosen for saving.
class SilentPrompt : public quorva::UserPrompt {
public:
    quorva::Answer Ask(quorva::Owner, std::string_view, std::string_view, quorva::Buttons buttons,
                       quorva::Icon) override {
        return buttons == quorva::Buttons::Ok ? quorva::Answer::Ok : quorva::Answer::No;
    }
    std::optional<std::string> ChooseSaveFile(quorva::Owner, const quorva::SaveFileRequest&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::string> content(std::in_place, reinterpret_cast<const char*>(data), size);
    quorva::AppSettings settings;
    SilentPrompt prompt;
    if (quorva::ReadLocaleText(content, settings.observer, prompt)) quorva::ApplyObserverTexts(settings.observer);
    quorva::CheckObserverEntry(quorva::ObserverEntryFromSettings(settings), settings, prompt);
    quorva::ReadProfileString(*content, "", "");
    return 0;
}
