#pragma once
// The real program on a small catalogue with a game song list, and the moves a player
// makes: open the game, press "&Ok", press a square, pick a song, answer.

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "browse/shell/browse_fixture.h"
#include "game/board.h"
#include "game/shell/board_picture.h"
#include "game/shell/game_show.h"
#include "platform/screen/shell/twips.h"
#include "ui/shell/main_menus.h"

namespace game_testing {

// Song list (Outline(4)): 0 First Album, 1 Alpha Song, 2 Beta Song, 3 Second Album,
// 4 Gamma Song, 5 Dull Song (nothing to quote). SoloQuote: " Solo Album", "Delta Song".
// Every quotable line ends with its song's word: "... of alpha".
inline QByteArray gameData() {
    QByteArray data = "*\r\n*\r\n";
    for (int n = 0; n < 16; ++n) data += n % 2 ? "000Article\r\n" : "000|Section\r\n";
    data +=
        "*\r\n"
        "001.|First Album\r\n"
        "002.Alpha Song\r\n"
        "003.Beta Song\r\n"
        "001 |Not In The Game\r\n"
        "001.|Second Album\r\n"
        "005.Gamma Song\r\n"
        "006.Dull Song\r\n"
        "*\r\n"
        "001 |Corin Solo\r\n"
        "001.^Solo Album\r\n"
        "008.\\Delta Song\r\n"
        "*\r\n"
        "~00`Welcome to Tavro.`\r\n"
        "#`\r\n";
    auto song = [](const char* word) {
        return QByteArray("&1Credits`Comments`the first line of ") + word +
               "\r\nthe second line of " + word + "\r\nthe third line of " + word + "`\r\n";
    };
    data += song("alpha");                                // 2
    data += song("beta");                                 // 3
    data += "#`\r\n";                                     // 4
    data += song("gamma");                                // 5
    data += "&1Credits`Comments`just the one line`\r\n";  // 6
    data += "#`\r\n";                                     // 7
    data += song("delta");                                // 8
    return data;
}

class GameFixture : public testing_support::BrowseFixture {
  protected:
    void SetUp() override {
        platform::overrideTwipsPerPixel(15);
        writeDataText(gameData());
        ASSERT_TRUE(start());
        ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    }
    void TearDown() override { platform::overrideTwipsPerPixel(0); }

    game::GameShow& show() { return *program->game(); }
    ui::MainMenus& menus() { return window().menus(); }
    ui::GamePage& game() { return c().game; }

    void openGame() {
        QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(show().isOpen());
    }
    void pressOk() { QTest::mouseClick(c().setup.Command2, Qt::LeftButton); }

    // A press on the board at its own pixel (x, y).
    void pressBoard(int x, int y) { QTest::mousePress(game().Grid, Qt::LeftButton, {}, {x, y}); }
    void pressSquare(game::Square s) {
        pressBoard(game::squareOrigin(s.column) + 11, game::squareOrigin(s.row) + 11);
    }

    // Opens the song's album if need be and clicks the song.
    void chooseSong(int entry) {
        const int album = model(4).parent(entry);
        if (album >= 0 && !model(4).expanded(album)) doubleClickText(4, album);
        clickText(4, entry);
    }

    void answerButton(int button) {
        QTest::mouseClick(game().SButton[static_cast<std::size_t>(button)], Qt::LeftButton);
    }

    // The song list entry whose lines end with the quote's last word.
    int songOfQuote() {
        const QString word = game().Quote->text().section(' ', -1);
        for (int n = 0; n < model(4).count(); ++n)
            if (QString::fromStdString(model(4).text(n)).startsWith(word, Qt::CaseInsensitive))
                return n;
        return -1;
    }

    QColor boardPixel(int x, int y) { return show().board().image().toImage().pixelColor(x, y); }
};

}  // namespace game_testing
