// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help: where its pages are, and a browser window with Back, Forward and Home.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>

class QTextBrowser;
class QAction;

namespace quorva {

// Makes the built-in resources (help pages, icon) available; safe to call repeatedly.
void EnsureResources();

// The help index and the page on using the help window.
enum class HelpPage { Index, HelpOnHelp };

// File name of a page inside the help directory.
QString HelpPageFileName(HelpPage page);

// Directories that may hold the pages, in the order they are tried: beside an installed
// program, the configured install directory, the source tree, then the copy built into the
// program (a resource path, always present).
QStringList HelpDirectoryCandidates(const QString& executableDir);
// The first candidate holding the index page.
QString FindHelpDirectory(const QString& executableDir);
// The help's languages: the pages of a language live in its own folder of the help directory
// ("de/index.html"), the English at the top. The user's languages in order of preference, as the
// default QLocale has them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG ("de-DE", then "de").
QStringList HelpLanguages();
// The path of a page in the first of languages that has it, else the English page.
QString HelpPagePath(const QString& helpDirectory, HelpPage page, const QStringList& languages = HelpLanguages());
// A page of a help directory as a URL the browser can load (file or resource), in the user's
// language where the directory has it.
QUrl HelpPageUrl(const QString& helpDirectory, HelpPage page);

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(const QString& helpDirectory, QWidget* parent = nullptr);

    // Loads the page, makes it the Home page, and brings the window up.
    void ShowPage(HelpPage page);

    QTextBrowser* Browser() const { return browser_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }
    QAction* HomeAction() const { return home_; }

private:
    QString helpDirectory_;
    QTextBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    QAction* home_;
};

}  // namespace quorva
