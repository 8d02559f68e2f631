// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/HelpWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QTextBrowser>
#include <QToolBar>

#include "ui/qt/ScreenFit.h"
#include "ui/qt/DataDirectories.h"

// The resources live in a static library: they are registered by hand, outside any namespace.
static void RegisterQuorvaResources() { Q_INIT_RESOURCE(quorva); }

namespace quorva {

namespace {

const char* const kEmbeddedHelpDirectory = ":/quorva/help";

}  // namespace

void EnsureResources() {
    static const bool registered = (RegisterQuorvaResources(), true);
    (void)registered;
}

QString HelpPageFileName(HelpPage page) {
    return page == HelpPage::HelpOnHelp ? QStringLiteral("helponhelp.html") : QStringLiteral("index.html");
}

QStringList HelpDirectoryCandidates(const QString& executableDir) {
    EnsureResources();
    QString installed;
#ifdef QUORVA_HELP_INSTALL_DIR
    installed = QStringLiteral(QUORVA_HELP_INSTALL_DIR);
#endif
    // A program run from its build tree reads the pages being edited, through the build's
    // link to them.
    QStringList candidates = DataDirectoryCandidates(executableDir, QStringLiteral("help"), installed);
    candidates << QString::fromLatin1(kEmbeddedHelpDirectory);
    return candidates;
}

QString FindHelpDirectory(const QString& executableDir) {
    const QString index = HelpPageFileName(HelpPage::Index);
    for (const QString& directory : HelpDirectoryCandidates(executableDir)) {
        if (QFileInfo(QDir(directory).filePath(index)).isFile()) return directory;
    }
    return QString::fromLatin1(kEmbeddedHelpDirectory);
}

QStringList HelpLanguages() {
    QStringList languages;
    for (QString language : QLocale().uiLanguages()) {
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
        for (const QString& name : {language, language.section(QLatin1Char('-'), 0, 0)})
            if (!name.isEmpty() && !languages.contains(name)) languages << name;
    }
    return languages;
}

QString HelpPagePath(const QString& helpDirectory, HelpPage page, const QStringList& languages) {
    const QDir directory(helpDirectory);
    for (const QString& language : languages) {
        // English is the top folder's.
        if (language == QStringLiteral("en") || language.startsWith(QStringLiteral("en-"))) break;
        const QString path = directory.filePath(language + QLatin1Char('/') + HelpPageFileName(page));
        if (QFileInfo(path).isFile()) return path;
    }
    return directory.filePath(HelpPageFileName(page));
}

QUrl HelpPageUrl(const QString& helpDirectory, HelpPage page) {
    const QString path = HelpPagePath(helpDirectory, page);
    // A resource path ":/x" becomes "qrc:/x" so that relative links resolve inside the resources.
    if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

HelpWindow::HelpWindow(const QString& helpDirectory, QWidget* parent)
    : QMainWindow(parent), helpDirectory_(helpDirectory), browser_(new QTextBrowser(this)) {
    EnsureResources();
    setWindowTitle(tr("Quorva Help"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    browser_->setOpenExternalLinks(true);
    browser_->setAccessibleName(tr("Help text"));
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    back_ = bar->addAction(tr("&Back"));
    back_->setShortcut(QKeySequence::Back);
    back_->setToolTip(tr("Back to the previous page (%1)").arg(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText)));
    forward_ = bar->addAction(tr("&Forward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setToolTip(tr("Forward to the next page (%1)").arg(QKeySequence(QKeySequence::Forward).toString(QKeySequence::NativeText)));
    home_ = bar->addAction(tr("&Home"));
    home_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    home_->setToolTip(tr("The help index (Alt+Home)"));
    QAction* close = new QAction(tr("&Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    addAction(close);
    QAction* zoomIn = new QAction(tr("Zoom &In"), this);
    zoomIn->setShortcuts(QKeySequence::ZoomIn);
    addAction(zoomIn);
    QAction* zoomOut = new QAction(tr("Zoom &Out"), this);
    zoomOut->setShortcuts(QKeySequence::ZoomOut);
    addAction(zoomOut);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, this, [this] { browser_->setSource(HelpPageUrl(helpDirectory_, HelpPage::Index)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Quorva Help") : title);
    });
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(zoomIn, &QAction::triggered, browser_, [this] { browser_->zoomIn(); });
    connect(zoomOut, &QAction::triggered, browser_, [this] { browser_->zoomOut(); });
    ResizeWithinScreen(*this, QSize(620, 520), false);
}

void HelpWindow::ShowPage(HelpPage page) {
    browser_->setSource(HelpPageUrl(helpDirectory_, page));
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

}  // namespace quorva
