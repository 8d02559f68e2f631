// The observer dialog's OK over arbitrary field texts. The first byte answers the questions
// (bit i for the i-th), the rest holds the seven fields separated by line feeds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/UserPrompt.h"

namespace {

class BitPrompt : public quorva::UserPrompt {
public:
    explicit BitPrompt(std::uint8_t bits) : bits_(bits) {}
    quorva::Answer Ask(quorva::Owner, std::string_view, std::string_view, quorva::Buttons buttons,
                       quorva::Icon) override {
        if (buttons == quorva::Buttons::Ok) return quorva::Answer::Ok;
        const bool yes = (bits_ >> (asked_++ % 8)) & 1u;
        return yes ? quorva::Answer::Yes : quorva::Answer::No;
    }
    std::optional<std::string> ChooseSaveFile(quorva::Owner) override { return std::nullopt; }

private:
    std::uint8_t bits_;
    unsigned asked_ = 0;
};

// The next field up to a line feed; the input is consumed as it goes.
std::string NextField(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    std::string field(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return field;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    BitPrompt prompt(data[0]);
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    quorva::ObserverEntry entry;
    entry.latitudeDegrees = NextField(rest);
    entry.latitudeMinutes = NextField(rest);
    entry.latitudeHemisphere = NextField(rest);
    entry.longitudeDegrees = NextField(rest);
    entry.longitudeMinutes = NextField(rest);
    entry.longitudeHemisphere = NextField(rest);
    entry.timeZone = NextField(rest);

    quorva::AppSettings settings;
    quorva::CheckObserverEntry(entry, settings, prompt);
    // Again with the same texts (the unchanged path when accepted), then with the stored ones.
    quorva::CheckObserverEntry(entry, settings, prompt);
    quorva::CheckObserverEntry(quorva::ObserverEntryFromSettings(settings), settings, prompt);
    return 0;
}
