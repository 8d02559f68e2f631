// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/QtPrompt.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include "settings/qt/ModalWatcher.h"

namespace quorva {
namespace {

using test::ModalWatcher;

// What the box looked like when it came up.
struct SeenBox {
    bool seen = false;
    QString title;  // as the window system gets it
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;
};

// Answers the next box by clicking press; nullopt presses Escape instead.
Answer AskAndAnswer(QtPrompt& prompt, Owner owner, std::string_view text, std::string_view caption,
                    Buttons buttons, Icon icon, std::optional<QMessageBox::StandardButton> press, SeenBox& seen) {
    ModalWatcher watcher([&](QWidget* modal) {
        QMessageBox* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        seen.seen = true;
        seen.title = box->windowHandle() ? box->windowHandle()->title() : QString();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen.parent = box->parentWidget();
        if (press) {
            if (QAbstractButton* button = box->button(*press)) button->click();
        } else {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    const Answer answer = prompt.Ask(owner, text, caption, buttons, icon);
    EXPECT_FALSE(watcher.TimedOut()) << "the box was not answered";
    return answer;
}

TEST(QtPromptTest, BoxShowsTextAndCaptionExactlyAndMapsButtonsAndIcons) {
    struct Case {
        Buttons buttons;
        Icon icon;
        std::optional<QMessageBox::StandardButton> press;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton defaultButton;
        Answer expected;
    };
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButtons yesNoCancel = yesNo | QMessageBox::Cancel;
    const Case cases[] = {
        {Buttons::Ok, Icon::None, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, Answer::Ok},
        {Buttons::Ok, Icon::Exclamation, std::nullopt, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok,
         Answer::Ok},
        {Buttons::YesNo, Icon::Question, QMessageBox::Yes, yesNo, QMessageBox::Question, QMessageBox::Yes,
         Answer::Yes},
        {Buttons::YesNo, Icon::None, QMessageBox::No, yesNo, QMessageBox::NoIcon, QMessageBox::Yes, Answer::No},
        {Buttons::YesNo, Icon::Stop, std::nullopt, yesNo, QMessageBox::Critical, QMessageBox::Yes, Answer::No},
        {Buttons::YesNoCancel, Icon::Question, QMessageBox::No, yesNoCancel, QMessageBox::Question, QMessageBox::Yes,
         Answer::No},
        {Buttons::YesNoCancel, Icon::Exclamation, QMessageBox::Cancel, yesNoCancel, QMessageBox::Warning,
         QMessageBox::Yes, Answer::Cancel},
        {Buttons::YesNoCancel, Icon::None, std::nullopt, yesNoCancel, QMessageBox::NoIcon, QMessageBox::Yes,
         Answer::Cancel},
    };
    // Blanks at both ends, line feeds, markup and a window-title marker must all come through.
    const std::string text = "Time zone value <b>14</b> is probably incorrect!\nAccept entered value anyway  ? ";
    const std::string caption = " ** [*] WARNING ! [*][*]** ";
    QtPrompt prompt;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index++);
        SeenBox seen;
        EXPECT_EQ(AskAndAnswer(prompt, Owner::MainWindow, text, caption, c.buttons, c.icon, c.press, seen), c.expected);
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.text.toStdString(), text);
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.buttons, c.shown);
        EXPECT_EQ(seen.icon, c.shownIcon);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.title.toStdString(), caption);
    }
}

TEST(QtPromptTest, BoxIsParentedToItsOwnerThenFallsBack) {
    QtPrompt prompt;
    auto main = std::make_unique<QWidget>();
    auto mainOwner = std::make_unique<PromptOwner>(prompt, Owner::MainWindow, main.get());
    auto chart = std::make_unique<QWidget>();
    const PromptOwner chartOwner(prompt, Owner::ChartWindow, chart.get());

    SeenBox seen;
    AskAndAnswer(prompt, Owner::ChartWindow, "t", "c", Buttons::Ok, Icon::None, QMessageBox::Ok, seen);
    EXPECT_EQ(seen.parent, chart.get());

    // A destroyed owner is forgotten; with no modal window up, the main window owns the box.
    chart.reset();
    EXPECT_EQ(prompt.Parent(Owner::ChartWindow), main.get());
    AskAndAnswer(prompt, Owner::ChartWindow, "t", "c", Buttons::Ok, Icon::None, QMessageBox::Ok, seen);
    EXPECT_EQ(seen.parent, main.get());

    // An unregistered owner with a modal dialog up: the dialog owns the box.
    QDialog dialog(main.get());
    QWidget* parentSeenInsideDialog = nullptr;
    ModalWatcher watcher([&](QWidget* modal) {
        parentSeenInsideDialog = prompt.Parent(Owner::MoonView);
        static_cast<QDialog*>(modal)->accept();
    });
    dialog.exec();
    EXPECT_EQ(parentSeenInsideDialog, &dialog);

    mainOwner.reset();
    EXPECT_EQ(prompt.Parent(Owner::MainWindow), nullptr);
}

