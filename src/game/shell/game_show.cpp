#include "game/shell/game_show.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "browse/navigation.h"
#include "database/band.h"
#include "platform/shell/outline_list.h"
#include "platform/shell/text.h"
#include "platform/shell/twips.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"

namespace game {

GameShow::GameShow(GameParts parts, QObject* parent) : QObject(parent), m_parts(parts) {
    m_gridTimer = new QTimer(this);
    m_gridTimer->setObjectName("GridTimer");
    m_gridTimer->setInterval(1000);
    layOut();
}

void GameShow::layOut() {
    ui::GamePage& page = m_parts.page;
    ui::PictureBox& pic3 = *m_parts.pages.Pic[3];
    platform::moveTwips(pic3, 2160, 510);

    const platform::TwipsRect area = platform::twipsGeometry(pic3);
    const platform::TwipsRect panel = platform::twipsGeometry(*page.GameOptions);
    platform::moveTwips(*page.GameOptions,
                        static_cast<int>(std::lround(area.width / 2.0 - panel.width / 2.0)),
                        static_cast<int>(std::lround(area.height / 2.0 - panel.height / 2.0)));

    platform::moveTwips(*page.Grid, platform::twipsGeometry(*page.Grid).left, 1440);
    QPalette board = page.Grid->palette();
    board.setColor(QPalette::Window, Qt::black);
    page.Grid->setPalette(board);

    for (QComboBox* players : m_parts.setup.PlOrlan) {
        players->clear();
        for (const band::Member& member : band::members)
            players->addItem(platform::fromCp1252(member.firstName));
        players->setCurrentIndex(0);
    }
}

void GameShow::echoAnswer() {
    if (!m_gridTimer->isActive()) return;
    const platform::OutlineModel& songs = m_parts.songs;
    const int entry = songs.current();
    ui::GamePage& page = m_parts.page;
    if (songs.isValid(entry) && songs.level(entry) == 2) {
        const int album = browse::sectionOf(songs, entry);
        page.SelectedSong->setText("'" + platform::fromCp1252(songs.text(entry)) + "' from " +
                                   platform::fromCp1252(album >= 0 ? songs.text(album) : ""));
        page.SButton[0]->setEnabled(true);
    } else {
        page.SelectedSong->setText("");
        page.SButton[0]->setEnabled(false);
    }
}

}  // namespace game
