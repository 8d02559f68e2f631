// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/TimeOfDayDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "settings/TimeOfDayChecks.h"
#include "clock/Now.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

using test::ScriptedPrompt;

// The six fields from top to bottom.
constexpr int kFieldIds[] = {kMonthId, kDayId, kYearId, kStartHourId, kStopHourId, kIncrementId};

// Typed texts in the order of kFieldIds.
using Typed = std::array<const char*, 6>;

void TypeAll(TimeOfDayDialog& dialog, const Typed& typed) {
    for (std::size_t i = 0; i < std::size(kFieldIds); ++i) {
        QLineEdit* field = dialog.Field(kFieldIds[i]);
        field->clear();
        QTest::keyClicks(field, QString::fromUtf8(typed[i]));
    }
}

void Show(QDialog& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

TEST(TimeOfDayDialogTest, ShowsTheSettingsTextsUnderTheirLabels) {
    AppSettings settings;
    settings.timeOfDay.monthText = " 2";
    settings.timeOfDay.startHourText = "-1";
    ScriptedPrompt prompt;
    TimeOfDayDialog dialog(settings, prompt);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Time of Day Data"));
    const char* shown[] = {" 2", "21", "1994", "-1", "20", "60"};
    const char* labels[] = {"Month (1-12)",    "Day (1-31)",     "Year (4 digits)",
                            "Start hour (hh)", "Stop Hour (hh)", "Increment (mins)"};
    int previousTop = -1;
    for (std::size_t i = 0; i < std::size(kFieldIds); ++i) {
        QLineEdit* field = dialog.Field(kFieldIds[i]);
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(field->text().toStdString(), shown[i]);
        EXPECT_EQ(field->accessibleName().toStdString(), labels[i]);
        // Each label sits on its field's row, left of it; rows go down in this order.
        QLabel* label = nullptr;
        for (QLabel* candidate : dialog.findChildren<QLabel*>())
            if (candidate->text() == QString::fromLatin1(labels[i])) label = candidate;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->buddy(), field);
        EXPECT_LT(label->geometry().right(), field->geometry().left());
        EXPECT_GT(field->geometry().top(), previousTop);
        EXPECT_TRUE(field->geometry().contains(field->geometry().left(), label->geometry().center().y()));
        previousTop = field->geometry().top();
    }
    QStringList notes;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("NOTE")) || label->text().startsWith(QStringLiteral("and stop")))
            notes << label->text();
    EXPECT_EQ(notes, (QStringList{QStringLiteral("NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start "),
                                  QStringLiteral("and stop hours for the output position vs time tables.")}));
}

TEST(TimeOfDayDialogTest, ValidEntryIsStoredAndClosesTheDialog) {
    AppSettings settings;
    settings.runState.riseSetStale = false;
    settings.runState.moonViewComputed = true;
    ScriptedPrompt prompt;
    TimeOfDayDialog dialog(settings, prompt);
    Show(dialog);
    // 29 February of a year divisible by 4; 0 to 24 by 15 minutes is (24 + 1) * 4 = 100 rows.
    TypeAll(dialog, {"2", "29", "1996", "0", "24", "15"});
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(prompt.Boxes().empty()) << prompt.Boxes().front();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    const TimeOfDaySettings& stored = settings.timeOfDay;
    EXPECT_EQ(stored.month, 2);
    EXPECT_EQ(stored.day, 29);
    EXPECT_EQ(stored.year, 1996);
    EXPECT_EQ(stored.monthText, " 2");
    EXPECT_EQ(stored.dayText, "29");
    EXPECT_EQ(stored.yearText, "1996");
    EXPECT_EQ(stored.startHour, 0);
    EXPECT_EQ(stored.startHourText, " 0");
    EXPECT_EQ(stored.stopHour, 24);
    EXPECT_EQ(stored.incrementMinutes, 15);
    EXPECT_TRUE(settings.runState.riseSetStale);
    EXPECT_FALSE(settings.runState.moonViewComputed);
}

