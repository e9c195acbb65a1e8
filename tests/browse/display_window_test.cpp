/*
 * Drives the real browse window through its lists and images and checks what the widgets then
 * show. Most tests select an entry with showEntry(list, entry), then read the page number, the
 * captions, the lit member pictures and the position kept for reopening. Widgets keep their
 * contents between selections, so several tests show one entry first to prove what the next one
 * leaves untouched. The order of the calls inside a test therefore matters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>

#include "app/band.h"
#include "browse/info_captions.h"
#include "browse/shell/pane_text.h"
#include "browse_fixture.h"
#include "platform/shell/twips.h"
#include "ui/shell/picture_store.h"

using testing_support::BrowseFixture;

namespace {

// Reads the colour from the palette, so it sees a label's colour only while the window sets it
// there.
QRgb colourOf(QWidget* label) { return label->palette().color(QPalette::WindowText).rgb(); }
const QRgb kBright = qRgb(0, 255, 0), kDark = qRgb(0, 128, 0);

// Two missing pictures would compare equal as images, so the null check makes a picture that
// failed to load fail the test. The comparison is by pixels, not by pixmap identity.
bool samePicture(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

}  // namespace

class ItemDisplay : public BrowseFixture {
protected:
    const ui::PictureStore& store() { return *program->pictureStore(); }

    // The position is in widget pixels, not twips. The release follows at the same point, so an
    // image is never left pressed for the next call.
    void pressImage(QWidget* image, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(image, button, {}, at);
        QTest::mouseRelease(image, button, {}, at);
    }
};

// Runs without selecting anything, so it describes the state the fixture's window opens in. The
// position string is the list digit followed by the entry number: "014" is list 0, entry 14.
TEST_F(ItemDisplay, StartsOnTheWelcomeArticle) {
    EXPECT_TRUE(model(0).expanded(13));
    EXPECT_EQ(model(0).picture(13), platform::OutlineModel::Closed);  // left as it was
    EXPECT_EQ(model(0).current(), 14);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().InfoText->toPlainText(), "Welcome to Tavro.\nPick an entry.");
    EXPECT_EQ(c().Title->text(), "Tavro");
    EXPECT_EQ(c().ProBio->text(), "Welcome to Tavro");
    EXPECT_EQ(c().PhotoName->text(), browse::paneText(browse::authorCaption()));
    EXPECT_TRUE(shown(c().Title));
    EXPECT_TRUE(shown(c().Selection[0]) && shown(c().Outline[0]));
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(shown(c().Selection[k]) || shown(c().Outline[k])) << k;
    EXPECT_TRUE(list(0).hasFocus());
    EXPECT_EQ(browser().currentItem(), "014");
    EXPECT_TRUE(window().timer1().isActive());  // the author's pages animate the thumbnails
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(ItemDisplay, AnInformationEntry) {
    showEntry(0, 4);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().InfoText->toPlainText(), "Mabry's page.");
    EXPECT_EQ(c().Title->text(), "Mabry Quellan");
    EXPECT_EQ(c().ProBio->text(), "Mabry's profile");
    EXPECT_EQ(c().PhotoName->text(), "Mabry Quellan (1991)");
    EXPECT_TRUE(samePicture(c().Orlan->picture(), store().Orlan(2)));
    EXPECT_FALSE(shown(c().Credits));
    EXPECT_FALSE(shown(c().Line3));
    EXPECT_FALSE(window().timer1().isActive());
    // The bits do not follow the order of the pictures: bit 0 lights the second and bit 1 the
    // first. Mask 3 therefore lights the first two, and mask A, which is 8 + 2, lights the first
    // and the fourth.
    EXPECT_EQ(lit(), (std::array<bool, 4>{false, true, false, false}));  // mask 1: MemberPic2
    EXPECT_EQ(browser().currentItem(), "04");
    EXPECT_EQ(browser().positionToSave(), "04");
}

TEST_F(ItemDisplay, CaptionsOfTheAuthorsSectionsAndTheUncaptionedOne) {
    showEntry(0, 15);
    EXPECT_EQ(c().ProBio->text(), "FAQ");
    EXPECT_EQ(c().Title->text(), "Tavro");
    EXPECT_EQ(c().PhotoName->text(), browse::paneText(browse::authorCaption()));
    showEntry(0, 17);
    EXPECT_EQ(c().Title->text(), "Band History");
    EXPECT_EQ(c().ProBio->text(), "The early years");
    // The caption must be cleared, not just left unset, because entry 15 has put the author's
    // caption there.
    EXPECT_EQ(c().PhotoName->text(), "");
}

TEST_F(ItemDisplay, AnAlbum) {
    showEntry(1, 0);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(c().UKDate->text(), "28 October 1977");
    EXPECT_EQ(c().USDate->text(), "Sometime in 1995?");
    EXPECT_EQ(c().UKChart->text(), "1  (12 weeks on chart) - Gold");
    for (ui::ValueField* empty : {c().USChart, c().JapanChart, c().OzChart})
        EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(colourOf(c().Label3), kBright);
    EXPECT_EQ(colourOf(c().Label4), kBright);
    EXPECT_EQ(colourOf(c().Label6), kBright);
    // A label is bright only when its box has a figure. This album has both dates and a UK chart
    // entry, so the three other chart labels stay dark.
    for (QWidget* label : {c().Label7, c().Label8, c().Label9}) EXPECT_EQ(colourOf(label), kDark);
    EXPECT_EQ(c().AlbumText->toPlainText(), "Wolf Hour text.\nSecond paragraph.");
    EXPECT_EQ(c().Title->text(), "Wolf Hour");
    EXPECT_TRUE(samePicture(c().Covers->picture(), store().Covers(7)));
    EXPECT_FALSE(shown(c().Credits));
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(ItemDisplay, AnEmptyAlbumAndDarkLabels) {
    showEntry(2, 1);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(c().UKDate->text(), "");
    EXPECT_EQ(c().USDate->text(), "5 March 1985");
    for (ui::ValueField* box : {c().UKChart, c().USChart, c().JapanChart, c().OzChart})
        EXPECT_EQ(box->text(), "");
    for (QWidget* label : {c().Label3, c().Label6, c().Label7, c().Label8, c().Label9})
        EXPECT_EQ(colourOf(label), kDark);
    EXPECT_EQ(colourOf(c().Label4), kBright);
    // The next album's certification stands alone beside a missing peak.
    showEntry(2, 4);
    EXPECT_EQ(c().UKChart->text(), "5  (3 weeks on chart)");
    // Text in the box is not enough to brighten its label: with a certification but no peak, the
    // box reads " - Platinum" and Label7 stays dark.
    EXPECT_EQ(c().USChart->text(), " - Platinum");
    EXPECT_EQ(colourOf(c().Label7), kDark);
}

// The heading and the photo caption come from the information list, but the title is the entry's
// own text, not the section name that an article there would show.
TEST_F(ItemDisplay, AnAlbumOfTheInformationListTakesItsCaptionsThenItsTitle) {
    showEntry(0, 2);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(c().ProBio->text(), "Wolf Hour (album)");
    EXPECT_EQ(c().PhotoName->text(), "Pell Danvoy (1991)");
    EXPECT_EQ(c().Title->text(), "Wolf Hour (album)");
}

TEST_F(ItemDisplay, WithoutGraphicsThePhotoAndCoverStayEmpty) {
    window().menus().ShowGraphics->trigger();
    // Proves that graphics were on at the start; otherwise the trigger would have switched them on
    // and the checks below would mean nothing.
    ASSERT_FALSE(window().menus().ShowGraphics->isChecked());
    showEntry(1, 0);
    EXPECT_TRUE(c().Covers->picture().isNull());
    showEntry(0, 4);
    // Entry 4 does have a photo, as AnInformationEntry shows, so a null picture here comes from
    // the menu setting and not from the record.
    EXPECT_TRUE(c().Orlan->picture().isNull());
    window().menus().ShowGraphics->trigger();
    showEntry(1, 0);
    EXPECT_TRUE(samePicture(c().Covers->picture(), store().Covers(7)));
}

TEST_F(ItemDisplay, ASongWithLyricsAndComments) {
    showEntry(1, 1);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().Credits->toPlainText(), "WORD by Orlan");
    EXPECT_TRUE(shown(c().Credits));
    EXPECT_TRUE(shown(c().Line3));  // the band's own words, in any case
    EXPECT_EQ(c().SongText->toPlainText(), "Down at the quay\nthe boats come home  ");
    // The comments box is filled although it is hidden, so a press on the header only has to swap
    // which box is visible.
    EXPECT_EQ(c().Comments->toPlainText(), "Recorded in one take.");
    EXPECT_TRUE(shown(c().SongText));
    EXPECT_FALSE(shown(c().Comments));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(shown(c().LyricsComms[k]), k == 0) << k;
    EXPECT_EQ(c().Title->text(), "Harbour Song");
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, true, false, false}));  // mask 3
    // Another page hides the marker again.
    showEntry(1, 0);
    EXPECT_FALSE(shown(c().Line3));
}

// Headers 0 and 1 are a pair: 0 is up while the lyrics show and 1 while the comments show. A left
// press left of the middle selects the lyrics and one from the middle on selects the comments,
// whichever of the two is up. The right button does nothing.
TEST_F(ItemDisplay, TheHeaderHalvesSwitchLyricsAndComments) {
    showEntry(1, 1);
    ui::Image* header0 = c().LyricsComms[0];
    ui::Image* header1 = c().LyricsComms[1];
    const int half = header0->width() / 2;  // 3510 twips, 234 pixels
    pressImage(header0, {half, 5}, Qt::RightButton);
    EXPECT_TRUE(shown(c().SongText));
    pressImage(header0, {half, 5});  // not left of the middle: the comments
    EXPECT_TRUE(shown(c().Comments));
    EXPECT_FALSE(shown(c().SongText));
    EXPECT_TRUE(shown(header1));
    EXPECT_FALSE(shown(header0));
    pressImage(header1, {half + 100, 5});
    EXPECT_TRUE(shown(c().Comments));
    pressImage(header1, {half - 1, 5});
    EXPECT_TRUE(shown(c().SongText));
    EXPECT_FALSE(shown(c().Comments));
    EXPECT_TRUE(shown(header0));
}

TEST_F(ItemDisplay, SongsMissingLyricsOrCommentsAndTheirDeadHeaders) {
    struct Case {
        int entry;
        bool lyrics, comments;
        int header;
    };
    for (Case k : {Case{2, true, false, 2}, {3, false, true, 3}, {4, false, false, 4}}) {
        showEntry(1, k.entry);
        // One press falls on each side of the middle, which is at pixel 234, so neither half of
        // these headers may react.
        for (int press : {10, 400}) {
            pressImage(c().LyricsComms[k.header], {press, 5});
            EXPECT_EQ(shown(c().SongText), k.lyrics) << k.entry;
            EXPECT_EQ(shown(c().Comments), k.comments) << k.entry;
            for (int h = 0; h < 5; ++h)
                EXPECT_EQ(shown(c().LyricsComms[h]), h == k.header) << k.entry;
        }
        EXPECT_FALSE(shown(c().Line3));
    }
}

TEST_F(ItemDisplay, ReferencesShowTheRecordAtTheEndOfTheChain) {
    for (int entry : {5, 6}) {  // "^017" is record 15; "^019" goes through 17 to 15
        showEntry(1, entry);
        EXPECT_EQ(page(), 2);
        EXPECT_EQ(c().Credits->toPlainText(), "Estmere");
        EXPECT_EQ(c().SongText->toPlainText(), "The chain ends here");
        // The page comes from the record at the end of the chain, but the title and the saved
        // position stay those of the entry picked in the list.
        EXPECT_EQ(c().Title->text(), entry == 5 ? "Chained" : "Chained Twice");
        EXPECT_EQ(browser().positionToSave(), "1" + std::to_string(entry));
    }
    showEntry(0, 6);  // a reference to an information record
    EXPECT_EQ(c().InfoText->toPlainText(), "Referenced article.");
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, false, false, true}));  // mask A
}

// Entry 4 of the information list is shown first to set captions that the band list entry must
// leave alone. Only the title and the article text change.
TEST_F(ItemDisplay, AnInformationRecordInTheBandListKeepsTheCaptions) {
    showEntry(0, 4);
    showEntry(1, 8);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().InfoText->toPlainText(), "Referenced article.");
    EXPECT_EQ(c().Title->text(), "Info in the band list");
    EXPECT_EQ(c().ProBio->text(), "Mabry's profile");
    EXPECT_EQ(c().PhotoName->text(), "Mabry Quellan (1991)");
}

// A heading has no page of its own, so the last real entry, list 1 entry 1, remains both the
// current item and the position to reopen at.
TEST_F(ItemDisplay, GroupsFoldersAndHeadingsChangeNothingAndKeepTheReopenPosition) {
    showEntry(1, 1);
    const QString lyrics = c().SongText->toPlainText();
    showEntry(2, 0);  // a solo group
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().SongText->toPlainText(), lyrics);
    EXPECT_EQ(browser().currentItem(), "11");
    EXPECT_EQ(browser().positionToSave(), "11");
    showEntry(1, 7);  // a "#" heading of the band list
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().Title->text(), "Harbour Song");
    EXPECT_EQ(browser().positionToSave(), "11");
}

// Entry 8 fills the information page and entry 2 then covers it with an album. Entry 9 only
// switches the page back, so the article is still Corin's while the title is still the album's.
// The current item moves to entry 9 all the same.
TEST_F(ItemDisplay, APageSwitchEntryBringsUpTheInformationPageAsItWas) {
    showEntry(0, 8);
    showEntry(0, 2);
    ASSERT_EQ(page(), 1);
    showEntry(0, 9);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().InfoText->toPlainText(), "Corin's page.");
    EXPECT_EQ(c().Title->text(), "Wolf Hour (album)");
    EXPECT_EQ(browser().currentItem(), "09");
}

TEST_F(ItemDisplay, TheTitleShrinksToTheLargestSizeThatFits) {
    const int width = c().Title->width();
    // Reads the title's text at the time of the call, so it must run after the entry whose title
    // is being measured is shown.
    auto advance = [&](int points) {
        QFont font = c().Title->font();
        font.setPointSize(points);
        return QFontMetrics(font).horizontalAdvance(c().Title->text());
    };
    showEntry(1, 0);
    EXPECT_EQ(c().Title->font().pointSize(), 18);
    showEntry(1, 9);
    const int points = c().Title->font().pointSize();
    ASSERT_LT(points, 18);
    // The pair of checks pins the size exactly: this one fits with room to spare, and one point
    // more would be as wide as the label or wider.
    EXPECT_LT(advance(points), width);
    EXPECT_GE(advance(points + 1), width);
    // Centred in the strip: (495 twips - caption height) / 2 - 37.
    const int height = QFontMetrics(c().Title->font()).height() * platform::twipsPerPixelY();
    // The height is in twips like the strip. A caption 360 twips high would give (495 - 360) / 2 =
    // 67 in whole numbers, less 37, so a top of 30.
    EXPECT_EQ(platform::twipsGeometry(*c().Title).top, (495 - height) / 2 - 37);
    // A short title must get 18 points back, so the fitting has to start from the full size each
    // time and not from the last fitted one.
    showEntry(1, 0);
    EXPECT_EQ(c().Title->font().pointSize(), 18);
}

// Needs the author's photo, which the window shows at the start. Either mouse button sets off the
// message, but only strictly inside the hit box: x = 81 and y = 204 are already outside.
TEST_F(ItemDisplay, ThePhotoOfTheAuthorMinds) {
    ui::Image* photo = c().Orlan;
    pressImage(photo, {81, 100});  // on the edge: not inside
    pressImage(photo, {100, 204});
    EXPECT_TRUE(prompts.shown.empty());
    pressImage(photo, {82, 28}, Qt::RightButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Stop clicking me, that mouse pointer is bloody sharp!");
    EXPECT_EQ(prompts.shown[0].title, "Ouch");
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(prompts.beeps, 1);
    showEntry(0, 4);  // a band photo says nothing
    pressImage(photo, {100, 100});
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(ItemDisplay, TheQuizListNamesThePickedSongOnlyWhileTheBoardRuns) {
    // The quiz shows its own list; its songs sit under their album, level 1.
    list(4).show();
    ASSERT_EQ(model(4).text(0), "Wolf Hour");
    // The running grid timer is what marks the board as active. Without it, clicks in this list
    // must not change the picked song.
    window().gridTimer().start();
    clickText(4, 0);
    // Entry 0 is the album line, so neither a click nor a double click on it may name a song or
    // enable the button.
    doubleClickText(4, 0);
    EXPECT_EQ(c().SelectedSong->text(), "");
    EXPECT_FALSE(c().SButton[0]->isEnabled());
    clickText(4, 2);
    EXPECT_EQ(c().SelectedSong->text(), "'Only Lyrics' from Wolf Hour");
    EXPECT_TRUE(c().SButton[0]->isEnabled());
    EXPECT_EQ(page(), 0);  // the article pages are left alone
    window().gridTimer().stop();
    clickText(4, 1);  // no board running: the pick stands
    EXPECT_EQ(c().SelectedSong->text(), "'Only Lyrics' from Wolf Hour");
    EXPECT_TRUE(c().SButton[0]->isEnabled());
}
