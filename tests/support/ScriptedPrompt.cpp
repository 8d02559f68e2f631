#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace quorva::test {

namespace {
const char* OwnerName(Owner owner) {
    switch (owner) {
        case Owner::MainWindow: return "MainWindow";
        case Owner::ObserverDialog: return "ObserverDialog";
        case Owner::TimeOfDayDialog: return "TimeOfDayDialog";
        case Owner::ReportDialog: return "ReportDialog";
        case Owner::ChartWindow: return "ChartWindow";
        case Owner::MoonView: return "MoonView";
        case Owner::PrintScaleDialog: return "PrintScaleDialog";
        case Owner::PrintOriginDialog: return "PrintOriginDialog";
    }
    return "?";
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const RecordedBox& box) {
    return out << "{" << OwnerName(box.owner) << ", \"" << box.text << "\", \"" << box.caption
               << "\", buttons " << static_cast<int>(box.buttons) << ", icon "
               << static_cast<int>(box.icon) << "}";
}

Answer ScriptedPrompt::Ask(Owner owner, std::string_view text, std::string_view caption,
                           Buttons buttons, Icon icon) {
    boxes_.push_back({owner, std::string(text), std::string(caption), buttons, icon});
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << boxes_.back();
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompt::ChooseSaveFile(Owner, const SaveFileRequest& request) {
    requests_.push_back(request);
    ++fileChoices_;
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file choice";
        return std::nullopt;
    }
    auto path = files_.front();
    files_.pop_front();
    return path;
}

std::vector<std::string> ScriptedPrompt::Captions() const {
    std::vector<std::string> captions;
    for (const RecordedBox& box : boxes_) captions.push_back(box.caption);
    return captions;
}

}  // namespace quorva::test
