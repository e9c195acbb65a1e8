/*
 * Turns the user's moves through five lists into pages on the main window. Choosing an entry by
 * click, key, tab or jump leads to display, which reads the list's current entry, has pageView
 * work out the page, records the position, fills m_shown and lets render change the controls. The
 * current entry therefore has to be set before display is called. m_infoFilled and m_albumFilled
 * keep what the information and album pages were last built from, so that refreshGraphics can redo
 * their pictures without touching text, title or position.
 */
#include "browse/shell/browser.h"

#include <QAction>
#include <QFontMetrics>
#include <QShortcut>
#include <QTimer>

#include "browse/navigation.h"
#include "browse/page_view.h"
#include "browse/record_fields.h"
#include "browse/tab_strip.h"
#include "database/band.h"
#include "database/catalogue.h"
#include "platform/keys/key_codes.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/digits.h"
#include "platform/text/shell/text.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_view.h"
#include "ui/shell/picture_store.h"

namespace browse {

namespace {
using platform::OutlineModel;

// The size each title starts from; fitTitle only goes down from here.
constexpr int kTitlePoints = 18;
constexpr const char* kGameTitle = "The Tavro Quote Gameshow!";
// Lists 0 to 4. The range checks in display and getRecord rest on this count, and model() indexes
// with no check of its own.
constexpr int kLists = 5;

// Joins several lambdas into one callable, so that std::visit picks the one for the alternative
// held. A new alternative of PageView::content without its own lambda in render does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 does not deduce an aggregate's arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Works on a copy of the palette and changes one role, so the label's other colours stay as they
// were.
void setColour(QWidget& label, const platform::Rgb& rgb) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, platform::qColor(rgb));
    label.setPalette(palette);
}

// textCursor() hands out a copy, so the moved cursor has to be set back on the pane to have an
// effect.
void caretToStart(ui::TextPane& pane) {
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(0);
    pane.setTextCursor(cursor);
}
}  // namespace

// The body reads m_parts throughout, because parts has already been moved from.
Browser::Browser(BrowserParts parts, QObject* parent) : QObject(parent), m_parts(std::move(parts)) {
    // The heading the page is built with, until an article names its own.
    m_shown.heading = platform::toCp1252(m_parts.info.ProBio->text());
    connectControls();
    // Whether the game is open is the view's state, not the browser's, so the title is rewritten
    // whenever the view reports a change.
    connect(&m_parts.view, &ui::MainView::changed, this, &Browser::showTitle);
}

void Browser::connectControls() {
    const ui::ListPanel& lists = m_parts.lists;
    for (int list = 0; list < kLists; ++list) {
        platform::OutlineList* outline = lists.Outline[static_cast<size_t>(list)];
        connect(outline, &platform::OutlineList::Click, this, [this, list] { display(list); });
        connect(outline, &platform::OutlineList::DblClick, this,
                [this, list] { toggleEntry(list); });
        // A press on the picture brings its own index. It is made current first, because display
        // and toggleEntry act on the current entry and take no index.
        connect(outline, &platform::OutlineList::PictureClick, this, [this, list](int index) {
            model(list).setCurrent(index);
            display(list);
        });
        connect(outline, &platform::OutlineList::PictureDblClick, this, [this, list](int index) {
            model(list).setCurrent(index);
            toggleEntry(list);
        });
        connect(outline, &platform::OutlineList::KeyPress, this, [this, list](int keyAscii) {
            // With no valid current entry, as in an empty list, Enter does nothing.
            if (keyAscii == platform::keys::Enter && model(list).isValid(model(list).current()))
                toggleEntry(list);
        });
        connect(outline, &platform::OutlineList::OpenBranch, this, [this, list](int index) {
            browse::openBranch(model(list), index,
                               [this, list](int i) { return isHeading(list, i); });
        });
        // Left and Right may step to another entry, as Up and Down do.
        connect(outline, &platform::OutlineList::KeyUp, this, [this, list](int keyCode) {
            using namespace platform::keys;
            if (keyCode == Up || keyCode == Down || keyCode == Left || keyCode == Right)
                display(list);
        });
    }
    // The images of the strip share one handler that gets only the height of the press; pressTab
    // works out the tab from it.
    for (ui::Image* tab : lists.Selection) {
        connect(tab, &ui::Image::MouseDown, this,
                [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int y) {
                    pressTab(button, y);
                });
    }
    const ui::SongPage& song = m_parts.song;
    // The header's index k goes along with the press, since the side chosen depends on which
    // header image was hit as well as on x.
    for (int k = 0; k < static_cast<int>(song.LyricsComms.size()); ++k) {
        connect(song.LyricsComms[static_cast<size_t>(k)], &ui::Image::MouseDown, this,
                [this, k](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int) {
                    pressHeader(k, button, x);
                });
    }
    connectKeys();
    connect(m_parts.info.Orlan, &ui::Image::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { pressPhoto(x, y); });
    // Thumbnails count from 1. Each has two pictures, lit and unlit, and both are connected, so a
    // click works whichever of them is visible.
    for (int thumbnail = 1; thumbnail <= 4; ++thumbnail) {
        for (ui::Image* picture : m_parts.status.memberPic(thumbnail))
            connect(picture, &ui::Image::Click, this,
                    [this, thumbnail] { openProfile(thumbnail); });
    }
}

