/*
 * Drives the calendar window first on its own, built from two short lists and a fixed date, then
 * inside the running program. Choices made in the combo boxes and check boxes must come out in
 * Text1, which shown() reads back for comparison. Stand-alone tests that send keys or clicks show
 * the window first. The program tests open it with Ctrl+L, and their checks run in a callback
 * while the dialog is up; that callback also closes it.
 */
#include "calendar/shell/calendar_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include "platform/screen/shell/twips.h"
#include "support/shell/accessibility_bus.h"
#include "support/shell/accessibility_events.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"

namespace {

using calendar::CalendarWindow;

// 1 January and 12 June have entries in both lists, 31 December has a live event only, and no day
// of November has anything, so the date alone picks the shape of the text.
const calendar::Lists kLists{
    {{"760101New Year show", "801231Hogmanay", "770612Summer"}, {"850101A single", "700612Album"}}};

// Text1 as std::string, so that a failure prints it.
std::string shown(CalendarWindow& window) {
    // The text edit hands its lines back separated by \n, so the expected strings here have no \r.
    return window.controls().Text1->toPlainText().toStdString();
}

QStringList items(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

class CalendarWindowTest : public ::testing::Test {
  protected:
    // The override outlives the window that used it, so it is put back to 0 after each test, even
    // one that stopped at a fatal assertion.
    void TearDown() override { platform::overrideTwipsPerPixel(0); }
};

TEST_F(CalendarWindowTest, LoadsOnTodayWithEveryDayAndMonth) {
    // Set before the window is built, so that its size does not depend on the screen: 6975 / 15 =
    // 465 by 3045 / 15 = 203 pixels.
    platform::overrideTwipsPerPixel(15);
    CalendarWindow window(kLists, {1999, 12, 31});
    auto& c = window.controls();
    QStringList days;
    for (int day = 1; day <= 31; ++day) days << QString::number(day);
    EXPECT_EQ(items(*c.Combo1), days);
    EXPECT_EQ(items(*c.Combo2),
              QStringList({"January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December"}));
    EXPECT_EQ(c.Combo1->currentText(), "31");
    EXPECT_EQ(c.Combo2->currentText(), "December");
    // The blank line that closes the live events stays even when no release follows it.
    EXPECT_EQ(shown(window), "1980: Hogmanay\n\n");
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(window.windowTitle(), "Tavro Calendar");
    EXPECT_EQ(window.size(), QSize(6975 / 15, 3045 / 15));
}

TEST_F(CalendarWindowTest, ADateOutsideTheListsFallsBackToTheFirstItems) {
    // Month 0 lies before the first month and day 40 after the last day, so both lists fall back
    // and the text is that of 1 January.
    CalendarWindow window(kLists, {1999, 0, 40});
    EXPECT_EQ(window.controls().Combo1->currentText(), "1");
    EXPECT_EQ(window.controls().Combo2->currentText(), "January");
    EXPECT_EQ(shown(window), "1976: New Year show\n\n1985: A single\n");
}

TEST_F(CalendarWindowTest, ArrowsPastTheEndsOfTheDayListChangeTheMonthAndShowTheDayOnce) {
    struct Case {
        platform::Date from;
        Qt::Key key;
        const char* day;
        const char* month;
        const char* text;
    };
    // The first two rows run over an end of the day list and change day and month together; the
    // last two move within June and must leave the month alone.
    const Case cases[] = {
        {{1999, 12, 31}, Qt::Key_Down, "1", "January", "1976: New Year show\n\n1985: A single\n"},
        {{1999, 1, 1}, Qt::Key_Up, "31", "December", "1980: Hogmanay\n\n"},
        {{1999, 6, 11}, Qt::Key_Down, "12", "June", "1977: Summer\n\n1970: Album\n"},
        {{1999, 6, 13}, Qt::Key_Up, "12", "June", "1977: Summer\n\n1970: Album\n"},
    };
    for (const Case& c : cases) {
        CalendarWindow window(kLists, c.from);
        window.show();
        auto& controls = window.controls();
        // Attached after the window has filled its text, so it counts only what the key causes. A
        // wrap changes both combo boxes, yet the text may be set just once, not once for each box.
        QSignalSpy refreshed(controls.Text1, &QPlainTextEdit::textChanged);
        QTest::keyClick(controls.Combo1, c.key);
        EXPECT_EQ(controls.Combo1->currentText(), c.day) << c.day << " " << c.month;
        EXPECT_EQ(controls.Combo2->currentText(), c.month) << c.day << " " << c.month;
        EXPECT_EQ(shown(window), c.text) << c.day << " " << c.month;
        EXPECT_EQ(refreshed.count(), 1) << c.day << " " << c.month;
    }
}

TEST_F(CalendarWindowTest, TheCheckBoxesFilterTheGroups) {
    CalendarWindow window(kLists, {1999, 6, 12});
    window.show();
    auto& c = window.controls();
    // Both groups start ticked: the first click takes the live events out, the second empties the
    // text, and the third brings the live events back alone.
    QTest::mouseClick(c.Check1[calendar::LiveEvents], Qt::LeftButton);
    EXPECT_EQ(shown(window), "1970: Album\n");
    QTest::mouseClick(c.Check1[calendar::Releases], Qt::LeftButton);
    EXPECT_EQ(shown(window), "Can't find anything!");
    QTest::mouseClick(c.Check1[calendar::LiveEvents], Qt::LeftButton);
    EXPECT_EQ(shown(window), "1977: Summer\n\n");
}

// What the check boxes look like on the window: the boxes drawn and looked at, pixel by
// pixel, against the black panel they lie on.
int lightPixels(const QImage& image, const QRect& area) {
    int light = 0;
    // right() and bottom() of a QRect are the last pixels inside it, so both loops include them.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            light += image.pixelColor(x, y).lightness() > 160;
    return light;
}
// Pixels that changed by more than three eighths of the way from black to white.
int starkChanges(const QImage& before, const QImage& after) {
    // Lightness runs from 0 to 255. The loops take their bounds from the first image, so the
    // second must be at least as large.
    int changed = 0;
    for (int x = 0; x < before.width(); ++x)
        for (int y = 0; y < before.height(); ++y)
            changed += std::abs(before.pixelColor(x, y).lightness() -
                                after.pixelColor(x, y).lightness()) > 96;
    return changed;
}

TEST_F(CalendarWindowTest, TheCheckBoxesShowBothStatesAndTheFocusRightOfTheirText) {
    platform::overrideTwipsPerPixel(15);
    CalendarWindow window(kLists, {1999, 6, 12});
    window.show();
    window.activateWindow();
    // hasFocus() holds only in the active window, so nothing below could pass before the window is
    // activated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    // The focus waits on the button, so that the cleared and ticked pictures of a box hold no
    // focus mark.
    window.controls().Command1->setFocus();
    for (QCheckBox* box : window.controls().Check1) {
        const std::string name = box->objectName().toStdString();
        QStyleOptionButton option;
        option.initFrom(box);
        // The place of the indicator depends on the style, so the style is asked for it instead of
        // a position being fixed here.
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        ASSERT_GT(indicator.left(), box->width() / 2) << name;  // the text is on the left
        const int area = indicator.width() * indicator.height();

        box->setChecked(false);
        const QImage cleared = box->grab().toImage();
        box->setChecked(true);
        const QImage ticked = box->grab().toImage();
        // Cleared, a light box on the black; ticked, a dark mark inside it.
        EXPECT_GT(lightPixels(cleared, indicator), area / 2) << name;
        // Both pictures are cut down to the indicator, so a change in the text beside it cannot
        // count as a tick.
        EXPECT_GT(starkChanges(cleared.copy(indicator), ticked.copy(indicator)), 4) << name;

        // A style can draw the focus differently after a key than after a click, so both reasons
        // are tried. The picture compared with is the ticked box without focus, and the focus
        // returns to the button each time so that the next setFocus() is a real change.
        for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
            box->setFocus(reason);
            ASSERT_TRUE(box->hasFocus()) << name;
            EXPECT_GT(starkChanges(ticked, box->grab().toImage()), 40) << name << " " << reason;
            window.controls().Command1->setFocus();
        }
    }
}

TEST_F(CalendarWindowTest, CloseAndEscapeHideTheWindow) {
    CalendarWindow window(kLists, {1999, 6, 12});
    window.show();
    QTest::mouseClick(window.controls().Command1, Qt::LeftButton);
    EXPECT_TRUE(window.isHidden());
    // Closing only hides the window, so the same object can be shown again for the second way out.
    window.show();
    // Sent to the day list and not to the window itself: Escape has to work while a combo box has
    // the focus.
    QTest::keyClick(window.controls().Combo1, Qt::Key_Escape);
    EXPECT_TRUE(window.isHidden());
}

// Qt keeps the interface in its own cache, so callers do not delete it.
QAccessibleInterface* reader(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The labels a screen reader names a control by.
QStringList labelsOf(QWidget* widget) {
    QStringList names;
    for (const auto& [label, relation] : reader(widget)->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

TEST_F(CalendarWindowTest, AReaderHearsTheDayTheMonthAndTheEntriesByName) {
    CalendarWindow window(kLists, {1999, 12, 31});
    window.show();
    auto& c = window.controls();
    // A drop-down list reads its choice; its label, which does not show, names it.
    EXPECT_EQ(labelsOf(c.Combo1), QStringList{"Day"});
    EXPECT_EQ(reader(c.Combo1)->text(QAccessible::Value), "31");
    EXPECT_EQ(labelsOf(c.Combo2), QStringList{"Month"});
    EXPECT_EQ(reader(c.Combo2)->text(QAccessible::Value), "December");
    EXPECT_FALSE(c.DayLabel->isVisible() || c.MonthLabel->isVisible());
    EXPECT_EQ(reader(c.Text1)->text(QAccessible::Name), "Entries of the day");
    EXPECT_EQ(reader(c.Text1)->text(QAccessible::Value), "1980: Hogmanay\n\n");
}

TEST_F(CalendarWindowTest, TabWalksEveryControlAndTypesNothingIntoTheEntries) {
    CalendarWindow window(kLists, {1999, 12, 31});
    window.show();
    auto& c = window.controls();
    c.Combo1->setFocus();
    QList<QWidget*> visited;
    // There are six stops, so the sixth Tab must arrive at Combo1 again, which shows that the
    // order is a ring.
    for (int k = 0; k < 6; ++k) {
        // Each key goes to whatever has the focus now. A control that kept Tab for itself, as a
        // text edit does by default, would appear twice running in the list.
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        visited << window.focusWidget();
    }
    EXPECT_EQ(visited,
              QList<QWidget*>({c.Combo2, c.Check1[calendar::LiveEvents],
                               c.Check1[calendar::Releases], c.Text1, c.Command1, c.Combo1}));
    EXPECT_EQ(shown(window), "1980: Hogmanay\n\n");
    // Typing into the entries changes nothing: they are rewritten with every new day.
    c.Text1->setFocus();
    QTest::keyClicks(c.Text1, "typed");
    EXPECT_EQ(shown(window), "1980: Hogmanay\n\n");
    // A reader is told the new choice an arrow key makes, as the text alone.
    testing_support::AccessibilityBus bus;
    // The listener has to be ready before the arrow key is pressed, or the announcement could pass
    // unheard.
    ASSERT_TRUE(bus.ready());
    testing_support::AccessibilityEvents reading;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    c.Combo2->setFocus();
    QTest::keyClick(c.Combo2, Qt::Key_Up);
    EXPECT_EQ(c.Combo2->currentText(), "November");
    // The day stays at 31 although November has only 30; such a date is allowed and simply has no
    // entries.
    EXPECT_EQ(shown(window), "Can't find anything!");
    // Fatal, so that back() is not called on an empty list; the newest message is the one
    // examined.
    ASSERT_TRUE(bus.waitFor(1));
    EXPECT_EQ(bus.heard.back().detail, "accessible-description");
    EXPECT_EQ(bus.heard.back().data, QVariant(QStringLiteral("November")));
    c.Check1[calendar::Releases]->setFocus();
    QTest::keyClick(c.Check1[calendar::Releases], Qt::Key_Space);
    EXPECT_FALSE(c.Check1[calendar::Releases]->isChecked());
    c.Command1->setFocus();
    QTest::keyClick(c.Command1, Qt::Key_Space);  // "&Close"
    EXPECT_TRUE(window.isHidden());
}

// The real program on the shipped data, the calendar opened from the keyboard.
class CalendarProgramTest : public testing_support::ProgramFixture {
  protected:
    void SetUp() override {
        shipFiles();
        // Set before start(), so that today is 4 September 1998 whenever the test runs.
        clock.date = {1998, 9, 4};
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    // Ctrl+L on the main window; what the calendar showed while it was open.
    std::string openCalendar(const std::function<void(CalendarWindow&)>& play = {}) {
        std::string text;
        int runs = 0;
        // Installed before the key is sent, because the callback runs while keyClick() is still at
        // work; text and runs are filled when that returns. It refers to locals of this call, so
        // each call must put its own callback in place.
        prompts.onModal = [&](QDialog& dialog) {
            ++runs;
            // A cast to a reference throws if some other dialog came up, so a wrong window cannot
            // pass as the calendar.
            auto& calendar = dynamic_cast<CalendarWindow&>(dialog);
            // Read before play() touches anything, so the result is what the calendar opened with.
            text = shown(calendar);
            if (play) play(calendar);
            QTest::mouseClick(calendar.controls().Command1, Qt::LeftButton);
            EXPECT_TRUE(calendar.isHidden());
        };
        QTest::keyClick(&window(), Qt::Key_L, Qt::ControlModifier);
        // Catches a shortcut that opened nothing as well as one that opened the dialog twice.
        EXPECT_EQ(runs, 1);
        return text;
    }
};

TEST_F(CalendarProgramTest, CtrlLShowsTodaysEntries) {
    // Adjacent literals join into one string, so an entry ends at its \n and not at the end of a
    // source line: three live events, a blank line, two releases.
    EXPECT_EQ(openCalendar(),
              "1971: Tallowby, Guildhall - the last show before the Saltwater Engine sessions, "
              "ended with the whole Guildhall singing Last Orders at the Mariner\n"
              "1976: European tour: Brunnfeld, Stadthalle - the printed programme calls Lantern "
              "Road The Road of Lamps, and the band use the name for the rest of the tour\n"
              "1995: Kessick, The Anchor Rooms - Weathervane launch, for two hundred fan club "
              "members\n\n"
              "1970: Album: Wolf Hour (US) - Brightwater's American partners press five thousand "
              "copies\n"
              "1995: Album: Weathervane (UK)\n");
}

TEST_F(CalendarProgramTest, ReopensOnTheLastChosenDayRefreshed) {
    openCalendar([](CalendarWindow& calendar) {
        auto& c = calendar.controls();
        // Positions count from zero, so 5 is June and 11 is the 12th.
        c.Combo2->setCurrentIndex(5);
        c.Combo1->setCurrentIndex(11);
        QTest::mouseClick(c.Check1[calendar::LiveEvents], Qt::LeftButton);
        // Overwritten by hand so that the second opening must build the text anew; text merely
        // kept from before would show these words.
        c.Text1->setPlainText("scribbled over");
    });
    // The live events were unticked in the first run and stay so, which leaves the releases of 12
    // June without a blank line before them.
    EXPECT_EQ(openCalendar(),
              "1970: Album: Wolf Hour (UK)\n"
              "1982: Orlan announce a break after The Long Thaw tour\n");
    // The program still holds the calendar after it was closed, so its controls can be read here.
    const auto& c = program->calendar()->controls();
    EXPECT_EQ(c.Combo1->currentText(), "12");
    EXPECT_EQ(c.Combo2->currentText(), "June");
    EXPECT_FALSE(c.Check1[calendar::LiveEvents]->isChecked());
}

}  // namespace
