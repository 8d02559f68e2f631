// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's printing on a real spooler of the test's own: a queue that is stopped and a
// server that is frozen are told in the box that offers the same pages as a PDF.
#include "printing/qt/PrintOrPdf.h"

#include <QPainter>
#include <QPagedPaintDevice>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PrivateCups.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/TextFiles.h"

namespace quorva {
namespace {

using test::RecordedBox;

// The callback draws on whichever painter it is given and ignores the device, so the same job
// serves the printer and the PDF.
PrintJob OnePageJob() {
    PrintJob job;
    job.documentName = QStringLiteral("Quorva Results");
    job.paint = [](QPainter& painter, QPagedPaintDevice&) {
        painter.drawText(100, 100, QStringLiteral("one page"));
        return true;
    };
    return job;
}

// Builds the whole expected box around the one part that differs between the faults: the reason
// comes first, then the fixed question.
RecordedBox Offer(const std::string& reason) {
    return {Owner::MainWindow, reason + "\n\nWrite the same pages to a PDF file instead?", kPrintFailedCaption,
            Buttons::YesNo, Icon::Exclamation};
}

class SpoolerFaultsTest : public testing::Test {
protected:
    // Start returns a reason only when it fails, and the test is then skipped rather than failed.
    // The variable is set after the start, so it points at a running spooler.
    void SetUp() override {
        if (const std::optional<std::string> reason = cups_.Start()) GTEST_SKIP() << "CUPS cannot start: " << *reason;
        server_ = std::make_unique<test::ScopedEnvironment>("CUPS_SERVER", cups_.Server().c_str());
    }

    // The order of these members matters: the spooler is built on the directory, and destruction
    // runs in reverse, so the environment override ends first, then the spooler, then its
    // directory.
    test::TempDir dir_{"spooler-faults"};
    test::PrivateCups cups_{dir_};
    std::unique_ptr<test::ScopedEnvironment> server_;
};

TEST_F(SpoolerFaultsTest, AStoppedQueueOffersThePdfAndHoldsNoJob) {
    ASSERT_EQ(cups_.Command("cupsdisable " + cups_.Queue()).status, 0);
    test::ScriptedPrompt prompt;
    prompt.QueueAnswer(Answer::Yes);
    const std::string pdf = dir_.File("pages.pdf");
    prompt.QueueFile(pdf);
    EXPECT_EQ(PrintOrOfferPdf(OnePageJob(), prompt), PrintOutcome::SavedAsPdf);
    EXPECT_EQ(prompt.Boxes(),
              std::vector<RecordedBox>{Offer("The printer \"" + cups_.Queue() + "\" is stopped; the job was not sent.")});
    EXPECT_EQ(test::ReadBytes(pdf).substr(0, 5), "%PDF-");
    // Empty output means that no job waits in the queue, so nothing would print later in addition
    // to the PDF.
    EXPECT_EQ(cups_.Command("lpstat -o " + cups_.Queue()).out, "");
}

TEST_F(SpoolerFaultsTest, AFrozenServerIsToldAsNotAnswering) {
    cups_.Freeze();
    test::ScriptedPrompt prompt;
    prompt.QueueAnswer(Answer::No);
    EXPECT_EQ(PrintOrOfferPdf(OnePageJob(), prompt), PrintOutcome::NotPrinted);
    // The server is thawed before the box is compared, so it can respond again by the time the
    // fixture is torn down.
    cups_.Thaw();
    EXPECT_EQ(prompt.Boxes(), std::vector<RecordedBox>{Offer("The print server does not answer.")});
}

}  // namespace
}  // namespace quorva