TEST(TimeOfDayDialogTest, FailingChecksKeepItOpenAndTakeTheHoursAtOnce) {
    struct Case {
        const char* name;
        Typed typed;
        std::vector<std::string> captions;
        std::int16_t startHour, stopHour, increment;  // stored already
    };
    const Case cases[] = {
        // (20 - 6 + 1) * 60 / 8 = 112.5 rows.
        {"too many rows", {"6", "21", "1994", "6", "20", "8"}, {" error !"}, 6, 20, 8},
        // Two warnings' worth of hours and a bad date: every box, in order.
        {"warning, hour order, day, month",
         {"13", "0", "1994", "-1", "-3", "60"},
         {"* WARNING * ", " INPUT DATA ERROR !", "ERROR!", "ERROR !"},
         -1, -3, 60},
        {"day not in month", {"4", "31", "1994", "6", "20", "60"}, {"Error !"}, 6, 20, 60},
        {"no century rule but not 1995", {"2", "29", "1995", "6", "20", "60"}, {"Error !"}, 6, 20, 60},
        // Only the first two characters of an hour count: "123" is 12, later than stop 10.
        {"start hour cut to its limit", {"6", "21", "1994", "123", "10", "60"}, {" INPUT DATA ERROR !"}, 12, 10, 60},
        {"negative step", {"6", "21", "1994", "6", "20", "-10"}, {" error !"}, 6, 20, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings;
        ScriptedPrompt prompt;
        TimeOfDayDialog dialog(settings, prompt);
        Show(dialog);
        TypeAll(dialog, c.typed);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(prompt.Captions(), c.captions);
        for (const test::RecordedBox& box : prompt.Boxes()) EXPECT_EQ(box.owner, Owner::TimeOfDayDialog) << box;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The fields keep what was typed.
        for (std::size_t i = 0; i < std::size(kFieldIds); ++i)
            EXPECT_EQ(dialog.Field(kFieldIds[i])->text().toStdString(), c.typed[i]) << kFieldIds[i];
        EXPECT_EQ(settings.timeOfDay.startHour, c.startHour);
        EXPECT_EQ(settings.timeOfDay.stopHour, c.stopHour);
        EXPECT_EQ(settings.timeOfDay.incrementMinutes, c.increment);
        // The date waits for every check to pass.
        EXPECT_EQ(settings.timeOfDay.month, 6);
        EXPECT_EQ(settings.timeOfDay.day, 21);
        EXPECT_EQ(settings.timeOfDay.monthText, "06");
    }
}

TEST(TimeOfDayDialogTest, ZeroStepIsRefusedWithoutDividingByIt) {
    AppSettings settings;
    ScriptedPrompt prompt;
    TimeOfDayDialog dialog(settings, prompt);
    Show(dialog);
    TypeAll(dialog, {"6", "21", "1994", "6", "20", "0"});
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(prompt.Boxes().empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(settings.timeOfDay.incrementMinutes, 0);
}

TEST(TimeOfDayDialogTest, CancelAndEscapeStoreNothing) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        AppSettings settings;
        ScriptedPrompt prompt;
        TimeOfDayDialog dialog(settings, prompt);
        Show(dialog);
        TypeAll(dialog, {"7", "4", "2001", "1", "2", "30"});
        if (escape) QTest::keyClick(dialog.Field(kIncrementId), Qt::Key_Escape);
        else QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(prompt.Boxes().empty());
        const TimeOfDaySettings defaults;
        EXPECT_EQ(settings.timeOfDay.monthText, defaults.monthText);
        EXPECT_EQ(settings.timeOfDay.startHour, defaults.startHour);
        EXPECT_EQ(settings.timeOfDay.incrementMinutes, defaults.incrementMinutes);
    }
}

