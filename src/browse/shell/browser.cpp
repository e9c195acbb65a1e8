#include "browse/shell/browser.h"

#include <QAction>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "app/band.h"
#include "browse/album_text.h"
#include "browse/info_captions.h"
#include "browse/navigation.h"
#include "browse/position_key.h"
#include "browse/record_fields.h"
#include "browse/shell/pane_text.h"
#include "browse/shell/save_article.h"
#include "browse/tab_strip.h"
#include "database/catalogue.h"
#include "database/cp1252.h"
#include "platform/shell/outline_list.h"
#include "platform/shell/prompts.h"
#include "platform/shell/text.h"
#include "platform/shell/twips.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window.h"
#include "ui/shell/picture_store.h"

namespace browse {

namespace {
using platform::OutlineModel;

constexpr int kQuizList = database::GameSongs;
constexpr int kTitlePoints = 18;
constexpr int kUpKey = 38, kDownKey = 40, kEnter = 13;
// Where the start-up "presses" the first tab, in twips.
constexpr int kStartupTabY = 540;

void setColour(QWidget& label, const Rgb& rgb) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(rgb.r, rgb.g, rgb.b));
    label.setPalette(palette);
}

void caretToStart(ui::TextPane& pane) {
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(0);
    pane.setTextCursor(cursor);
}

bool blank(std::string_view text) { return cp1252::trimEnd(text).empty(); }
}  // namespace

Browser& Browser::attach(ui::MainWindow& window, const database::Catalogue& catalogue) {
    if (Browser* existing = of(window)) return *existing;
    auto* browser = new Browser(window, catalogue);
    browser->setParent(&window);
    return *browser;
}

Browser* Browser::of(ui::MainWindow& window) {
    return window.findChild<Browser*>(QStringLiteral("Browser"), Qt::FindDirectChildrenOnly);
}

Browser::Browser(ui::MainWindow& window, const database::Catalogue& catalogue)
    : m_window(window),
      m_c(window.controls()),
      m_catalogue(catalogue),
      m_reopenItem(kUseCurrentItem) {
    setObjectName("Browser");
    connectControls();
}

void Browser::connectControls() {
    for (int list = 0; list < static_cast<int>(m_c.Outline.size()); ++list) {
        platform::OutlineList* outline = m_c.Outline[list];
        connect(outline, &platform::OutlineList::Click, this, [this, list] { display(list); });
        connect(outline, &platform::OutlineList::DblClick, this,
                [this, list] { toggleEntry(list); });
        connect(outline, &platform::OutlineList::PictureClick, this, [this, list](int index) {
            model(list).setCurrent(index);
            display(list);
        });
        connect(outline, &platform::OutlineList::PictureDblClick, this, [this, list](int index) {
            model(list).setCurrent(index);
            toggleEntry(list);
        });
        connect(outline, &platform::OutlineList::KeyPress, this, [this, list](int keyAscii) {
            if (keyAscii == kEnter && model(list).isValid(model(list).current())) toggleEntry(list);
        });
        connect(outline, &platform::OutlineList::KeyUp, this, [this, list](int keyCode) {
            if (keyCode == kUpKey || keyCode == kDownKey) display(list);
        });
    }
    for (ui::Image* tab : m_c.Selection) {
        connect(tab, &ui::Image::MouseDown, this,
                [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int y) {
                    pressTab(button, y);
                });
    }
    for (int k = 0; k < static_cast<int>(m_c.LyricsComms.size()); ++k) {
        connect(m_c.LyricsComms[k], &ui::Image::MouseDown, this,
                [this, k](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int) {
                    pressHeader(k, button, x);
                });
    }
    connect(m_c.Orlan, &ui::Image::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { pressPhoto(x, y); });
    for (int thumbnail = 1; thumbnail <= 4; ++thumbnail) {
        for (ui::Image* picture : m_c.memberPic(thumbnail))
            connect(picture, &ui::Image::Click, this,
                    [this, thumbnail] { openProfile(thumbnail); });
    }
    connect(m_window.menus().SaveAs, &QAction::triggered, this, [this] { saveArticle(m_window); });
}

OutlineModel& Browser::model(int list) { return m_c.Outline[static_cast<size_t>(list)]->model(); }

