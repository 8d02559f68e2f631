// SPDX-License-Identifier: GPL-3.0-or-later
#include "seams/qt/CatalogueWording.h"

#include <QCoreApplication>

namespace quorva {

std::string CatalogueWording::Say(const Phrase& text) const {
    return QCoreApplication::translate(text.context, text.english).toStdString();
}

const Wording& WindowWording() {
    static const CatalogueWording wording;
    return wording;
}

QString Shown(const char* context, std::string_view english) {
    const std::string source(english);
    return QCoreApplication::translate(context, source.c_str());
}

QString Shown(const Phrase& text) { return QCoreApplication::translate(text.context, text.english); }

}  // namespace quorva
