#include "settings/qt/ObserverDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

namespace {

// Column of each kind of widget in the grid; every row uses the same columns.
constexpr int kRowLabelColumn = 0, kDegreesColumn = 1, kDegreesLabelColumn = 2;
constexpr int kMinutesColumn = 3, kMinutesLabelColumn = 4, kLetterColumn = 5, kLetterLabelColumn = 6;

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    QLabel* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Wide enough for characters digits of the dialog's font inside the style's frame.
void FitToCharacters(QLineEdit* edit, int characters) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QFontMetrics metrics = edit->fontMetrics();
    const QSize text(metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + 4, metrics.height());
    edit->setFixedWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width());
}

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ObserverDialog::ObserverDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), settings_(settings), prompt_(prompt) {
    setWindowTitle(QStringLiteral("Observer Position"));
    setModal(true);

    const ObserverEntry entry = ObserverEntryFromSettings(settings_);
    auto addField = [this](int id, const std::string& text, int characters, Qt::Alignment alignment,
                           const QString& accessibleName) {
        QLineEdit* edit = new QLineEdit(FromStd(text), this);
        edit->setAlignment(alignment | Qt::AlignVCenter);
        FitToCharacters(edit, characters);
        edit->setAccessibleName(accessibleName);
        fields_[id] = edit;
        return edit;
    };

    QGridLayout* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    auto addAngleRow = [&](int row, const QString& name, int degreesId, const std::string& degrees,
                           int degreesCharacters, int minutesId, const std::string& minutes, int letterId,
                           const std::string& letter, const QString& letterHint) {
        QLabel* rowLabel = PlainLabel(name, this);
        grid->addWidget(rowLabel, row, kRowLabelColumn);
        QLineEdit* degreesEdit = addField(degreesId, degrees, degreesCharacters, Qt::AlignRight,
                                          name + QStringLiteral(" deg."));
        rowLabel->setBuddy(degreesEdit);
        grid->addWidget(degreesEdit, row, kDegreesColumn);
        grid->addWidget(PlainLabel(QStringLiteral("deg."), this), row, kDegreesLabelColumn);
        grid->addWidget(addField(minutesId, minutes, 3, Qt::AlignRight, name + QStringLiteral(" min.")), row,
                        kMinutesColumn);
        grid->addWidget(PlainLabel(QStringLiteral("min."), this), row, kMinutesLabelColumn);
        grid->addWidget(addField(letterId, letter, 2, Qt::AlignLeft, name + QLatin1Char(' ') + letterHint), row,
                        kLetterColumn);
        grid->addWidget(PlainLabel(letterHint, this), row, kLetterLabelColumn);
    };
    // Both degree fields share one column, so they take the wider of the two limits.
    addAngleRow(0, QStringLiteral("Latitude:"), kLatitudeDegreesId, entry.latitudeDegrees, 5, kLatitudeMinutesId,
                entry.latitudeMinutes, kLatitudeHemisphereId, entry.latitudeHemisphere,
                QStringLiteral("(N or S ?)"));
    addAngleRow(1, QStringLiteral("Longitude:"), kLongitudeDegreesId, entry.longitudeDegrees, 5,
                kLongitudeMinutesId, entry.longitudeMinutes, kLongitudeHemisphereId, entry.longitudeHemisphere,
                QStringLiteral("(E or W ?)"));
    QLabel* zoneLabel = PlainLabel(QStringLiteral("Time Zone:"), this);
    grid->addWidget(zoneLabel, 2, kRowLabelColumn);
    QLineEdit* zone = addField(kTimeZoneId, entry.timeZone, 5, Qt::AlignLeft, QStringLiteral("Time Zone:"));
    zoneLabel->setBuddy(zone);
    grid->addWidget(zone, 2, kDegreesColumn);
    grid->setColumnStretch(kLetterLabelColumn, 1);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(ok_, &QPushButton::clicked, this, &ObserverDialog::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* previous = nullptr;
    for (int id : {kLatitudeDegreesId, kLatitudeMinutesId, kLatitudeHemisphereId, kLongitudeDegreesId,
                   kLongitudeMinutesId, kLongitudeHemisphereId, kTimeZoneId}) {
        if (previous) setTabOrder(previous, fields_.at(id));
        previous = fields_.at(id);
    }
    setTabOrder(previous, ok_);
    setTabOrder(ok_, cancel_);
    fields_.at(kLatitudeDegreesId)->setFocus();

    RegisterPromptOwner(Owner::ObserverDialog, this);
}

QLineEdit* ObserverDialog::Field(int controlId) const {
    const auto found = fields_.find(controlId);
    return found == fields_.end() ? nullptr : found->second;
}

void ObserverDialog::OnOk() {
    auto text = [this](int id) { return fields_.at(id)->text().toStdString(); };
    ObserverEntry entry;
    entry.latitudeDegrees = text(kLatitudeDegreesId);
    entry.latitudeMinutes = text(kLatitudeMinutesId);
    entry.latitudeHemisphere = text(kLatitudeHemisphereId);
    entry.longitudeDegrees = text(kLongitudeDegreesId);
    entry.longitudeMinutes = text(kLongitudeMinutesId);
    entry.longitudeHemisphere = text(kLongitudeHemisphereId);
    entry.timeZone = text(kTimeZoneId);

    // The boxes of the checks are owned by this dialog, also when another one was opened since.
    RegisterPromptOwner(Owner::ObserverDialog, this);
    const CheckVerdict verdict = CheckObserverEntry(entry, settings_, prompt_);
    for (const FieldText& rewrite : verdict.rewrites) {
        if (QLineEdit* field = Field(rewrite.controlId)) field->setText(FromStd(rewrite.text));
    }
    if (verdict.accepted) accept();
}

}  // namespace quorva