std::string_view Browser::tableRecord(int list, int index) const {
    const OutlineModel& outline = m_c.Outline[static_cast<size_t>(list)]->model();
    if (!outline.isValid(index)) return "#";
    std::optional<int> number = outline.itemData(index);
    // A bootleg entry's record is named by its folder line; a folder line names none.
    if (list == database::Bootlegs) {
        const QListWidgetItem* line = m_c.FaveArray->item(index);
        number = line ? songLineRecord(platform::toCp1252(line->text())) : std::nullopt;
    }
    if (!number || *number < 0 || *number >= static_cast<int>(m_catalogue.records.size()))
        return "#";
    return m_catalogue.records[static_cast<size_t>(*number)];
}

std::string_view Browser::getRecord(int list, int index) const {
    if (list < 0 || list >= static_cast<int>(m_c.Outline.size())) return "#";
    return database::resolveReferences(m_catalogue.records, tableRecord(list, index));
}

std::string Browser::positionToSave() const {
    return m_reopenItem == kUseCurrentItem ? m_currentItem : m_reopenItem;
}

void Browser::display(int list) {
    if (list < 0 || list >= static_cast<int>(m_c.Outline.size())) return;
    m_window.timer1().stop();
    if (list == kQuizList) {
        displayQuizSong();
        return;
    }
    OutlineModel& outline = model(list);
    const int entry = outline.current();
    if (!outline.isValid(entry)) return;
    // Groups of the solo list and bootleg folders have no page of their own.
    if ((list == database::Solo || list == database::Bootlegs) && outline.level(entry) == 1) {
        m_reopenItem = m_currentItem;
        return;
    }
    std::string_view record = tableRecord(list, entry);

    m_c.Title->hide();
    QFont font = m_c.Title->font();
    font.setPointSize(kTitlePoints);
    m_c.Title->setFont(font);

    const std::string key = positionKey(list, entry);
    for (;;) {
        const char tag = record.empty() ? '\0' : record.front();
        if (tag == '@') showPage(0);
        m_reopenItem = tag == '#' ? m_currentItem : std::string(kUseCurrentItem);
        m_currentItem = key;
        if (tag == '~')
            showInfo(list, entry, record);
        else if (tag == '|')
            showAlbum(list, entry, record);
        else if (tag == '&')
            showSong(list, entry, record);
        if (tag != '^') break;
        record = database::resolveReferences(m_catalogue.records, record);
    }

    fitTitle();
    m_c.Line3->setVisible(!m_c.Credits->isHidden() &&
                          wordByOrlan(platform::toCp1252(m_c.Credits->toPlainText())));
}

void Browser::displayQuizSong() {
    if (!m_window.gridTimer().isActive()) return;
    const OutlineModel& outline = model(kQuizList);
    const int entry = outline.current();
    if (outline.isValid(entry) && outline.level(entry) == 2) {
        const int album = sectionOf(outline, entry);
        m_c.SelectedSong->setText("'" + platform::fromCp1252(outline.text(entry)) + "' from " +
                                  platform::fromCp1252(album >= 0 ? outline.text(album) : ""));
        m_c.SButton[0]->setEnabled(true);
    } else {
        m_c.SelectedSong->setText("");
        m_c.SButton[0]->setEnabled(false);
    }
}

void Browser::setEntryTitle(int list, int entry) {
    m_c.Title->setText(platform::fromCp1252(model(list).text(entry)));
}

void Browser::showInfo(int list, int entry, std::string_view record) {
    const InfoRecord info = splitInfo(record);
    showPage(0);
    setMemberHighlights(info.mask);
    if (list != database::Band)
        setInfoCaptions(list);
    else
        setEntryTitle(list, entry);
    m_c.InfoText->setPlainText(paneText(info.text));
    const ui::PictureStore* store = m_window.pictureStore();
    m_c.Orlan->setPicture(
        m_window.menus().ShowGraphics->isChecked() && store ? store->Orlan(info.photo) : QPixmap());
    m_c.Credits->hide();
}

