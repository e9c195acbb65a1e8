/*
 * Builds the hidden picture window by itself, without starting the program, and checks the pixel
 * size of the pictures it hands out.
 */
#include "ui/shell/picture_store.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureStore, HoldsEveryCoverPhotographAndBoardBackgroundAtItsSize) {
    const ui::PictureStore store;
    EXPECT_EQ(store.objectName(), "Form2");
    EXPECT_EQ(store.windowTitle(), "Tavro Graphics Server");
    EXPECT_TRUE(store.isHidden());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(store.Covers(i).size(), QSize(100, 100)) << "cover " << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(store.Orlan(i).size(), QSize(186, 220)) << "photo " << i;
    EXPECT_EQ(store.GridBackGround(0).size(), QSize(263, 263));
    EXPECT_EQ(store.GridBackGround(1).size(), QSize(263, 263));
    EXPECT_EQ(store.GridBackGround(2).size(), QSize(263, 259));
    // One step outside the range, at -1 or 40 for covers, gives a null picture.
    for (int i : {-1, 40}) EXPECT_TRUE(store.Covers(i).isNull());
    EXPECT_TRUE(store.Orlan(6).isNull());
    EXPECT_TRUE(store.GridBackGround(3).isNull());
}

}  // namespace
