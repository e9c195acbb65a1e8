#include "ui/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "database/catalogue.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/fonts.h"
#include "platform/screen/shell/pictures.h"
#include "platform/screen/shell/twips.h"
#include "ui/outline_entries.h"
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

void moveOnto(QWidget& widget, const QWidget& onto) {
    const platform::TwipsRect target = platform::twipsGeometry(onto);
    platform::moveTwips(widget, target.left, target.top);
}

constexpr const char* kIcon = "icon";

}  // namespace

void MainWindow::decodeAhead() {
    platform::decodeAhead(kIcon);
    platform::OutlineList::decodePicturesAhead();
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("Tavro");
    setWindowTitle("Tavro");
    // The program's, so that every window shows it; its other sizes come after the first
    // frame (platform::programIcon). A pixmap, not a file name: for a file QIcon would load
    // every image plugin first.
    QApplication::setWindowIcon(QIcon(platform::picture(kIcon)));

    menuBar()->setFont(platform::layoutFont("MS Sans Serif", 8.25));
    m_menus = buildMainMenus(*menuBar());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    platform::fixWindowColours(*client, Qt::white, Qt::black);
    client->setFont(platform::layoutFont("Times New Roman", 18));
    setCentralWidget(client);
    m_made = buildControls<MainControls>(m_controls, *client, mainWindowRows(),
                                         [](const auto& row) { return !onGamePage(row); });
    // The other date and chart fields put their caret back at the start when left.
    m_controls.album.JapanChart->setOnLeave(ValueField::OnLeave::KeepSelection);
    m_controls.album.OzChart->setOnLeave(ValueField::OnLeave::KeepSelection);
    m_view = new MainView(
        m_controls, m_menus, [this] { makeGamePage(); }, this);

    m_timer1 = makeTimer(this, "Timer1", 1000);
    m_timer2 = makeTimer(this, "Timer2", 3000);
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::onTimer1);
    connect(m_menus.Exit, &QAction::triggered, this, &MainWindow::closeRequested);
    m_timer1->start();
}

void MainWindow::setCatalogue(const database::Catalogue& catalogue) {
    // The Bootlegs list is drawn from the folder store, the quiz list by the game.
    for (int list : {database::Information, database::Band, database::Solo})
        m_controls.lists.Outline[static_cast<size_t>(list)]->model().assign(
            outlineEntries(catalogue.lists[static_cast<size_t>(list)]));
}

// The layout is drawn for an inside of 640 x 480 pixels. A frame, the window manager's or
// the one Qt draws itself on Wayland, goes round it, not into it.
void MainWindow::sizeToScreen() {
    setFixedSize(640, 480);
    platform::centreWindow(*this);
}

void MainWindow::layOut() {
    MainControls& c = m_controls;
    m_laidOut = true;
    sizeToScreen();

    std::array<ui::PictureBox*, 4>& pic = c.pages.Pic;
    moveOnto(*pic[1], *pic[0]);
    moveOnto(*pic[2], *pic[0]);

    std::array<platform::OutlineList*, 5>& outline = c.lists.Outline;
    const platform::TwipsRect list0 = platform::twipsGeometry(*outline[0]);
    for (size_t i = 1; i < outline.size(); ++i) {
        platform::TwipsRect place = platform::twipsGeometry(*outline[i]);
        place.left = list0.left;
        place.top = list0.top;
        place.height = i == 4 ? 4620 : list0.height;
        platform::setTwipsGeometry(*outline[i], place);
    }
    std::array<Image*, 4>& tabs = c.lists.Selection;
    for (size_t i = 1; i < tabs.size(); ++i) moveOnto(*tabs[i], *tabs[0]);
    std::array<Image*, 5>& headers = c.song.LyricsComms;
    for (size_t i = 1; i < headers.size(); ++i) moveOnto(*headers[i], *headers[0]);
    platform::setTwipsGeometry(*c.song.Comments, platform::twipsGeometry(*c.song.SongText));
    // The article and value boxes are read-only from the start (controls.h), and the quote
    // game's menu is hidden from the start (main_menus.cpp).
}

void MainWindow::makeGamePage() {
    if (m_controls.pages.Pic[3]) return;
    m_made = buildControls<MainControls>(m_controls, *centralWidget(), mainWindowRows(), onGamePage,
                                         std::move(m_made));
    emit gamePageMade();
}

void MainWindow::onTimer1() {
    const int r = std::clamp(m_clock->randomBetween(1, 4), 1, 4);
    static constexpr int kMemberOfDraw[] = {0, 2, 1, 3, 4};
    std::array<Image*, 2>& pair = m_controls.status.memberPic(kMemberOfDraw[r]);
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
    // A window manager may add its frame only once the window is up: centre it again then.
    if (!m_laidOut || event->spontaneous()) return;
    QTimer::singleShot(0, this, [this] { platform::centreWindow(*this); });
}

}  // namespace ui
