#include "calendar/shell/calendar_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "platform/keys/shell/key_codes.h"
#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/months.h"
#include "platform/text/shell/text.h"
#include "ui/shell/control_table.h"
#include "ui/shell/controls.h"

namespace calendar {

namespace {

using C = CalendarControls;
using ui::Align;
using ui::ControlRow;
using namespace platform::colours;
// Gives a row the address of the makeControl instance for one member of C. Index picks the element
// of an array member such as Check1; the default -1 serves the plain members.
template <auto Member, int Index = -1>
constexpr auto at = &ui::makeControl<C, Member, Index>;

constexpr platform::Rgb kDarkBlue{0, 0, 64};
// The window's size in twips, turned into pixels in the constructor.
constexpr int kDesignWidth = 6975;
constexpr int kDesignHeight = 3045;
constexpr ui::Typeface kTimes12{"Times New Roman", 12};

// One control a line, so that the table reads like the layout it mirrors.
// clang-format off
const ControlRow<C> kRows[] = {
    {at<&C::DayLabel>, "DayLabel", "", {210, 105, 735, 405},
     {.visible = false, .caption = "Day", .labelFor = "Combo1"}},
    {at<&C::Shape3>, "Shape3", "", {180, 75, 795, 465}, {.fore = kBlue, .fill = kBlack}},
    {at<&C::Combo1>, "Combo1", "", {210, 105, 735, 405},
     {.fore = kWhite, .back = kBlack, .font = kTimes12, .accessibleName = "Day"}},
    {at<&C::MonthLabel>, "MonthLabel", "", {1050, 105, 1815, 405},
     {.visible = false, .caption = "Month", .labelFor = "Combo2"}},
    {at<&C::Shape5>, "Shape5", "", {1020, 75, 1875, 465}, {.fore = kBlue, .fill = kBlack}},
    {at<&C::Combo2>, "Combo2", "", {1050, 105, 1815, 405},
     {.fore = kWhite, .back = kBlack, .font = kTimes12, .accessibleName = "Month"}},
    {at<&C::Shape7>, "Shape7", "", {90, 300, 6810, 2310}, {.fore = kBlue, .fill = kBlack}},
    {at<&C::Check1, LiveEvents>, "Check1(0)", "", {3360, 330, 1215, 255},
     {.fore = kWhite, .back = kBlack, .caption = "Live Events", .checked = true, .textLeft = true}},
    {at<&C::Check1, Releases>, "Check1(1)", "", {4620, 330, 2160, 255},
     {.fore = kWhite, .back = kBlack, .caption = "Releases and Other Stuff", .checked = true,
      .textLeft = true}},
    {at<&C::Text1>, "Text1", "", {180, 585, 6615, 1975},
     {.fore = kWhite, .back = kBlack, .accessibleName = "Entries of the day"}},
    {at<&C::Command1>, "Command1", "", {6000, 2655, 900, 360},
     {.fore = kWhite, .back = kNavy, .caption = "&Close"}},
};
// clang-format on

}  // namespace

CalendarWindow::CalendarWindow(Lists lists, platform::Date today, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_calender(std::move(lists)) {
    setObjectName("Calendar");
    setWindowTitle("Tavro Calendar");
    platform::fixWindowColours(*this, platform::qColor(kDarkBlue), Qt::white);
    setFixedSize(platform::pixelsX(kDesignWidth), platform::pixelsY(kDesignHeight));
    ui::buildControls(m_controls, *this, std::span<const ControlRow<C>>(kRows));

    // A multi-line box with a vertical scroll bar wraps its long lines.
    m_controls.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_controls.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes on to "&Close", as from any other box of the window.
    m_controls.Text1->setTabChangesFocus(true);
    // The entries are rewritten on every change of day: what was typed into them would be
    // lost, and a reader would echo it as if it were kept. The caret still walks them.
    m_controls.Text1->setReadOnly(true);
    m_controls.Text1->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    // Enter in the lists must not close the window; only "&Close" and Esc do.
    m_controls.Command1->setAutoDefault(false);
    load(today);

    connect(m_controls.Combo1, &QComboBox::currentIndexChanged, this,
            &CalendarWindow::onDayOrMonthClick);
    connect(m_controls.Combo2, &QComboBox::currentIndexChanged, this,
            &CalendarWindow::onDayOrMonthClick);
    for (QCheckBox* group : m_controls.Check1)
        connect(group, &QCheckBox::toggled, this, &CalendarWindow::showDay);
    connect(m_controls.Command1, &QPushButton::clicked, this, &QWidget::hide);
    m_controls.Combo1->installEventFilter(this);
}

// Expects the controls built and both lists empty. It calls showDay itself at the end, as no
// signal is connected yet to do it.
void CalendarWindow::load(platform::Date today) {
    platform::centreWindow(*this);
    for (int day = 1; day <= kDays; ++day) m_controls.Combo1->addItem(QString::number(day));
    for (std::string_view month : platform::kMonthNames)
        m_controls.Combo2->addItem(platform::fromCp1252(month));
    // An index outside the list falls back to the first item, so a selection always exists
    // afterwards. Day 14 selects index 13, the item "14".
    const auto select = [](QComboBox& box, int index) {
        box.setCurrentIndex(index >= 0 && index < box.count() ? index : 0);
    };
    select(*m_controls.Combo1, today.day - 1);
    select(*m_controls.Combo2, today.month - 1);
    showDay();
}

DayMonth CalendarWindow::selected() const {
    return {m_controls.Combo1->currentIndex(), m_controls.Combo2->currentIndex()};
}

void CalendarWindow::showDay() {
    const DayMonth chosen = selected();
    // List positions count from 0 and dayKey from 1: month 2 and day 13 give dayKey(3, 14), which
    // is "0314".
    const std::string key = dayKey(chosen.month + 1, chosen.day + 1);
    m_controls.Text1->setPlainText(
        platform::boxText(dayText(m_calender, key, m_controls.Check1[LiveEvents]->isChecked(),
                                  m_controls.Check1[Releases]->isChecked())));
}

void CalendarWindow::onDayOrMonthClick() {
    // During a wrap the day has moved but the month has not, so the pair is not yet the date to
    // show.
    if (!m_wrapGuard) showDay();
}

void CalendarWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing refreshes; the window system's own re-showings (after a minimised
    // owner, say) change nothing.
    if (!event->spontaneous()) showDay();
}

bool CalendarWindow::eventFilter(QObject* watched, QEvent* event) {
    // Both tests come before the cast below, which holds only for a key press.
    if (watched != m_controls.Combo1 || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<DayMonth> wrapped =
        wrapAtEnd(platform::virtualKeyCode(key->key()), selected());
    // Not at an end, or another key: false lets the list handle the key itself.
    if (!wrapped) return false;
    // Down on 31 January, positions 30 and 0, sets the day to 0 silently and then the month to 1,
    // which draws 1 February once. Without the guard 1 January would be built in between. The
    // wrapped month always differs from the old one, so the second change is sure to signal.
    m_wrapGuard = true;
    m_controls.Combo1->setCurrentIndex(wrapped->day);
    m_wrapGuard = false;
    // The month's change shows the new date.
    m_controls.Combo2->setCurrentIndex(wrapped->month);
    // True keeps the key from the list, which would otherwise act on it as well and, after Down,
    // go on from the first day to the second.
    return true;
}

}  // namespace calendar
