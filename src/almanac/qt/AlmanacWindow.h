// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac window: the observer, zone, range and height at the top, a table of the days
// computed off the GUI thread in chunks, and saving, copying and printing them.

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "almanac/AlmanacTable.h"
#include "printing/qt/PrintOrPdf.h"
#include "settings/qt/QtPrompt.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace quorva {

class AlmanacModel;
struct AppSettings;
class UserPrompt;
class DayViewWindow;

// Command ids of the window.
constexpr int kAlmanacSaveCsvCommand = 1101, kAlmanacSaveJsonCommand = 1102, kAlmanacSaveIcsCommand = 1103;
constexpr int kAlmanacPrintCommand = 1104, kAlmanacCloseCommand = 1105, kAlmanacCopyCommand = 1106;
constexpr int kAlmanacComputeCommand = 1107, kAlmanacCancelCommand = 1108;
constexpr int kAlmanacDayViewCommand = 1109, kAlmanacMoonCalendarCommand = 1110;
constexpr int kAlmanacYearViewCommand = 1111;

class AlmanacWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window remembers its columns and chosen altitudes in settings.desktop, written to
    // DesktopSettingsPath() as they change.
    AlmanacWindow(AppSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);
    ~AlmanacWindow() override;

    AlmanacEntry Entry() const;
    // "Place…": a place by name fills the observer and the zone (its tz name).
    void ChoosePlace();
    QPushButton* PlaceButton() const { return placeButton_; }
    void SetEntry(const AlmanacEntry& entry);

    // Checks the entry and starts computing it, cancelling a computation under way; false with
    // the messages shown in the window when the entry is refused.
    bool Compute();
    // Stops the computation; the table keeps the whole days it had.
    void Cancel();
    bool Computing() const { return job_ != nullptr && !finished_; }

    // Runs the command of an id; unknown ids do nothing.
    void Command(int id);
    QAction* CommandAction(int id) const;
    // The View menu's action that shows or hides a choosable column (kChoosableAlmanacColumns).
    QAction* ColumnAction(const std::string& key) const;
    // Shows or hides the columns of a key, and remembers it.
    void ShowColumns(const std::string& key, bool shown);
    // Whether the table shows a column, by its heading; false for no such column.
    bool ColumnShown(const std::string& heading) const;
    // The file the window writes the settings it remembers to.
    void SetDesktopSettingsFile(std::filesystem::path file) { desktopSettingsFile_ = std::move(file); }

    // The rows as the format writes them; nullopt before anything was computed.
    std::optional<std::string> Output(FileFormat format) const;
    // The day of the current row, if any.
    std::optional<ephemeris::AlmanacDay> CurrentDay() const;
    const std::optional<AlmanacRequest>& Request() const { return request_; }

    const AlmanacModel& Model() const { return *model_; }
    QTableView* Table() const { return table_; }
    QString MessageText() const;
    QString StatusText() const;
    // The printout of the table: its pages, and landscape when the table is wider than the page.
    PrintJob TablePrintJob() const;
    // Tab-separated text of the selected cells with their headings, as Copy puts on the clipboard.
    QString SelectionText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The first show computes the entry it opened with, unless a computation was asked for.
    void showEvent(QShowEvent* event) override;

private:
    // The worker hands whole rows over through pending; the GUI thread takes them on a timer,
    // so a fast computation cannot flood it with events.
    struct Job {
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::vector<AlmanacTableRow> pending;  // under mutex
        bool done = false, complete = false;   // under mutex
        std::thread thread;
    };

    void BuildInputs();
    void BuildMenus();
    QAction* AddCommand(QWidget* menu, int id, const QString& text, const QKeySequence& key = {});
    void StopJob();
    // Moves the rows handed over so far into the table; finishes when the worker is done.
    void TakeRows();
    void Finish(bool complete);
    void SaveAs(FileFormat format);
    void Print();
    void OpenDayView();
    void OpenMoonCalendar();
    void OpenYearView();
    void UpdateCommands();
    // Hides the columns whose key the settings list.
    void ApplyHiddenColumns();
    void RememberDesktopSettings();

    AppSettings& settings_;
    UserPrompt& prompt_;
    PromptOwner promptOwner_;
    QLineEdit *latitudeDegrees_, *latitudeMinutes_, *longitudeDegrees_, *longitudeMinutes_;
    QComboBox *latitudeHemisphere_, *longitudeHemisphere_;
    QLineEdit *zone_, *from_, *to_, *height_, *sunAltitudes_, *moonAltitudes_;
    QPushButton* placeButton_ = nullptr;
    QPushButton *computeButton_, *cancelButton_;
    QProgressBar* progress_;
    QLabel *message_, *status_;
    AlmanacModel* model_;
    QSortFilterProxyModel* sorted_;
    QTableView* table_;
    std::map<int, QAction*> actions_;
    std::map<std::string, QAction*> columnActions_;
    std::vector<std::string> columnKeys_;  // of the model's columns after the strip
    std::filesystem::path desktopSettingsFile_;
    std::optional<AlmanacRequest> request_;
    std::optional<EntryPlace> place_;  // the named place the observer fields were filled from
    std::unique_ptr<Job> job_;
    bool finished_ = true;
    bool shown_ = false;
    QTimer takeTimer_;
    int expectedDays_ = 0;
};

}  // namespace quorva
