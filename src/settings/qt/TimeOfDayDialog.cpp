// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/TimeOfDayDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <QPushButton>

#include "clock/IanaZone.h"
#include "clock/ObserverClock.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/TimeOfDayChecks.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

TimeOfDayDialog::TimeOfDayDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent, std::string dayZone)
    : EntryDialog(settings, prompt, parent), promptOwner_(prompt, Owner::TimeOfDayDialog, this),
      dayZone_(std::move(dayZone)) {
    setWindowTitle(tr("Time of Day Data"));
    setModal(true);

    const TimeOfDayEntry entry = TimeOfDayEntryFromSettings(settings_);
    // In tab order, as kTimeOfDayFieldIds.
    struct Row {
        int id;
        const char* label;
    };
    const Row rows[] = {
        {kMonthId, QT_TR_NOOP("Month (1-12)")},        {kDayId, QT_TR_NOOP("Day (1-31)")},          {kYearId, QT_TR_NOOP("Year (4 digits)")},
        {kStartHourId, QT_TR_NOOP("Start hour (hh)")}, {kStopHourId, QT_TR_NOOP("Stop Hour (hh)")}, {kIncrementId, QT_TR_NOOP("Increment (mins)")},
    };
    QGridLayout* grid = new QGridLayout;
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    int row = 0;
    QWidget* previous = nullptr;
    for (const Row& r : rows) {
        const QString name = tr(r.label);
        QLabel* label = PlainLabel(name, this);
        QLineEdit* edit = new QLineEdit(QString::fromStdString(*EntryField(entry, r.id)), this);
        FitToCharacters(edit, 5);
        edit->setAccessibleName(name);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        fields_[r.id] = edit;
        if (previous) setTabOrder(previous, edit);
        previous = edit;
        ++row;
    }
    QHBoxLayout* buttons = AddButtonRow(previous);
    // Beside the date's fields; last in tab order, after the fields and the buttons.
    today_ = new QPushButton(tr("&Today"), this);
    today_->setAutoDefault(false);
    today_->setToolTip(tr("Today's date on the observer's clock"));
    grid->addWidget(today_, 0, 2, 3, 1, Qt::AlignVCenter | Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    setTabOrder(CancelButton(), today_);
    connect(today_, &QPushButton::clicked, this, &TimeOfDayDialog::FillToday);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    for (QLabel*& line : noteLines_) {
        line = PlainLabel(QString(), this);
        layout->addWidget(line);
    }
    UpdateNote();
    for (int id : {kMonthId, kDayId, kYearId}) connect(fields_.at(id), &QLineEdit::textChanged, this, &TimeOfDayDialog::UpdateNote);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fields_.at(kMonthId)->setFocus();
}

QString TimeOfDayDialog::NoteText() const { return noteLines_[0]->text() + QLatin1Char(' ') + noteLines_[1]->text(); }

void TimeOfDayDialog::FillToday() {
    const CivilDate today = TodayOnTheObserversClock(settings_.observer);
    fields_.at(kMonthId)->setText(QStringLiteral("%1").arg(today.month, 2, 10, QLatin1Char('0')));
    fields_.at(kDayId)->setText(QStringLiteral("%1").arg(today.day, 2, 10, QLatin1Char('0')));
    fields_.at(kYearId)->setText(QString::number(today.year));
}

void TimeOfDayDialog::UpdateNote() {
    const CivilDate date{Field(kYearId)->text().toInt(), Field(kMonthId)->text().toInt(), Field(kDayId)->text().toInt()};
    const std::optional<DaylightZoneClock> clock = IsCalendarDay(date.year, date.month, date.day)
                                                       ? DaylightZoneClockOf(dayZone_, date)
                                                       : std::nullopt;
    if (!clock) {
        // One note in two lines, kept apart as they are written.
        noteLines_[0]->setText(tr("NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start "));
        noteLines_[1]->setText(tr("and stop hours for the output position vs time tables."));
        return;
    }
    // The hours keep the zone's offset of the date, which may be daylight saving time.
    const QString offset = QStringLiteral("UTC") + QString::fromStdString(UtcOffsetText(clock->offsetSeconds));
    noteLines_[0]->setText(tr("NOTE: Start and stop hours are local time in %1,").arg(QString::fromStdString(dayZone_)));
    noteLines_[1]->setText(clock->daylight ? tr("%1 on this date (daylight saving time).").arg(offset)
                                           : tr("%1 on this date (standard time).").arg(offset));
}

void TimeOfDayDialog::OnOk() {
    TimeOfDayEntry entry;
    for (int id : kTimeOfDayFieldIds) *EntryField(entry, id) = TextOf(id);

    // Hours and step are stored even when a check fails; the fields keep what was typed
    // apart from the rewrites the checks ask for.
    ApplyVerdict(CheckTimeOfDayEntry(entry, settings_, prompt_));
}

}  // namespace quorva
