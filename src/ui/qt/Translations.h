// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows in the user's language: the program's catalogues and Qt's own, chosen by the
// system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English where a text has none.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorva {

// The folders searched for quorva_<language>.qm, first found first: beside an installed program
// (../share/quorva/translations), the folder the build installs to, and a build tree's own
// translations folder.
QStringList TranslationDirectoryCandidates(const QString& executableDir);

// Installs into the running application the program's catalogue and Qt's own dialogs' for the
// locale's first language that has one; returns the language installed ("de", "fr"...) or an
// empty string for English.
QString InstallTranslations(const QString& executableDir, const QLocale& locale = QLocale::system());

}  // namespace quorva
