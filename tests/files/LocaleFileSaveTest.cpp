// SPDX-License-Identifier: GPL-3.0-or-later
// "Save position as default": the observer to MYLOCALE.INI and back.

#include "files/LocaleFileSave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ScriptedPrompt;
using test::TempDir;
using test::WriteBytes;

// Sydney as the observer dialog would take it: 33:52S 151:12E, zone 10.
AppSettings SydneySettings() {
    AppSettings settings;
    ScriptedPrompt prompt;
    const ObserverEntry entry{"33", "52", "S", "151", "12", "E", "10"};
    EXPECT_TRUE(CheckObserverEntry(entry, settings, prompt).accepted);
    settings.observer.zoneName = "Australia/Sydney";
    settings.observer.placeLatitude = -33.86785;
    settings.observer.placeLongitude = 151.20732;
    return settings;
}

TEST(LocaleFileSaveTest, TheSavedPositionIsTheOneReadAtTheNextStart) {
    TempDir dir("locale-save");
    ASSERT_TRUE(dir.Made());
    // The folder is made when it is not there yet.
    const fs::path file = dir.Path() / "config" / "quorva" / "MYLOCALE.INI";
    const AppSettings settings = SydneySettings();
    ScriptedPrompt prompt;
    ASSERT_TRUE(SavePositionAsDefault(settings.observer, file, prompt));
    // One box says that it saved, and where.
    ASSERT_EQ(prompt.Captions(), std::vector<std::string>{kSavedPositionCaption});
    EXPECT_NE(prompt.Boxes().front().text.find(file.string()), std::string::npos) << prompt.Boxes().front().text;
    prompt.Clear();
    EXPECT_EQ(ReadBytes(file), "[Quorva]\nLongdeg=151\nLongmin=12\nLatdeg=33\nLatmin=52\nLongew=E\nLatns=S\ntimzon=10\n"
                               "Zonename=Australia/Sydney\n");

    AppSettings next;
    InitSettings(next, file, prompt);
    EXPECT_TRUE(prompt.Boxes().empty());
    EXPECT_EQ(next.observer.latitudeDegreesText + ":" + next.observer.latitudeMinutesText + next.observer.latitudeHemisphere,
              "33:52S");
    EXPECT_FLOAT_EQ(next.observer.longitude, static_cast<float>(151 + 12 / 60.0L));
    EXPECT_FLOAT_EQ(next.observer.timeZone, 10);
    EXPECT_EQ(next.observer.zoneName, "Australia/Sydney");
}

TEST(LocaleFileSaveTest, AnExistingFileIsReplacedOnlyAfterYes) {
    TempDir dir("locale-replace");
    ASSERT_TRUE(dir.Made());
    const fs::path file = dir.Path() / "MYLOCALE.INI";
    WriteBytes(file, "[Quorva]\nLongdeg=1\n");
    const AppSettings settings = SydneySettings();
    ScriptedPrompt prompt;
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(SavePositionAsDefault(settings.observer, file, prompt));
    EXPECT_EQ(ReadBytes(file), "[Quorva]\nLongdeg=1\n");
    ASSERT_EQ(prompt.Captions(), std::vector<std::string>{"* File Already Exists! *"});

    prompt.Clear();
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(SavePositionAsDefault(settings.observer, file, prompt));
    EXPECT_NE(ReadBytes(file).find("Latns=S\n"), std::string::npos);
}

TEST(LocaleFileSaveTest, AFolderThatCannotBeMadeIsOneBoxAndNothingIsWritten) {
    TempDir dir("locale-fail");
    ASSERT_TRUE(dir.Made());
    WriteBytes(dir.Path() / "plain", "a file where the folder would go");
    ScriptedPrompt prompt;
    EXPECT_FALSE(SavePositionAsDefault(SydneySettings().observer, dir.Path() / "plain" / "MYLOCALE.INI", prompt));
    ASSERT_EQ(prompt.Captions(), std::vector<std::string>{"Save failed"});
}

TEST(LocaleFileSaveTest, AZoneNameThatIsNoneIsNeitherWrittenNorRead) {
    ObserverPosition observer;
    observer.zoneName = "Europe/Paris\nLatns=S";
    EXPECT_EQ(LocaleFileText(observer).find("Zonename"), std::string::npos);
    ScriptedPrompt prompt;
    ObserverPosition read;
    ASSERT_TRUE(ReadLocaleText(std::string("[Quorva]\nLongdeg=106\nLongmin=47\nLatdeg=32\nLatmin=19\nLongew=W\n"
                                           "Latns=N\ntimzon=-7\nZonename=../../etc/passwd x\n"),
                               read, prompt));
    EXPECT_EQ(read.zoneName, "");
    // A position typed into the observer dialog is no longer the named place's.
    AppSettings settings = SydneySettings();
    EXPECT_TRUE(CheckObserverEntry(ObserverEntry{"33", "50", "S", "151", "12", "E", "10"}, settings, prompt).accepted);
    EXPECT_EQ(settings.observer.zoneName, "");
    EXPECT_TRUE(std::isnan(settings.observer.placeLatitude));
    EXPECT_FLOAT_EQ(static_cast<float>(PreciseLatitude(settings.observer)), settings.observer.latitude);
}

// "Start on today" changes the one key and keeps every other line; the position saved later keeps
// the key; the key is what the next start reads.
TEST(LocaleFileSaveTest, StartOnTodayIsOneKeyThatOtherSavesKeep) {
    struct Case {
        const char* before;  // nullptr: no file
        bool on;
        const char* after;
    };
    const Case cases[] = {
        {nullptr, true, "[Quorva]\nStarttoday=1\n"},
        {"[Quorva]\nLongdeg=151\r\n; a note\ntimzon=10", true, "[Quorva]\nStarttoday=1\nLongdeg=151\r\n; a note\ntimzon=10"},
        {"[quorva]\nstarttoday=1\nLatns=S\n", false, "[quorva]\nStarttoday=0\nLatns=S\n"},
        // Another section's key of that name is not ours.
        {"[Other]\nStarttoday=7\n", true, "[Other]\nStarttoday=7\n[Quorva]\nStarttoday=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "no file");
        TempDir dir("start-today");
        ASSERT_TRUE(dir.Made());
        const fs::path file = dir.Path() / "quorva" / "MYLOCALE.INI";
        if (c.before) {
            fs::create_directories(file.parent_path());
            WriteBytes(file, c.before);
        }
        ScriptedPrompt prompt;
        ASSERT_TRUE(SaveStartOnToday(c.on, file, prompt));
        EXPECT_TRUE(prompt.Boxes().empty());
        EXPECT_EQ(ReadBytes(file), c.after);
        EXPECT_EQ(ReadStartOnToday(file), c.on);
    }
    EXPECT_FALSE(ReadStartOnToday("/nonexistent/MYLOCALE.INI"));

    TempDir dir("start-today-position");
    ASSERT_TRUE(dir.Made());
    const fs::path file = dir.Path() / "MYLOCALE.INI";
    ScriptedPrompt prompt;
    ASSERT_TRUE(SaveStartOnToday(true, file, prompt));
    prompt.AnswerUnqueued(Answer::Yes);
    ASSERT_TRUE(SavePositionAsDefault(SydneySettings().observer, file, prompt));
    EXPECT_EQ(ReadBytes(file), "[Quorva]\nStarttoday=1\nLongdeg=151\nLongmin=12\nLatdeg=33\nLatmin=52\nLongew=E\nLatns=S\n"
                               "timzon=10\nZonename=Australia/Sydney\n");
    EXPECT_TRUE(ReadStartOnToday(file));
}

}  // namespace
}  // namespace quorva
