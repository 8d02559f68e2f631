// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/PrintLayoutDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "printing/PrintLayoutChecks.h"
#include "printing/qt/SurfacePrinting.h"
#include "settings/AppSettings.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

// The texts keep the order in which findChildren returns the labels, so a comparison with a list
// checks both wording and order.
std::vector<QString> Labels(const QWidget& dialog) {
    std::vector<QString> texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text());
    return texts;
}

// Replaces the whole content of both fields without key events. The check sees the texts only when
// OK is triggered afterwards.
void Enter(PrintLayoutDialog& dialog, const char* x, const char* y) {
    dialog.Field(kPrintXFieldId)->setText(QString::fromLatin1(x));
    dialog.Field(kPrintYFieldId)->setText(QString::fromLatin1(y));
}

// The first dialog is destroyed at the end of the inner block, so the second can get the new
// values only from the settings they share.
TEST(PrintLayoutDialogTest, ScaleDialogWarnsThenStoresAndShowsTheNewTexts) {
    AppSettings settings;
    test::ScriptedPrompt prompt;
    {
        PrintLayoutDialog dialog(PrintLayoutDialog::Kind::Scale, settings, prompt);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Scaling Data"));
        EXPECT_EQ(Labels(dialog), (std::vector<QString>{"X-axis scale factor", "Y-axis scale-factor"}));
        EXPECT_EQ(dialog.Field(kPrintXFieldId)->text(), QStringLiteral("1.0"));
        dialog.show();
        Enter(dialog, "2", "1");
        // The answer must be queued before the click, because the click runs the check and its
        // warning box before it returns.
        prompt.QueueAnswer(Answer::Ok);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // This stops the test here when no box was shown, since the next lines index the first
        // one.
        ASSERT_EQ(prompt.Boxes().size(), 1u);
        EXPECT_EQ(prompt.Boxes()[0].owner, Owner::PrintScaleDialog);
        EXPECT_EQ(prompt.Boxes()[0].buttons, Buttons::OkCancel);
    }
    // The fields show the texts as the check reformatted them, so the typed "2" comes back as "
    // 2.00".
    PrintLayoutDialog again(PrintLayoutDialog::Kind::Scale, settings, prompt);
    EXPECT_EQ(again.Field(kPrintXFieldId)->text(), QStringLiteral("  2.00"));
    EXPECT_EQ(again.Field(kPrintYFieldId)->text(), QStringLiteral("  1.00"));
}

// One dialog goes through a refused entry and then an accepted one, which shows that a refusal
// leaves it usable.
TEST(PrintLayoutDialogTest, OriginDialogStaysOpenOnANegativeOffset) {
    AppSettings settings;
    test::ScriptedPrompt prompt;
    PrintLayoutDialog dialog(PrintLayoutDialog::Kind::Origin, settings, prompt);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Origin Data"));
    EXPECT_EQ(Labels(dialog), (std::vector<QString>{"X-axis origin offset (points)", "Y-axis origin offset (points)"}));
    // The dialog has to be shown first, or the later visibility check could not tell a refused
    // entry from a dialog that never opened.
    dialog.show();
    Enter(dialog, "-1", "0");
    QTest::keyClick(dialog.Field(kPrintYFieldId), Qt::Key_Return);  // Enter is OK
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompt.Captions(), (std::vector<std::string>{" error !"}));
    // The empty y field counts as 0 and is stored as "   0.00", so only the x offset changes in
    // value.
    Enter(dialog, "36", "");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.printLayout.xOffset, 36.0f);
    EXPECT_EQ(settings.printLayout.yOffsetText, "   0.00");
}

// A chart surface of the default size with one line and one text on it.
struct SmallChart {
    // The server holds what is drawn, and a print job names the drawing by its surface number, so
    // the chart must outlive every job made from it.
    DisplayListServer server;
    std::int16_t surface = 0;
    // The child surface covers the whole 450 × 430 window, and that shape sets the height of the
    // printed chart in the page test below.
    SmallChart() {
        const std::int16_t window = server.AddWindow(450, 430);
        surface = server.OpenChildWin(window, 0, 0, 450, 430, 1000, 0, 259, "");
        server.SetBg(15);
        server.ClearView(1);
        server.LineAbs(0, 0, 1000, 1000, 0, 0, 4);
        server.VText(0, 0, 1000, 100, 0, 2, 1, 0, "Local Time (hours)");
    }
};

