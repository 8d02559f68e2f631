#include "settings/qt/QtPrompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <array>

namespace quorva {

namespace {

constexpr std::size_t kOwnerCount = static_cast<std::size_t>(Owner::PrintOriginDialog) + 1;

std::array<QPointer<QWidget>, kOwnerCount>& Owners() {
    static std::array<QPointer<QWidget>, kOwnerCount> owners;
    return owners;
}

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

void RegisterPromptOwner(Owner owner, QWidget* widget) {
    const auto index = static_cast<std::size_t>(owner);
    if (index < kOwnerCount) Owners()[index] = widget;
}

QWidget* PromptParent(Owner owner) {
    const auto index = static_cast<std::size_t>(owner);
    if (index < kOwnerCount && Owners()[index]) return Owners()[index];
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return Owners()[static_cast<std::size_t>(Owner::MainWindow)];
}

Answer QtPrompt::Ask(Owner owner, std::string_view text, std::string_view caption, Buttons buttons,
                     Icon icon) {
    QMessageBox box(BoxIcon(icon), LiteralTitle(FromView(caption)), FromView(text), BoxButtons(buttons),
                    PromptParent(owner));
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

std::optional<std::string> QtPrompt::ChooseSaveFile(Owner owner, const SaveFileRequest& request) {
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters << FromView(filter.label) + QStringLiteral(" (") + FromView(filter.patterns) + QStringLiteral(")");
    if (filters.isEmpty()) filters << QStringLiteral("*.*");
    const QString path = QFileDialog::getSaveFileName(PromptParent(owner), FromView(request.caption),
                                                      QDir::currentPath(), filters.join(QStringLiteral(";;")),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

}  // namespace quorva
