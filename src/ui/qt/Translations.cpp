// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/qt/DataDirectories.h"

namespace quorva {

namespace {

const QString kCatalogue = QStringLiteral("quorva");
const QString kPrefix = QStringLiteral("_");

}  // namespace

QStringList TranslationDirectoryCandidates(const QString& executableDir) {
    QString installed;
#ifdef QUORVA_TRANSLATIONS_INSTALL_DIR
    installed = QStringLiteral(QUORVA_TRANSLATIONS_INSTALL_DIR);
#endif
    return DataDirectoryCandidates(executableDir, QStringLiteral("translations"), installed);
}

QString InstallTranslations(const QString& executableDir, const QLocale& locale) {
    // The first candidate that holds a catalogue for one of the locale's languages; none: English.
    auto* own = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    for (const QString& directory : TranslationDirectoryCandidates(executableDir)) {
        loaded = own->load(locale, kCatalogue, kPrefix, directory);
        if (loaded) break;
    }
    if (!loaded) {
        delete own;
        return {};
    }
    // Qt's own dialogs (the file and print dialogs, the standard buttons) in the same language,
    // when the system has Qt's catalogues.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), kPrefix, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    return own->language().section(QLatin1Char('_'), 0, 0);
}

}  // namespace quorva
