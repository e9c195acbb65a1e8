#pragma once
// The Calendar window "Calendar": a day and a month to choose, two check boxes for the
// groups, and the entries of that day in every year. It is made once, hidden, when the
// data is loaded, and the main window shows it modally; "&Close" and Esc hide it again,
// and the choices stay for the next showing, which refreshes the entries.

#include <QDialog>
#include <array>

#include "calendar/day_entries.h"
#include "platform/clock.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class Label;
class Shape;
}  // namespace ui

namespace calendar {

struct CalendarControls {
    // No label shows beside the day and month lists, but under Linux a screen reader names
    // a drop-down list by its label only: each has one that stays hidden.
    ui::Label* DayLabel = nullptr;
    ui::Shape* Shape3 = nullptr;
    QComboBox* Combo1 = nullptr;  // day
    ui::Label* MonthLabel = nullptr;
    ui::Shape* Shape5 = nullptr;
    QComboBox* Combo2 = nullptr;  // month
    ui::Shape* Shape7 = nullptr;
    std::array<QCheckBox*, 2> Check1{};  // LiveEvents, Releases
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
};

class CalendarWindow : public QDialog {
    Q_OBJECT
  public:
    // Loads the window hidden: centred, on today's date, its entries shown.
    CalendarWindow(Lists lists, platform::Date today, QWidget* parent = nullptr);

    // Fills Text1 with the entries of the chosen day and month.
    void showDay();

    CalendarControls& controls() { return m_controls; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void load(platform::Date today);
    void onDayOrMonthClick();
    DayMonth selected() const;

    CalendarControls m_controls;
    Lists m_calender;
    // Set while the arrow-key wrap moves the day, so that only the month's change shows it.
    bool m_wrapGuard = false;
};

}  // namespace calendar
