// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/qt/ResultsPrinting.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "results/ResultsTable.h"
#include "support/ScriptedPrompt.h"

namespace quorva {
namespace {

using test::RecordedBox;
using test::ScriptedPrompt;

// No CUPS server listens on port 1, so the print server does not answer.
class ResultsPrintingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        qputenv("CUPS_SERVER", "127.0.0.1:1");
        table_.AppendRow(1, {"600", "1300", "266", "-32", "-26", "69", "11", "1994"});
    }
    void TearDown() override { qunsetenv("CUPS_SERVER"); }

    std::string Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }

    static QByteArray Bytes(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    ResultsTable table_;
    ScriptedPrompt prompt_;
};

const RecordedBox kNoServerBox{Owner::MainWindow,
                               "The print server does not answer.\n\nWrite the same pages to a PDF file instead?",
                               "Not printed", Buttons::YesNo, Icon::Exclamation};

TEST_F(ResultsPrintingTest, NoPrintServerIsToldAndNoDeclinesThePdf) {
    prompt_.QueueAnswer(Answer::No);
    EXPECT_EQ(PrintResults(table_, prompt_), PrintOutcome::NotPrinted);
    EXPECT_EQ(prompt_.Boxes(), std::vector<RecordedBox>{kNoServerBox});
    EXPECT_EQ(prompt_.FileChoices(), 0);
}

TEST_F(ResultsPrintingTest, PdfOfTheSamePagesThroughTheSaveDialog) {
    prompt_.QueueAnswer(Answer::Yes);
    prompt_.QueueFile(Path("printout"));  // no extension: .pdf is added
    EXPECT_EQ(PrintResults(table_, prompt_), PrintOutcome::SavedAsPdf);
    ASSERT_EQ(prompt_.FileRequests().size(), 1u);
    EXPECT_EQ(prompt_.FileRequests()[0].caption, "Save Pages as PDF");
    ASSERT_EQ(prompt_.FileRequests()[0].filters.size(), 1u);
    EXPECT_EQ(prompt_.FileRequests()[0].filters[0].patterns, "*.pdf *.PDF");

    const std::string pdf = Path("printout.pdf");
    ASSERT_TRUE(Bytes(pdf).startsWith("%PDF-"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Quorva Results"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("1300"))) << out.toStdString();
}

TEST_F(ResultsPrintingTest, OverwriteQuestionAndWriteFailureKeepTheUserInCharge) {
    const std::string existing = Path("old.pdf");
    {
        QFile file(QString::fromStdString(existing));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    prompt_.QueueAnswer(Answer::Yes);                 // write a PDF instead
    prompt_.QueueFile(existing);
    prompt_.QueueAnswer(Answer::No);                  // do not destroy it: the dialog opens again
    prompt_.QueueFile(Path("missing/dir/x.pdf"));     // cannot be written: told, and asked again
    prompt_.QueueFile(existing);
    prompt_.QueueAnswer(Answer::Cancel);              // Cancel to the question ends the command
    EXPECT_EQ(PrintResults(table_, prompt_), PrintOutcome::NotPrinted);
    EXPECT_TRUE(prompt_.AllAnswersUsed());
    EXPECT_EQ(Bytes(existing), QByteArray("old"));
    EXPECT_EQ(prompt_.Captions(), (std::vector<std::string>{"Not printed", "* File Already Exists! *", "Save failed",
                                                            "* File Already Exists! *"}));
}

}  // namespace
}  // namespace quorva