// The tab strip and the song page's header from the keyboard. The menus hold Ctrl with
// letters and F keys only, and the lists and boxes pass Ctrl with these keys on.
void Browser::connectKeys() {
    // The window is the parent of each shortcut and so owns it. The browser is the connection's
    // context, so the action is dropped if the browser goes first.
    auto onKey = [this](QKeySequence keys, auto act) {
        connect(new QShortcut(keys, &m_parts.window), &QShortcut::activated, this, act);
    };
    const int tabs = static_cast<int>(m_parts.lists.Selection.size());
    // Digit keys follow each other in Qt's key codes: tab 0 gets Ctrl+1, tab 1 gets Ctrl+2 and so
    // on.
    for (int tab = 0; tab < tabs; ++tab)
        onKey(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + tab)),
              [this, tab] { keyToTab(tab); });
    // Wraps round at the end: with four tabs, tab 3 leads to (3 + 1) % 4 = 0.
    onKey(QKeySequence(Qt::CTRL | Qt::Key_Tab),
          [this, tabs] { keyToTab((m_parts.view.tab() + 1) % tabs); });
    // Shift+Tab arrives as Backtab.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
        onKey(QKeySequence(Qt::CTRL | Qt::SHIFT | key),
              [this, tabs] { keyToTab((m_parts.view.tab() + tabs - 1) % tabs); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { keyToSide(0); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { keyToSide(1); });
}

// The game page covers the tab strip: the keys reach no further than the mouse.
void Browser::keyToTab(int tab) {
    if (!m_parts.view.gameOpen()) openTab(tab);
}

// Page 2 is the song page. On another page the keys do nothing, so a song's view cannot change
// while it is out of sight.
void Browser::keyToSide(int side) {
    if (m_parts.view.shownPage() == 2) switchLyricsComments(side);
}

// The caller must pass a list in range; the index is not checked here.
OutlineModel& Browser::model(int list) {
    return m_parts.lists.Outline[static_cast<size_t>(list)]->model();
}

// Gives a pointer into the catalogue itself, without a copy, or null for a list or index outside
// it. Callers read it at once and do not keep it.
const database::Entry* Browser::catalogueEntry(int list, int index) const {
    if (list < database::Information || list > database::Solo) return nullptr;
    const std::vector<database::Entry>& entries =
        m_parts.catalogue.lists[static_cast<size_t>(list)];
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(index)];
}

// Returns a copy, because the entries of the changing lists come from a callback and have no
// lasting place here. An unset callback counts as no entry.
std::optional<database::Entry> Browser::entry(int list, int index) const {
    if (const database::Entry* own = catalogueEntry(list, index)) return *own;
    if ((list == database::Bootlegs || list == database::GameSongs) && m_parts.changingEntry)
        return m_parts.changingEntry(list, index);
    return std::nullopt;
}

