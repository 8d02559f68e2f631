// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/AboutDialog.h"
#include "support/qt/InstalledLanguage.h"

namespace quorva {
namespace {

bool WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

TEST(HelpDirectoryTest, AnInstalledTreeBesideTheProgramComesFirst) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/quorva/help")));
    const QString installed = root.filePath(QStringLiteral("share/quorva/help"));
    // Without the index page the directory does not count.
    EXPECT_NE(FindHelpDirectory(root.filePath(QStringLiteral("bin"))), installed);
    ASSERT_TRUE(WriteFile(installed + QStringLiteral("/index.html"), "<html><title>x</title></html>"));
    EXPECT_EQ(FindHelpDirectory(root.filePath(QStringLiteral("bin"))), installed);

    const QStringList candidates = HelpDirectoryCandidates(root.filePath(QStringLiteral("bin")));
    ASSERT_GE(candidates.size(), 2);
    EXPECT_EQ(candidates.front(), installed);
    EXPECT_EQ(candidates.back(), QStringLiteral(":/quorva/help"));
}

// An installed program looks beside itself, in its install folder and in its own copy; only
// a program run from its build tree (a CMakeCache.txt beside it) adds that tree's pages.
TEST(HelpDirectoryTest, NoSourceTreePlaceOutsideABuildTree) {
    EXPECT_EQ(HelpDirectoryCandidates(QStringLiteral("/nonexistent/bin")),
              (QStringList{QStringLiteral("/nonexistent/share/quorva/help"), QStringLiteral(QUORVA_HELP_INSTALL_DIR),
                           QStringLiteral(":/quorva/help")}));

    QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    const QString pages = QDir(build.path()).filePath(QStringLiteral("help"));
    EXPECT_FALSE(HelpDirectoryCandidates(build.path()).contains(pages));
    ASSERT_TRUE(WriteFile(QDir(build.path()).filePath(QStringLiteral("CMakeCache.txt")), ""));
    EXPECT_TRUE(HelpDirectoryCandidates(build.path()).contains(pages));
}

TEST(HelpDirectoryTest, WithoutAnInstalledTreeThePagesAreStillFound) {
    // From a build tree: the configured directories, or at the very least the embedded copy.
    const QString directory = FindHelpDirectory(QStringLiteral("/nonexistent/bin"));
    for (HelpPage page : {HelpPage::Index, HelpPage::HelpOnHelp}) {
        EXPECT_TRUE(QFile::exists(QDir(directory).filePath(HelpPageFileName(page)))) << directory.toStdString();
    }
}

TEST(HelpDirectoryTest, TheEmbeddedCopyHoldsBothPagesAndLoadsInTheBrowser) {
    for (HelpPage page : {HelpPage::Index, HelpPage::HelpOnHelp}) {
        const QUrl url = HelpPageUrl(QStringLiteral(":/quorva/help"), page);
        EXPECT_EQ(url.scheme(), QStringLiteral("qrc"));
        QFile file(QStringLiteral(":/quorva/help/") + HelpPageFileName(page));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    }
    HelpWindow window(QStringLiteral(":/quorva/help"));
    window.ShowPage(HelpPage::HelpOnHelp);
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Back")));
    // A relative link resolves inside the resources too.
    window.Browser()->setSource(QUrl(QStringLiteral("index.html")));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("local standard time")));
    window.close();
}

// The languages of the help: English at the top of the directory, each other one in a folder.
const QStringList kHelpLanguages = {QString(), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};

// A language's pages of the embedded copy by file name.
QMap<QString, QString> PagesOf(const QString& language) {
    QMap<QString, QString> pages;
    const QDir directory(QStringLiteral(":/quorva/help/") + language);
    for (HelpPage page : {HelpPage::Index, HelpPage::HelpOnHelp}) {
        QFile file(directory.filePath(HelpPageFileName(page)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        pages[HelpPageFileName(page)] = QString::fromUtf8(file.readAll());
    }
    return pages;
}

QStringList Matches(const QString& text, const QRegularExpression& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found << match.captured(1);
    return found;
}

// Every link of the pages, in every language, leads to a page and an anchor that exist.
TEST(HelpPagesTest, LinksLeadToExistingPagesAndAnchors) {
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    for (const QString& language : kHelpLanguages) {
        SCOPED_TRACE(language.toStdString());
        QMap<QString, QString> pages = PagesOf(language);
        int links = 0;
        for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
            for (const QRegularExpressionMatch& match : link.globalMatch(page.value())) {
                ++links;
                const QString target = match.captured(1).isEmpty() ? page.key() : match.captured(1);
                SCOPED_TRACE((page.key() + QStringLiteral(" -> ") + match.captured(0)).toStdString());
                ASSERT_TRUE(pages.contains(target));
                if (!match.captured(2).isEmpty()) {
                    EXPECT_TRUE(pages[target].contains(QStringLiteral("name=\"%1\"").arg(match.captured(2))));
                }
            }
        }
        EXPECT_GT(links, 10);
    }
}

// A translated page is the English page in another language: the same anchors and the same
// links in the same order, its language named, and its title its own.
TEST(HelpPagesTest, EachTranslationKeepsTheEnglishPagesAnchorsAndLinks) {
    const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]*)\""));
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QMap<QString, QString> english = PagesOf(QString());
    for (const QString& language : kHelpLanguages.mid(1)) {
        const QMap<QString, QString> translated = PagesOf(language);
        for (auto page = english.cbegin(); page != english.cend(); ++page) {
            SCOPED_TRACE((language + QLatin1Char('/') + page.key()).toStdString());
            const QString& text = translated[page.key()];
            EXPECT_EQ(Matches(text, anchor), Matches(page.value(), anchor));
            EXPECT_EQ(Matches(text, link), Matches(page.value(), link));
            EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
            EXPECT_NE(Matches(text, title), Matches(page.value(), title));
        }
    }
}

