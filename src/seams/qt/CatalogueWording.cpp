// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams/qt/CatalogueWording.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <optional>

namespace quorva {

std::string CatalogueWording::Say(const Phrase& text) const {
    return QCoreApplication::translate(text.context, text.english).toStdString();
}

namespace {

// The locale of the windows, or none where it is C (the program's own forms).
std::optional<QLocale> WindowLocale() {
    QLocale locale;
    if (locale.language() == QLocale::C) return std::nullopt;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

std::string CatalogueWording::MonthName(int month) const {
    const std::optional<QLocale> locale = WindowLocale();
    if (!locale || month < 1 || month > 12) return Wording::MonthName(month);
    return locale->standaloneMonthName(month, QLocale::LongFormat).toStdString();
}

std::string CatalogueWording::WeekdayName(int weekday) const {
    const std::optional<QLocale> locale = WindowLocale();
    if (!locale) return Wording::WeekdayName(weekday);
    return locale->standaloneDayName(((weekday - 1) % 7 + 7) % 7 + 1, QLocale::ShortFormat).toStdString();
}

std::string CatalogueWording::DateText(const CivilDate& date) const {
    const std::optional<QLocale> locale = WindowLocale();
    const QDate qdate(date.year, date.month, date.day);
    if (!locale || !qdate.isValid()) return Wording::DateText(date);
    // The short form with the year in full: the almanac spans centuries.
    QString format = locale->dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale->toString(qdate, format).toStdString();
}

std::string CatalogueWording::Number(double value, int decimals) const {
    const std::optional<QLocale> locale = WindowLocale();
    if (!locale) return Wording::Number(value, decimals);
    return locale->toString(value, 'f', decimals).toStdString();
}

const Wording& WindowWording() {
    static const CatalogueWording wording;
    return wording;
}

QString Shown(const char* context, std::string_view english) {
    const std::string source(english);
    return QCoreApplication::translate(context, source.c_str());
}

QString WithDecimalSign(const QString& text) {
    const std::optional<QLocale> locale = WindowLocale();
    if (!locale || locale->decimalPoint() == QStringLiteral(".")) return text;
    static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return QString(text).replace(point, locale->decimalPoint());
}

QString Shown(const Phrase& text) { return QCoreApplication::translate(text.context, text.english); }

}  // namespace quorva
