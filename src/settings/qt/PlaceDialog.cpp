// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/PlaceDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"
#include "settings/PlaceEntry.h"
#include "seams/UserPrompt.h"

namespace quorva {

namespace {

constexpr std::size_t kListedPlaces = 100;
constexpr int kIndexPollMs = 30;

QString Qs(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::optional<int> StandardOffsetMinutes(const std::string& zoneName, int year, int month, int day) {
    const QTimeZone zone(QByteArray::fromStdString(zoneName));
    if (!zone.isValid()) return std::nullopt;
    // The winter clock: the lesser of the offsets half a year apart while the zone keeps one
    // standard. The database's own standard offset is the summer clock where summer time is
    // the standard and winter a negative saving (Dublin: +1 standard, 0 in winter).
    const QDateTime noon(QDate(year, month, day), QTime(12, 0), zone);
    const int standard = zone.standardTimeOffset(noon);
    int offset = zone.offsetFromUtc(noon);
    for (const int days : {-182, 182}) {
        const QDateTime other = noon.addDays(days);
        if (zone.standardTimeOffset(other) == standard) offset = std::min(offset, zone.offsetFromUtc(other));
    }
    return offset / 60;
}

PlaceDialog::PlaceDialog(AppSettings& settings, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), settings_(settings), prompt_(prompt),
      // The position goes through the observer dialog's checks, so their boxes are this dialog's.
      promptOwner_(prompt, Owner::ObserverDialog, this), search_(new QLineEdit(this)), list_(new QTreeWidget(this)),
      ok_(nullptr), waitForIndex_(new QTimer(this)) {
    setWindowTitle(tr("Place"));
    setModal(true);

    QLabel* label = new QLabel(tr("&Name:"), this);
    label->setBuddy(search_);
    search_->setAccessibleName(tr("Place name"));
    search_->setPlaceholderText(tr("e.g. Sydney or Sydney, Nova Scotia"));
    search_->installEventFilter(this);

    list_->setColumnCount(4);
    list_->setHeaderLabels({tr("Name"), tr("State"), tr("Country"),
                            tr("Zone")});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setAccessibleName(tr("Places"));
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setMinimumSize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 14);

    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    ok_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaceDialog::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(search_, &QLineEdit::textChanged, this, &PlaceDialog::Search);
    waitForIndex_->setInterval(kIndexPollMs);
    connect(waitForIndex_, &QTimer::timeout, this, [this] {
        if (!PlacesReady()) return;
        waitForIndex_->stop();
        Search(search_->text());
    });
    // The desktop prepares the index at start-up; a dialog made without it starts the work.
    if (!PlacesReady()) QThreadPool::globalInstance()->start([] { PreparePlaces(); });
    connect(list_, &QTreeWidget::itemActivated, this, [this] { Choose(); });
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { ok_->setEnabled(current != nullptr); });

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(search_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    setTabOrder(search_, list_);
    search_->setFocus();
}

void PlaceDialog::Search(const QString& text) {
    if (!PlacesReady()) {
        places_.clear();
        list_->clear();
        list_->addTopLevelItem(new QTreeWidgetItem({tr("Reading the place names…")}));
        list_->topLevelItem(0)->setFlags(Qt::NoItemFlags);
        // OK waits for the index and takes the first place the text finds.
        ok_->setEnabled(!text.trimmed().isEmpty());
        waitForIndex_->start();
        return;
    }
    places_ = FindPlaces(text.toStdString(), kListedPlaces);
    list_->clear();
    for (const Place& place : places_)
        list_->addTopLevelItem(
            new QTreeWidgetItem({Qs(PlaceName(place)), Qs(place.state), Qs(place.country), Qs(place.zone)}));
    if (!places_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    ok_->setEnabled(!places_.empty());
    WidenForColumns();
}

void PlaceDialog::WidenForColumns() {
    // Every column whole, the zone above all, which tells places of one name apart; as far as
    // the screen allows, and never narrower than the dialog is.
    int needed = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < list_->columnCount(); ++column) {
        list_->resizeColumnToContents(column);
        needed += list_->columnWidth(column);
    }
    const QScreen* shown = screen();
    const int room = shown ? shown->availableGeometry().width() * 9 / 10 : needed;
    const int wanted = std::min(needed + (width() - list_->width()), room);
    if (wanted > width()) resize(wanted, height());
}

bool PlaceDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(list_, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlaceDialog::Choose() {
    // OK pressed before the index was ready: the user asked for this name, so wait for it.
    if (!PlacesReady()) {
        PreparePlaces();
        waitForIndex_->stop();
        Search(search_->text());
    }
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || static_cast<std::size_t>(row) >= places_.size()) return;
    const Place& place = places_[static_cast<std::size_t>(row)];
    const TimeOfDaySettings& time = settings_.timeOfDay;
    const std::optional<int> offset = StandardOffsetMinutes(place.zone, time.year, time.month, time.day);
    if (!offset) {
        prompt_.Ask(Owner::ObserverDialog,
                    "The zone " + place.zone + " of " + PlaceLabel(place) + " is not in this system's zone database.",
                    "Place", Buttons::Ok, Icon::Exclamation);
        return;
    }
    const CheckVerdict verdict = CheckObserverEntry(PlaceObserverEntry(place, *offset), settings_, prompt_);
    if (!verdict.accepted) return;
    settings_.observer.zoneName = place.zone;
    settings_.observer.placeLatitude = place.latitude;
    settings_.observer.placeLongitude = place.longitude;
    settings_.observer.place = place;
    chosen_ = place;
    accept();
}

}  // namespace quorva
