// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedPrompt.h"

#include <gtest/gtest-spi.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(ScriptedPromptTest, AnUnqueuedQuestionOrFileChoiceFailsTheTest) {
    ScriptedPrompt scripted;
    UserPrompt& prompt = scripted;
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EXPECT_EQ(prompt.Ask(Owner::MainWindow, "t", "c", Buttons::YesNoCancel), Answer::Cancel);
        EXPECT_EQ(prompt.ChooseSaveFile(Owner::MainWindow, SaveFileRequest{}), std::nullopt);
        EXPECT_EQ(prompt.Ask(Owner::MainWindow, "only OK", "c", Buttons::Ok), Answer::Ok);
    }
    ASSERT_EQ(failures.size(), 2);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("unexpected question: {MainWindow, \"t\""));
    EXPECT_THAT(failures.GetTestPartResult(1).message(), testing::HasSubstr("unexpected file choice"));
    EXPECT_EQ(scripted.Boxes().size(), 2u);
}

TEST(ScriptedPromptTest, ConfiguredAnswersComeAfterTheQueuedOnes) {
    ScriptedPrompt fixedPrompt;
    UserPrompt& fixed = fixedPrompt;
    fixedPrompt.QueueAnswer(Answer::Yes);
    fixedPrompt.AnswerUnqueued(Answer::No);
    EXPECT_EQ(fixed.Ask(Owner::MainWindow, "t", "c", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(fixed.Ask(Owner::MainWindow, "t", "c", Buttons::YesNo), Answer::No);
    EXPECT_EQ(fixed.ChooseSaveFile(Owner::MainWindow, SaveFileRequest{}), std::nullopt);

    // 0b101: Yes, No, Yes, then No for the five zero bits, and round again.
    ScriptedPrompt bitsPrompt;
    UserPrompt& bits = bitsPrompt;
    bitsPrompt.AnswerUnqueuedByBits(0b101);
    bitsPrompt.RecordBoxes(false);
    std::vector<Answer> answers;
    for (int i = 0; i < 9; ++i) answers.push_back(bits.Ask(Owner::MainWindow, "t", "c", Buttons::YesNo));
    const Answer y = Answer::Yes, n = Answer::No;
    EXPECT_EQ(answers, (std::vector<Answer>{y, n, y, n, n, n, n, n, y}));
    EXPECT_TRUE(bitsPrompt.Boxes().empty());
}

}  // namespace
}  // namespace quorva::test
