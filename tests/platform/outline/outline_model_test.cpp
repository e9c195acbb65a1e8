/*
 * Tests the outline model without any window: a flat list of entries in which the levels alone
 * make the tree. Most tests start from the seven entries of sample(), change them by index, and
 * then compare what is shown, which entry is current, or how entries relate. Expansion, picture
 * and current entry are separate pieces of state, and several tests check how a change to one
 * affects the others or leaves them alone. Lists that skip a level are built by hand where
 * parentage is in question.
 */
#include "platform/outline/outline_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::OutlineModel;

// 0 A
// 1   A1
// 2     A1a
// 3   A2
// 4 B
// 5   B1
// 6 C
OutlineModel sample() {
    OutlineModel model;
    // The level decides the picture and the item data: A1a gets Leaf and 30, while A2 and B1 get
    // Closed and 20 although nothing lies under them.
    for (auto [text, level] : std::vector<std::pair<const char*, int>>{
             {"A", 1}, {"A1", 2}, {"A1a", 3}, {"A2", 2}, {"B", 1}, {"B1", 2}, {"C", 1}})
        model.append(
            {text, level, level == 3 ? OutlineModel::Leaf : OutlineModel::Closed, level * 10});
    return model;
}

// One row of the table: the entries to expand, then those to collapse, each in the order given,
// and the indices that should be shown afterwards.
struct ShownCase {
    const char* name;
    std::vector<int> expand;
    std::vector<int> collapse;
    std::vector<int> shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class OutlineShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(OutlineShown, ShowsOnlyEntriesWhoseWholeParentChainIsOpen) {
    OutlineModel model = sample();
    for (int i : GetParam().expand) model.expand(i);
    for (int i : GetParam().collapse) model.collapse(i);
    EXPECT_EQ(model.shownEntries(), GetParam().shown);
    // isShown() has to agree with shownEntries() for hidden entries as well as shown ones.
    for (int i = 0; i < model.count(); ++i) {
        const bool listed = std::find(GetParam().shown.begin(), GetParam().shown.end(), i) !=
                            GetParam().shown.end();
        EXPECT_EQ(model.isShown(i), listed) << "entry " << i;
    }
}

// In the last case expanding 6 does nothing, since no entry follows C, while expanding 4 brings B1
// (5) into view.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineShown,
    ::testing::Values(ShownCase{"AllClosed", {}, {}, {0, 4, 6}},
                      ShownCase{"FirstOpen", {0}, {}, {0, 1, 3, 4, 6}},
                      ShownCase{"NestedOpen", {0, 1}, {}, {0, 1, 2, 3, 4, 6}},
                      // An open child of a closed parent stays hidden, and shows again with it.
                      ShownCase{"InnerOpenOuterClosed", {0, 1}, {0}, {0, 4, 6}},
                      ShownCase{"InnerOpenedFirst", {1, 0}, {}, {0, 1, 2, 3, 4, 6}},
                      ShownCase{"LastEntryCannotOpen", {6, 4}, {}, {0, 4, 5, 6}}),
    [](const auto& info) { return info.param.name; });

TEST(OutlineModel, HasSubItemsWhenTheNextEntryIsDeeper) {
    OutlineModel model = sample();
    // Each entry is compared with the one after it: A1 at level 2 is followed by A1a at level 3,
    // so true; A1a is followed by A2 at level 2, so false. The last entry has no successor and is
    // false.
    const std::vector<bool> expected{true, true, false, false, true, false, false};
    for (int i = 0; i < model.count(); ++i) EXPECT_EQ(model.hasSubItems(i), expected[i]) << i;

    // A level-3 entry straight under a level-1 one still counts.
    OutlineModel skipping;
    skipping.append({"Top", 1});
    skipping.append({"Deep", 3});
    EXPECT_TRUE(skipping.hasSubItems(0));
}

TEST(OutlineModel, AnEntrysPlaceCountsTheEntriesOfTheSameParent) {
    const OutlineModel model = sample();
    using Place = OutlineModel::Place;
    // Each pair is the position, counted from 1, and the number of siblings. A2 (index 3) is {2,
    // 2}, because A1 comes before it under A and A1a belongs to A1.
    const std::vector<Place> expected{{1, 3}, {1, 2}, {1, 1}, {2, 2}, {2, 3}, {1, 1}, {3, 3}};
    for (int i = 0; i < model.count(); ++i)
        EXPECT_EQ(model.placeAmongSiblings(i), expected[static_cast<size_t>(i)]) << i;
    // Index 7 is one past the end and gives a default Place.
    EXPECT_EQ(model.placeAmongSiblings(7), Place{});

    // An entry two levels down straight under a heading is its child all the same, and so
    // is the shallower one after it.
    OutlineModel skipping;
    for (auto [text, level] : std::vector<std::pair<const char*, int>>{
             {"Top", 1}, {"Deep", 3}, {"Middle", 2}, {"Under", 3}})
        skipping.append({text, level});
    // Deep (3) and Middle (2) are both children of Top although their levels differ; Under follows
    // Middle and is one deeper, so it is Middle's only child.
    EXPECT_EQ(skipping.placeAmongSiblings(1), (Place{1, 2}));
    EXPECT_EQ(skipping.placeAmongSiblings(2), (Place{2, 2}));
    EXPECT_EQ(skipping.placeAmongSiblings(3), (Place{1, 1}));
}