// An index off the list is simply no heading.
bool Browser::isHeading(int list, int index) const {
    const std::optional<database::Entry> shown = entry(list, index);
    return shown && shown->kind == database::EntryKind::Heading;
}

// The view returned points into the catalogue's records or at a literal, never into the temporary
// entry, so it stays valid after the call while the records stand unchanged.
std::string_view Browser::tableRecord(int list, int index) const {
    std::optional<int> number;
    if (const database::Entry* own = catalogueEntry(list, index))
        number = own->record;
    else if (const std::optional<database::Entry> shown = entry(list, index))
        number = shown->record;
    // A folder names no record.
    const std::vector<std::string>& records = m_parts.catalogue.records;
    // No number, a negative one or one past the table all give the heading mark "#", so callers
    // need no separate error case.
    if (!number || *number < 0 || *number >= static_cast<int>(records.size())) return "#";
    return records[static_cast<size_t>(*number)];
}

std::string_view Browser::getRecord(int list, int index) const {
    if (list < 0 || list >= kLists) return "#";
    return database::resolveReferences(m_parts.catalogue.records, tableRecord(list, index));
}

void Browser::display(int list) {
    if (list < 0 || list >= kLists) return;
    // Stopped before any early return, so choosing a group or the quiz list also leaves the
    // thumbnails still. Only render starts the timer again, when the captions ask for it.
    m_parts.timer1.stop();
    if (list == database::GameSongs) {
        // Leaves before the position is touched: showing the quiz list does not change where the
        // next start reopens.
        emit quizListDisplayed();
        return;
    }
    OutlineModel& outline = model(list);
    const int entry = outline.current();
    if (!outline.isValid(entry)) return;
    // Groups of the solo list and bootleg folders have no page of their own.
    if ((list == database::Solo || list == database::Bootlegs) && outline.level(entry) == 1) {
        m_position.groupChosen();
        return;
    }
    // A negative section means the entry has no level-1 entry above it, and its own text stands
    // in.
    const int section = sectionOf(outline, entry);
    const EntryToShow shown{list, outline.text(entry), outline.text(section >= 0 ? section : entry),
                            tableRecord(list, entry)};
    // The raw table record goes in, references not followed, because pageView collects the tags of
    // the whole chain for the position below.
    const PageView view =
        pageView(shown, m_parts.catalogue.records, m_parts.showGraphics.isChecked());
    m_position.displayed(positionKey(list, entry), view.tags);
    // Owned strings, because the views in shown are not kept beyond this call while
    // refreshGraphics may need the texts much later.
    const Filled filled{list, std::string(shown.text), std::string(shown.section),
                        std::string(shown.record)};
    // Only the page just filled is remembered anew. A song or a heading leaves both memories
    // alone, so the two can stem from different entries at the same time.
    if (std::holds_alternative<InfoView>(view.content)) m_infoFilled = filled;
    if (std::holds_alternative<AlbumView>(view.content)) m_albumFilled = filled;
    // Has to come before render, which takes the title and the pictures' accessible names from
    // m_shown.
    fill(m_shown, view);
    render(view);
}

// Builds each remembered page afresh with the new setting but applies only its picture. A page not
// yet filled is skipped, and one that is out of sight is brought up to date too.
void Browser::refreshGraphics() {
    const bool on = m_parts.showGraphics.isChecked();
    for (const std::optional<Filled>* filled : {&m_infoFilled, &m_albumFilled}) {
        if (!*filled) continue;
        const Filled& f = **filled;
        const PageView view =
            pageView({f.list, f.text, f.section, f.record}, m_parts.catalogue.records, on);
        // Taken from the rebuilt view and not from m_shown, which may by now hold the title of
        // another page.
        const QString name = platform::fromCp1252(view.title.value_or(std::string()));
        if (const auto* info = std::get_if<InfoView>(&view.content)) showPhoto(*info, name);
        if (const auto* album = std::get_if<AlbumView>(&view.content)) showCover(*album, name);
    }
}