void Browser::showAlbum(int list, int entry, std::string_view record) {
    const AlbumRecord album = splitAlbum(record);
    showPage(1);
    setMemberHighlights(album.mask);
    const AlbumTexts texts = albumTexts(album);
    const std::array<ui::ValueField*, 6> boxes = m_c.albumBoxes();
    const std::array<ui::Label*, 6> labels{m_c.Label3, m_c.Label4, m_c.Label6,
                                           m_c.Label7, m_c.Label8, m_c.Label9};
    const std::array<const Figure*, 6> figures{&texts.ukDate,    &texts.usDate,
                                               &texts.charts[0], &texts.charts[1],
                                               &texts.charts[2], &texts.charts[3]};
    for (size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setText(platform::fromCp1252(figures[k]->text));
        boxes[k]->setCursorPosition(0);
        setColour(*labels[k], figures[k]->labelColour());
    }
    m_c.AlbumText->setPlainText(paneText(album.text));
    if (list == database::Information) setInfoCaptions(list);
    setEntryTitle(list, entry);
    m_c.Title->repaint();
    m_c.Covers->setPicture(QPixmap());
    const ui::PictureStore* store = m_window.pictureStore();
    if (m_window.menus().ShowGraphics->isChecked() && store) {
        m_c.Covers->repaint();
        m_c.Covers->setPicture(store->Covers(album.cover));
    }
    m_c.Credits->hide();
}

void Browser::showSong(int list, int entry, std::string_view record) {
    const SongRecord song = splitSong(record);
    showPage(2);
    setMemberHighlights(song.mask);
    m_c.Credits->setPlainText(paneText(song.credits));
    m_c.Comments->setPlainText(paneText(song.comments));
    if (list == database::Information) setInfoCaptions(list);
    m_c.SongText->setPlainText(paneText(song.lyrics));
    setEntryTitle(list, entry);

    const bool lyrics = !blank(song.lyrics), comments = !blank(song.comments);
    const int header = lyrics ? (comments ? 0 : 2) : (comments ? 3 : 4);
    m_c.SongText->setVisible(lyrics);
    m_c.Comments->setVisible(!lyrics && comments);
    for (int k = 0; k < static_cast<int>(m_c.LyricsComms.size()); ++k)
        m_c.LyricsComms[k]->setVisible(k == header);
    m_c.Credits->show();
}

void Browser::fitTitle() {
    QFont font = m_c.Title->font();
    const QString caption = m_c.Title->text();
    const int width = platform::twipsGeometry(*m_c.Title).width;
    int points = font.pointSize();
    auto captionWidth = [&] {
        font.setPointSize(points);
        return QFontMetrics(font).horizontalAdvance(caption) * platform::twipsPerPixelX();
    };
    while (points > 1 && captionWidth() >= width) --points;
    font.setPointSize(points);
    const int height = QFontMetrics(font).height() * platform::twipsPerPixelY();
    platform::TwipsRect place = platform::twipsGeometry(*m_c.Title);
    place.top = (platform::twipsGeometry(*m_c.Image1).height - height) / 2 - 37;
    platform::setTwipsGeometry(*m_c.Title, place);
    m_c.Title->setFont(font);
    m_c.Title->show();
}

void Browser::showPage(int page) {
    for (ui::TextPane* pane : {m_c.SongText, m_c.Credits, m_c.Comments}) caretToStart(*pane);
    for (ui::ValueField* field : {m_c.UKDate, m_c.UKChart, m_c.USDate, m_c.USChart})
        field->setCursorPosition(0);
    for (int k = 0; k <= 2; ++k) {
        const bool shown = k == page;
        if (m_c.Pic[static_cast<size_t>(k)]->isHidden() == shown)
            m_c.Pic[static_cast<size_t>(k)]->setVisible(shown);
    }
}

void Browser::setMemberHighlights(int mask) {
    const std::array<bool, 4> lit = litThumbnails(mask);
    for (int thumbnail = 1; thumbnail <= 4; ++thumbnail) {
        std::array<ui::Image*, 2>& pair = m_c.memberPic(thumbnail);
        pair[1]->setVisible(lit[static_cast<size_t>(thumbnail - 1)]);
        pair[0]->setVisible(!lit[static_cast<size_t>(thumbnail - 1)]);
    }
}

