// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's remembered settings: the file's text both ways, and where it lives.

#include "settings/DesktopSettings.h"

#include <gtest/gtest.h>

#include "files/LocaleFileSave.h"
#include "settings/SettingsFile.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

TEST(DesktopSettingsTest, TheFileKeepsWhatTheWindowsRemember) {
    DesktopSettings settings;
    settings.hiddenAlmanacColumns = {"equation-of-time", "libration"};
    settings.sunAltitudes = "-4, 10";
    settings.moonAltitudes = "";
    settings.horizonFile = "/home/me/horizons/hill; west.csv";
    const std::string text = DesktopSettingsText(settings);
    EXPECT_EQ(text,
              "[Desktop]\nAlmanacHiddenColumns=equation-of-time,libration\nSunAltitudes=-4, 10\nMoonAltitudes=\n"
              "HorizonProfile=/home/me/horizons/hill; west.csv\n");
    const DesktopSettings back = ReadDesktopSettingsText(text);
    EXPECT_EQ(back.hiddenAlmanacColumns, settings.hiddenAlmanacColumns);
    EXPECT_EQ(back.sunAltitudes, settings.sunAltitudes);
    EXPECT_EQ(back.moonAltitudes, "");
    EXPECT_EQ(back.horizonFile, settings.horizonFile);
}

TEST(DesktopSettingsTest, ForeignOrDamagedTextsGiveTheDefaults) {
    struct Case {
        const char* text;
        std::vector<std::string> hidden;
        std::string horizon;
    };
    const Case cases[] = {
        {"", {}, ""},
        {"[Quorva]\nHorizonProfile=/x.csv\n", {}, ""},  // another section's key
        {"[desktop]\r\nalmanachiddencolumns= golden , ,blue\r\n", {"golden", "blue"}, ""},
        {"[Desktop]\nHorizonProfile\nAlmanacHiddenColumns=\n", {}, ""},
        {"\xEF\xBB\xBF[Desktop]\nHorizonProfile=/a=b.csv\n", {}, "/a=b.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DesktopSettings settings = ReadDesktopSettingsText(c.text);
        EXPECT_EQ(settings.hiddenAlmanacColumns, c.hidden);
        EXPECT_EQ(settings.horizonFile, c.horizon);
    }
    // A line break in a value would start a key of its own: such a value is not written.
    DesktopSettings broken;
    broken.horizonFile = "/a.csv\nSunAltitudes=45";
    broken.hiddenAlmanacColumns = {"golden\nx", "blue"};
    const DesktopSettings back = ReadDesktopSettingsText(DesktopSettingsText(broken));
    EXPECT_EQ(back.horizonFile, "");
    EXPECT_EQ(back.sunAltitudes, "");
    EXPECT_EQ(back.hiddenAlmanacColumns, std::vector<std::string>{"blue"});
}

TEST(DesktopSettingsTest, EachWindowsKeysAreSetAndTheOthersLinesKept) {
    // Night mode's key and a foreign section, as another window or a hand left them.
    const std::string before = "; by hand\n[Other]\nHorizonProfile=/not-ours.csv\n\n[desktop]\nNightMode=true\n"
                               "SunAltitudes=5\n\n";
    DesktopSettings settings;
    settings.sunAltitudes = "-4";
    settings.horizonFile = "/hill.csv";
    const std::string after = WithDesktopKeys(before, DesktopSettingsKeys(settings));
    EXPECT_EQ(after,
              "; by hand\n[Other]\nHorizonProfile=/not-ours.csv\n\n[desktop]\nNightMode=true\nSunAltitudes=-4\n"
              "AlmanacHiddenColumns=\nMoonAltitudes=\nHorizonProfile=/hill.csv\n\n");
    EXPECT_EQ(ReadProfileString(after, "Desktop", "NightMode"), "true");
    EXPECT_EQ(ReadDesktopSettingsText(after).horizonFile, "/hill.csv");
    // Night mode's own key set later keeps the window's.
    const std::string night = WithDesktopKeys(after, {{"NightMode", "false"}});
    EXPECT_EQ(ReadProfileString(night, "Desktop", "NightMode"), "false");
    EXPECT_EQ(ReadDesktopSettingsText(night).sunAltitudes, "-4");
    // No section yet: one at the end.
    EXPECT_EQ(WithDesktopKeys("[Quorva]\nLongdeg=106\n", {{"NightMode", "true"}}),
              "[Quorva]\nLongdeg=106\n\n[Desktop]\nNightMode=true\n");
}

TEST(DesktopSettingsTest, SavedBesideTheObserversFileAndReadBack) {
    const test::EmptyConfig config("desktop-settings");
    ASSERT_TRUE(config.Made());
    const std::filesystem::path file = DesktopSettingsPath();
    EXPECT_EQ(file.parent_path(), LocaleFilePath().parent_path());
    EXPECT_EQ(ReadDesktopSettings(file).horizonFile, "");  // not there: the defaults
    DesktopSettings settings;
    settings.horizonFile = "/srv/hill.csv";
    // The quorva folder under the config folder does not exist yet.
    ASSERT_EQ(SaveDesktopSettings(settings, file), std::nullopt);
    EXPECT_EQ(ReadDesktopSettings(file).horizonFile, "/srv/hill.csv");
    // A file in place of the folder: the failure in words, nothing thrown.
    test::WriteBytes(config.Dir().Path() / "blocker", "");
    const std::optional<std::string> failure = SaveDesktopSettings(settings, config.Dir().Path() / "blocker" / "d.ini");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("cannot be made"), std::string::npos) << *failure;
}

}  // namespace
}  // namespace quorva
