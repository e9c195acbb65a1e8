#include "ui/shell/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/band.h"
#include "database/catalogue.h"
#include "platform/shell/fonts.h"
#include "platform/shell/outline_list.h"
#include "platform/shell/pictures.h"
#include "platform/shell/text.h"
#include "platform/shell/twips.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window_layout.h"

namespace ui {

namespace {

QTimer* makeTimer(QObject* parent, const char* name, int interval) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
}

void moveTo(QWidget& widget, int left, int top) {
    platform::TwipsRect place = platform::twipsGeometry(widget);
    place.left = left;
    place.top = top;
    platform::setTwipsGeometry(widget, place);
}

void moveOnto(QWidget& widget, const QWidget& onto) {
    const platform::TwipsRect target = platform::twipsGeometry(onto);
    moveTo(widget, target.left, target.top);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("Tavro");
    setWindowTitle("Tavro");
    // A pixmap, not a file name: for a file QIcon would load every image plugin first.
    setWindowIcon(QIcon(platform::picture("icon")));

    menuBar()->setFont(platform::layoutFont("MS Sans Serif", 8.25));
    m_menus = buildMainMenus(*menuBar());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    client->setFont(platform::layoutFont("Times New Roman", 18));
    setCentralWidget(client);
    buildControls(m_controls, *client, mainWindowRows());
    // The other date and chart fields put their caret back at the start when left.
    m_controls.JapanChart->setOnLeave(ValueField::OnLeave::KeepSelection);
    m_controls.OzChart->setOnLeave(ValueField::OnLeave::KeepSelection);

    m_timer1 = makeTimer(this, "Timer1", 1000);
    m_timer2 = makeTimer(this, "Timer2", 3000);
    m_gridTimer = makeTimer(this, "GridTimer", 1000);
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::onTimer1);
    connect(m_menus.Exit, &QAction::triggered, this, &MainWindow::closeRequested);
    m_timer1->start();
}

QLabel& MainWindow::status() { return *m_controls.Status; }

void MainWindow::setCatalogue(const database::Catalogue& catalogue) {
    m_catalogue = &catalogue;
    for (size_t list = 0; list < m_controls.Outline.size(); ++list) {
        platform::OutlineModel& model = m_controls.Outline[list]->model();
        model.clear();
        for (const database::Entry& e : catalogue.lists[list])
            model.append({e.text, e.level, e.picture, e.itemData, false});
    }
    m_controls.SoloQuote->clear();
    for (const database::SoloLine& line : catalogue.soloQuote) {
        auto* item = new QListWidgetItem(platform::fromCp1252(line.text), m_controls.SoloQuote);
        item->setData(Qt::UserRole, line.itemData);
    }
}

void MainWindow::sizeToScreen() {
    platform::setWindowTwipsGeometry(
        *this, {0, 0, 640 * platform::twipsPerPixelX(), 480 * platform::twipsPerPixelY()});
    platform::centreWindow(*this);
}

void MainWindow::layOut() {
    MainControls& c = m_controls;
    m_laidOut = true;
    sizeToScreen();

    moveOnto(*c.Pic[1], *c.Pic[0]);
    moveOnto(*c.Pic[2], *c.Pic[0]);
    moveTo(*c.Pic[3], 2160, 510);

    const platform::TwipsRect page = platform::twipsGeometry(*c.Pic[3]);
    const platform::TwipsRect panel = platform::twipsGeometry(*c.GameOptions);
    moveTo(*c.GameOptions, static_cast<int>(std::lround(page.width / 2.0 - panel.width / 2.0)),
           static_cast<int>(std::lround(page.height / 2.0 - panel.height / 2.0)));

    moveTo(*c.Grid, platform::twipsGeometry(*c.Grid).left, 1440);
    QPalette board = c.Grid->palette();
    board.setColor(QPalette::Window, Qt::black);
    c.Grid->setPalette(board);

    const platform::TwipsRect list0 = platform::twipsGeometry(*c.Outline[0]);
    for (size_t i = 1; i < c.Outline.size(); ++i) {
        platform::TwipsRect place = platform::twipsGeometry(*c.Outline[i]);
        place.left = list0.left;
        place.top = list0.top;
        place.height = i == 4 ? 4620 : list0.height;
        platform::setTwipsGeometry(*c.Outline[i], place);
    }
    for (size_t i = 1; i < c.Selection.size(); ++i) moveOnto(*c.Selection[i], *c.Selection[0]);
    for (size_t i = 1; i < c.LyricsComms.size(); ++i)
        moveOnto(*c.LyricsComms[i], *c.LyricsComms[0]);
    platform::setTwipsGeometry(*c.Comments, platform::twipsGeometry(*c.SongText));

    // The article and value boxes are read-only from the start (controls.h).
    m_menus.QuoteGameMenu->menuAction()->setVisible(false);

    for (QComboBox* players : c.PlOrlan) {
        players->clear();
        for (const band::Member& member : band::members)
            players->addItem(platform::fromCp1252(member.firstName));
        players->setCurrentIndex(0);
    }
}

void MainWindow::onTimer1() {
    const int r = std::clamp(m_clock->randomBetween(1, 4), 1, 4);
    static constexpr int kMemberOfDraw[] = {0, 2, 1, 3, 4};
    std::array<Image*, 2>& pair = m_controls.memberPic(kMemberOfDraw[r]);
    const bool normalHidden = pair[0]->isHidden();
    pair[0]->setVisible(normalHidden);
    pair[1]->setVisible(!normalHidden);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window manager may add its frame only once the window is up: size it again then.
    if (!m_laidOut) return;
    QTimer::singleShot(0, this, [this] {
        const platform::TwipsRect outer = platform::windowTwipsGeometry(*this);
        if (outer.width != 640 * platform::twipsPerPixelX() ||
            outer.height != 480 * platform::twipsPerPixelY())
            sizeToScreen();
    });
}

}  // namespace ui
