#include "platform/access/shell/atspi_signal.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>

#include "platform/access/shell/announcement.h"
#include "platform/access/shell/expanded_state.h"
#include "support/shell/accessibility_bus.h"
#include "support/shell/accessibility_events.h"

namespace {

using testing_support::AtSpiEvent;

QString pathOf(QAccessibleInterface* part) {
    return "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(part));
}

// What Qt 6.4's bridge drops or sends in a form Orca cannot read goes out as AT-SPI spells
// it, under the name the bridge gives the part.
TEST(AtSpiSignal, GoesOutAsAtSpiSpellsItForThePart) {
    testing_support::AccessibilityBus bus;
    ASSERT_TRUE(bus.ready()) << "no dbus-daemon (scripts/setup installs it)";
    QComboBox list;
    list.addItems({"October", "November"});
    list.show();

    // Silent while no reader listens.
    platform::announceChoice(list, "October");
    QTest::qWait(100);
    EXPECT_TRUE(bus.heard.empty());

    testing_support::AccessibilityEvents reading;
    platform::announceChoice(list, "November");
    ASSERT_TRUE(bus.waitFor(1));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&list);
    const AtSpiEvent& said = bus.heard.back();
    EXPECT_EQ(said.path, pathOf(box));
    EXPECT_EQ(said.member, "PropertyChange");
    EXPECT_EQ(said.detail, "accessible-description");
    // A text, where Qt 6.4 sends the object itself.
    EXPECT_EQ(said.data, QVariant(QStringLiteral("November")));

    platform::announceExpanded(&list, 0, true);
    ASSERT_TRUE(bus.waitFor(2));
    EXPECT_EQ(bus.heard.back().path, pathOf(box->child(0)));
    EXPECT_EQ(bus.heard.back().member, "StateChanged");
    EXPECT_EQ(bus.heard.back().detail, "expanded");
    EXPECT_EQ(bus.heard.back().detail1, 1);
}

}  // namespace
