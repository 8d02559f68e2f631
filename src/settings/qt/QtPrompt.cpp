// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/QtPrompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>

#include "seams/qt/CatalogueWording.h"
#include "settings/SaveFolder.h"

namespace quorva {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A window title treats "[*]" as the modified marker; a doubled marker shows as one literal "[*]".
QString LiteralTitle(QString title) { return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); }

QMessageBox::Icon BoxIcon(Icon icon) {
    switch (icon) {
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Stop: return QMessageBox::Critical;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

// What closing the box without a button means: its escape answer.
Answer EscapeAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo: return Answer::No;
        case Buttons::YesNoCancel:
        case Buttons::OkCancel: return Answer::Cancel;
        case Buttons::Ok: break;
    }
    return Answer::Ok;
}

}  // namespace

PromptOwner::PromptOwner(UserPrompt& prompt, Owner owner, QWidget* widget)
    : prompt_(dynamic_cast<QtPrompt*>(&prompt)) {
    if (!prompt_) return;
    id_ = ++prompt_->nextId_;
    prompt_->owners_.push_back({owner, widget, id_});
}

PromptOwner::~PromptOwner() {
    if (!prompt_) return;
    std::erase_if(prompt_->owners_, [this](const QtPrompt::Registration& entry) { return entry.id == id_; });
}

QWidget* QtPrompt::Parent(Owner owner) const {
    const auto newest = [this](Owner wanted) -> QWidget* {
        for (auto entry = owners_.rbegin(); entry != owners_.rend(); ++entry)
            if (entry->owner == wanted && entry->widget) return entry->widget;
        return nullptr;
    };
    if (QWidget* registered = newest(owner)) return registered;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return newest(Owner::MainWindow);
}

Answer QtPrompt::Ask(Owner owner, std::string_view text, std::string_view caption, Buttons buttons,
                     Icon icon) {
    // A fixed text of the core's is marked under "Messages"; one it composed came through Words().
    QMessageBox box(BoxIcon(icon), LiteralTitle(Shown(kMessagesContext, caption)), Shown(kMessagesContext, text),
                    BoxButtons(buttons), Parent(owner));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons == Buttons::Ok || buttons == Buttons::OkCancel ? QMessageBox::Ok : QMessageBox::Yes);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: break;
    }
    return EscapeAnswer(buttons);
}

const Wording& QtPrompt::Words() const { return WindowWording(); }

std::optional<std::string> QtPrompt::ChooseSaveFile(Owner owner, const SaveFileRequest& request) {
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters << Shown(kMessagesContext, filter.label) + QStringLiteral(" (") + FromView(filter.patterns) +
                       QStringLiteral(")");
    // Shown as "*.*" but matching every name, with or without a period.
    if (filters.isEmpty()) filters << QStringLiteral("*.* (*)");
    std::vector<std::string> remembered{QFile::encodeName(QDir::currentPath()).toStdString()};
    for (const QString& folder : folders_) remembered.push_back(QFile::encodeName(folder).toStdString());
    const QString folder =
        QFile::decodeName(SaveDialogFolder(remembered, QFile::encodeName(QDir::homePath()).toStdString()).c_str());
    const QString start = request.suggestedName.empty()
                              ? folder
                              : QDir(folder).filePath(QFile::decodeName(request.suggestedName.c_str()));
    QString selected;
    QString path = QFileDialog::getSaveFileName(Parent(owner), Shown(kMessagesContext, request.caption), start,
                                                filters.join(QStringLiteral(";;")), &selected,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    // A name typed without an extension takes the chosen type's.
    const qsizetype chosen = filters.indexOf(selected);
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < request.filters.size() &&
        !QFileInfo(path).fileName().contains(QLatin1Char('.')))
        path += FromView(request.filters[static_cast<std::size_t>(chosen)].extension);
    // A No to the overwrite question brings the dialog back here.
    const QString chosenFolder = QFileInfo(path).absolutePath();
    folders_.removeAll(chosenFolder);
    folders_.append(chosenFolder);
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

}  // namespace quorva
