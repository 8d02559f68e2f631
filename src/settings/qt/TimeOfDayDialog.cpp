#include "settings/qt/TimeOfDayDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "settings/AppSettings.h"
#include "settings/TimeOfDayChecks.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

TimeOfDayDialog::TimeOfDayDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent)
    : EntryDialog(settings, prompt, parent) {
    setWindowTitle(QStringLiteral("Time of Day Data"));
    setModal(true);

    const TimeOfDayEntry entry = TimeOfDayEntryFromSettings(settings_);
    struct Row {
        int id;
        const char* label;
        const std::string& text;
    };
    const Row rows[] = {
        {kMonthId, "Month (1-12)", entry.month},          {kDayId, "Day (1-31)", entry.day},
        {kYearId, "Year (4 digits)", entry.year},         {kStartHourId, "Start hour (hh)", entry.startHour},
        {kStopHourId, "Stop Hour (hh)", entry.stopHour},  {kIncrementId, "Increment (mins)", entry.increment},
    };
    QGridLayout* grid = new QGridLayout;
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    int row = 0;
    QWidget* previous = nullptr;
    for (const Row& r : rows) {
        const QString name = QString::fromLatin1(r.label);
        QLabel* label = PlainLabel(name, this);
        QLineEdit* edit = new QLineEdit(QString::fromStdString(r.text), this);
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
    grid->setColumnStretch(2, 1);

    QHBoxLayout* buttons = AddButtonRow(previous);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    // One note in two lines, kept apart as they are written.
    layout->addWidget(PlainLabel(QStringLiteral("NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start "), this));
    layout->addWidget(PlainLabel(QStringLiteral("and stop hours for the output position vs time tables."), this));
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fields_.at(kMonthId)->setFocus();

    RegisterPromptOwner(Owner::TimeOfDayDialog, this);
}

void TimeOfDayDialog::OnOk() {
    TimeOfDayEntry entry;
    entry.month = TextOf(kMonthId);
    entry.day = TextOf(kDayId);
    entry.year = TextOf(kYearId);
    entry.startHour = TextOf(kStartHourId);
    entry.stopHour = TextOf(kStopHourId);
    entry.increment = TextOf(kIncrementId);

    RegisterPromptOwner(Owner::TimeOfDayDialog, this);
    // Hours and step are stored even when a check fails; the fields keep what was typed
    // apart from the rewrites the checks ask for.
    ApplyVerdict(CheckTimeOfDayEntry(entry, settings_, prompt_));
}

}  // namespace quorva
