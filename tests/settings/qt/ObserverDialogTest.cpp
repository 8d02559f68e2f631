// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/ObserverDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

using test::RecordedBox;
using test::ScriptedPrompt;

// The seven fields in the order of their rows.
constexpr int kFieldIds[] = {kLatitudeDegreesId, kLatitudeMinutesId, kLatitudeHemisphereId, kLongitudeDegreesId,
                             kLongitudeMinutesId, kLongitudeHemisphereId, kTimeZoneId};

// One typed entry, in the order of kFieldIds.
struct Typed {
    const char* latitudeDegrees;
    const char* latitudeMinutes;
    const char* latitudeLetter;
    const char* longitudeDegrees;
    const char* longitudeMinutes;
    const char* longitudeLetter;
    const char* timeZone;
};

class ObserverDialogTest : public testing::Test {
protected:
    ObserverDialogTest() : dialog_(settings_, prompt_) {
        dialog_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    }

    void Type(int id, const QString& text) {
        QLineEdit* field = dialog_.Field(id);
        field->clear();
        QTest::keyClicks(field, text);
    }

    void TypeAll(const Typed& typed) {
        const char* texts[] = {typed.latitudeDegrees,  typed.latitudeMinutes,  typed.latitudeLetter,
                               typed.longitudeDegrees, typed.longitudeMinutes, typed.longitudeLetter,
                               typed.timeZone};
        for (std::size_t i = 0; i < std::size(kFieldIds); ++i) Type(kFieldIds[i], QString::fromUtf8(texts[i]));
    }

    std::string Shown(int id) const { return dialog_.Field(id)->text().toStdString(); }

    void PressOk() { QTest::mouseClick(dialog_.OkButton(), Qt::LeftButton); }

    AppSettings settings_;
    ScriptedPrompt prompt_;
    ObserverDialog dialog_;
};

TEST_F(ObserverDialogTest, FieldsStartWithTheSettingsTextsAndAlignment) {
    // Built-in defaults.
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Observer Position"));
    const char* defaults[] = {"32", "19", "N", "106", "47", "W", "-7"};
    for (std::size_t i = 0; i < std::size(kFieldIds); ++i) EXPECT_EQ(Shown(kFieldIds[i]), defaults[i]) << kFieldIds[i];

    // Texts that differ from the numbers: the dialog shows the texts, blanks kept.
    AppSettings other;
    other.observer.latitudeDegreesText = " 5";
    other.observer.latitudeMinutesText = "07";
    other.observer.latitudeHemisphere = "S";
    other.observer.longitudeDegreesText = "  0";
    other.observer.longitudeMinutesText = "59";
    other.observer.longitudeHemisphere = "E";
    other.observer.timeZoneText = "-25";
    ObserverDialog fromOther(other, prompt_);
    const char* texts[] = {" 5", "07", "S", "  0", "59", "E", "-25"};
    for (std::size_t i = 0; i < std::size(kFieldIds); ++i)
        EXPECT_EQ(fromOther.Field(kFieldIds[i])->text().toStdString(), texts[i]) << kFieldIds[i];

    for (int id : {kLatitudeDegreesId, kLatitudeMinutesId, kLongitudeDegreesId, kLongitudeMinutesId})
        EXPECT_TRUE(dialog_.Field(id)->alignment() & Qt::AlignRight) << id;
    for (int id : {kLatitudeHemisphereId, kLongitudeHemisphereId, kTimeZoneId})
        EXPECT_TRUE(dialog_.Field(id)->alignment() & Qt::AlignLeft) << id;
    EXPECT_EQ(dialog_.Field(1), nullptr);
}

TEST_F(ObserverDialogTest, ValidPositionIsStoredAndClosesTheDialog) {
    // 51°30' N, 0°7' W: the estimate trunc(-0.117 / 15) = 0, so zone 0 asks nothing.
    TypeAll({"51", "30", "n", "0", "7", "W", "0"});
    PressOk();
    EXPECT_TRUE(prompt_.Boxes().empty()) << prompt_.Boxes().front();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog_.isVisible());
    const ObserverPosition& stored = settings_.observer;
    EXPECT_EQ(stored.latitudeDegreesText, "51");
    EXPECT_EQ(stored.latitudeMinutesText, "30");
    EXPECT_EQ(stored.latitudeHemisphere, "N");
    EXPECT_EQ(stored.longitudeDegreesText, "  0");
    EXPECT_EQ(stored.longitudeMinutesText, " 7");
    EXPECT_EQ(stored.longitudeHemisphere, "W");
    EXPECT_EQ(stored.timeZoneText, "  0");
    EXPECT_FLOAT_EQ(stored.latitude, 51.5f);
    EXPECT_FLOAT_EQ(stored.longitude, -7.0f / 60.0f);
    EXPECT_EQ(stored.timeZone, 0.0f);
    EXPECT_TRUE(settings_.runState.riseSetStale);
}

