/*
 * Describes the main window's controls in one table: each row gives the function that makes the
 * control, its name, its container's name, its place and its look. MainWindow runs buildControls
 * over the table twice: its constructor takes the rows that onGamePage() turns down, and
 * makeGamePage() later takes the rows it accepts. The constexpr helpers put together looks that
 * several rows share. Row order matters: a container has to stand before the controls that name
 * it, because onGamePage() finds the game's rows in one forward pass.
 */
#include "ui/shell/main_window_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <string_view>

#include "database/band.h"
#include "platform/outline/shell/outline_list.h"
#include "ui/shell/controls.h"

namespace ui {

namespace {

using C = MainControls;
// Yields the address of makeControlIn for one member of one panel, which is what a row stores to
// get its control made. Index picks the element when the member is an array, as 3 does for
// Outline; rows for single controls leave it at -1. The number in the row's name, such as
// "Outline(3)", is separate text, so the two have to be kept in step by hand.
template <auto Panel, auto Member, int Index = -1>
constexpr auto at = &makeControlIn<C, Panel, Member, Index>;

// The digits in these names are the point size with its decimal point dropped: 75 is 7.5 and 195
// is 19.5, but 12 and 18 are whole sizes. Read the value, not the name, before reusing one.
constexpr Typeface kArial75{"Arial", 7.5};
constexpr Typeface kArial975{"Arial", 9.75};
constexpr Typeface kArial12{"Arial", 12};
constexpr Typeface kSerif975{"Times New Roman", 9.75};
constexpr Typeface kSerif18{"Times New Roman", 18};
constexpr Typeface kSerif195{"Times New Roman", 19.5};
constexpr Typeface kSmall675{"Small Fonts", 6.75};

// The red of the game's title word, as light as still reads 4.5:1 on its white.
constexpr Rgb kTitleRed{238, 0, 0};

// Shared by the five Outline lists, which differ only in place and accessible name. They start
// hidden, while the first tab picture, Selection(0), starts visible; this design state holds until
// MainView applies its first change.
constexpr Look kList{.visible = false, .fore = kBlack, .back = kWhite, .font = kArial75};
// Used for Pic(0), Pic(2) and Pic(3). Pic(1) writes out its own look because it has no border, so
// a change here does not reach the album page. A hidden page hides what lies on it too, so the
// controls on a page can be marked visible without being seen early.
constexpr Look kPage{.visible = false, .back = kBlack, .border = true};
// For the article boxes InfoText and AlbumText, which appear and go with their page. SongText and
// Comments have the same colours and scroll bar but write them out, since both must also start
// hidden: which of them is up depends on the song. A colour changed here has to be changed in
// those two rows as well.
constexpr Look kPane{.fore = kWhite, .back = kBlack, .scrollBar = true};
// The album's facts are read one by one: Tab reaches them, in the order they are read.
constexpr Look kValue{.fore = kWhite, .back = kBlack};

// Pass false for a picture that shares its place with another one and must wait its turn, such as
// the lit member thumbnails or LyricsComms(2) to LyricsComms(4).
constexpr Look picture(const char* name, bool visible = true) {
    return {.visible = visible, .picture = name};
}
// Sets no background and no font, so those keep the defaults of Look. The album page uses it for
// its headings in yellow and its country labels in green.
constexpr Look caption(const char* text, Rgb fore) { return {.fore = fore, .caption = text}; }

// What a screen reader calls a control.
constexpr Look named(Look look, std::string_view name) {
    // The look comes in by value, so a shared constant can be passed and stays as it is:
    // named(kList, "Orlan") is a copy of kList that differs only in its accessible name.
    look.accessibleName = name;
    return look;
}

// The position is the tab number, 0 to 3, the same as in View::tab, Selection and the first four
// Outline rows. The texts are also the accessible names of those lists, so a tab that is renamed
// or moved needs its Outline row changed too.
constexpr const char* kListTabs[] = {"Information", "Orlan", "Solo/Misc", "Bootlegs"};
// In the order of SongView, where Lyrics is 0 and Comments is 1. Only LyricsComms(0) and
// LyricsComms(1) use these tabs; the other three headers stand for songs that lack one or both
// texts, so there is nothing to switch and they are plain named pictures.
constexpr const char* kSongTabs[] = {"Lyrics", "Comments"};

// A picture of a tab strip, showing the tab chosen; the first is the one shown at start.
constexpr Look tabStrip(const char* name, std::span<const char* const> tabs, int chosen) {
    // One picture exists for each choice, and the strip changes by showing another picture. For
    // tabStrip("tab2", kListTabs, 2) the result is hidden, is called "Solo/Misc" and has tab 2
    // chosen out of four. The index is not checked, so chosen has to lie within tabs. The span
    // refers to an array that must outlive the look, which the two constants above do.
    return {.visible = chosen == 0,
            .picture = name,
            .accessibleName = tabs[static_cast<size_t>(chosen)],
            .tabs = tabs,
            .chosenTab = chosen};
}

// Looks the member up by the thumbnail number, not by the position in band::members. The Gameshow
// rows do the opposite and index the array directly, so reordering the members would change the
// names of those pictures but not of the thumbnails.
constexpr std::string_view memberName(int thumbnail) {
    for (const band::Member& member : band::members)
        if (member.thumbnail == thumbnail) return member.fullName;
    // No member has this thumbnail: the picture then gets an empty accessible name. The table asks
    // for 1 to 4.
    return {};
}
// The two pictures of a thumbnail share one rectangle and one name, so a screen reader finds the
// same name whichever is up. Exactly one of them should start visible: MainWindow::onTimer1()
// looks only at whether the first is hidden and sets both from that.
constexpr Look memberPicture(const char* name, int thumbnail, bool visible) {
    return named(picture(name, visible), memberName(thumbnail));
}

// One control a line, so that the table reads like the layout it mirrors.
// clang-format off
const ControlRow<C> kRows[] = {
    {at<&C::title, &TitleStrip::Image9>, "Image9", "", {120, 75, 855, 345}, named(picture("logo"), "Tavro")},
    {at<&C::title, &TitleStrip::Image1>, "Image1", "", {2130, 0, 7455, 495}, picture("title_strip")},
    {at<&C::title, &TitleStrip::Title>, "Title", "", {3120, 0, 6375, 480},
     {.visible = false, .fore = kWhite, .font = kSerif18, .align = Align::Right}},
    {at<&C::lists, &ListPanel::Outline, 0>, "Outline(0)", "", {0, 480, 2160, 5850}, named(kList, "Information")},
    {at<&C::lists, &ListPanel::Outline, 1>, "Outline(1)", "", {0, 1095, 2160, 615}, named(kList, "Orlan")},
    {at<&C::lists, &ListPanel::Outline, 2>, "Outline(2)", "", {0, 1695, 2160, 615}, named(kList, "Solo/Misc")},
    {at<&C::lists, &ListPanel::Outline, 3>, "Outline(3)", "", {0, 2280, 2160, 615}, named(kList, "Bootlegs")},
    {at<&C::lists, &ListPanel::Outline, 4>, "Outline(4)", "", {0, 2880, 2160, 615}, named(kList, "Quote game songs")},
    {at<&C::game, &GamePage::SButton, 0>, "SButton(0)", "", {120, 5160, 1935, 375},
     {.visible = false, .enabled = false, .caption = "I think it's this one"}},
    {at<&C::game, &GamePage::SButton, 1>, "SButton(1)", "", {120, 5580, 1935, 375},
     {.visible = false, .enabled = false, .caption = "No idea, sorry"}},
    {at<&C::lists, &ListPanel::Selection, 0>, "Selection(0)", "", {2190, 510, 300, 5835}, tabStrip("tab0", kListTabs, 0)},
    {at<&C::lists, &ListPanel::Selection, 1>, "Selection(1)", "", {2325, 510, 300, 5835}, tabStrip("tab1", kListTabs, 1)},
    {at<&C::lists, &ListPanel::Selection, 2>, "Selection(2)", "", {2445, 510, 300, 5835}, tabStrip("tab2", kListTabs, 2)},
    {at<&C::lists, &ListPanel::Selection, 3>, "Selection(3)", "", {2565, 510, 300, 5835}, tabStrip("tab3", kListTabs, 3)},
    {at<&C::pages, &PageArea::Shape1>, "Shape1", "", {2160, 480, 7425, 5880}, {.fore = kBlack, .fill = kBlack}},
    {at<&C::pages, &PageArea::Pic, 0>, "Pic(0)", "", {2520, 480, 7050, 4935}, named(kPage, "Information page")},
    {at<&C::pages, &PageArea::Pic, 1>, "Pic(1)", "", {11940, 600, 7050, 4935},
     {.visible = false, .back = kBlack, .accessibleName = "Album page"}},
    {at<&C::pages, &PageArea::Pic, 2>, "Pic(2)", "", {2535, 480, 7050, 4995}, named(kPage, "Song page")},
    {at<&C::pages, &PageArea::Pic, 3>, "Pic(3)", "", {3840, 2220, 7425, 5865}, named(kPage, "Quote game page")},
    {at<&C::status, &StatusStrip::Line2>, "Line2", "", {2520, 6315, 9585, 6315}, {.fore = kBlue}},
    {at<&C::lists, &ListPanel::Line1>, "Line1", "", {-30, 6345, 2310, 6345}, {.fore = kBlue}},
    {at<&C::status, &StatusStrip::Image2>, "Image2", "", {2130, 6360, 7455, 615},
     {.picture = "status_strip", .stretch = true}},
    {at<&C::status, &StatusStrip::Status>, "Status", "", {3480, 6375, 6060, 225},
     {.fore = kWhite, .align = Align::Right, .accessibleDescription = "Status line"}},
    {at<&C::status, &StatusStrip::MemberPic1, 0>, "MemberPic1(0)", "", {7425, 5460, 540, 795},
     memberPicture("member1", 1, true)},
    {at<&C::status, &StatusStrip::MemberPic1, 1>, "MemberPic1(1)", "", {7425, 5460, 540, 795},
     memberPicture("member1_lit", 1, false)},
    {at<&C::status, &StatusStrip::MemberPic2, 0>, "MemberPic2(0)", "", {7965, 5460, 540, 795},
     memberPicture("member2", 2, true)},
    {at<&C::status, &StatusStrip::MemberPic2, 1>, "MemberPic2(1)", "", {7965, 5460, 540, 795},
     memberPicture("member2_lit", 2, false)},
    {at<&C::status, &StatusStrip::MemberPic3, 0>, "MemberPic3(0)", "", {8505, 5460, 540, 795},
     memberPicture("member3", 3, true)},
    {at<&C::status, &StatusStrip::MemberPic3, 1>, "MemberPic3(1)", "", {8505, 5460, 540, 795},
     memberPicture("member3_lit", 3, false)},
    {at<&C::status, &StatusStrip::MemberPic4, 0>, "MemberPic4(0)", "", {9045, 5460, 540, 795},
     memberPicture("member4", 4, true)},
    {at<&C::status, &StatusStrip::MemberPic4, 1>, "MemberPic4(1)", "", {9045, 5460, 540, 795},
     memberPicture("member4_lit", 4, false)},

    // Information page.
    {at<&C::info, &InfoPage::InfoText>, "InfoText", "Pic(0)", {3075, 45, 3975, 4905}, named(kPane, "Article")},
    {at<&C::info, &InfoPage::ProBio>, "ProBio", "Pic(0)", {120, 480, 2775, 330},
     {.fore = kYellow, .font = kArial12, .caption = "Profile"}},
    {at<&C::info, &InfoPage::Shape2>, "Shape2", "Pic(0)", {90, 810, 2850, 3360}, {.fore = kBlue}},
    {at<&C::info, &InfoPage::Orlan>, "Orlan", "Pic(0)", {120, 840, 2790, 3300}, {}},
    {at<&C::info, &InfoPage::PhotoName>, "PhotoName", "Pic(0)", {120, 4200, 2805, 495},
     {.fore = kYellow, .align = Align::Centre}},

    // Album page.
    {at<&C::album, &AlbumPage::Label2>, "Label2", "Pic(1)", {0, 75, 1215, 255}, caption("Release Dates:", kYellow)},
    {at<&C::album, &AlbumPage::Label3>, "Label3", "Pic(1)", {1200, 75, 855, 255}, caption("UK:", kGreen)},
    {at<&C::album, &AlbumPage::UKDate>, "UKDate", "Pic(1)", {2040, 75, 3255, 240}, named(kValue, "UK release date")},
    {at<&C::album, &AlbumPage::Label4>, "Label4", "Pic(1)", {1200, 285, 855, 255}, caption("USA:", kGreen)},
    {at<&C::album, &AlbumPage::USDate>, "USDate", "Pic(1)", {2040, 285, 3255, 240}, named(kValue, "US release date")},
    {at<&C::album, &AlbumPage::Label5>, "Label5", "Pic(1)", {0, 660, 1215, 255}, caption("Chart Info:", kYellow)},
    {at<&C::album, &AlbumPage::Label6>, "Label6", "Pic(1)", {1200, 660, 855, 255}, caption("UK:", kGreen)},
    {at<&C::album, &AlbumPage::UKChart>, "UKChart", "Pic(1)", {2040, 660, 3255, 240}, named(kValue, "UK chart")},
    {at<&C::album, &AlbumPage::Label7>, "Label7", "Pic(1)", {1200, 870, 855, 255}, caption("USA:", kGreen)},
    {at<&C::album, &AlbumPage::USChart>, "USChart", "Pic(1)", {2040, 870, 3255, 240}, named(kValue, "US chart")},
    {at<&C::album, &AlbumPage::Label8>, "Label8", "Pic(1)", {1200, 1080, 855, 255}, caption("Japan:", kDarkGreen)},
    {at<&C::album, &AlbumPage::JapanChart>, "JapanChart", "Pic(1)", {2040, 1080, 3255, 240}, named(kValue, "Japan chart")},
    {at<&C::album, &AlbumPage::Label9>, "Label9", "Pic(1)", {1200, 1290, 855, 255}, caption("Australia:", kDarkGreen)},
    {at<&C::album, &AlbumPage::OzChart>, "OzChart", "Pic(1)", {2040, 1290, 3255, 240}, named(kValue, "Australia chart")},
    {at<&C::album, &AlbumPage::Shape4>, "Shape4", "Pic(1)", {5460, 30, 1560, 1560}, {.fore = kBlue}},
    {at<&C::album, &AlbumPage::Covers>, "Covers", "Pic(1)", {5490, 60, 1500, 1500}, {}},
    {at<&C::album, &AlbumPage::AlbumText>, "AlbumText", "Pic(1)", {0, 1680, 7050, 3255}, named(kPane, "Album article")},

    // Song page.
    {at<&C::song, &SongPage::LyricsComms, 0>, "LyricsComms(0)", "Pic(2)", {0, 15, 7020, 300},
     tabStrip("lyrics_comms0", kSongTabs, 0)},
    {at<&C::song, &SongPage::LyricsComms, 1>, "LyricsComms(1)", "Pic(2)", {0, 0, 7020, 300},
     tabStrip("lyrics_comms1", kSongTabs, 1)},
    {at<&C::song, &SongPage::LyricsComms, 2>, "LyricsComms(2)", "Pic(2)", {0, 0, 7020, 300},
     named(picture("lyrics_comms2", false), "Lyrics (no comments)")},
    {at<&C::song, &SongPage::LyricsComms, 3>, "LyricsComms(3)", "Pic(2)", {0, 0, 7020, 300},
     named(picture("lyrics_comms3", false), "Comments (no lyrics)")},
    {at<&C::song, &SongPage::LyricsComms, 4>, "LyricsComms(4)", "Pic(2)", {0, 0, 7020, 300},
     named(picture("lyrics_comms4", false), "No lyrics or comments")},
    {at<&C::song, &SongPage::SongText>, "SongText", "Pic(2)", {0, 330, 7050, 4675},
     {.visible = false, .fore = kWhite, .back = kBlack, .scrollBar = true,
      .accessibleName = "Lyrics"}},
    {at<&C::song, &SongPage::Comments>, "Comments", "Pic(2)", {4440, 600, 2295, 4095},
     {.visible = false, .fore = kWhite, .back = kBlack, .scrollBar = true,
      .accessibleName = "Comments"}},
    {at<&C::song, &SongPage::Line3>, "Line3", "Pic(2)", {1980, 210, 2085, 105},
     {.visible = false, .fore = kRed, .penWidth = 2}},
    // Below the song page, and read after it: Tab reaches the credits from the lyrics.
    {at<&C::song, &SongPage::Credits>, "Credits", "", {2520, 5760, 4935, 555},
     {.visible = false, .fore = kWhite, .back = kBlack, .accessibleName = "Credits"}},

    // Quote game page.
    {at<&C::game, &GamePage::Shape5>, "Shape5", "Pic(3)", {30, 30, 7350, 495}, {.fore = kRed, .fill = kDarkRed}},
    {at<&C::game, &GamePage::Quote>, "Quote", "Pic(3)", {30, 160, 7365, 255},
     {.visible = false, .fore = kYellow, .back = kBlack, .font = kArial975,
      .align = Align::Centre}},
    {at<&C::game, &GamePage::GameStatus>, "GameStatus", "Pic(3)", {15, 570, 7380, 255},
     {.visible = false, .fore = kCyan, .back = kBlack, .align = Align::Centre}},
    {at<&C::game, &GamePage::SelectedSong>, "SelectedSong", "Pic(3)", {0, 840, 7380, 255},
     {.visible = false, .fore = kYellow, .back = kBlack, .align = Align::Centre}},
    {at<&C::game, &GamePage::Image4>, "Image4", "Pic(3)", {120, 510, 2175, 1095}, picture("game_deco_left")},
    {at<&C::game, &GamePage::Image8>, "Image8", "Pic(3)", {5130, 510, 2175, 1095}, picture("game_deco_right")},
    {at<&C::game, &GamePage::Grid>, "Grid", "Pic(3)", {3120, 5520, 3945, 3945},
     {.visible = false, .fore = kWhite, .font = kSmall675, .accessibleName = "Game board"}},
    {at<&C::game, &GamePage::Gameshow, 0>, "Gameshow(0)", "Pic(3)", {5400, 2115, 1755, 3360},
     named(picture("gameshow0"), band::members[0].fullName)},
    {at<&C::game, &GamePage::Gameshow, 1>, "Gameshow(1)", "Pic(3)", {0, 2160, 2250, 3360},
     named(picture("gameshow1"), band::members[1].fullName)},
    {at<&C::game, &GamePage::Gameshow, 2>, "Gameshow(2)", "Pic(3)", {5040, 2760, 2250, 2655},
     named(picture("gameshow2", false), band::members[2].fullName)},
    {at<&C::game, &GamePage::Gameshow, 3>, "Gameshow(3)", "Pic(3)", {240, 2160, 1890, 3300},
     named(picture("gameshow3", false), band::members[3].fullName)},
    {at<&C::game, &GamePage::Image6>, "Image6", "Pic(3)", {600, 3600, 1140, 1800}, picture("game_stand1")},
    {at<&C::game, &GamePage::Image7>, "Image7", "Pic(3)", {5685, 3600, 1140, 1800}, picture("game_stand2")},
    {at<&C::game, &GamePage::PlayerName, 0>, "PlayerName(0)", "Pic(3)", {615, 4080, 1110, 255},
     {.fore = kYellow, .align = Align::Centre, .accessibleDescription = "Player 1"}},
    {at<&C::game, &GamePage::PlayerName, 1>, "PlayerName(1)", "Pic(3)", {5700, 4080, 1110, 255},
     {.fore = kYellow, .align = Align::Centre, .accessibleDescription = "Player 2"}},
    {at<&C::game, &GamePage::PlayerScore, 0>, "PlayerScore(0)", "Pic(3)", {600, 4275, 1140, 255},
     {.fore = kGreen, .back = kBlack, .font = kArial12, .align = Align::Centre, .caption = "0",
      .accessibleDescription = "Player 1 score"}},
    {at<&C::game, &GamePage::PlayerScore, 1>, "PlayerScore(1)", "Pic(3)", {5685, 4275, 1140, 255},
     {.fore = kGreen, .back = kBlack, .font = kArial12, .align = Align::Centre, .caption = "0",
      .accessibleDescription = "Player 2 score"}},
    {at<&C::game, &GamePage::Image5>, "Image5", "Pic(3)", {0, 5400, 7455, 360}, picture("game_strip")},
    {at<&C::game, &GamePage::GameOptions>, "GameOptions", "Pic(3)", {1560, 1320, 4350, 3165},
     {.back = kWhite, .accessibleName = "Quote game setup"}},

    // Quote game set-up panel.
    {at<&C::setup, &GameSetup::Label14>, "Label14", "GameOptions", {120, 120, 495, 255},
     {.fore = kTitleRed, .back = kWhite, .font = kSerif975, .caption = "THE"}},
    {at<&C::setup, &GameSetup::Label17>, "Label17", "GameOptions", {120, 240, 4095, 495},
     {.fore = kBlue, .font = kSerif195, .caption = "TAVRO QUOTE GAME"}},
    {at<&C::setup, &GameSetup::Frame1>, "Frame1", "GameOptions", {120, 720, 4095, 1815},
     {.fore = kBlack, .back = kWhite, .caption = "Setup"}},
    {at<&C::setup, &GameSetup::Label28>, "Label28", "Frame1", {120, 255, 1815, 255},
     {.fore = kBlack, .back = kWhite, .caption = "Player 1 Orlan member:", .labelFor = "PlOrlan(0)"}},
    {at<&C::setup, &GameSetup::PlOrlan, 0>, "PlOrlan(0)", "Frame1", {2040, 195, 1935, 330},
     {.fore = kWhite, .back = kDarkGreen, .accessibleName = "Player 1 Orlan member"}},
    {at<&C::setup, &GameSetup::Label29>, "Label29", "Frame1", {120, 660, 1815, 255},
     {.fore = kBlack, .back = kWhite, .caption = "Player 2 Orlan member:", .labelFor = "PlOrlan(1)"}},
    {at<&C::setup, &GameSetup::PlOrlan, 1>, "PlOrlan(1)", "Frame1", {2040, 600, 1935, 330},
     {.enabled = false, .fore = kWhite, .back = kDarkRed,
      .accessibleName = "Player 2 Orlan member"}},
    {at<&C::setup, &GameSetup::OnePlayerGame>, "OnePlayerGame", "Frame1", {240, 1110, 1500, 255},
     {.fore = kBlack, .back = kWhite, .caption = "1 player game", .checked = true}},
    {at<&C::setup, &GameSetup::Locall>, "Locall", "Frame1", {240, 1440, 1500, 255},
     {.fore = kBlack, .back = kWhite, .caption = "2 player game"}},
    {at<&C::setup, &GameSetup::IncludeSolo>, "IncludeSolo", "Frame1", {2040, 1290, 1815, 255},
     {.fore = kBlack, .back = kWhite, .caption = "Include solo albums", .textLeft = true}},
    {at<&C::setup, &GameSetup::Command2>, "Command2", "GameOptions", {885, 2640, 1215, 375},
     {.fore = kBlack, .back = kWhite, .caption = "&Ok"}},
    {at<&C::setup, &GameSetup::Command1>, "Command1", "GameOptions", {2280, 2640, 1215, 375},
     {.fore = kBlack, .back = kWhite, .caption = "&Cancel"}},
};
// clang-format on

}  // namespace

// The span refers to an array that lives as long as the program, so callers may keep it. Places
// are design values at 15 twips to a pixel: the window's 640 pixels are 9600 twips, and Image1
// ends at 2130 + 7455 = 9585, just inside. Some rows are not where the user sees them: Pic(1)
// starts at 11940, beyond the right edge, until layOut() moves it onto Pic(0) at 2520, 480.
std::span<const ControlRow<MainControls>> mainWindowRows() { return kRows; }

// Goes by the container, not by the panel in MainControls. SButton(0) and SButton(1) belong to the
// game panel but name no container, so they are turned down here and made with the main window.
bool onGamePage(const ControlRow<MainControls>& row) {
    // A container comes before what lies on it.
    static const QSet<QString> page = [] {
        // Filled on the first call and kept, so the table is walked once and not again for each
        // row tested.
        QSet<QString> names;
        // A row joins when its container has already joined, which carries the test down any
        // depth: Pic(3) brings in GameOptions, that brings in Frame1, and that brings in
        // PlOrlan(0). If Frame1 stood above GameOptions, it and its fields would be missed and go
        // to the constructor's pass, before their page exists.
        for (const auto& r : kRows)
            if (std::string_view(r.name) == "Pic(3)" || names.contains(r.container))
                names.insert(r.name);
        return names;
    }();
    // Rows are matched by name, so a name must be used only once in the table.
    return page.contains(row.name);
}

}  // namespace ui