// No CUPS server answers on port 1, so there is no printer.
class ChartPrintingTest : public testing::Test {
protected:
    // The CUPS client library takes its server from this variable, so it is set before the test
    // body makes its first print attempt.
    void SetUp() override { qputenv("CUPS_SERVER", "127.0.0.1:1"); }
    void TearDown() override { qunsetenv("CUPS_SERVER"); }
};

TEST_F(ChartPrintingTest, WithoutAPrinterTheSamePageIsOfferedAsAPdf) {
    test::TempDir dir("chart-pdf");
    const std::string path = dir.File("chart.pdf");
    SmallChart chart;
    const PrintLayout layout;
    // The job is built once and run twice, first with the PDF refused and then with it accepted,
    // so the first run must leave it usable.
    const PrintJob job = SurfacePrintJob(chart.server, chart.surface, layout, Owner::ChartWindow, "Quorva Graphs");
    test::ScriptedPrompt prompt;
    prompt.QueueAnswer(Answer::No);
    EXPECT_EQ(PrintOrOfferPdf(job, prompt), PrintOutcome::NotPrinted);
    EXPECT_FALSE(std::filesystem::exists(path));

    // Clearing drops the box of the first attempt, so the count below covers the second attempt
    // alone.
    prompt.Clear();
    prompt.QueueAnswer(Answer::Yes);
    prompt.QueueFile(path);
    EXPECT_EQ(PrintOrOfferPdf(job, prompt), PrintOutcome::SavedAsPdf);
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].owner, Owner::ChartWindow);
    EXPECT_EQ(prompt.Boxes()[0].caption, kPrintFailedCaption);
    EXPECT_TRUE(prompt.AllAnswersUsed());
    // A PDF file starts with this signature, so a file that is empty or of another kind fails
    // here.
    EXPECT_EQ(test::ReadBytes(path).substr(0, 5), "%PDF-");
}

TEST_F(ChartPrintingTest, PrintedPageHasTheFittedChart) {
    // The PDF page is A4 less 10 mm margins: 538.6 × 785.2 points. The 450 × 430 drawing is
    // width-limited: 0.9 of the width, its height by the drawing's shape, centred.
    SmallChart chart;
    // The default layout adds no scaling or offset of its own to the fit, so the expected
    // rectangle follows from the page and the drawing alone.
    const PrintLayout layout;
    const std::optional<QByteArray> pdf =
        RenderPdf(SurfacePrintJob(chart.server, chart.surface, layout, Owner::ChartWindow, "Quorva Graphs"));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->left(5), QByteArray("%PDF-"));
    // The rectangle is optional, so it is tested before it is read; rendering the job above is
    // what fills it in.
    ASSERT_TRUE(chart.server.PrinterRect());
    const PrintRect rect = *chart.server.PrinterRect();
    constexpr double kWholePoints = 1.0;  // the page layout rounds its points
    const double pw = (210.0 - 20.0) / 25.4 * 72.0, ph = (297.0 - 20.0) / 25.4 * 72.0;
    // The numbers are w = 0.9 × 538.6 = 484.7 and h = 484.7 × 430 / 450 = 463.2. That height is
    // below 0.9 of 785.2, so the width is the limit. Centring then leaves about 26.9 points at the
    // left and 161.0 at the top.
    const double w = 0.9 * pw, h = w * 430.0 / 450.0;
    EXPECT_NEAR(rect.x1, (pw - w) / 2, kWholePoints);
    EXPECT_NEAR(rect.y1, (ph - h) / 2, kWholePoints);
    EXPECT_NEAR(rect.x2 - rect.x1, w, kWholePoints);
    EXPECT_NEAR(rect.y2 - rect.y1, h, kWholePoints);
}

}  // namespace
}  // namespace quorva
