/*
 * Builds a small window with a filled outline list and a line edit, and gives the list the focus
 * before a test body starts. Tests reach the entries through list.model() and move the focus away
 * with elsewhere.
 */
#pragma once
// A real outline list on screen beside a box that can hold the focus: "Album" (0) with
// songs 1 and 2, "Other" (3) with song 4, "Last" (5); all closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/outline/shell/outline_list.h"

namespace testing_support {

class OutlineListFixture : public ::testing::Test {
  protected:
    QWidget window;
    // The window is the Qt parent of both widgets and deletes them, so the references need no
    // delete. It is declared first because both initialisers use it.
    platform::OutlineList& list = *new platform::OutlineList(&window);
    QLineEdit& elsewhere = *new QLineEdit(&window);

    OutlineListFixture() {
        using platform::OutlineModel;
        window.resize(200, 240);
        list.setGeometry(0, 0, 160, 200);
        elsewhere.setGeometry(0, 210, 160, 20);
        // First-level entries get the Closed picture, "Last" included, although it has no
        // sub-entries.
        for (auto [text, level] : std::vector<std::pair<const char*, int>>{{"Album", 1},
                                                                           {"Song one", 2},
                                                                           {"Song two", 2},
                                                                           {"Other", 1},
                                                                           {"Song three", 2},
                                                                           {"Last", 1}})
            list.model().append(
                {text, level, level == 1 ? OutlineModel::Closed : OutlineModel::Leaf});
        window.show();
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Comes after activation, since a widget holds the keyboard focus only in an active
        // window.
        list.setFocus();
        QApplication::processEvents();
    }
};

}  // namespace testing_support
