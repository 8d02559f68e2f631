#include "cli/ConsolePrompt.h"

namespace quorva {

Answer ConsolePrompt::Ask(Owner, std::string_view text, std::string_view caption, Buttons buttons,
                          Icon) {
    err_ << caption << ": " << text << '\n';
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (buttons == Buttons::OkCancel) {
        err_ << "  -> " << (answerYes_ ? "OK" : "Cancel") << '\n';
        return answerYes_ ? Answer::Ok : Answer::Cancel;
    }
    const Answer answer = answerYes_ ? Answer::Yes : Answer::No;
    err_ << "  -> " << (answer == Answer::Yes ? "Yes" : "No") << '\n';
    return answer;
}

std::optional<std::string> ConsolePrompt::ChooseSaveFile(Owner, const SaveFileRequest&) { return std::nullopt; }

}  // namespace quorva
