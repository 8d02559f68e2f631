// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's ephemeris file: chosen through the Control Data command, kept in the settings
// file beside the saved position, put in use at the next start; every refusal one box that
// changes nothing.

#include "files/EphemerisSetting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ephemeris/SpkFile.h"
#include "files/LocaleFileSave.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using test::RecordedBox;

// A small sound SPK: the fuzzer's seed.
const std::string kSpk = std::string(QUORVA_TEST_DATA_DIR) + "/../fuzz/seeds/fuzz_spk/little-type2.bsp";

class EphemerisSettingTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(settings_.parent_path()); }
    void TearDown() override { ephemeris::UseEphemerisFile(nullptr); }
    static std::function<std::optional<std::string>()> Choosing(std::optional<std::string> path) {
        return [path] { return path; };
    }
    std::string InUse() const {
        const auto file = ephemeris::EphemerisFileInUse();
        return file ? file->Name() : std::string("none");
    }

    test::TempDir dir_{"ephemeris-setting"};
    const fs::path settings_ = dir_.Path() / "quorva" / "MYLOCALE.INI";
    test::ScriptedPrompt prompt_;
};

TEST_F(EphemerisSettingTest, AFileChosenOnceIsKeptAndTakenAtTheNextStart) {
    ASSERT_TRUE(ChangeEphemeris(Choosing(kSpk), settings_, prompt_));
    EXPECT_EQ(InUse(), kSpk);
    ASSERT_EQ(prompt_.Boxes().size(), 1u);
    EXPECT_EQ(prompt_.Boxes()[0].caption, kEphemerisCaption);
    EXPECT_NE(prompt_.Boxes()[0].text.find("(DE440), 2000-01-01 to 2000-01-02 TDB"), std::string::npos)
        << prompt_.Boxes()[0].text;
    EXPECT_EQ(test::ReadBytes(settings_), "[Quorva]\nEphemeris=" + kSpk + "\n");

    // Saving the position keeps it; the next start reads both.
    prompt_.QueueAnswer(Answer::Yes);  // replace the settings file
    ASSERT_TRUE(SavePositionAsDefault(AppSettings{}.observer, settings_, prompt_));
    EXPECT_NE(test::ReadBytes(settings_).find("\nEphemeris=" + kSpk + "\n"), std::string::npos) << test::ReadBytes(settings_);
    EXPECT_NE(test::ReadBytes(settings_).find("\nLongdeg=106\n"), std::string::npos);
    ephemeris::UseEphemerisFile(nullptr);
    prompt_.Clear();
    UseRememberedEphemeris(settings_, prompt_);
    EXPECT_EQ(InUse(), kSpk);
    EXPECT_TRUE(prompt_.Boxes().empty());
}

TEST_F(EphemerisSettingTest, WithAFileInUseTheQuestionComesFirst) {
    ASSERT_TRUE(ChangeEphemeris(Choosing(kSpk), settings_, prompt_));
    const std::string kept = test::ReadBytes(settings_);
    const RecordedBox question{Owner::MainWindow,
                               "The precise sky takes the Sun and the Moon from " + kSpk +
                                   " within its span.\nChoose another file? No: the built-in theories from now on.",
                               kEphemerisCaption, Buttons::YesNoCancel, Icon::Question};
    // Cancel: nothing changes, and the chooser is not shown.
    prompt_.Clear();
    prompt_.QueueAnswer(Answer::Cancel);
    EXPECT_FALSE(ChangeEphemeris([]() -> std::optional<std::string> {
        ADD_FAILURE() << "chooser shown";
        return std::nullopt;
    }, settings_, prompt_));
    EXPECT_EQ(prompt_.Boxes(), std::vector<RecordedBox>{question});
    EXPECT_EQ(InUse(), kSpk);
    EXPECT_EQ(test::ReadBytes(settings_), kept);
    // Yes, then the chooser cancelled: nothing changes either.
    prompt_.Clear();
    prompt_.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(ChangeEphemeris(Choosing(std::nullopt), settings_, prompt_));
    EXPECT_EQ(InUse(), kSpk);
    // No: the built-in theories, and the setting gone.
    prompt_.Clear();
    prompt_.QueueAnswer(Answer::No);
    EXPECT_TRUE(ChangeEphemeris(Choosing(kSpk), settings_, prompt_));
    EXPECT_EQ(InUse(), "none");
    EXPECT_EQ(test::ReadBytes(settings_), "[Quorva]\n");
    EXPECT_EQ(RememberedEphemeris(settings_), std::nullopt);
}

TEST_F(EphemerisSettingTest, AFileThatIsNoEphemerisIsOneBoxAndChangesNothing) {
    const std::string notes = dir_.File("notes.bsp");
    test::WriteBytes(notes, "not an ephemeris\n");
    EXPECT_FALSE(ChangeEphemeris(Choosing(notes), settings_, prompt_));
    EXPECT_EQ(prompt_.Boxes(), (std::vector<RecordedBox>{{Owner::MainWindow,
                                                          notes + ": too short for an ephemeris file (17 bytes, less "
                                                                  "than its 1024-byte file record)",
                                                          kEphemerisCaption, Buttons::Ok, Icon::Stop}}));
    EXPECT_EQ(InUse(), "none");
    EXPECT_FALSE(fs::exists(settings_));  // the folder alone

    // A remembered file gone since: one box at start, the setting kept for when it is back.
    test::WriteBytes(settings_.string(), "[Quorva]\nEphemeris=" + dir_.File("gone.bsp") + "\n");
    prompt_.Clear();
    UseRememberedEphemeris(settings_, prompt_);
    ASSERT_EQ(prompt_.Boxes().size(), 1u);
    EXPECT_EQ(prompt_.Boxes()[0].icon, Icon::Exclamation);
    EXPECT_NE(prompt_.Boxes()[0].text.find("gone.bsp: No such file or directory"), std::string::npos);
    EXPECT_EQ(InUse(), "none");
    EXPECT_EQ(RememberedEphemeris(settings_), dir_.File("gone.bsp"));
}

TEST(EphemerisLineTest, ReplacesOrAddsTheLineInItsSectionOnly) {
    struct Case {
        const char *content, *path, *expected;
    };
    for (const Case& c : {Case{"", "/a.bsp", "[Quorva]\nEphemeris=/a.bsp\n"},
                          Case{"[Quorva]\nLongdeg=106\n", "/a.bsp", "[Quorva]\nEphemeris=/a.bsp\nLongdeg=106\n"},
                          Case{"[Quorva]\r\nLongdeg=106\r\n", "/a.bsp", "[Quorva]\r\nEphemeris=/a.bsp\nLongdeg=106\r\n"},
                          Case{"[quorva]\nLongdeg=106\n ephemeris = /old.bsp\n", "/a.bsp",
                               "[quorva]\nEphemeris=/a.bsp\nLongdeg=106\n"},
                          Case{"[Other]\nEphemeris=x\n[Quorva]\nEphemeris=/old.bsp\nLongdeg=1", "",
                               "[Other]\nEphemeris=x\n[Quorva]\nLongdeg=1"},
                          Case{"[Other]\nkey=1\n", "/a.bsp", "[Other]\nkey=1\n[Quorva]\nEphemeris=/a.bsp\n"},
                          Case{"[Other]\nkey=1\n", "", "[Other]\nkey=1\n"}}) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(WithEphemerisLine(c.content, c.path), c.expected);
    }
}

}  // namespace
}  // namespace quorva
