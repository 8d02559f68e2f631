// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonview/MoonPictureSave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RecordedBox;
using test::ScriptedPrompt;
using test::TempDir;
using test::WriteBytes;

TEST(PictureTypeTest, TypeFromTheLastPeriodOfTheFileNameInAnyCase) {
    struct Case {
        const char* path;
        const char* extension;
        // Empty when the extension names no type on offer, as for .txt, a bare period or no
        // extension.
        std::optional<FileFormat> type;
    };
    for (const Case& c : {Case{"/home/a/MOON.BMP", ".BMP", FileFormat::Bmp}, Case{"moon.bmp", ".bmp", FileFormat::Bmp},
                          Case{"moon.Wfm", ".Wfm", FileFormat::PlainWmf}, Case{"moon.wmf", ".wmf", FileFormat::Wmf},
                          Case{"moon.png", ".png", FileFormat::Png}, Case{"moon.SVG", ".SVG", FileFormat::Svg},
                          Case{"/tmp/my.pictures/moon.bmp", ".bmp", FileFormat::Bmp},
                          Case{"moon.old.wmf", ".wmf", FileFormat::Wmf}, Case{"moon.wmf.txt", ".txt", std::nullopt},
                          Case{"/tmp/my.pictures/moon", "", std::nullopt}, Case{"moon", "", std::nullopt},
                          Case{"moon.", ".", std::nullopt}}) {
        SCOPED_TRACE(c.path);
        // The extension keeps its period and its case, and a period in a folder name doesn't
        // count: /tmp/my.pictures/moon yields an empty string.
        EXPECT_EQ(FileExtension(c.path), c.extension);
        EXPECT_EQ(FormatOfExtension(FileExtension(c.path), Offer::MoonPicture), c.type);
    }
}

class MoonPictureSaveTest : public testing::Test {
protected:
    // Writes the type's code as the picture, and remembers what it was asked for.
    PictureEncoder Encoder() {
        // The lambda holds this, so failEncoding_ is read when the save runs, not when the encoder
        // is made. A returned string means failure and an empty optional means success.
        return [this](FileFormat type, std::string& bytes) -> std::optional<std::string> {
            // Recorded before the failure check, so an empty encoded_ proves the encoder was never
            // reached.
            encoded_.push_back(type);
            if (failEncoding_) return std::string("no picture");
            bytes = "picture " + std::to_string(InfoOf(type).pictureCode);
            return std::nullopt;
        };
    }
    bool Save() { return SavePictureAs(Owner::MoonView, state_, fields_, prompt_, Encoder()); }

    TempDir dir_{"moon-save"};
    ScriptedPrompt prompt_;
    // Kept between Save calls in one test, as is fields_; prompt_.Clear() resets neither.
    SaveState state_;
    PictureSaveFields fields_;
    std::vector<FileFormat> encoded_;
    bool failEncoding_ = false;
};

const RecordedBox kUnavailable{Owner::MoonView, "Requested file type is not available!", "Fatal Problem!",
                               Buttons::OkCancel, Icon::Exclamation};

TEST_F(MoonPictureSaveTest, WritesExactlyTheChosenPath) {
    // A name in small letters beside one in capitals, in a folder with a period in its name.
    fs::create_directory(dir_.Path() / "sky.pictures");
    // The names differ only in case, so the test needs a file system that tells them apart.
    const std::string chosen = dir_.File("sky.pictures/moon.bmp"), capitals = dir_.File("sky.pictures/MOON.BMP");
    WriteBytes(capitals, "unrelated");
    prompt_.QueueFile(chosen);
    EXPECT_TRUE(Save());
    EXPECT_EQ(ReadBytes(chosen), "picture 4");
    EXPECT_EQ(ReadBytes(capitals), "unrelated");
    // No replace question appeared, so MOON.BMP was not taken for the chosen file.
    EXPECT_TRUE(prompt_.Boxes().empty());
    EXPECT_EQ(fields_.extensionText, ".bmp");
    EXPECT_EQ(fields_.pictureType, FileFormat::Bmp);
    EXPECT_EQ(prompt_.FileRequests().at(0).caption, "File Save As");
}

