/*
 * Starts the whole program on its shipped files and checks what the main window shows. SetUp() has
 * the program running before a test body begins; page() then tells which of the three page widgets
 * is up, and the tests compare that with the record behind the chosen entry. The second test walks
 * all three outline lists in one running program, so each jump starts from the state the jump
 * before it left.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "browse/info_captions.h"
#include "browse/shell/browser.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/text/shell/text.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window.h"

using testing_support::ProgramFixture;

class ShippedCatalogue : public ProgramFixture {
  protected:
    void SetUp() override {
        shipFiles();
        ASSERT_TRUE(start());
    }
    ui::MainControls& c() { return window().controls(); }
    // Returns the lowest index whose widget is not hidden, or -1 when all three are hidden.
    int page() {
        for (int k = 0; k <= 2; ++k)
            if (!c().pages.Pic[static_cast<size_t>(k)]->isHidden()) return k;
        return -1;
    }
};

TEST_F(ShippedCatalogue, OpensOnTheWelcomeArticle) {
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().title.Title->text(), "Tavro");
    EXPECT_EQ(c().info.ProBio->text(), "Welcome to Tavro");
    EXPECT_EQ(c().info.PhotoName->text(), platform::boxText(browse::authorCaption()));
    EXPECT_FALSE(c().info.InfoText->toPlainText().isEmpty());
    EXPECT_FALSE(c().info.Orlan->picture().isNull());
}

TEST_F(ShippedCatalogue, EveryEntryShowsThePageOfItsRecordWithItsPicture) {
    browse::Browser& browser = *program->browser();
    for (int list = 0; list <= 2; ++list) {
        const platform::OutlineModel& model = c().lists.Outline[static_cast<size_t>(list)]->model();
        for (int i = 0; i < model.count(); ++i) {
            const std::string_view record = browser.getRecord(list, i);
            // Read before the jump, because a record of no listed kind must leave the page that
            // was up.
            const int before = page();
            browser.goToItem(list, i);
            const std::string where =
                std::to_string(list) + "/" + std::to_string(i) + " " + model.text(i);
            // Fatal, since the checks below describe this entry only once it is the current one.
            ASSERT_EQ(model.current(), i) << where;
            EXPECT_TRUE(model.isShown(i)) << where << " is opened inside a closed heading";
            // front() must not be called on an empty view, so an empty record becomes '\0' and
            // lands in the default case with the unlisted kinds.
            switch (record.empty() ? '\0' : record.front()) {
                case '~':
                    EXPECT_EQ(page(), 0) << where;
                    EXPECT_FALSE(c().info.Orlan->picture().isNull()) << where;
                    break;
                case '|':
                    EXPECT_EQ(page(), 1) << where;
                    EXPECT_FALSE(c().album.Covers->picture().isNull()) << where;
                    // A release opens onto its songs, and the lit members stay lit.
                    EXPECT_TRUE(model.expanded(i)) << where;
                    EXPECT_FALSE(window().timer1().isActive()) << where;
                    break;
                case '&':
                    EXPECT_EQ(page(), 2) << where;
                    break;
                case '@':
                    EXPECT_EQ(page(), 0) << where;
                    break;
                default:
                    EXPECT_EQ(page(), before) << where;
                    break;
            }
            EXPECT_FALSE(c().title.Title->text().isEmpty()) << where;
            EXPECT_LE(c().title.Title->font().pointSize(), 18);
        }
    }
}
