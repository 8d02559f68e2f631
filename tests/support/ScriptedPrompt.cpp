// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedPrompt.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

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
        case Owner::AlmanacWindow: return "AlmanacWindow";
        case Owner::DayView: return "DayView";
        case Owner::MoonCalendar: return "MoonCalendar";
        case Owner::EclipseWindow: return "EclipseWindow";
    }
    return "?";
}

void PrintAndAbort(const std::string& message) {
    std::fprintf(stderr, "ScriptedPrompt: %s\n", message.c_str());
    std::abort();
}

ScriptedPrompt::FailureHandler gFailureHandler = PrintAndAbort;

}  // namespace

std::ostream& operator<<(std::ostream& out, const RecordedBox& box) {
    return out << "{" << OwnerName(box.owner) << ", \"" << box.text << "\", \"" << box.caption
               << "\", buttons " << static_cast<int>(box.buttons) << ", icon "
               << static_cast<int>(box.icon) << "}";
}

void ScriptedPrompt::SetFailureHandler(FailureHandler handler) { gFailureHandler = handler ? handler : PrintAndAbort; }

void ScriptedPrompt::AnswerUnqueued(Answer answer) {
    unqueued_ = Unqueued::Fixed;
    fixedAnswer_ = answer;
}

void ScriptedPrompt::AnswerUnqueuedByBits(std::uint8_t bits) {
    unqueued_ = Unqueued::Bits;
    bits_ = bits;
    bitsUsed_ = 0;
}

Answer ScriptedPrompt::Ask(Owner owner, std::string_view text, std::string_view caption,
                           Buttons buttons, Icon icon) {
    const RecordedBox box{owner, std::string(text), std::string(caption), buttons, icon};
    if (record_) boxes_.push_back(box);
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    switch (unqueued_) {
        case Unqueued::Fixed: return fixedAnswer_;
        case Unqueued::Bits: {
            const bool yes = (bits_ >> (bitsUsed_++ % 8)) & 1u;
            if (buttons == Buttons::OkCancel) return yes ? Answer::Ok : Answer::Cancel;
            return yes ? Answer::Yes : Answer::No;
        }
        case Unqueued::Fail: break;
    }
    std::ostringstream message;
    message << "unexpected question: " << box;
    gFailureHandler(message.str());
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<std::string> ScriptedPrompt::ChooseSaveFile(Owner, const SaveFileRequest& request) {
    requests_.push_back(request);
    ++fileChoices_;
    if (files_.empty()) {
        if (unqueued_ == Unqueued::Fail) gFailureHandler("unexpected file choice");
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