void Browser::setInfoCaptions(int list) {
    const OutlineModel& outline = model(list);
    const int entry = outline.current();
    const int section = sectionOf(outline, entry);
    const InfoCaptions captions =
        infoCaptions(outline.text(section >= 0 ? section : entry), outline.text(entry));
    m_c.Title->setText(platform::fromCp1252(captions.title));
    m_c.PhotoName->setText(paneText(captions.photoName));
    m_c.ProBio->setText(platform::fromCp1252(captions.proBio));
    if (captions.animate) m_window.timer1().start();
}

void Browser::switchLyricsComments(int side) {
    if (m_c.LyricsComms[0]->isHidden() && m_c.LyricsComms[1]->isHidden()) return;
    m_c.SongText->setVisible(side == 0);
    m_c.LyricsComms[0]->setVisible(side == 0);
    m_c.LyricsComms[1]->setVisible(side != 0);
    m_c.Comments->setVisible(side != 0);
}

void Browser::pressHeader(int header, Qt::MouseButton button, int xTwips) {
    if (header > 1 || button != Qt::LeftButton) return;
    const int half =
        platform::twipsGeometry(*m_c.LyricsComms[static_cast<size_t>(header)]).width / 2;
    switchLyricsComments(xTwips < half ? 0 : 1);
}

void Browser::pressPhoto(int xTwips, int yTwips) {
    if (m_c.PhotoName->text() != paneText(authorCaption())) return;
    const int tx = platform::twipsPerPixelX(), ty = platform::twipsPerPixelY();
    if (xTwips <= 81 * tx || xTwips >= 130 * tx || yTwips <= 27 * ty || yTwips >= 204 * ty) return;
    platform::prompts().beep();
    platform::prompts().message(&m_window, "Stop clicking me, that mouse pointer is bloody sharp!",
                                platform::Icon::Exclamation, platform::Buttons::Ok, "Ouch");
}

void Browser::selectTab(int tab) {
    for (int k = 0; k < static_cast<int>(m_c.Selection.size()); ++k) {
        m_c.Selection[static_cast<size_t>(k)]->setVisible(k == tab);
        m_c.Outline[static_cast<size_t>(k)]->setVisible(k == tab);
    }
}

void Browser::pressTab(Qt::MouseButton button, int yTwips) {
    if (button != Qt::LeftButton) return;
    const int tab = tabAt(platform::twipsGeometry(*m_c.Selection[0]).height, yTwips);
    selectTab(tab);
    m_c.Outline[static_cast<size_t>(tab)]->setFocus();
    if (model(tab).isValid(model(tab).current())) display(tab);
}

void Browser::toggleEntry(int list) {
    if (browse::toggleEntry(model(list), list) == Toggle::Empty)
        platform::prompts().message(&m_window, "This folder is empty.",
                                    platform::Icon::Exclamation);
}

void Browser::goToItem(int list, int entry, bool refresh) {
    if (list < 0 || list >= static_cast<int>(m_c.Selection.size())) return;
    const RecordOf resolved = [this, list](int i) { return getRecord(list, i); };
    const RecordOf raw = [this, list](int i) { return tableRecord(list, i); };
    if (!openAt(model(list), list, entry, resolved, raw)) return;
    selectTab(list);
    if (refresh) m_c.Outline[static_cast<size_t>(list)]->repaint();
    display(list);
}

void Browser::goToItem(int list, const QString& reference) {
    const bool refresh = reference.startsWith(';');
    bool ok = false;
    const int entry = (refresh ? reference.mid(1) : reference).toInt(&ok);
    if (ok) goToItem(list, entry, refresh);
}

void Browser::openProfile(int thumbnail) {
    for (const band::Member& member : band::members) {
        if (member.thumbnail != thumbnail) continue;
        OutlineModel& information = model(database::Information);
        information.expand(member.profileSection);
        information.setPicture(member.profileSection, OutlineModel::Open);
        information.setCurrent(member.profileSection + 1);
        display(database::Information);
        selectTab(database::Information);
        m_c.Outline[database::Information]->setFocus();
    }
}

void Browser::openStartupArticle() {
    OutlineModel& information = model(database::Information);
    information.expand(13);
    information.setCurrent(14);
    display(database::Information);
    pressTab(Qt::LeftButton, kStartupTabY);
    m_c.Outline[database::Information]->setFocus();
}

}  // namespace browse
