// Every line the quote game may show from the shipped songs fits the quote banner, measured
// in the banner's own font: a longer one would be cut at both ends.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>

#include "database/catalogue.h"
#include "game/quote_lines.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/cp1252.h"
#include "platform/text/shell/text.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_menus.h"

namespace {

class QuoteBanner : public testing_support::ProgramFixture {
  protected:
    void SetUp() override {
        platform::overrideTwipsPerPixel(15);
        shipFiles();
        ASSERT_TRUE(start());
    }
    void TearDown() override { platform::overrideTwipsPerPixel(0); }
};

TEST_F(QuoteBanner, EveryQuotableLineOfTheShippedSongsFits) {
    const database::Catalogue& c = program->catalogue();
    window().menus().OpenQuoteGame->trigger();
    const ui::Label& banner = *window().controls().game.Quote;
    ASSERT_TRUE(banner.isVisible());
    ASSERT_FALSE(banner.wordWrap());  // one line, cut at its ends when too long
    const QFontMetrics metrics(banner.font());
    const int room = banner.contentsRect().width();
    int lines = 0;
    auto check = [&](std::string_view title, int record) {
        for (const std::string& line : game::quotableLines(c.records.at(record), title)) {
            ++lines;
            EXPECT_LE(metrics.horizontalAdvance(platform::fromCp1252(line)), room)
                << title << ": " << line;
        }
    };
    for (const database::Entry& e : c.lists[database::GameSongs])
        if (e.kind == database::EntryKind::Song && e.record) check(e.title, *e.record);
    for (const auto& solo : c.soloQuote)
        if (solo.text.substr(0, 1) != " ") check(cp1252::trimEnd(solo.text), solo.itemData);
    EXPECT_GT(lines, 1000);
}

}  // namespace