// The user's language's page where the help has it, English where it has none or where English
// comes first; the window shows it and its links stay in that language.
TEST(HelpWindowTest, PagesInTheUsersLanguageWithTheEnglishBehind) {
    const QString help = QStringLiteral(":/quorva/help");
    struct Case {
        QStringList languages;
        const char* expected;
    };
    for (const Case& c : {Case{{QStringLiteral("de-DE"), QStringLiteral("de")}, ":/quorva/help/de/index.html"},
                          Case{{QStringLiteral("pt-BR"), QStringLiteral("pt"), QStringLiteral("es")},
                               ":/quorva/help/es/index.html"},
                          Case{{QStringLiteral("pt-BR"), QStringLiteral("pt")}, ":/quorva/help/index.html"},
                          Case{{QStringLiteral("en-GB"), QStringLiteral("fr")}, ":/quorva/help/index.html"},
                          Case{{}, ":/quorva/help/index.html"}}) {
        SCOPED_TRACE(c.languages.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(HelpPagePath(help, HelpPage::Index, c.languages).toStdString(), c.expected);
    }
    const test::InstalledLanguage french(QStringLiteral("fr_FR"));
    EXPECT_TRUE(HelpLanguages().contains(QStringLiteral("fr"))) << HelpLanguages().join(QLatin1Char(',')).toStdString();
    HelpWindow window(help);
    window.ShowPage(HelpPage::Index);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Aide de Quorva"));
    window.Browser()->setSource(QUrl(QStringLiteral("helponhelp.html")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("La fenêtre d'aide de Quorva"));
    window.HomeAction()->trigger();
    EXPECT_TRUE(window.Browser()->source().toString().endsWith(QStringLiteral("/fr/index.html")));
    window.close();
}

TEST(HelpPagesTest, TheIndexExplainsTheZoneRuleAndTheColumns) {
    QFile file(QStringLiteral(":/quorva/help/index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* needle : {"&minus;25", "standard", "daylight", "Lunar Azim.", "Solar Elev.", "Observ. Params.",
                               "POSSIBLE ECLIPSE ADVISORY", "HIGH LATITUDES ?", "Scroll Window Full!", "MYLOCALE.INI"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(needle))) << needle;
    }
}

// Each window and each Control Data item a user meets has its section, linked from the contents.
TEST(HelpPagesTest, TheIndexHasASectionForEachWindow) {
    QFile file(QStringLiteral(":/quorva/help/index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* anchor : {"almanac", "dayview", "mooncalendar", "place", "eclipses", "savedefault", "chart",
                               "moon", "observer", "timeofday"}) {
        SCOPED_TRACE(anchor);
        EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(anchor))));
        EXPECT_TRUE(text.contains(QStringLiteral("href=\"#%1\"").arg(QLatin1String(anchor))));
    }
}

TEST(HelpWindowTest, BackForwardAndHomeMoveThroughThePages) {
    HelpWindow window(QStringLiteral(":/quorva/help"));
    window.ShowPage(HelpPage::Index);
    EXPECT_FALSE(window.BackAction()->isEnabled());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorva Help"));
    window.ShowPage(HelpPage::HelpOnHelp);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Using the Quorva Help Window"));
    EXPECT_TRUE(window.BackAction()->isEnabled());
    window.BackAction()->trigger();
    EXPECT_TRUE(window.Browser()->source().toString().endsWith(QStringLiteral("index.html")));
    EXPECT_TRUE(window.ForwardAction()->isEnabled());
    window.ForwardAction()->trigger();
    EXPECT_TRUE(window.Browser()->source().toString().endsWith(QStringLiteral("helponhelp.html")));
    window.HomeAction()->trigger();
    EXPECT_TRUE(window.Browser()->source().toString().endsWith(QStringLiteral("index.html")));
    window.close();
}

TEST(AboutDialogTest, ShowsTheCentredTextsAndClosesWithOk) {
    AboutDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Quorva"));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << label->text().toStdString();
    }
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], QStringLiteral("QUORVA"));
    EXPECT_EQ(texts[2], QStringLiteral("Version 2.2"));
    EXPECT_FALSE(texts[1].isEmpty());
    EXPECT_FALSE(texts[3].isEmpty());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Every text on one line: the description does not wrap.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_LT(label->height(), 2 * label->fontMetrics().lineSpacing()) << label->text().toStdString();
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace quorva
