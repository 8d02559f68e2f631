// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's windows in one catalogue's language and locale, as LANG would set both: the build's
// catalogue installed (found as the program finds its own) and the default QLocale set, both
// undone when it goes.

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "ui/qt/Translations.h"

namespace quorva::test {

class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& locale)
        : language_(InstallTranslations(QCoreApplication::applicationDirPath(), QLocale(locale))) {
        QLocale::setDefault(QLocale(locale));
    }
    ~InstalledLanguage() {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(before_);
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    // "de", "fr"...; empty when no catalogue was found.
    const QString& Language() const { return language_; }

private:
    QLocale before_;
    QString language_;
};

}  // namespace quorva::test