// A picture shown is named after its page's title for a screen reader; none, no name.
void Browser::showPhoto(const InfoView& info, const QString& name) {
    m_parts.info.Orlan->setPicture(info.photo ? m_parts.pictures.Orlan(*info.photo) : QPixmap());
    m_parts.info.Orlan->setAccessibleName(info.photo ? name : QString());
}

void Browser::showCover(const AlbumView& album, const QString& name) {
    m_parts.album.Covers->setPicture(album.cover ? m_parts.pictures.Covers(*album.cover)
                                                 : QPixmap());
    m_parts.album.Covers->setAccessibleName(album.cover ? name : QString());
}

// Every change Display makes to the window is made here.
void Browser::render(const PageView& view) {
    // The title is hidden while its text, size and place change, and fitTitle shows it again at
    // the end. The size is reset first because fitting starts from the label's font: after a long
    // title shrunk to 11 points, the next would otherwise start at 11 instead of 18.
    ui::Label& title = *m_parts.title.Title;
    title.hide();
    QFont font = title.font();
    font.setPointSize(kTitlePoints);
    title.setFont(font);

    if (view.page) showPage(*view.page);
    if (view.mask) setMemberHighlights(*view.mask);
    if (view.captions) {
        m_parts.info.PhotoName->setText(platform::boxText(view.captions->photoName));
        m_parts.info.ProBio->setText(platform::fromCp1252(view.captions->proBio));
        if (view.captions->animate) m_parts.timer1.start();
    }
    // The text must be in the label before fitTitle measures it.
    showTitle();
    const QString name = platform::fromCp1252(m_shown.title);

    ui::SongPage& song = m_parts.song;
    // The alternative held says which page's boxes are filled; with monostate they are left as
    // they are.
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](const InfoView& info) {
                       m_parts.info.InfoText->setBytes(info.text);
                       showPhoto(info, name);
                       // The marker belongs to a song, so filling an information or album page
                       // takes it down.
                       song.Line3->hide();
                   },
                   [&](const AlbumView& album) {
                       const ui::AlbumPage& page = m_parts.album;
                       const std::array<ui::ValueField*, 6> boxes = page.boxes();
                       const std::array<ui::Label*, 6> labels = page.boxLabels();
                       for (size_t k = 0; k < boxes.size(); ++k) {
                           boxes[k]->setText(platform::fromCp1252(album.boxes[k].text));
                           // Back to the start after the new text, so that a value longer than its
                           // box is read from its beginning.
                           boxes[k]->setCursorPosition(0);
                           setColour(*labels[k], album.boxes[k].labelColour());
                           // The dark green is the caption of a figure not known: dimmed.
                           labels[k]->setEnabled(album.boxes[k].known);
                       }
                       page.AlbumText->setBytes(album.text);
                       showCover(album, name);
                       song.Line3->hide();
                   },
                   [&](const SongView& shown) {
                       song.Credits->setBytes(shown.credits);
                       song.Comments->setBytes(shown.comments);
                       song.SongText->setBytes(shown.lyrics);
                       // The header picture says which text is up; the credits come with
                       // the song page.
                       m_parts.view.setSongView(static_cast<ui::SongView>(shown.header));
                       song.Line3->setVisible(shown.marker);
                   },
               },
               view.content);
    fitTitle();
}

// While the game is open m_shown keeps the browsing title, so the first call after it closes can
// put that title back without a new display.
void Browser::showTitle() {
    m_parts.title.Title->setText(m_parts.view.gameOpen() ? QString(kGameTitle)
                                                         : platform::fromCp1252(m_shown.title));
}

QString Browser::shownName() const {
    static const char* const kinds[] = {"Information", "Album", "Song"};
    const std::optional<int> page = m_parts.view.shownPage();
    // Guards the index into kinds: no page, or one outside 0 to 2, gives an empty name.
    if (!page || *page < 0 || *page > 2) return {};
    const QString kind = QString::fromLatin1(kinds[*page]);
    const QString title = platform::fromCp1252(m_shown.title);
    return title.isEmpty() ? kind : kind + QStringLiteral(": ") + title;
}

