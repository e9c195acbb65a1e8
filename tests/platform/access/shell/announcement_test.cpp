#include "platform/access/shell/announcement.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "support/shell/accessibility_events.h"

namespace {

// A reader hears a notification that comes into sight, named by its text, every time.
TEST(Announcement, ComesIntoSightAsANotificationNamedByItsText) {
    QWidget window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing_support::AccessibilityEvents events;
    for (const QString& text :
         {QStringLiteral("Song: Seven Bells"), QStringLiteral("again"), QStringLiteral("again")})
        platform::announce(window, text);

    platform::Announcement& said = platform::Announcement::of(window);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&said);
    EXPECT_EQ(reader->role(), QAccessible::Notification);
    EXPECT_EQ(reader->text(QAccessible::Name), "again");
    EXPECT_EQ(events.count(QAccessible::ObjectShow, &said), 3);
    EXPECT_TRUE(said.size().isEmpty());  // nothing of it shows on screen
    EXPECT_EQ(said.focusPolicy(), Qt::NoFocus);
    // One per window, whichever of its controls asks.
    auto* inside = new QWidget(&window);
    EXPECT_EQ(&platform::Announcement::of(*inside), &said);
}

}  // namespace