// Windows that are not modal come and go in any order; each prompt keeps its own owners.
TEST(QtPromptTest, RegistrationsAreScopedAndBelongToTheirPrompt) {
    QtPrompt prompt, other;
    QWidget first, second;
    auto firstOwner = std::make_unique<PromptOwner>(prompt, Owner::MoonView, &first);
    auto secondOwner = std::make_unique<PromptOwner>(prompt, Owner::MoonView, &second);
    EXPECT_EQ(prompt.Parent(Owner::MoonView), &second) << "the newest registration";
    EXPECT_EQ(other.Parent(Owner::MoonView), nullptr);

    // The older one ends first: the newer one stays the owner.
    firstOwner.reset();
    EXPECT_EQ(prompt.Parent(Owner::MoonView), &second);
    firstOwner = std::make_unique<PromptOwner>(prompt, Owner::MoonView, &first);
    secondOwner.reset();
    EXPECT_EQ(prompt.Parent(Owner::MoonView), &first);
    firstOwner.reset();
    EXPECT_EQ(prompt.Parent(Owner::MoonView), nullptr);
}

// Chooses a file in the next save dialog and notes what the dialog showed.
struct SeenFileDialog {
    QString title, directory;
    QStringList filters;
    bool confirmsOverwrite = true;
    bool seen = false;
};

std::optional<std::string> ChooseInDialog(QtPrompt& prompt, const QString& chosen, SeenFileDialog& seen) {
    ModalWatcher choose([&](QWidget* modal) {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return;
        seen.seen = true;
        seen.title = dialog->windowTitle();
        seen.directory = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // selectFile leaves a focused file-name field alone.
        if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    return prompt.ChooseSaveFile(Owner::MainWindow, SaveFileRequest{});
}

TEST(QtPromptTest, SaveFileDialogShowsEveryFileAndReopensInTheLastFolder) {
    QtPrompt prompt;
    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("chosen.txt"));
    SeenFileDialog seen;
    const std::optional<std::string> path = ChooseInDialog(prompt, chosen, seen);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.title, QStringLiteral("File Save As"));
    EXPECT_EQ(seen.directory, QDir::current().absolutePath());
    ASSERT_EQ(seen.filters.size(), 1);
    EXPECT_FALSE(seen.confirmsOverwrite) << "the overwrite question is asked by the caller";
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, QDir::toNativeSeparators(chosen).toStdString());

    // The patterns in parentheses, as the dialog reads them, match names without a period too.
    const QRegularExpressionMatch inParentheses =
        QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(seen.filters.front());
    ASSERT_TRUE(inParentheses.hasMatch()) << seen.filters.front().toStdString();
    for (const char* name : {"README", "results.txt", "Makefile"})
        EXPECT_TRUE(QDir::match(inParentheses.captured(1), QString::fromLatin1(name))) << name;

    // After a choice the dialog opens where the user was, not in the working folder.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ChooseInDialog(prompt, QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("first.txt")), seen);
    ChooseInDialog(prompt, QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("second.txt")), seen);
    EXPECT_EQ(seen.directory, QDir(elsewhere.path()).canonicalPath());

    // A choice in a folder that cannot be opened, such as one under /proc, is not where the next
    // dialog opens: the last ordinary folder is.
    ChooseInDialog(prompt, QStringLiteral("/proc/nope/moon.bmp"), seen);
    ChooseInDialog(prompt, QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("third.txt")), seen);
    EXPECT_EQ(seen.directory, QDir(elsewhere.path()).canonicalPath());

    ModalWatcher cancel([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompt.ChooseSaveFile(Owner::MainWindow, SaveFileRequest{}), std::nullopt);
    EXPECT_TRUE(cancel.Acted());
}

// The dialog offers the suggested name, and a name typed without an extension takes the one of
// the type chosen; a name with its own extension keeps it.
TEST(QtPromptTest, SaveFileDialogOffersTheSuggestedNameAndAddsTheChosenTypesExtension) {
    QtPrompt prompt;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SaveFileRequest request;
    request.filters = {{"PNG", "*.png *.PNG", ".png"}, {"SVG", "*.svg *.SVG", ".svg"}, {"All files", "*", ""}};
    request.suggestedName = "eclipse-Dallas-2024-04-08.png";
    struct Case {
        int filter;
        const char* typed;
        const char* saved;
    };
    for (const Case& c : {Case{1, "sky", "sky.svg"}, Case{0, "sky", "sky.png"}, Case{1, "sky.pdf", "sky.pdf"},
                          Case{2, "sky", "sky"}}) {
        SCOPED_TRACE(c.typed);
        QString offered;
        ModalWatcher choose([&](QWidget* modal) {
            QFileDialog* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return;
            offered = dialog->selectedFiles().value(0);
            if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
            dialog->selectNameFilter(dialog->nameFilters().at(c.filter));
            dialog->selectFile(QDir(folder.path()).absoluteFilePath(QString::fromLatin1(c.typed)));
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<std::string> path = prompt.ChooseSaveFile(Owner::MainWindow, request);
        EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("eclipse-Dallas-2024-04-08.png"));
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(QFileInfo(QString::fromStdString(*path)).fileName().toStdString(), c.saved);
    }
}

}  // namespace
}  // namespace quorva