TEST_F(MoonPictureSaveTest, RefusedExtensionWritesAndRemovesNothing) {
    // moon.txt exists: its type is refused first, with no question about replacing it.
    const std::string chosen = dir_.File("moon.txt");
    WriteBytes(chosen, "keep me");
    // Either button ends the save; neither reopens the dialogue.
    for (Answer refusalAnswer : {Answer::Ok, Answer::Cancel}) {
        prompt_.Clear();
        prompt_.QueueFile(chosen);
        prompt_.QueueAnswer(refusalAnswer);
        EXPECT_FALSE(Save());
        EXPECT_EQ(prompt_.Boxes(), std::vector<RecordedBox>{kUnavailable});
        EXPECT_TRUE(prompt_.AllAnswersUsed());
    }
    EXPECT_EQ(ReadBytes(chosen), "keep me");
    EXPECT_TRUE(encoded_.empty());
    // A name without an extension: refused, and nothing appears.
    prompt_.Clear();
    prompt_.QueueFile(dir_.File("moon"));
    prompt_.QueueAnswer(Answer::Ok);
    EXPECT_FALSE(Save());
    EXPECT_EQ(prompt_.Boxes(), std::vector<RecordedBox>{kUnavailable});
    // The exact listing also rules out a stray temporary file.
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"moon.txt"});
}

TEST_F(MoonPictureSaveTest, NoReopensTheDialogAndCancelEndsIt) {
    const std::string first = dir_.File("first.png"), second = dir_.File("second.png");
    WriteBytes(first, "old");
    prompt_.QueueFile(first);
    prompt_.QueueAnswer(Answer::No);
    // Second.png does not exist yet, so its choice needs no queued answer.
    prompt_.QueueFile(second);
    EXPECT_TRUE(Save());
    EXPECT_EQ(prompt_.FileChoices(), 2);
    EXPECT_EQ(ReadBytes(first), "old");
    EXPECT_EQ(ReadBytes(second), "picture 5");

    prompt_.Clear();
    prompt_.QueueFile(first);
    prompt_.QueueAnswer(Answer::Cancel);
    EXPECT_FALSE(Save());
    EXPECT_EQ(prompt_.FileChoices(), 1);
    EXPECT_EQ(ReadBytes(first), "old");

    prompt_.Clear();
    // An empty choice is the file dialogue being cancelled, which ends the save without a box.
    prompt_.QueueFile(std::nullopt);
    EXPECT_FALSE(Save());
    EXPECT_TRUE(prompt_.Boxes().empty());
}

TEST_F(MoonPictureSaveTest, FailuresAreReportedAndLeaveTheOldFile) {
    prompt_.QueueFile(dir_.File("missing/moon.wmf"));
    EXPECT_FALSE(Save());
    ASSERT_EQ(prompt_.Boxes().size(), 1u);
    EXPECT_EQ(prompt_.Boxes()[0].caption, "Save failed");
    EXPECT_EQ(prompt_.Boxes()[0].icon, Icon::Stop);
    // The save does not create a missing folder.
    EXPECT_FALSE(fs::exists(dir_.Path() / "missing"));

    const std::string old = dir_.File("moon.svg");
    WriteBytes(old, "old");
    failEncoding_ = true;
    prompt_.Clear();
    prompt_.QueueFile(old);
    // Agreeing to the replacement lets the save go on to the failing encoder.
    prompt_.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(Save());
    // The replace question comes first, so the failure is the last box.
    EXPECT_EQ(prompt_.Boxes().back().text, "no picture");
    EXPECT_EQ(ReadBytes(old), "old");
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"moon.svg"});
}

}  // namespace
}  // namespace quorva
