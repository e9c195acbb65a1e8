#pragma once
// The real program started on a small catalogue of our own, with helpers that reach an
// entry the way a user does: press its tab, double-click the entries above it open,
// click it.

#include <QListWidget>
#include <QTest>

#include "browse/shell/browser.h"
#include "platform/outline/shell/outline_list.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"

namespace testing_support {

// Information list: 0 Pell Danvoy, 3 Mabry Quellan, 7 Corin Halvard, 10 Jory Estmere (the
// members' sections), 12 an empty section, 13 Tavro with 14 the welcome article, 16 Band
// History. Band list: album 0 with its songs 1..6, a heading 7 with an article 8, a long
// title 9. Solo list: group 0, album 1, song 2; group 3 and album 4, the last entry.
inline const QByteArray kBrowseData =
    "*\r\n"
    "*\r\n"
    // Information list.
    "000|Pell Danvoy\r\n"
    "001Pell's profile\r\n"
    "011Wolf Hour (album)\r\n"
    "000|Mabry Quellan\r\n"
    "002Mabry's profile\r\n"
    "012Harbour Song\r\n"
    "009Referenced\r\n"
    "000|Corin Halvard\r\n"
    "003Corin's profile\r\n"
    "008Switch page\r\n"
    "000|Jory Estmere\r\n"
    "004Jory's profile\r\n"
    "000|Odds\r\n"
    "000|Tavro\r\n"
    "005Welcome to Tavro\r\n"
    "006Frequently Asked Questions\r\n"
    "000|Band History\r\n"
    "007The early years\r\n"
    "*\r\n"
    // Band list.
    "011.|Wolf Hour\r\n"
    "012.Harbour Song\r\n"
    "013.Only Lyrics\r\n"
    "014.Only Comments\r\n"
    "016.Nothing Here\r\n"
    "017 Chained\r\n"
    "018 Chained Twice\r\n"
    "000 |Extras\r\n"
    "010 Info in the band list\r\n"
    "016 A title far too long to fit the title strip at eighteen points whatever\r\n"
    "*\r\n"
    // Solo list.
    "000 |Corin Solo\r\n"
    "019 ^First Solo\r\n"
    "020 \\Solo Song\r\n"
    "000 |Mabry Solo\r\n"
    "021 ^Second Solo\r\n"
    "*\r\n"
    // Records 0..21.
    "#`\r\n"
    "~84`Pell's own page.`\r\n"
    "~12`Mabry's page.`\r\n"
    "~21`Corin's page.`\r\n"
    "~43`Jory's page.`\r\n"
    "~F0`Welcome to Tavro.\r\n"
    "Pick an entry.`\r\n"
    "~05`Questions and answers.`\r\n"
    "~F5`The early years.`\r\n"
    "@`\r\n"
    "^012`\r\n"
    "~A1`Referenced article.`\r\n"
    "|F7`281077Some9501------12------Gold````Wolf Hour text.\r\n"
    "Second paragraph.`\r\n"
    "&3WORD by Orlan`Recorded in one take.`Down at the quay\r\n"
    "the boats come home  `\r\n"
    "&1Quellan``Only lyrics here\r\n"
    "second line`\r\n"
    "&2Halvard`Only comments here.``\r\n"
    "&4Estmere`Chain end.`The chain ends here`\r\n"
    "&0```\r\n"
    "^017`\r\n"
    "^019`\r\n"
    "|2`-050385----------------````Solo debut.`\r\n"
    "&2Halvard`Solo comment.`Solo lyric, caf\xe9`\r\n"  // cp1252, as the data is
    "|1`010190-05------03------`Platinum```Second solo.`\r\n";

class BrowseFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        writeDataText(kBrowseData);
        ASSERT_TRUE(start());
        ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    }

    ui::MainControls& c() { return window().controls(); }
    browse::Browser& browser() { return *program->browser(); }
    platform::OutlineList& list(int n) { return *c().lists.Outline[static_cast<size_t>(n)]; }
    platform::OutlineModel& model(int n) { return list(n).model(); }

    ui::Image& visibleTab() {
        for (ui::Image* tab : c().lists.Selection)
            if (!tab->isHidden()) return *tab;
        return *c().lists.Selection[0];
    }

    // A press in the middle of the tab's quarter of the strip, in pixels.
    void pressTab(int tab, Qt::MouseButton button = Qt::LeftButton) {
        ui::Image& strip = visibleTab();
        QTest::mousePress(&strip, button, {},
                          QPoint(strip.width() / 2, strip.height() * (2 * tab + 1) / 8));
        QTest::mouseRelease(&strip, button, {},
                            QPoint(strip.width() / 2, strip.height() * (2 * tab + 1) / 8));
    }

    void clickText(int n, int entry) {
        list(n).ensureVisible(entry);
        QTest::mouseClick(list(n).viewport(), Qt::LeftButton, {},
                          list(n).entryRect(entry).center());
    }

    // What a real double click delivers: press and release, then the double click and its
    // release (QTest::mouseDClick alone sends only the double click).
    void doubleClick(QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    void doubleClickText(int n, int entry) {
        list(n).ensureVisible(entry);
        doubleClick(list(n).viewport(), list(n).entryRect(entry).center());
    }

    // As a user reaches an entry: its tab, every closed entry above it, then the entry.
    void showEntry(int n, int entry) {
        if (list(n).isHidden()) pressTab(n);
        std::vector<int> above;
        for (int p = model(n).parent(entry); p >= 0; p = model(n).parent(p))
            above.insert(above.begin(), p);
        for (int p : above)
            if (!model(n).expanded(p)) doubleClickText(n, p);
        clickText(n, entry);
    }

    bool shown(QWidget* w) { return !w->isHidden(); }

    // Which of the three article pages is up; -1 for none.
    int page() {
        for (int k = 0; k <= 2; ++k)
            if (shown(c().pages.Pic[static_cast<size_t>(k)])) return k;
        return -1;
    }

    // The thumbnails that show their highlighted picture, MemberPic1..4.
    std::array<bool, 4> lit() {
        std::array<bool, 4> out{};
        for (int m = 1; m <= 4; ++m) {
            EXPECT_NE(shown(c().status.memberPic(m)[0]), shown(c().status.memberPic(m)[1])) << m;
            out[static_cast<size_t>(m - 1)] = shown(c().status.memberPic(m)[1]);
        }
        return out;
    }
};

}  // namespace testing_support