TEST_F(ObserverDialogTest, EnterPressesOkAndEscapeCancels) {
    Type(kLatitudeDegreesId, QStringLiteral("40"));
    QTest::keyClick(dialog_.Field(kLatitudeDegreesId), Qt::Key_Return);
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(settings_.observer.latitudeDegreesText, "40");

    AppSettings untouched;
    ObserverDialog second(untouched, prompt_);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    second.Field(kTimeZoneId)->clear();
    QTest::keyClicks(second.Field(kTimeZoneId), QStringLiteral("3"));
    QTest::keyClick(second.Field(kTimeZoneId), Qt::Key_Escape);
    EXPECT_EQ(second.result(), QDialog::Rejected);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(untouched.observer.timeZoneText, "-7");
    EXPECT_TRUE(prompt_.Boxes().empty());
}

TEST_F(ObserverDialogTest, CancelStoresNothing) {
    TypeAll({"10", "10", "S", "10", "10", "E", "1"});
    QTest::mouseClick(dialog_.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_TRUE(prompt_.Boxes().empty());
    const ObserverPosition defaults;
    EXPECT_EQ(settings_.observer.latitudeDegreesText, defaults.latitudeDegreesText);
    EXPECT_EQ(settings_.observer.longitudeHemisphere, defaults.longitudeHemisphere);
    EXPECT_EQ(settings_.observer.timeZoneText, defaults.timeZoneText);
    EXPECT_EQ(settings_.observer.latitude, defaults.latitude);
}

TEST_F(ObserverDialogTest, FailingChecksKeepItOpenWithBoxesInOrderAndRewrittenFields) {
    struct Case {
        const char* name;
        Typed typed;
        std::vector<Answer> answers;
        std::vector<std::string> captions;
        std::vector<std::pair<int, std::string>> shownAfter;  // fields as the dialog shows them
    };
    const Case cases[] = {
        // 200.4 rewrites to "200"; "X" stays; the estimate from -200 is trunc(-13.3) = -13.
        {"longitude and latitude letter",
         {"32", "19", "X", "200.4", "0", "W", "-7"},
         {Answer::No},
         {" Longitude Error ", "Error !", "** WARNING ! **"},
         {{kLongitudeDegreesId, "200"}, {kLatitudeHemisphereId, "X"}, {kTimeZoneId, " -7"}}},
        // 13.6 keeps its fraction; the estimate from 106°47' W is -7.
        {"zone out of range",
         {"32", "19", "N", "106", "47", "W", "13.6"},
         {Answer::Yes},
         {" TIme Zone Error !", "** WARNING ! **"},
         {{kTimeZoneId, "13.6"}}},
        // Minutes on both angles, each its own box; latitude 95 is not rewritten.
        {"minutes and latitude",
         {"95", "61", "N", "106", "-1", "W", "-7"},
         {},
         {"Minute Range Error !", " Latitude Error ", "Minute Range Error !"},
         {{kLatitudeDegreesId, "95"}, {kLatitudeMinutesId, "61"}, {kLongitudeMinutesId, "-1"}}},
        // Seven digits count as their first five: 12345 > 180.
        {"longer than the field's limit",
         {"32", "19", "N", "1234567", "47", "W", "-7"},
         {Answer::No},
         {" Longitude Error ", "** WARNING ! **"},
         {{kLongitudeDegreesId, "12345"}}},
        // A letter outside ASCII is not E or W.
        {"non-ASCII letter",
         {"32", "19", "N", "106", "47", "\xC3\x89", "-7"},
         {},
         {"Error !"},
         {{kLongitudeHemisphereId, "\xC3\x89"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings;
        ScriptedPrompt prompt;
        for (Answer answer : c.answers) prompt.QueueAnswer(answer);
        ObserverDialog dialog(settings, prompt);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const char* texts[] = {c.typed.latitudeDegrees,  c.typed.latitudeMinutes,  c.typed.latitudeLetter,
                               c.typed.longitudeDegrees, c.typed.longitudeMinutes, c.typed.longitudeLetter,
                               c.typed.timeZone};
        for (std::size_t i = 0; i < std::size(kFieldIds); ++i) {
            dialog.Field(kFieldIds[i])->clear();
            QTest::keyClicks(dialog.Field(kFieldIds[i]), QString::fromUtf8(texts[i]));
        }
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);

        EXPECT_EQ(prompt.Captions(), c.captions);
        for (const RecordedBox& box : prompt.Boxes()) EXPECT_EQ(box.owner, Owner::ObserverDialog) << box;
        EXPECT_TRUE(prompt.AllAnswersUsed());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        for (const auto& [id, text] : c.shownAfter)
            EXPECT_EQ(dialog.Field(id)->text().toStdString(), text) << "field " << id;
        const ObserverPosition defaults;
        EXPECT_EQ(settings.observer.longitudeDegreesText, defaults.longitudeDegreesText);
        EXPECT_EQ(settings.observer.latitudeHemisphere, defaults.latitudeHemisphere);
        EXPECT_EQ(settings.observer.timeZoneText, defaults.timeZoneText);
        EXPECT_EQ(settings.observer.longitude, defaults.longitude);

        // Corrected and pressed again, the same dialog takes the entry.
        prompt.Clear();
        dialog.Field(kLatitudeDegreesId)->setText(QStringLiteral("32"));
        dialog.Field(kLatitudeMinutesId)->setText(QStringLiteral("19"));
        dialog.Field(kLatitudeHemisphereId)->setText(QStringLiteral("N"));
        dialog.Field(kLongitudeDegreesId)->setText(QStringLiteral("106"));
        dialog.Field(kLongitudeMinutesId)->setText(QStringLiteral("47"));
        dialog.Field(kLongitudeHemisphereId)->setText(QStringLiteral("W"));
        dialog.Field(kTimeZoneId)->setText(QStringLiteral("-7"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(prompt.Boxes().empty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(ObserverDialogTest, TabFollowsTheFieldsThenTheButtons) {
    dialog_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    EXPECT_EQ(QApplication::focusWidget(), dialog_.Field(kLatitudeDegreesId));
    std::vector<QWidget*> expected;
    for (int id : kFieldIds) expected.push_back(dialog_.Field(id));
    expected.push_back(dialog_.HorizonField());
    expected.push_back(dialog_.BrowseButton());
    expected.push_back(dialog_.OkButton());
    expected.push_back(dialog_.CancelButton());
    expected.push_back(dialog_.Field(kLatitudeDegreesId));
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after tab " << i;
    }
    EXPECT_EQ(dialog_.Field(kTimeZoneId)->accessibleName(), QStringLiteral("Time Zone:"));
    for (int id : kFieldIds) EXPECT_FALSE(dialog_.Field(id)->accessibleName().isEmpty()) << id;
}

TEST_F(ObserverDialogTest, TheHorizonProfileIsReadOnOkAndKeptOnlyWhenItCanBeUsed) {
    test::TempDir dir("observer-horizon");
    const std::string good = dir.File("hill.csv"), bad = dir.File("bad.csv");
    test::WriteBytes(good, "azimuth,altitude\n0,2\n90,5.5\n180,1\n270,0\n");
    // The fourth line's azimuth goes back.
    test::WriteBytes(bad, "0,2\n90,5\n180,1\n120,0\n");
    settings_.desktop.horizonFile = "/before.csv";

    dialog_.HorizonField()->setText(QString::fromStdString(bad));
    PressOk();
    ASSERT_EQ(prompt_.Boxes().size(), 1u);
    EXPECT_EQ(prompt_.Boxes()[0].owner, Owner::ObserverDialog);
    EXPECT_NE(prompt_.Boxes()[0].text.find("bad.csv:4: "), std::string::npos) << prompt_.Boxes()[0].text;
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(settings_.desktop.horizonFile, "/before.csv");

    dialog_.HorizonField()->setText(QString::fromStdString(dir.File("missing.csv")));
    PressOk();
    ASSERT_EQ(prompt_.Boxes().size(), 2u);
    EXPECT_NE(prompt_.Boxes()[1].text.find("cannot read the horizon profile"), std::string::npos);
    EXPECT_TRUE(dialog_.isVisible());

    // Browse… fills the field with the file chosen; a cancelled choice leaves it.
    dialog_.SetFileChooser([&](QWidget*, const QString&) { return QString::fromStdString(good); });
    QTest::mouseClick(dialog_.BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_.HorizonField()->text().toStdString(), good);
    dialog_.SetFileChooser([](QWidget*, const QString&) { return QString(); });
    QTest::mouseClick(dialog_.BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(dialog_.HorizonField()->text().toStdString(), good);
    PressOk();
    EXPECT_EQ(prompt_.Boxes().size(), 2u);
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(settings_.desktop.horizonFile, good);

    // Emptied: a level horizon again.
    ObserverDialog again(settings_, prompt_);
    EXPECT_EQ(again.HorizonField()->text().toStdString(), good);
    again.HorizonField()->clear();
    QTest::mouseClick(again.OkButton(), Qt::LeftButton);
    EXPECT_EQ(settings_.desktop.horizonFile, "");
}

}  // namespace
}  // namespace quorva
