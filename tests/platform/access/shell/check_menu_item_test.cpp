#include "platform/access/shell/check_menu_item.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspi_constant_mappings_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformintegration.h>

namespace {

// What AT-SPI hears a check item called is the bridge's, which exists on a desktop's display
// server: ctest runs this on an X server of its own.
TEST(CheckMenuItemOnX, TheBridgeCallsItACheckMenuItem) {
    auto* bridge = dynamic_cast<QSpiAccessibleBridge*>(
        QGuiApplicationPrivate::platformIntegration()->accessibility());
    if (!bridge)
        GTEST_SKIP() << "offscreen has no bridge to AT-SPI; ctest runs this on an X server";
    platform::readCheckMenuItemsAsSuch();
    // The bridge fills its table as a reader switches it on, after the program named its role.
    bridge->enabledChanged(true);
    const RoleNames names = QSpiAccessibleBridge::namesForRole(platform::kCheckMenuItemRole);
    EXPECT_EQ(names.spiRole(), ATSPI_ROLE_CHECK_MENU_ITEM);
    EXPECT_EQ(names.name(), "check menu item");
    // Qt's own roles stay as they were.
    EXPECT_EQ(QSpiAccessibleBridge::namesForRole(QAccessible::MenuItem).spiRole(),
              ATSPI_ROLE_MENU_ITEM);
    EXPECT_EQ(QSpiAccessibleBridge::namesForRole(QAccessible::CheckBox).spiRole(),
              ATSPI_ROLE_CHECK_BOX);
}

}  // namespace
