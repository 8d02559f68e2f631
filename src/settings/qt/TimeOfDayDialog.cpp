#include "settings/qt/TimeOfDayDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "settings/AppSettings.h"
#include "settings/TimeOfDayChecks.h"
#include "settings/qt/QtPrompt.h"

namespace quorva {

namespace {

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

TimeOfDayDialog::TimeOfDayDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), settings_(settings), prompt_(prompt) {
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
        QLineEdit* edit = new QLineEdit(FromStd(r.text), this);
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

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(ok_, &QPushButton::clicked, this, &TimeOfDayDialog::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(previous, ok_);
    setTabOrder(ok_, cancel_);
    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);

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

QLineEdit* TimeOfDayDialog::Field(int controlId) const {
    const auto found = fields_.find(controlId);
    return found == fields_.end() ? nullptr : found->second;
}

void TimeOfDayDialog::OnOk() {
    auto text = [this](int id) { return fields_.at(id)->text().toStdString(); };
    TimeOfDayEntry entry;
    entry.month = text(kMonthId);
    entry.day = text(kDayId);
    entry.year = text(kYearId);
    entry.startHour = text(kStartHourId);
    entry.stopHour = text(kStopHourId);
    entry.increment = text(kIncrementId);

    RegisterPromptOwner(Owner::TimeOfDayDialog, this);
    // Hours and step are stored even when a check fails; the fields keep what was typed
    // apart from the rewrites the checks ask for.
    const CheckVerdict verdict = CheckTimeOfDayEntry(entry, settings_, prompt_);
    for (const FieldText& rewrite : verdict.rewrites) {
        if (QLineEdit* field = Field(rewrite.controlId)) field->setText(FromStd(rewrite.text));
    }
    if (verdict.accepted) accept();
}

}  // namespace quorva
