/*
 * Runs the real program on the fixture's small catalogue and checks what picking an entry does to
 * the window: the page that comes up, its boxes and pictures, the title strip, the lit thumbnails
 * and the position kept for reopening. The tests click entries as a user would and then read the
 * state of the widgets. The window keeps its state from one entry to the next within a test, and
 * many checks rest on that, since what an entry must leave alone matters as much as what it sets.
 * The order of the showEntry calls is therefore part of such a test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>

#include "browse/info_captions.h"
#include "browse/shell/browse_fixture.h"
#include "database/band.h"
#include "game/shell/game_show.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/text.h"
#include "ui/shell/picture_store.h"

using testing_support::BrowseFixture;

namespace {

// Reads the colour set in the label's palette, not painted pixels. An album label is bright or
// dark by what its box has to show.
QRgb colourOf(QWidget* label) { return label->palette().color(QPalette::WindowText).rgb(); }
const QRgb kBright = qRgb(0, 255, 0), kDark = qRgb(0, 128, 0);

// Compares pixel by pixel through QImage, as QPixmap has no comparison of its own. A missing
// picture never counts as the same, or two empty ones would pass for a match.
bool samePicture(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

}  // namespace

class ItemDisplay : public BrowseFixture {
  protected:
    // The program's own store, so a picture on the page can be held against the one it should have
    // come from.
    const ui::PictureStore& store() { return *program->pictureStore(); }

    // The point is in pixels from the image's top left corner.
    void pressImage(QWidget* image, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(image, button, {}, at);
        QTest::mouseRelease(image, button, {}, at);
    }
};

TEST_F(ItemDisplay, StartsOnTheWelcomeArticle) {
    EXPECT_TRUE(model(0).expanded(13));
    EXPECT_EQ(model(0).picture(13), platform::OutlineModel::Closed);  // left as it was
    EXPECT_EQ(model(0).current(), 14);
    EXPECT_EQ(page(), 0);
    // The record's \r\n reads back from the text box as a single \n.
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Welcome to Tavro.\nPick an entry.");
    // On an information article the title strip names the section, entry 13, and ProBio the entry
    // itself.
    EXPECT_EQ(c().title.Title->text(), "Tavro");
    EXPECT_EQ(c().info.ProBio->text(), "Welcome to Tavro");
    EXPECT_EQ(c().info.PhotoName->text(), platform::boxText(browse::authorCaption()));
    EXPECT_TRUE(shown(c().title.Title));
    EXPECT_TRUE(shown(c().lists.Selection[0]) && shown(c().lists.Outline[0]));
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(shown(c().lists.Selection[k]) || shown(c().lists.Outline[k])) << k;
    EXPECT_TRUE(list(0).hasFocus());
    // A position is the digit of the list followed by the entry's number: list 0, entry 14.
    EXPECT_EQ(browser().position().currentItem(), "014");
    EXPECT_TRUE(window().timer1().isActive());  // the author's pages animate the thumbnails
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(ItemDisplay, AnInformationEntry) {
    showEntry(0, 4);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Mabry's page.");
    EXPECT_EQ(c().title.Title->text(), "Mabry Quellan");
    EXPECT_EQ(c().info.ProBio->text(), "Mabry's profile");
    EXPECT_EQ(c().info.PhotoName->text(), "Mabry Quellan (1991)");
    // The second character after the record's ~ picks the photo: "~12" shows Orlan(2).
    EXPECT_TRUE(samePicture(c().info.Orlan->picture(), store().Orlan(2)));
    EXPECT_FALSE(shown(c().song.Credits));
    EXPECT_FALSE(shown(c().song.Line3));
    EXPECT_FALSE(window().timer1().isActive());
    EXPECT_EQ(lit(), (std::array<bool, 4>{false, true, false, false}));  // mask 1: MemberPic2
    EXPECT_EQ(browser().position().currentItem(), "04");
    EXPECT_EQ(browser().position().toSave(), "04");
}

TEST_F(ItemDisplay, CaptionsOfTheAuthorsSectionsAndTheUncaptionedOne) {
    showEntry(0, 15);
    // This caption is not the entry's text, which reads "Frequently Asked Questions".
    EXPECT_EQ(c().info.ProBio->text(), "FAQ");
    EXPECT_EQ(c().title.Title->text(), "Tavro");
    EXPECT_EQ(c().info.PhotoName->text(), platform::boxText(browse::authorCaption()));
    showEntry(0, 17);
    EXPECT_EQ(c().title.Title->text(), "Band History");
    EXPECT_EQ(c().info.ProBio->text(), "The early years");
    // The section has no photo caption, and the one from the entry before must not stay behind.
    EXPECT_EQ(c().info.PhotoName->text(), "");
}

TEST_F(ItemDisplay, AnAlbum) {
    showEntry(1, 0);
    EXPECT_EQ(page(), 1);
    // Record 11 begins 281077 and Some95: a full date is written out, while one known only by its
    // year becomes "Sometime in 1995?".
    EXPECT_EQ(c().album.UKDate->text(), "28 October 1977");
    EXPECT_EQ(c().album.USDate->text(), "Sometime in 1995?");
    EXPECT_EQ(c().album.UKChart->text(), "1  (12 weeks on chart) - Gold");
    for (ui::ValueField* empty : {c().album.USChart, c().album.JapanChart, c().album.OzChart})
        EXPECT_EQ(empty->text(), "");
    // Label3, Label4 and Label6 belong to the UK date, US date and UK chart, the boxes filled
    // here; the dark ones below belong to the empty charts.
    EXPECT_EQ(colourOf(c().album.Label3), kBright);
    EXPECT_EQ(colourOf(c().album.Label4), kBright);
    EXPECT_EQ(colourOf(c().album.Label6), kBright);
    for (QWidget* label : {c().album.Label7, c().album.Label8, c().album.Label9})
        EXPECT_EQ(colourOf(label), kDark);
    EXPECT_EQ(c().album.AlbumText->toPlainText(), "Wolf Hour text.\nSecond paragraph.");
    EXPECT_EQ(c().title.Title->text(), "Wolf Hour");
    // The 7 of "|F7" picks the cover, as the same place picks the photo in an information record.
    EXPECT_TRUE(samePicture(c().album.Covers->picture(), store().Covers(7)));
    EXPECT_FALSE(shown(c().song.Credits));
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(ItemDisplay, AnEmptyAlbumAndDarkLabels) {
    showEntry(2, 1);
    EXPECT_EQ(page(), 1);
    // A single dash stands for a missing date, so in "-050385" the UK date is empty and the US
    // date follows at once.
    EXPECT_EQ(c().album.UKDate->text(), "");
    EXPECT_EQ(c().album.USDate->text(), "5 March 1985");
    for (ui::ValueField* box :
         {c().album.UKChart, c().album.USChart, c().album.JapanChart, c().album.OzChart})
        EXPECT_EQ(box->text(), "");
    for (QWidget* label :
         {c().album.Label3, c().album.Label6, c().album.Label7, c().album.Label8, c().album.Label9})
        EXPECT_EQ(colourOf(label), kDark);
    EXPECT_EQ(colourOf(c().album.Label4), kBright);
    // The next album's certification stands alone beside a missing peak.
    showEntry(2, 4);
    // In "05------03------" the first pair of each half is the UK peak and its weeks, giving 5 and
    // 3. The certifications follow as fields of their own, the UK one empty and the US one
    // Platinum.
    EXPECT_EQ(c().album.UKChart->text(), "5  (3 weeks on chart)");
    EXPECT_EQ(c().album.USChart->text(), " - Platinum");
    // The label stays dark although its box holds text: a certification without a peak does not
    // light it.
    EXPECT_EQ(colourOf(c().album.Label7), kDark);
}

TEST_F(ItemDisplay, AnAlbumOfTheInformationListTakesItsCaptionsThenItsTitle) {
    showEntry(0, 2);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(c().info.ProBio->text(), "Wolf Hour (album)");
    EXPECT_EQ(c().info.PhotoName->text(), "Pell Danvoy (1991)");
    // The title names the entry here and not its section, unlike on an information article, while
    // the photo caption above still goes by the section.
    EXPECT_EQ(c().title.Title->text(), "Wolf Hour (album)");
}

TEST_F(ItemDisplay, WithoutGraphicsThePhotoAndCoverStayEmpty) {
    window().menus().ShowGraphics->trigger();
    // trigger() flips the setting, so this makes sure it went off; had it been off at the start,
    // the checks below would test the opposite.
    ASSERT_FALSE(window().menus().ShowGraphics->isChecked());
    // Each check displays an entry after the switch, as it is the display that fills or empties
    // the picture.
    showEntry(1, 0);
    EXPECT_TRUE(c().album.Covers->picture().isNull());
    showEntry(0, 4);
    EXPECT_TRUE(c().info.Orlan->picture().isNull());
    window().menus().ShowGraphics->trigger();
    showEntry(1, 0);
    EXPECT_TRUE(samePicture(c().album.Covers->picture(), store().Covers(7)));
}

TEST_F(ItemDisplay, ASongWithLyricsAndComments) {
    showEntry(1, 1);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().song.Credits->toPlainText(), "WORD by Orlan");
    EXPECT_TRUE(shown(c().song.Credits));
    EXPECT_TRUE(shown(c().song.Line3));  // the band's own words, in any case
    // The page keeps the blanks at the end of the lyrics.
    EXPECT_EQ(c().song.SongText->toPlainText(), "Down at the quay\nthe boats come home  ");
    EXPECT_EQ(c().song.Comments->toPlainText(), "Recorded in one take.");
    EXPECT_TRUE(shown(c().song.SongText));
    EXPECT_FALSE(shown(c().song.Comments));
    // One of five header pictures is up at a time: 0 for lyrics shown and 1 for comments shown in
    // a song that has both, 2 for lyrics only, 3 for comments only, 4 for neither.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(shown(c().song.LyricsComms[k]), k == 0) << k;
    EXPECT_EQ(c().title.Title->text(), "Harbour Song");
    // The bits of the mask do not follow the order of the pictures: 1 lights MemberPic2 and 2
    // lights MemberPic1, so 3 lights the first two.
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, true, false, false}));  // mask 3
    // Another page hides the marker again.
    showEntry(1, 0);
    EXPECT_FALSE(shown(c().song.Line3));
}

TEST_F(ItemDisplay, TheHeaderHalvesSwitchLyricsAndComments) {
    showEntry(1, 1);
    ui::Image* header0 = c().song.LyricsComms[0];
    ui::Image* header1 = c().song.LyricsComms[1];
    const int half = header0->width() / 2;  // 3510 twips, 234 pixels
    // Only the left button switches; this press is where a left one brings up the comments.
    pressImage(header0, {half, 5}, Qt::RightButton);
    EXPECT_TRUE(shown(c().song.SongText));
    pressImage(header0, {half, 5});  // not left of the middle: the comments
    EXPECT_TRUE(shown(c().song.Comments));
    EXPECT_FALSE(shown(c().song.SongText));
    EXPECT_TRUE(shown(header1));
    EXPECT_FALSE(shown(header0));
    // The right half asks for the comments, so pressing it again changes nothing; it is not a
    // toggle.
    pressImage(header1, {half + 100, 5});
    EXPECT_TRUE(shown(c().song.Comments));
    // The last pixel of the left half.
    pressImage(header1, {half - 1, 5});
    EXPECT_TRUE(shown(c().song.SongText));
    EXPECT_FALSE(shown(c().song.Comments));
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
        // One press on each side of the middle, where a song with both texts would switch; here
        // neither may change anything.
        for (int press : {10, 400}) {
            pressImage(c().song.LyricsComms[k.header], {press, 5});
            EXPECT_EQ(shown(c().song.SongText), k.lyrics) << k.entry;
            EXPECT_EQ(shown(c().song.Comments), k.comments) << k.entry;
            for (int h = 0; h < 5; ++h)
                EXPECT_EQ(shown(c().song.LyricsComms[h]), h == k.header) << k.entry;
        }
        // None of these songs carries the band's own words.
        EXPECT_FALSE(shown(c().song.Line3));
    }
}

TEST_F(ItemDisplay, ReferencesShowTheRecordAtTheEndOfTheChain) {
    for (int entry : {5, 6}) {  // "^017" is record 15; "^019" goes through 17 to 15
        showEntry(1, entry);
        EXPECT_EQ(page(), 2);
        EXPECT_EQ(c().song.Credits->toPlainText(), "Estmere");
        EXPECT_EQ(c().song.SongText->toPlainText(), "The chain ends here");
        // The title and the position to save belong to the entry that was clicked, not to the
        // record its reference leads to.
        EXPECT_EQ(c().title.Title->text(), entry == 5 ? "Chained" : "Chained Twice");
        EXPECT_EQ(browser().position().toSave(), "1" + std::to_string(entry));
    }
    showEntry(0, 6);  // a reference to an information record
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Referenced article.");
    // A is 8 and 2: 8 lights MemberPic4 and 2 lights MemberPic1.
    EXPECT_EQ(lit(), (std::array<bool, 4>{true, false, false, true}));  // mask A
}

TEST_F(ItemDisplay, AnInformationRecordInTheBandListKeepsTheCaptions) {
    // Puts captions on the page first, so that the next entry has something to leave alone.
    showEntry(0, 4);
    showEntry(1, 8);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Referenced article.");
    EXPECT_EQ(c().title.Title->text(), "Info in the band list");
    // Only the title changed; both captions are still those of entry 4 in the information list.
    EXPECT_EQ(c().info.ProBio->text(), "Mabry's profile");
    EXPECT_EQ(c().info.PhotoName->text(), "Mabry Quellan (1991)");
}

TEST_F(ItemDisplay, GroupsFoldersAndHeadingsChangeNothingAndKeepTheReopenPosition) {
    showEntry(1, 1);
    const QString lyrics = c().song.SongText->toPlainText();
    showEntry(2, 0);  // a solo group
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().song.SongText->toPlainText(), lyrics);
    // Still list 1, entry 1, the song: a group shows no record, so the click on it does not move
    // the position.
    EXPECT_EQ(browser().position().currentItem(), "11");
    EXPECT_EQ(browser().position().toSave(), "11");
    showEntry(1, 7);  // a "#" heading of the band list
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().title.Title->text(), "Harbour Song");
    EXPECT_EQ(browser().position().toSave(), "11");
}

TEST_F(ItemDisplay, APageSwitchEntryBringsUpTheInformationPageAsItWas) {
    // Entry 8 fills the information page and entry 2 then covers it with the album page, so the
    // switch at entry 9 has an older article to bring back.
    showEntry(0, 8);
    showEntry(0, 2);
    ASSERT_EQ(page(), 1);
    showEntry(0, 9);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Corin's page.");
    // The switch brings its page up but sets no title, so the album's name stays.
    EXPECT_EQ(c().title.Title->text(), "Wolf Hour (album)");
    // Unlike a group or heading, a page switch does become the current position.
    EXPECT_EQ(browser().position().currentItem(), "09");
}

TEST_F(ItemDisplay, TheTitleShrinksToTheLargestSizeThatFits) {
    const int width = c().title.Title->width();
    auto advance = [&](int points) {
        // A copy of the label's font, so that measuring other sizes leaves the label as it is.
        QFont font = c().title.Title->font();
        font.setPointSize(points);
        return QFontMetrics(font).horizontalAdvance(c().title.Title->text());
    };
    showEntry(1, 0);
    EXPECT_EQ(c().title.Title->font().pointSize(), 18);
    showEntry(1, 9);
    const int points = c().title.Title->font().pointSize();
    ASSERT_LT(points, 18);
    // The chosen size fits and the next one up does not, which together make it the largest. The
    // width has to be strictly less than the strip's.
    EXPECT_LT(advance(points), width);
    EXPECT_GE(advance(points + 1), width);
    // Centred in the strip: (495 twips - caption height) / 2 - 37.
    const int height = QFontMetrics(c().title.Title->font()).height() * platform::twipsPerPixelY();
    EXPECT_EQ(platform::twipsGeometry(*c().title.Title).top, (495 - height) / 2 - 37);
    // A short title is back at 18 points, so the search starts anew for each title and not from
    // the last size used.
    showEntry(1, 0);
    EXPECT_EQ(c().title.Title->font().pointSize(), 18);
}

TEST_F(ItemDisplay, ThePhotoOfTheAuthorMinds) {
    ui::Image* photo = c().info.Orlan;
    // The welcome article is up, so this is the author's photo. The two presses lie on the edge of
    // the part that answers, one by its x and one by its y, and the edge does not count.
    pressImage(photo, {81, 100});  // on the edge: not inside
    pressImage(photo, {100, 204});
    EXPECT_TRUE(prompts.shown.empty());
    // Just inside the left edge, and with the right button, which counts here although the song
    // headers ignore it.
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
    // The running grid timer is what tells the list that a board is being played, so the test
    // starts it without a whole game.
    program->game()->gridTimer().start();
    clickText(4, 0);
    // The double click opens the album, whose songs could not be clicked while it was closed. The
    // album itself is no pick, so the name stays empty and the button disabled.
    doubleClickText(4, 0);
    EXPECT_EQ(c().game.SelectedSong->text(), "");
    EXPECT_FALSE(c().game.SButton[0]->isEnabled());
    clickText(4, 2);
    EXPECT_EQ(c().game.SelectedSong->text(), "'Only Lyrics' from Wolf Hour");
    EXPECT_TRUE(c().game.SButton[0]->isEnabled());
    EXPECT_EQ(page(), 0);  // the article pages are left alone
    // With the timer stopped the click on another song is ignored: neither the name nor the button
    // changes.
    program->game()->gridTimer().stop();
    clickText(4, 1);  // no board running: the pick stands
    EXPECT_EQ(c().game.SelectedSong->text(), "'Only Lyrics' from Wolf Hour");
    EXPECT_TRUE(c().game.SButton[0]->isEnabled());
}