// Tries sizes from the label's current one down and then places the label. Widths are compared in
// twips, so the pixel width of the text is converted first.
void Browser::fitTitle() {
    ui::Label& title = *m_parts.title.Title;
    QFont font = title.font();
    const QString caption = title.text();
    const int points =
        fittedTitlePoints(font.pointSize(), platform::twipsGeometry(title).width, [&](int size) {
            font.setPointSize(size);
            return QFontMetrics(font).horizontalAdvance(caption) * platform::twipsPerPixelX();
        });
    // The measuring lambda changes this same font, and the last size tried need not be the one
    // chosen, so the result is set again.
    font.setPointSize(points);
    const int height = QFontMetrics(font).height() * platform::twipsPerPixelY();
    platform::TwipsRect place = platform::twipsGeometry(title);
    // Centres the text's height in Image1 and lifts it by 37 twips: with heights of 600 and 360
    // the top is (600 - 360) / 2 - 37 = 83. Left, width and height keep their values.
    place.top = (platform::twipsGeometry(*m_parts.title.Image1).height - height) / 2 - 37;
    platform::setTwipsGeometry(title, place);
    title.setFont(font);
    title.show();
}

// The carets go back to the start before the page comes up, so that it does not open at the place
// where an earlier text was left.
void Browser::showPage(int page) {
    ui::SongPage& song = m_parts.song;
    for (ui::TextPane* pane : {song.SongText, song.Credits, song.Comments}) caretToStart(*pane);
    const ui::AlbumPage& album = m_parts.album;
    for (ui::ValueField* field : {album.UKDate, album.UKChart, album.USDate, album.USChart})
        field->setCursorPosition(0);
    m_parts.view.setPage(page);
}

// Swaps the two pictures of each thumbnail so that exactly one is set visible: index 1 when lit,
// index 0 when not. The lit array counts from 0, the thumbnails from 1.
void Browser::setMemberHighlights(int mask) {
    const std::array<bool, 4> lit = litThumbnails(mask);
    for (int thumbnail = 1; thumbnail <= 4; ++thumbnail) {
        std::array<ui::Image*, 2>& pair = m_parts.status.memberPic(thumbnail);
        pair[1]->setVisible(lit[static_cast<size_t>(thumbnail - 1)]);
        pair[0]->setVisible(!lit[static_cast<size_t>(thumbnail - 1)]);
    }
}

// The view decides whether there are two texts to choose from; if not, the call has no effect. A
// side other than 0 counts as the comments.
void Browser::switchLyricsComments(int side) {
    if (!m_parts.view.songSwitchable()) return;
    m_parts.view.setSongView(side == 0 ? ui::SongView::Lyrics : ui::SongView::Comments);
}

void Browser::pressHeader(int header, Qt::MouseButton button, int xTwips) {
    if (button != Qt::LeftButton) return;
    // Measured in twips because x is, so that headerSide can compare the two.
    const int width =
        platform::twipsGeometry(*m_parts.song.LyricsComms[static_cast<size_t>(header)]).width;
    if (const std::optional<int> side = headerSide(header, xTwips, width))
        switchLyricsComments(*side);
}

void Browser::pressPhoto(int xTwips, int yTwips) {
    // The caption tells whether the author's photo is up. It is compared after boxText because
    // render put it into the label through the same conversion.
    if (m_parts.info.PhotoName->text() != platform::boxText(authorCaption())) return;
    if (!insidePhotoHitBox(xTwips, yTwips, platform::twipsPerPixelX(), platform::twipsPerPixelY()))
        return;
    platform::prompts().beep();
    platform::prompts().message(&m_parts.window,
                                "Stop clicking me, that mouse pointer is bloody sharp!",
                                platform::Icon::Exclamation, platform::Buttons::Ok, "Ouch");
}

