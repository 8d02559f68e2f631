#include "cli/ConsolePrompt.h"

namespace quorva {

Answer ConsolePrompt::Ask(Owner, std::string_view text, std::string_view caption, Buttons buttons,
                          Icon) {
    err_ << caption << ": " << text << '\n';
    if (buttons == Buttons::Ok) return Answer::Ok;
    const Answer answer = answerYes_ ? Answer::Yes : Answer::No;
    err_ << "  -> " << (answer == Answer::Yes ? "Yes" : "No") << '\n';
    return answer;
}

std::optional<std::string> ConsolePrompt::ChooseSaveFile(Owner, const SaveFileRequest&) { return std::nullopt; }

}  // namespace quorva