TEST(TimeOfDayDialogTest, TabFollowsTheFieldsThenTheButtonsAndEnterIsOk) {
    AppSettings settings;
    ScriptedPrompt prompt;
    TimeOfDayDialog dialog(settings, prompt);
    Show(dialog);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Field(kMonthId));
    std::vector<QWidget*> expected;
    for (int id : kFieldIds) expected.push_back(dialog.Field(id));
    expected.push_back(dialog.OkButton());
    expected.push_back(dialog.CancelButton());
    expected.push_back(dialog.TodayButton());
    expected.push_back(dialog.Field(kMonthId));
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after tab " << i;
    }
    QTest::keyClick(dialog.Field(kMonthId), Qt::Key_Enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.timeOfDay.monthText, " 6");
}

// Today fills the date on the observer's clock: at 2024-03-31T23:30Z it is still the 31st in
// New York (UTC-04:00 from 10 March) and already 1 April in Paris (UTC+02:00 from 31 March).
TEST(TimeOfDayDialogTest, TodayFillsTheDateOnTheObserversClockAndLeavesTheHours) {
    struct Case {
        float zoneHours;
        const char* zoneName;
        const char *month, *day, *year;
    };
    SetNow(ParseUtcInstant("2024-03-31T23:30:00Z"));
    for (const Case& c : {Case{-5, "America/New_York", "03", "31", "2024"}, Case{1, "Europe/Paris", "04", "01", "2024"},
                          Case{-5, "", "03", "31", "2024"}, Case{1, "", "04", "01", "2024"}}) {
        SCOPED_TRACE(testing::Message() << c.zoneHours << " " << c.zoneName);
        AppSettings settings;
        settings.observer.timeZone = c.zoneHours;
        settings.observer.zoneName = c.zoneName;
        ScriptedPrompt prompt;
        TimeOfDayDialog dialog(settings, prompt);
        Show(dialog);
        QTest::mouseClick(dialog.TodayButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.Field(kMonthId)->text().toStdString(), c.month);
        EXPECT_EQ(dialog.Field(kDayId)->text().toStdString(), c.day);
        EXPECT_EQ(dialog.Field(kYearId)->text().toStdString(), c.year);
        EXPECT_EQ(dialog.Field(kStartHourId)->text().toStdString(), "06");
        EXPECT_TRUE(dialog.isVisible());
        // Nothing is stored before OK.
        EXPECT_EQ(settings.timeOfDay.year, 1994);
    }
    SetNow(std::nullopt);
}

// Where the hours keep a zone's offset of the date, the note says so, and follows the date typed.
// Compare with: zdump -v America/Chicago (CDT, UTC-5, from 10 March 2024; CST, UTC-6, before);
// Asia/Tokyo keeps UTC+9 all year.
TEST(TimeOfDayDialogTest, TheNoteNamesTheClockTheHoursKeep) {
    const QString standardNote = QStringLiteral(
        "NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start  and stop hours for the output position vs time tables.");
    struct Case {
        const char* dayZone;
        Typed typed;
        QString note;
    };
    const Case cases[] = {
        {"", {"4", "8", "2024", "6", "20", "60"}, standardNote},
        {"Asia/Tokyo", {"4", "8", "2024", "6", "20", "60"}, standardNote},
        {"America/Chicago", {"4", "8", "2024", "6", "20", "60"},
         QStringLiteral("NOTE: Start and stop hours are local time in America/Chicago, UTC-05:00 on this date (daylight saving time).")},
        {"America/Chicago", {"3", "9", "2024", "6", "20", "60"},
         QStringLiteral("NOTE: Start and stop hours are local time in America/Chicago, UTC-06:00 on this date (standard time).")},
        // Not a day of the calendar: no offset to name.
        {"America/Chicago", {"2", "30", "2024", "6", "20", "60"}, standardNote},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dayZone << " " << c.typed[0] << "/" << c.typed[1]);
        AppSettings settings;
        ScriptedPrompt prompt;
        TimeOfDayDialog dialog(settings, prompt, nullptr, c.dayZone);
        Show(dialog);
        TypeAll(dialog, c.typed);
        EXPECT_EQ(dialog.NoteText(), c.note);
    }
}

}  // namespace
}  // namespace quorva
