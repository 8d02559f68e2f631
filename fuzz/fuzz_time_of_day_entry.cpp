// The time of day dialog's OK over arbitrary field texts: month, day, year, start hour, stop
// hour and step separated by line feeds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/AppSettings.h"
#include "settings/TimeOfDayChecks.h"
#include "settings/UserPrompt.h"

namespace {

// The dialog asks nothing but OK boxes; any question would be answered from the first byte.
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
    quorva::TimeOfDayEntry entry;
    entry.month = NextField(rest);
    entry.day = NextField(rest);
    entry.year = NextField(rest);
    entry.startHour = NextField(rest);
    entry.stopHour = NextField(rest);
    entry.increment = NextField(rest);

    quorva::AppSettings settings;
    quorva::CheckTimeOfDayEntry(entry, settings, prompt);
    // The dialog reopened over what was stored, then OK on it.
    quorva::CheckTimeOfDayEntry(quorva::TimeOfDayEntryFromSettings(settings), settings, prompt);
    return 0;
}
