// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/ObserverDialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <variant>

#include "settings/AppSettings.h"
#include "settings/HorizonFile.h"
#include "settings/ObserverChecks.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

namespace {

// Column of each kind of widget in the grid; every row uses the same columns.
constexpr int kRowLabelColumn = 0, kDegreesColumn = 1, kDegreesLabelColumn = 2;
constexpr int kMinutesColumn = 3, kMinutesLabelColumn = 4, kLetterColumn = 5, kLetterLabelColumn = 6;

}  // namespace

ObserverDialog::ObserverDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent)
    : EntryDialog(settings, prompt, parent), promptOwner_(prompt, Owner::ObserverDialog, this),
      horizon_(new QLineEdit(QString::fromStdString(settings.desktop.horizonFile), this)),
      browse_(new QPushButton(tr("Browse\u2026"), this)) {
    setWindowTitle(tr("Observer Position"));
    setModal(true);

    const ObserverEntry entry = ObserverEntryFromSettings(settings_);
    auto addField = [this, &entry](int id, int characters, Qt::Alignment alignment, const QString& accessibleName) {
        QLineEdit* edit = new QLineEdit(QString::fromStdString(*EntryField(entry, id)), this);
        edit->setAlignment(alignment | Qt::AlignVCenter);
        FitToCharacters(edit, characters);
        edit->setAccessibleName(accessibleName);
        fields_[id] = edit;
        return edit;
    };

    QGridLayout* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    auto addAngleRow = [&](int row, const QString& name, int degreesId, int degreesCharacters, int minutesId,
                           int letterId, const QString& letterHint) {
        QLabel* rowLabel = PlainLabel(name, this);
        grid->addWidget(rowLabel, row, kRowLabelColumn);
        QLineEdit* degreesEdit =
            addField(degreesId, degreesCharacters, Qt::AlignRight, name + QStringLiteral(" deg."));
        rowLabel->setBuddy(degreesEdit);
        grid->addWidget(degreesEdit, row, kDegreesColumn);
        grid->addWidget(PlainLabel(tr("deg."), this), row, kDegreesLabelColumn);
        grid->addWidget(addField(minutesId, 3, Qt::AlignRight, name + QStringLiteral(" min.")), row,
                        kMinutesColumn);
        grid->addWidget(PlainLabel(tr("min."), this), row, kMinutesLabelColumn);
        grid->addWidget(addField(letterId, 2, Qt::AlignLeft, name + QLatin1Char(' ') + letterHint), row,
                        kLetterColumn);
        grid->addWidget(PlainLabel(letterHint, this), row, kLetterLabelColumn);
    };
    // Both degree fields share one column, so they take the wider of the two limits.
    addAngleRow(0, tr("Latitude:"), kLatitudeDegreesId, 5, kLatitudeMinutesId, kLatitudeHemisphereId,
                tr("(N or S ?)"));
    addAngleRow(1, tr("Longitude:"), kLongitudeDegreesId, 5, kLongitudeMinutesId,
                kLongitudeHemisphereId, tr("(E or W ?)"));
    QLabel* zoneLabel = PlainLabel(tr("Time Zone:"), this);
    grid->addWidget(zoneLabel, 2, kRowLabelColumn);
    QLineEdit* zone = addField(kTimeZoneId, 5, Qt::AlignLeft, tr("Time Zone:"));
    zoneLabel->setBuddy(zone);
    grid->addWidget(zone, 2, kDegreesColumn);
    grid->setColumnStretch(kLetterLabelColumn, 1);

    // The horizon the visible rise and set are found over; empty: a level one.
    QLabel* horizonLabel = PlainLabel(tr("Horizon profile:"), this);
    horizonLabel->setBuddy(horizon_);
    horizon_->setAccessibleName(tr("Horizon profile"));
    horizon_->setToolTip(tr("A CSV file of azimuth and altitude in degrees, one point a line; empty for a level "
                            "horizon. The almanac window gives the visible rise and set over it."));
    horizon_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 32);
    grid->addWidget(horizonLabel, 3, kRowLabelColumn);
    auto* horizonRow = new QHBoxLayout;
    horizonRow->addWidget(horizon_, 1);
    horizonRow->addWidget(browse_);
    grid->addLayout(horizonRow, 3, kDegreesColumn, 1, kLetterLabelColumn - kDegreesColumn + 1);
    chooser_ = [](QWidget* owner, const QString& start) {
        return QFileDialog::getOpenFileName(owner, tr("Horizon profile"), start,
                                            tr("Horizon profiles (*.csv *.CSV *.txt);;All files (*)"));
    };
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });

    QWidget* previous = nullptr;
    for (int id : kObserverFieldIds) {
        if (previous) setTabOrder(previous, fields_.at(id));
        previous = fields_.at(id);
    }
    setTabOrder(previous, horizon_);
    setTabOrder(horizon_, browse_);
    QHBoxLayout* buttons = AddButtonRow(browse_);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fields_.at(kLatitudeDegreesId)->setFocus();
}

void ObserverDialog::Browse() {
    const QString chosen = chooser_(this, horizon_->text());
    if (!chosen.isEmpty()) horizon_->setText(chosen);
}

void ObserverDialog::OnOk() {
    // A profile that cannot be used is refused before anything is taken, the dialog staying open.
    const std::string horizon = horizon_->text().trimmed().toStdString();
    if (!horizon.empty()) {
        const std::variant<ephemeris::HorizonProfile, std::string> read = ReadHorizonProfileFile(horizon);
        if (const auto* refusal = std::get_if<std::string>(&read)) {
            prompt_.Ask(Owner::ObserverDialog, "Horizon profile " + *refusal + ".",
                        tr("Horizon profile").toStdString(), Buttons::Ok, Icon::Exclamation);
            horizon_->setFocus();
            return;
        }
    }
    ObserverEntry entry;
    for (int id : kObserverFieldIds) *EntryField(entry, id) = TextOf(id);

    const CheckVerdict verdict = CheckObserverEntry(entry, settings_, prompt_);
    if (verdict.accepted) settings_.desktop.horizonFile = horizon;
    ApplyVerdict(verdict);
}

}  // namespace quorva
