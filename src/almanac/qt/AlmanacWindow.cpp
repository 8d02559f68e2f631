// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/qt/AlmanacWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "almanac/AlmanacInputs.h"
#include "almanac/SkyReadout.h"
#include "almanac/qt/AlmanacModel.h"
#include "almanac/qt/DayViewWindow.h"
#include "almanac/qt/MoonCalendarWindow.h"
#include "almanac/qt/YearViewWindow.h"
#include "clock/Now.h"
#include "files/FileFormats.h"
#include "files/LocaleFileSave.h"
#include "files/SaveFile.h"
#include "printing/qt/PrintOrPdf.h"
#include "seams/UserPrompt.h"
#include "seams/qt/CatalogueWording.h"
#include "settings/AppSettings.h"
#include "settings/TextNumber.h"
#include "settings/qt/PlaceDialog.h"
#include "ui/qt/ScreenFit.h"

namespace quorva {

namespace {

// Lets the user enter a place, a time zone and a span of days, computes the almanac on a worker
// thread and shows, saves, copies or prints the table. Compute() checks the entry, keeps it as
// request_ and starts a job; the worker puts finished rows into the job under its mutex, and a
// timer on the GUI thread moves them into the model until the job is done. Saving, printing and
// the other views work from request_ and the model, not from what the fields hold since. StopJob()
// joins the worker before a job is dropped, so the worker's plain pointer to it stays valid.
constexpr int kWorkerNiceness = 10;

// The caption and label are source strings merely marked for translation; SaveAs() translates them
// when it needs them, as a constant table is built before a translator can be installed.
struct FormatFile {
    FileFormat format;
    const char* caption;
    const char* label;
};
constexpr FormatFile kFormatFiles[] = {
    {FileFormat::Csv, QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Save almanac as CSV"), QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "CSV files")},
    {FileFormat::Json, QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Save almanac as JSON"), QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "JSON files")},
    {FileFormat::Ics, QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Save almanac as iCalendar"), QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "iCalendar files")},
};

// The names of the choosable columns in the View menu, by key.
constexpr std::pair<const char*, const char*> kColumnNames[] = {
    {"golden", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Golden hour")},
    {"blue", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Blue hour")},
    {"sun-altitudes", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Sun at the chosen altitudes")},
    {"moon-altitudes", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Moon at the chosen altitudes")},
    {"daylight", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Daylight")},
    {"equation-of-time", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Equation of time")},
    {"season", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Season")},
    {"visible", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Visible rise and set (horizon profile)")},
    {"moon-distance", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Moon distance")},
    {"moon-diameter", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Moon diameter")},
    {"moon-age", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Moon age")},
    {"libration", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Libration")},
    {"apsis", QT_TRANSLATE_NOOP("quorva::AlmanacWindow", "Perigee and apogee")},
};
// Checks the counts alone: a key spelt differently in the two tables still compiles, so change
// both together.
static_assert(std::size(kColumnNames) == std::size(kChoosableAlmanacColumns));

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QString& text) { return text.toStdString(); }

// A fixed-pitch font is needed: PaintPages() places columns at a number of characters times the
// width of one digit.
QFont PrintFont(double pointSize = 7) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(pointSize);
    return font;
}

// The layout of the table on the device's page width, with the type's advance measured on it.
AlmanacPrintLayout PrintLayoutFor(const std::vector<int>& widths, double pageWidth, QPaintDevice* device) {
    // Measured at 10 points and divided by 10, this is the advance per point of type: 60 device
    // units at 10 points give 6. Measuring on the device takes its resolution into account.
    const QFontMetricsF metrics(PrintFont(10), device);
    return LayOutAlmanacPrint(widths, pageWidth, metrics.horizontalAdvance(QLatin1Char('0')) / 10);
}

// Draws the pages onto a painter already open on the first one. Returns false as soon as the
// device refuses a new page, leaving the rest undrawn.
bool PaintPages(const AlmanacRequest& request, const std::vector<std::string>& headings,
                const std::vector<AlmanacTableRow>& rows, QPainter& painter, QPagedPaintDevice& device) {
    const std::vector<int> widths = AlmanacPrintColumns(headings, rows);
    const AlmanacPrintLayout layout = PrintLayoutFor(widths, device.width(), &device);
    const QFont font = PrintFont(layout.pointSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const double line = metrics.lineSpacing();
    const double charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    // A row too wide for one line is split into bands, one line each, so with two bands each row
    // takes two lines.
    const double rowHeight = line * static_cast<double>(layout.bands.size());
    const double pageHeight = device.height();
    // The space kept at the top of each page is the heading, the engine line and a blank line,
    // then the column headings, which take as many lines as a row. It must agree with the steps of
    // y below, or the last rows run off the page.
    const std::vector<PageSpan> pages = SplitIntoPages(rows.size(), pageHeight, 3 * line + rowHeight, rowHeight);
    // One row over its bands' lines; y is the first line's baseline. The y after it.
    const auto drawRow = [&](const std::vector<std::string>& cells, double y) {
        for (const auto& [first, end] : layout.bands) {
            // A row with fewer cells than the layout has columns leaves the rest blank.
            for (std::size_t c = first; c < end && c < cells.size(); ++c)
                painter.drawText(QPointF(layout.offsets[c] * charWidth, y), Text(cells[c]));
            y += line;
        }
        return y;
    };
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The first page is open already; asking for one there would leave a blank sheet in front.
        if (p > 0 && !device.newPage()) return false;
        double y = metrics.ascent();
        painter.drawText(QPointF(0, y), Text(request.Heading()));
        y += line;
        painter.drawText(QPointF(0, y),
                         QStringLiteral("Precise engine (IAU routines); page %1 of %2").arg(p + 1).arg(pages.size()));
        y += 2 * line;
        y = drawRow(headings, y);
        // y is now the baseline of the first data row, so the rule belongs one line higher, under
        // the headings' descenders: with y 200, a line of 40 and a descent of 8 it runs at 168.
        painter.drawLine(QPointF(0, y - line + metrics.descent()), QPointF(device.width(), y - line + metrics.descent()));
        for (std::size_t r = pages[p].first; r < pages[p].first + pages[p].count; ++r) y = drawRow(rows[r].cells, y);
    }
    return true;
}

}  // namespace

// The order matters: the widgets and actions must exist before the entry, the hidden columns and
// the command states are applied, since those steps use them unchecked.
AlmanacWindow::AlmanacWindow(AppSettings& settings, UserPrompt& prompt, QWidget* parent)
    : QMainWindow(parent), settings_(settings), prompt_(prompt), promptOwner_(prompt, Owner::AlmanacWindow, this),
      model_(new AlmanacModel(this)), sorted_(new QSortFilterProxyModel(this)), table_(new QTableView),
      desktopSettingsFile_(DesktopSettingsPath()) {
    // Closing deletes the window, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Almanac"));
    takeTimer_.setInterval(40);
    connect(&takeTimer_, &QTimer::timeout, this, [this] { TakeRows(); });
    BuildInputs();
    BuildMenus();
    // The system's local date now.
    const QDate today = QDateTime::fromSecsSinceEpoch(UnixSeconds(Now())).date();
    SetEntry(AlmanacEntryFromSettings(settings_, {today.year(), today.month(), today.day()}));
    // Must stay parallel to the model's headings; these are the keys for the default headings the
    // model starts with.
    columnKeys_ = AlmanacTableColumnKeys();
    ApplyHiddenColumns();
    UpdateCommands();
    // Room for the table's columns, within the screen.
    ResizeWithinScreen(*this, QSize(1180, 720), false);
}

void AlmanacWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Computing starts from the event loop after the first show, so showing the window does not
    // wait for it. The test skips this when a computation was begun in the meantime.
    QTimer::singleShot(0, this, [this] {
        if (!request_ && !job_) Compute();
    });
}

// Destroying a std::thread that is still joinable ends the program, so the worker is stopped and
// joined first.
AlmanacWindow::~AlmanacWindow() { StopJob(); }

void AlmanacWindow::BuildInputs() {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* grid = new QGridLayout;
    const auto field = [](int characters, const QString& tip) {
        auto* edit = new QLineEdit;
        edit->setToolTip(tip);
        // The three extra digits leave room for the frame and margins, so a field for 3 characters
        // may grow to six digits' width.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (characters + 3));
        return edit;
    };
    latitudeDegrees_ = field(3, tr("Latitude degrees"));
    latitudeMinutes_ = field(5, tr("Latitude minutes"));
    longitudeDegrees_ = field(3, tr("Longitude degrees"));
    longitudeMinutes_ = field(5, tr("Longitude minutes"));
    latitudeHemisphere_ = new QComboBox;
    latitudeHemisphere_->addItems({QStringLiteral("N"), QStringLiteral("S")});
    longitudeHemisphere_ = new QComboBox;
    longitudeHemisphere_->addItems({QStringLiteral("E"), QStringLiteral("W")});
    zone_ = new QLineEdit;
    // Room for a zone by name such as America/Chicago, not only for hours.
    zone_->setMinimumWidth(zone_->fontMetrics().horizontalAdvance(QStringLiteral("America/Chicago")) + zone_->fontMetrics().averageCharWidth() * 2);
    zone_->setToolTip(
        tr("Hours east of Greenwich (-5, 5.5; -25 from the longitude) or a zone "
                       "name with its daylight saving (Europe/Paris)"));
    from_ = field(10, tr("First day, YYYY-MM-DD"));
    to_ = field(10, tr("Last day, YYYY-MM-DD"));
    height_ = field(6, tr("Metres above the ellipsoid"));
    sunAltitudes_ = field(14, tr("Altitudes of the Sun's centre in degrees, parted by commas: the times it "
                                 "crosses each, rising and setting"));
    moonAltitudes_ = field(14, tr("Altitudes of the Moon's centre in degrees, parted by commas: the times it "
                                  "crosses each, rising and setting"));

    // The buddy gives the label's & letter its effect: Alt with that letter moves the focus to the
    // field.
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    int column = 0;
    const auto add = [&](QWidget* widget) { grid->addWidget(widget, 0, column++); };
    add(label(tr("&Latitude"), latitudeDegrees_));
    add(latitudeDegrees_);
    add(latitudeMinutes_);
    add(latitudeHemisphere_);
    add(label(tr("L&ongitude"), longitudeDegrees_));
    add(longitudeDegrees_);
    add(longitudeMinutes_);
    add(longitudeHemisphere_);
    add(label(tr("&Zone"), zone_));
    add(zone_);
    add(label(tr("&Height (m)"), height_));
    add(height_);
    placeButton_ = new QPushButton(tr("&Place…"));
    placeButton_->setAccessibleName(tr("Find a place by name"));
    add(placeButton_);
    int gridRow = 1;
    column = 0;
    const auto addBelow = [&](QWidget* widget, int span = 1) {
        grid->addWidget(widget, gridRow, column, 1, span);
        column += span;
    };
    addBelow(label(tr("F&rom"), from_));
    addBelow(from_, 3);
    addBelow(label(tr("&To"), to_));
    addBelow(to_, 3);
    computeButton_ = new QPushButton(tr("&Compute"));
    computeButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("Cancel"));
    progress_ = new QProgressBar;
    progress_->setTextVisible(true);
    // One box under the zone, the height and Place…: the columns above keep their own widths.
    auto* run = new QHBoxLayout;
    run->addWidget(computeButton_);
    run->addWidget(progress_, 1);
    run->addWidget(cancelButton_);
    // From and To with their labels fill columns 0 to 7 of this row, so the box starts at column 8
    // and spans 5, up to column 12, where the place button stands.
    grid->addLayout(run, 1, column, 1, 5);
    gridRow = 2;
    column = 0;
    addBelow(label(tr("&Sun at (\u00B0)"), sunAltitudes_));
    addBelow(sunAltitudes_, 3);
    addBelow(label(tr("&Moon at (\u00B0)"), moonAltitudes_));
    addBelow(moonAltitudes_, 3);
    // Column 9 holds the zone field, which takes the spare width.
    grid->setColumnStretch(9, 1);
    layout->addLayout(grid);

    message_ = new QLabel;
    message_->setWordWrap(true);
    // Plain text shows characters such as < as they are instead of reading them as markup.
    message_->setTextFormat(Qt::PlainText);
    QPalette warning = message_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    message_->setPalette(warning);
    message_->hide();
    layout->addWidget(message_);

    sorted_->setSourceModel(model_);
    // Sorts by the keys from data(), not by the shown text, in which 10 would come before 9.
    sorted_->setSortRole(AlmanacModel::kSortRole);
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // Column 1 is the first heading's; column 0 is the strip.
    table_->sortByColumn(1, Qt::AscendingOrder);
    table_->setItemDelegateForColumn(
        AlmanacModel::kStripColumn,
        new DayStripDelegate(
            [this](const AlmanacTableRow& row, double share) {
                if (!request_) return QString();
                // The share is taken of the day's real length: if start to end is 25 hours, a
                // share of 0.5 lies 12.5 hours after the start.
                const JulianDate utc = row.day.start.Plus(share * DaysBetween(row.day.start, row.day.end));
                return Text(SkyReadoutText(SkyMomentAt(row.day, *request_, utc), *request_->zone));
            },
            table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // DayStripRect() trims 4 pixels above and below, so these 8 leave the strip as high as the
    // text.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Columns are fitted to the first chunk once: fitting them on every chunk would measure
    // every row again.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->setColumnWidth(AlmanacModel::kStripColumn, table_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 18);
    layout->addWidget(table_, 1);

    status_ = new QLabel;
    layout->addWidget(status_);
    setCentralWidget(central);

    connect(computeButton_, &QPushButton::clicked, this, [this] { Compute(); });
    connect(placeButton_, &QPushButton::clicked, this, [this] { ChoosePlace(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Cancel(); });
    // A default button answers Return in a QDialog but not in a main window, so each field is
    // connected itself.
    for (QLineEdit* edit :
         {latitudeDegrees_, latitudeMinutes_, longitudeDegrees_, longitudeMinutes_, zone_, from_, to_, height_,
          sunAltitudes_, moonAltitudes_})
        connect(edit, &QLineEdit::returnPressed, this, [this] { Compute(); });
    // The double click's index is not needed: its press has already made that cell current, and
    // OpenDayView() reads the current cell.
    connect(table_, &QTableView::doubleClicked, this, [this] { OpenDayView(); });
}

// Registers the action under its id, where UpdateCommands() and CommandAction() look it up. The id
// is captured by value, so the actions share one dispatcher, Command().
QAction* AlmanacWindow::AddCommand(QWidget* menu, int id, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, this);
    if (!key.isEmpty()) action->setShortcut(key);
    connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    if (menu) menu->addAction(action);
    actions_[id] = action;
    return action;
}

void AlmanacWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu(tr("&File"));
    AddCommand(file, kAlmanacSaveCsvCommand, tr("Save as C&SV..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    AddCommand(file, kAlmanacSaveJsonCommand, tr("Save as &JSON..."));
    AddCommand(file, kAlmanacSaveIcsCommand, tr("Save as &ICS..."));
    file->addSeparator();
    AddCommand(file, kAlmanacPrintCommand, tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    AddCommand(file, kAlmanacCloseCommand, tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu* edit = bar->addMenu(tr("&Edit"));
    AddCommand(edit, kAlmanacCopyCommand, tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QMenu* view = bar->addMenu(tr("&View"));
    AddCommand(view, kAlmanacComputeCommand, tr("&Compute"), QKeySequence(Qt::Key_F5));
    AddCommand(view, kAlmanacCancelCommand, tr("C&ancel"), QKeySequence(Qt::Key_Escape));
    view->addSeparator();
    AddCommand(view, kAlmanacDayViewCommand, tr("&Day view"), QKeySequence(Qt::CTRL | Qt::Key_D));
    AddCommand(view, kAlmanacMoonCalendarCommand, tr("&Moon calendar"), QKeySequence(Qt::CTRL | Qt::Key_M));
    AddCommand(view, kAlmanacYearViewCommand, tr("&Year view"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    view->addSeparator();
    QMenu* columns = view->addMenu(tr("C&olumns"));
    for (const auto& [key, name] : kColumnNames) {
        QAction* action = columns->addAction(tr(name));
        action->setCheckable(true);
        const std::string k = key;
        // toggled also fires when code changes the check mark, which is why ApplyHiddenColumns()
        // blocks the action's signals.
        connect(action, &QAction::toggled, this, [this, k](bool shown) { ShowColumns(k, shown); });
        columnActions_[key] = action;
    }
}

QAction* AlmanacWindow::ColumnAction(const std::string& key) const {
    const auto found = columnActions_.find(key);
    return found == columnActions_.end() ? nullptr : found->second;
}

// Brings check marks and columns into line with the settings' list of hidden keys. columnKeys_
// must already belong to the model's present headings, so Compute() sets both before calling this.
void AlmanacWindow::ApplyHiddenColumns() {
    const std::vector<std::string>& hidden = settings_.desktop.hiddenAlmanacColumns;
    const auto isHidden = [&](const std::string& key) {
        // An empty key marks a column the user cannot choose; it stays shown whatever the list
        // holds.
        return !key.empty() && std::find(hidden.begin(), hidden.end(), key) != hidden.end();
    };
    for (const auto& [key, action] : columnActions_) {
        // Without this, setChecked would call ShowColumns(), which would come back here and write
        // the settings file for a change the user did not make.
        const QSignalBlocker quiet(action);
        action->setChecked(!isHidden(key));
    }
    // Key c belongs to table column c + 1, after the strip. Columns with the same key are hidden
    // together.
    for (std::size_t c = 0; c < columnKeys_.size(); ++c)
        table_->setColumnHidden(static_cast<int>(c) + 1, isHidden(columnKeys_[c]));
}

// Adds a key just when it is missing and erases it when found, so repeating a call does not add it
// twice.
void AlmanacWindow::ShowColumns(const std::string& key, bool shown) {
    std::vector<std::string>& hidden = settings_.desktop.hiddenAlmanacColumns;
    const auto found = std::find(hidden.begin(), hidden.end(), key);
    if (shown && found != hidden.end()) hidden.erase(found);
    if (!shown && found == hidden.end()) hidden.push_back(key);
    ApplyHiddenColumns();
    RememberDesktopSettings();
}

// Takes the heading as the model stores it, not its translation. An unknown heading counts as not
// shown.
bool AlmanacWindow::ColumnShown(const std::string& heading) const {
    const std::vector<std::string>& headings = model_->Headings();
    const auto found = std::find(headings.begin(), headings.end(), heading);
    return found != headings.end() && !table_->isColumnHidden(static_cast<int>(found - headings.begin()) + 1);
}

void AlmanacWindow::RememberDesktopSettings() {
    // What the window remembers is a convenience: a settings file that cannot be written is
    // told in the status line, not in a box at every click.
    if (const std::optional<std::string> failure = SaveDesktopSettings(settings_.desktop, desktopSettingsFile_))
        status_->setText(Text(*failure));
}

QAction* AlmanacWindow::CommandAction(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void AlmanacWindow::Command(int id) {
    switch (id) {
        case kAlmanacSaveCsvCommand: SaveAs(FileFormat::Csv); break;
        case kAlmanacSaveJsonCommand: SaveAs(FileFormat::Json); break;
        case kAlmanacSaveIcsCommand: SaveAs(FileFormat::Ics); break;
        case kAlmanacPrintCommand: Print(); break;
        case kAlmanacCloseCommand: close(); break;
        case kAlmanacCopyCommand: QApplication::clipboard()->setText(SelectionText()); break;
        case kAlmanacComputeCommand: Compute(); break;
        case kAlmanacCancelCommand: Cancel(); break;
        case kAlmanacDayViewCommand: OpenDayView(); break;
        case kAlmanacMoonCalendarCommand: OpenMoonCalendar(); break;
        case kAlmanacYearViewCommand: OpenYearView(); break;
        default: break;
    }
}

void AlmanacWindow::ChoosePlace() {
    // Through the observer dialog's checks on a copy: the main window's observer stays as it is.
    AppSettings chosen = settings_;
    PlaceDialog dialog(chosen, prompt_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    AlmanacEntry entry = Entry();
    // The date is a filler: only observer, zone and place are taken from the result, so the days,
    // height and altitudes already typed stay.
    const AlmanacEntry fromPlace = AlmanacEntryFromSettings(chosen, CivilDate{2000, 1, 1});
    entry.observer = fromPlace.observer;
    entry.zone = fromPlace.zone;
    entry.place = fromPlace.place;
    if (entry.place) entry.place->place = dialog.Chosen();
    SetEntry(entry);
}

// Gathers the texts as typed; CheckAlmanacEntry() reads and judges them. The place has no field of
// its own and travels along in place_.
AlmanacEntry AlmanacWindow::Entry() const {
    AlmanacEntry entry;
    entry.observer.latitudeDegrees = Std(latitudeDegrees_->text());
    entry.observer.latitudeMinutes = Std(latitudeMinutes_->text());
    entry.observer.latitudeHemisphere = Std(latitudeHemisphere_->currentText());
    entry.observer.longitudeDegrees = Std(longitudeDegrees_->text());
    entry.observer.longitudeMinutes = Std(longitudeMinutes_->text());
    entry.observer.longitudeHemisphere = Std(longitudeHemisphere_->currentText());
    entry.zone = Std(zone_->text());
    entry.from = Std(from_->text());
    entry.to = Std(to_->text());
    entry.height = Std(height_->text());
    entry.sunAltitudes = Std(sunAltitudes_->text());
    entry.moonAltitudes = Std(moonAltitudes_->text());
    entry.place = place_;
    return entry;
}

void AlmanacWindow::SetEntry(const AlmanacEntry& entry) {
    latitudeDegrees_->setText(Text(entry.observer.latitudeDegrees));
    latitudeMinutes_->setText(Text(entry.observer.latitudeMinutes));
    // The comparison serves as the index: true is 1, the S entry, and any other text gives 0, N.
    // The longitude's box works alike with W.
    latitudeHemisphere_->setCurrentIndex(entry.observer.latitudeHemisphere == "S" ||
                                         entry.observer.latitudeHemisphere == "s");
    longitudeDegrees_->setText(Text(entry.observer.longitudeDegrees));
    longitudeMinutes_->setText(Text(entry.observer.longitudeMinutes));
    longitudeHemisphere_->setCurrentIndex(entry.observer.longitudeHemisphere == "W" ||
                                          entry.observer.longitudeHemisphere == "w");
    zone_->setText(Text(entry.zone));
    from_->setText(Text(entry.from));
    to_->setText(Text(entry.to));
    height_->setText(Text(entry.height));
    sunAltitudes_->setText(Text(entry.sunAltitudes));
    moonAltitudes_->setText(Text(entry.moonAltitudes));
    place_ = entry.place;
}

// Returns whether a run was started. The entry is checked before anything is stopped or emptied,
// so a mistyped field leaves the present table, and even a running job, alone.
bool AlmanacWindow::Compute() {
    AlmanacCheck check = CheckAlmanacEntry(Entry(), settings_);
    if (!check.request) {
        QStringList lines;
        for (const std::string& m : check.messages) lines << Text(m);
        message_->setText(lines.join(QLatin1Char('\n')));
        message_->show();
        return false;
    }
    message_->hide();
    message_->clear();
    // The old job must end before the headings change, or its rows could later be appended under
    // columns they were not made for.
    StopJob();
    request_ = std::move(check.request);
    // The worker gets its own copy and does not read request_, which belongs to the GUI thread.
    const AlmanacRequest request = *request_;
    model_->SetHeadings(AlmanacTableHeadings(request.light));
    columnKeys_ = AlmanacTableColumnKeys(request.light);
    ApplyHiddenColumns();
    // The chosen altitudes, as read, are the next window's.
    const std::string sunAltitudes = AltitudeListText(request.light.sunAltitudes);
    const std::string moonAltitudes = AltitudeListText(request.light.moonAltitudes);
    // Saves just on a change, so computing again with the same altitudes does not rewrite the
    // file.
    if (sunAltitudes != settings_.desktop.sunAltitudes || moonAltitudes != settings_.desktop.moonAltitudes) {
        settings_.desktop.sunAltitudes = sunAltitudes;
        settings_.desktop.moonAltitudes = moonAltitudes;
        RememberDesktopSettings();
    }
    // Both end days count: 1 to 31 January differ by 30, plus 1 is 31. Rounding comes first
    // because a difference such as 29.9999999 would be cut to 29 by the cast.
    expectedDays_ = static_cast<int>(std::lround(
                        DaysBetween(MidnightUtc(request.first.year, request.first.month, request.first.day),
                                         MidnightUtc(request.last.year, request.last.month, request.last.day)))) +
                    1;
    progress_->setRange(0, expectedDays_);
    progress_->setValue(0);
    finished_ = false;
    // The job lives on the heap, so its address holds for the worker until StopJob() has joined
    // the thread and frees it.
    job_ = std::make_unique<Job>();
    Job* job = job_.get();
    // The worker touches the job and its copy of the request, not the widgets or the model, which
    // Qt confines to the GUI thread.
    job->thread = std::thread([job, request] {
        // Below the GUI thread, so a busy machine still gives the window its turns.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
        const bool complete = ephemeris::ComputeAlmanacChunks(
            request.observer, *request.zone, request.first, request.last,
            [&](std::vector<ephemeris::AlmanacDay>&& days) {
                // Rows are built before the lock is taken, so the GUI thread waits at most for the
                // moves into pending, not for the formatting.
                std::vector<AlmanacTableRow> rows;
                rows.reserve(days.size());
                for (ephemeris::AlmanacDay& day : days) rows.push_back(MakeAlmanacTableRow(std::move(day), request));
                const std::lock_guard<std::mutex> lock(job->mutex);
                for (AlmanacTableRow& row : rows) job->pending.push_back(std::move(row));
            },
            [job] { return job->stop.load(); }, request.light);
        // Set under the same mutex as the rows and after the last chunk, so a poll that sees done
        // also takes the rows still pending.
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->done = true;
        job->complete = complete;
    });
    takeTimer_.start();
    status_->setText(tr("Computing %1 days...").arg(expectedDays_));
    UpdateCommands();
    return true;
}

// Blocks the GUI thread until the worker notices the stop flag, then drops the job with any rows
// not yet taken. Calling it without a job does no harm. Callers that want the pending rows must
// take them first, as Cancel() does.
void AlmanacWindow::StopJob() {
    takeTimer_.stop();
    if (!job_) return;
    job_->stop = true;
    if (job_->thread.joinable()) job_->thread.join();
    job_.reset();
}

void AlmanacWindow::Cancel() {
    if (!Computing()) return;
    job_->stop = true;
    // Joined before the rows are taken, so none can arrive afterwards and be lost with the job.
    if (job_->thread.joinable()) job_->thread.join();
    // Rows handed over before the stop are whole days: they stay.
    TakeRows();
    // The joined worker has set done, so TakeRows() has normally run Finish() and dropped the job
    // already. The status set below then replaces the one from Finish().
    StopJob();
    finished_ = true;
    status_->setText(tr("Stopped after %1 of %2 days.").arg(model_->rowCount()).arg(expectedDays_));
    UpdateCommands();
}

// Runs on the GUI thread, from the timer and from Cancel().
void AlmanacWindow::TakeRows() {
    if (!job_) return;
    std::vector<AlmanacTableRow> rows;
    bool done = false, complete = false;
    {
        const std::lock_guard<std::mutex> lock(job_->mutex);
        // Swapping with an empty vector empties pending at once; the slower work on the model and
        // view happens after the lock is released.
        rows.swap(job_->pending);
        done = job_->done;
        complete = job_->complete;
    }
    // Has to be worked out before Append(), which moves the rows away and fills the model.
    const bool first = model_->rowCount() == 0 && !rows.empty();
    model_->Append(std::move(rows));
    if (first) {
        table_->resizeColumnsToContents();
        // Fitting to contents has just resized the strip too, to the delegate's size hint, so its
        // wider setting is put back.
        table_->setColumnWidth(AlmanacModel::kStripColumn,
                               table_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 18);
    }
    // One row is one day, so the row count is the progress.
    progress_->setValue(model_->rowCount());
    // Finish() drops the job and with it this thread, so it must come last; finished_ keeps it
    // from running twice for one job.
    if (done && !finished_) Finish(complete);
}

// Called once the worker has set done, so the join in StopJob() is short. request_ is set by then,
// because Compute() fills it before creating a job.
void AlmanacWindow::Finish(bool complete) {
    finished_ = true;
    StopJob();
    // A stopped run keeps the share it had done.
    if (complete) progress_->setValue(progress_->maximum());
    status_->setText(complete ? tr("%1 days, %2.")
                                    .arg(model_->rowCount())
                                    .arg(Text(AlmanacHeading(request_->observer, request_->zoneLabel, WindowWording())))
                              : tr("Stopped after %1 days.").arg(model_->rowCount()));
    UpdateCommands();
}

// Call after each change to the job, the request or the rows. Saving and printing wait until no
// job runs, so they do not catch a table half filled; the day view needs just one row and opens
// during a run.
void AlmanacWindow::UpdateCommands() {
    const bool computing = Computing();
    const bool rows = model_->rowCount() > 0;
    cancelButton_->setEnabled(computing);
    actions_[kAlmanacCancelCommand]->setEnabled(computing);
    for (int id : {kAlmanacSaveCsvCommand, kAlmanacSaveJsonCommand, kAlmanacSaveIcsCommand, kAlmanacPrintCommand})
        actions_[id]->setEnabled(!computing && request_.has_value());
    actions_[kAlmanacDayViewCommand]->setEnabled(rows);
    actions_[kAlmanacMoonCalendarCommand]->setEnabled(request_.has_value());
    actions_[kAlmanacYearViewCommand]->setEnabled(request_.has_value());
}

// Empty without a request. The text is built from the days and the request's light, so hidden
// columns and the sort order on screen do not affect it.
std::optional<std::string> AlmanacWindow::Output(FileFormat format) const {
    if (!request_) return std::nullopt;
    std::vector<ephemeris::AlmanacDay> days;
    // In date order, whatever the table's sort.
    for (const AlmanacTableRow& row : model_->Rows()) days.push_back(row.day);
    return AlmanacRows(days, *request_->zone, format, request_->Heading(), request_->observer,
                       AlmanacContext(request_->observer, request_->zoneName, request_->place), request_->light);
}

void AlmanacWindow::SaveAs(FileFormat format) {
    // Repeats the condition under which the menu entries are enabled, for calls that do not come
    // through them.
    if (Computing() || !request_) return;
    const FormatFile* file = &kFormatFiles[0];
    for (const FormatFile& f : kFormatFiles)
        if (f.format == format) file = &f;
    SaveFileRequest request;
    request.caption = tr(file->caption).toStdString();
    const std::string extension(InfoOf(format).extension);
    // Both cases are listed for file dialogs that match case: the extension ".csv" gives "*.csv
    // *.CSV".
    request.filters = {{tr(file->label).toStdString(), "*" + extension + " *" + AsciiUpperCase(extension), extension}};
    request.suggestedName = SuggestedFileName("almanac", request_->place ? request_->place->name : std::string(),
                                              request_->first, request_->last, extension);
    const std::optional<std::string> path = prompt_.ChooseSaveFile(Owner::AlmanacWindow, request);
    // No path, or an empty one, means the user backed out; nothing is written and nothing is said.
    if (!path || path->empty()) return;
    SaveState state;
    state.currentFileName = *path;
    if (!ConfirmOverwrite(Owner::AlmanacWindow, state, prompt_)) return;
    // Output() can be dereferenced because request_ was tested above and no method here empties it
    // again.
    if (const std::optional<std::string> failure =
            WriteConfirmedFile(Owner::AlmanacWindow, state, *Output(format), prompt_))
        prompt_.Ask(Owner::AlmanacWindow, *failure, request.caption, Buttons::Ok, Icon::Exclamation);
}

// Without a request the job has a name and owner but no paint function. The request and headings
// are copied in, but the rows are held by pointer, so the job must not outlive the model, and the
// rows must not change while it paints.
PrintJob AlmanacWindow::TablePrintJob() const {
    PrintJob job;
    job.documentName = tr("Almanac");
    job.owner = Owner::AlmanacWindow;
    if (!request_) return job;
    const AlmanacRequest request = *request_;
    const std::vector<std::string> headings = model_->Headings();
    const std::vector<AlmanacTableRow>* rows = &model_->Rows();
    job.paint = [request, headings, rows](QPainter& painter, QPagedPaintDevice& device) {
        return PaintPages(request, headings, *rows, painter, device);
    };
    job.landscape = [headings, rows](const QPageLayout& portrait) {
        // Turned when a row would not keep to one line of the upright page at the largest type. A
        // monospace digit is about 0.6 of the type's size; both are in points, as the page is.
        const AlmanacPrintLayout upright =
            LayOutAlmanacPrint(AlmanacPrintColumns(headings, *rows), portrait.paintRect(QPageLayout::Point).width(), 0.6);
        // At 7 points a digit is about 7 * 0.6 = 4.2 points wide, so a row of 120 characters needs
        // 504 points and does not fit a page 500 wide: the page is turned.
        return upright.bands.size() > 1 || upright.pointSize < 7;
    };
    return job;
}

void AlmanacWindow::Print() {
    if (Computing() || !request_) return;
    PrintOrOfferPdf(TablePrintJob(), prompt_);
}

// The view's index counts rows in sorted order, so it is mapped back to the model before use. With
// no current cell the first computed day serves; an empty table gives nothing.
std::optional<ephemeris::AlmanacDay> AlmanacWindow::CurrentDay() const {
    const QModelIndex current = table_->currentIndex();
    const int row = current.isValid() ? sorted_->mapToSource(current).row() : (model_->rowCount() > 0 ? 0 : -1);
    if (row < 0 || row >= model_->rowCount()) return std::nullopt;
    return model_->Rows()[static_cast<std::size_t>(row)].day;
}

// Copies the smallest grid of rows and columns that covers the selection, in the order on screen.
// Selecting row 2, column 1 and row 5, column 3 gives two lines of two cells, with the two
// unselected ones blank.
QString AlmanacWindow::SelectionText() const {
    const QModelIndexList selected =
        table_->selectionModel() ? table_->selectionModel()->selectedIndexes() : QModelIndexList{};
    std::set<int> rows, columns;
    for (const QModelIndex& index : selected) {
        // The strip has no text to copy, and its column 0 would index heading -1 below.
        if (index.column() == AlmanacModel::kStripColumn) continue;
        rows.insert(index.row());
        columns.insert(index.column());
    }
    if (rows.empty()) return {};
    std::vector<std::string> headings;
    headings.reserve(columns.size());
    for (int c : columns) headings.push_back(model_->Headings()[static_cast<std::size_t>(c - 1)]);
    std::vector<std::vector<std::string>> cells;
    for (int r : rows) {
        std::vector<std::string> line;
        for (int c : columns) {
            const QModelIndex index = sorted_->index(r, c);
            // The cell's text is the one shown, with the locale's date and decimal sign, while the
            // heading above it is the model's untranslated one.
            line.push_back(table_->selectionModel()->isSelected(index) ? Std(index.data().toString()) : std::string());
        }
        cells.push_back(std::move(line));
    }
    return Text(TabSeparated(headings, cells));
}

QString AlmanacWindow::MessageText() const {
    // isVisible() is false while the window itself is not shown, so a message set before then is
    // recognised by the label not being hidden explicitly.
    return message_->isVisible() || !message_->isHidden() ? message_->text() : QString();
}
QString AlmanacWindow::StatusText() const { return status_->text(); }

void AlmanacWindow::OpenDayView() {
    const std::optional<ephemeris::AlmanacDay> day = CurrentDay();
    if (!day || !request_) return;
    (new DayViewWindow(*request_, *day, prompt_, this))->show();
}

void AlmanacWindow::OpenMoonCalendar() {
    if (!request_) return;
    const std::optional<ephemeris::AlmanacDay> day = CurrentDay();
    // Opens at the current day's month; before the first rows arrive, the request's first day
    // stands in. The year view picks its year the same way.
    const CivilDate month = day ? day->date : request_->first;
    (new MoonCalendarWindow(*request_, month.year, month.month, prompt_, this))->show();
}

void AlmanacWindow::OpenYearView() {
    if (!request_) return;
    const std::optional<ephemeris::AlmanacDay> day = CurrentDay();
    (new YearViewWindow(*request_, day ? day->date.year : request_->first.year, prompt_, this))->show();
}

void AlmanacWindow::closeEvent(QCloseEvent* event) {
    // Stops the worker at the close itself and does not leave it running until the window is
    // deleted later.
    StopJob();
    finished_ = true;
    QMainWindow::closeEvent(event);
}

}  // namespace quorva