void Browser::selectTab(int tab) { m_parts.view.setTab(tab); }

// Tab heights are taken from the first image of the strip.
void Browser::pressTab(Qt::MouseButton button, int yTwips) {
    if (button != Qt::LeftButton) return;
    openTab(tabAt(platform::twipsGeometry(*m_parts.lists.Selection[0]).height, yTwips));
}

// The tab changes first, so that the list is up when it is given the focus.
void Browser::openTab(int tab) {
    selectTab(tab);
    m_parts.lists.Outline[static_cast<size_t>(tab)]->setFocus();
    // Checked here as well as in display, because display stops the animation, and for the quiz
    // list sends its signal, before looking at the current entry.
    if (model(tab).isValid(model(tab).current())) display(tab);
}

// The browse:: prefix is needed, since the member of the same name hides the free function that
// does the work. Only an empty folder earns a message.
void Browser::toggleEntry(int list) {
    const IsHeading heading = [this, list](int i) { return isHeading(list, i); };
    if (browse::toggleEntry(model(list), list, heading) == Toggle::Empty)
        platform::prompts().message(&m_parts.window, "This folder is empty.",
                                    platform::Icon::Exclamation);
}

void Browser::goToItem(int list, int entry, bool refresh) {
    if (list < 0 || list >= static_cast<int>(m_parts.lists.Selection.size())) return;
    const IsHeading heading = [this, list](int i) { return isHeading(list, i); };
    // openAt gets both forms of a record: resolved with references followed, raw as the table
    // holds it.
    const RecordOf resolved = [this, list](int i) { return getRecord(list, i); };
    const RecordOf raw = [this, list](int i) { return tableRecord(list, i); };
    // When openAt refuses the entry, neither the tab nor the page changes.
    if (!openAt(model(list), list, entry, heading, resolved, raw)) return;
    selectTab(list);
    platform::OutlineList& outline = *m_parts.lists.Outline[static_cast<size_t>(list)];
    // The entry stays in sight in its list, however far down it lies.
    outline.ensureVisible(entry);
    if (refresh) outline.repaint();
    display(list);
}

// ";42" opens entry 42 with a repaint, "42" without one. Text that does not give a number is
// ignored.
void Browser::goToItem(int list, std::string_view reference) {
    const bool refresh = !reference.empty() && reference.front() == ';';
    if (refresh) reference.remove_prefix(1);
    if (const std::optional<int> entry = platform::digitsValue(reference))
        goToItem(list, *entry, refresh);
}

void Browser::openProfile(int thumbnail) {
    for (const band::Member& member : band::members) {
        if (member.thumbnail != thumbnail) continue;
        OutlineModel& information = model(database::Information);
        // The section is opened and its picture set to match before the entry right below it
        // becomes current: a profile section at 5 makes entry 6 current.
        information.expand(member.profileSection);
        information.setPicture(member.profileSection, OutlineModel::Open);
        information.setCurrent(member.profileSection + 1);
        display(database::Information);
        selectTab(database::Information);
        m_parts.lists.Outline[database::Information]->setFocus();
    }
}

// Only the photograph matters here, so the entry's text and section stay empty. If the view names
// no photograph, nothing is decoded.
void Browser::prepareStartupArticle() {
    const PageView view = pageView(
        {database::Information, {}, {}, tableRecord(database::Information, kStartupArticle)},
        m_parts.catalogue.records, m_parts.showGraphics.isChecked());
    if (const auto* info = std::get_if<InfoView>(&view.content); info && info->photo)
        m_parts.pictures.decodeOrlanAhead(*info->photo);
}

void Browser::openStartupArticle() {
    OutlineModel& information = model(database::Information);
    // The section is expanded and the article made current before the tab is pressed, because the
    // press displays whatever entry is current in its list.
    information.expand(kStartupSection);
    information.setCurrent(kStartupArticle);
    display(database::Information);
    pressTab(Qt::LeftButton, kStartupTabY);
    m_parts.lists.Outline[database::Information]->setFocus();
}

}  // namespace browse