TEST(OutlineModel, ExpandingAnEntryWithoutSubEntriesLeavesItCollapsed) {
    OutlineModel model = sample();
    // A2 is followed by the shallower B, and C by nothing, so neither can open.
    model.expand(3);
    model.expand(6);
    EXPECT_FALSE(model.expanded(3));
    EXPECT_FALSE(model.expanded(6));
    model.expand(4);
    EXPECT_TRUE(model.expanded(4));
}

TEST(OutlineModel, ExpandAndCollapseNeverChangeThePicture) {
    OutlineModel model = sample();
    model.expand(0);
    EXPECT_EQ(model.picture(0), OutlineModel::Closed);
    // The picture is set by the caller alone: it stays Closed after expanding and Open after
    // collapsing.
    model.setPicture(0, OutlineModel::Open);
    model.collapse(0);
    EXPECT_EQ(model.picture(0), OutlineModel::Open);
}

TEST(OutlineModel, CollapsingMovesAHiddenCurrentEntryToTheCollapsedOne) {
    OutlineModel model = sample();
    model.expand(0);
    model.expand(1);
    model.expand(4);
    ASSERT_TRUE(model.setCurrent(2));
    model.collapse(4);  // not above the current entry
    EXPECT_EQ(model.current(), 2);
    // Closing A1 hides A1a, the current entry, so A1 takes its place.
    model.collapse(1);
    EXPECT_EQ(model.current(), 1);
    model.expand(1);
    model.setCurrent(2);
    // The current entry is two levels below A. It moves straight to the entry that was collapsed,
    // not to its own parent A1.
    model.collapse(0);
    EXPECT_EQ(model.current(), 0);
}

TEST(OutlineModel, RemovingAnEntryTakesItsSubEntriesAndKeepsTheCurrentOneInStep) {
    OutlineModel model = sample();
    model.setCurrent(5);
    // A goes together with A1, A1a and A2, four entries in all, so B1 moves from index 5 to 1 and
    // stays current.
    EXPECT_EQ(model.remove(0), 4);
    ASSERT_EQ(model.count(), 3);
    EXPECT_EQ(model.text(0), "B");
    EXPECT_EQ(model.current(), 1);
    EXPECT_EQ(model.text(model.current()), "B1");

    // With the current entry removed there is none, which is -1. An index outside the list removes
    // nothing and returns 0.
    EXPECT_EQ(model.remove(1), 1);  // the current entry itself
    EXPECT_EQ(model.current(), -1);
    EXPECT_EQ(model.remove(7), 0);
}

TEST(OutlineModel, InsertingAboveTheCurrentEntryMovesItDown) {
    OutlineModel model = sample();
    model.setCurrent(4);
    // The new entry pushes B from 4 to 5, and the current index follows it.
    model.insert(2, {"New", 3, OutlineModel::Leaf, 99});
    EXPECT_EQ(model.current(), 5);
    EXPECT_EQ(model.text(2), "New");
    EXPECT_EQ(model.itemData(2), 99);
    // An index equal to the count appends; one beyond it, or a negative one, is ignored.
    model.insert(model.count(), {"End", 1});
    EXPECT_EQ(model.text(model.count() - 1), "End");
    const int before = model.count();
    model.insert(before + 1, {"Nowhere", 1});
    model.insert(-1, {"Nowhere", 1});
    EXPECT_EQ(model.count(), before);
}

TEST(OutlineModel, IndicesOutsideTheListAreHarmless) {
    OutlineModel model = sample();
    EXPECT_EQ(model.text(-1), "");
    EXPECT_EQ(model.level(99), 0);
    EXPECT_FALSE(model.isShown(99));
    EXPECT_EQ(model.parent(-3), -1);
    model.setPicture(99, 1);
    model.setText(-2, "x");
    model.expand(99);
    model.collapse(-1);
    EXPECT_FALSE(model.setCurrent(7));
    EXPECT_FALSE(model.setCurrent(-2));
    // -1 is the one index outside the list that setCurrent() accepts, because it means no current
    // entry. -2 and 7 are refused.
    EXPECT_TRUE(model.setCurrent(-1));
    EXPECT_EQ(model.current(), -1);
    model.clear();
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(model.shownEntries().empty());
}

TEST(OutlineModel, ReportsEveryVisibleChange) {
    OutlineModel model = sample();
    int changes = 0;
    model.setOnChange([&] { ++changes; });
    model.expand(0);
    model.setPicture(0, 1);
    model.setCurrent(1);
    // This closes A and also moves the current entry from A1 to A, yet the six calls together
    // report six changes.
    model.collapse(0);
    model.append({"D", 1});
    model.remove(0);
    EXPECT_EQ(changes, 6);
}

}  // namespace
