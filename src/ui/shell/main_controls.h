#pragma once
// The controls of the main window under their own names, grouped by the page or panel they
// belong to, so that each feature is handed only the group it works on. A control array is
// one std::array, its element number the index; each control's objectName is its name, with
// the element number in brackets for arrays ("Outline(1)", "Pic(2)", "MemberPic1(0)").
// Containers: Pic(0) information page, Pic(1) album page, Pic(2) song page, Pic(3) quote
// game page, GameOptions its set-up panel, Frame1 the set-up frame inside that.

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace platform {
class OutlineList;
}

namespace ui {

class Image;
class Label;
class Line;
class PictureBox;
class Shape;
class TextPane;
class ValueField;

// The logo and the title over the pages.
struct TitleStrip {
    Image* Image9 = nullptr;
    Image* Image1 = nullptr;
    Label* Title = nullptr;
};

// The five lists (0 Information, 1 Orlan, 2 Solo/Misc, 3 Bootlegs, 4 the quote game's
// songs) and the tab strip that chooses one of the first four.
struct ListPanel {
    std::array<platform::OutlineList*, 5> Outline{};
    std::array<Image*, 4> Selection{};
    Line* Line1 = nullptr;
};

// The backdrop and the four pages that share it.
struct PageArea {
    Shape* Shape1 = nullptr;
    std::array<PictureBox*, 4> Pic{};
};

// Information page Pic(0).
struct InfoPage {
    TextPane* InfoText = nullptr;
    Label* ProBio = nullptr;
    Shape* Shape2 = nullptr;
    Image* Orlan = nullptr;
    Label* PhotoName = nullptr;
};

// Album page Pic(1).
struct AlbumPage {
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    ValueField* UKDate = nullptr;
    Label* Label4 = nullptr;
    ValueField* USDate = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    ValueField* UKChart = nullptr;
    Label* Label7 = nullptr;
    ValueField* USChart = nullptr;
    Label* Label8 = nullptr;
    ValueField* JapanChart = nullptr;
    Label* Label9 = nullptr;
    ValueField* OzChart = nullptr;
    Shape* Shape4 = nullptr;
    Image* Covers = nullptr;
    TextPane* AlbumText = nullptr;

    // The six value boxes, in the order the page and its export list them, and their labels.
    std::array<ValueField*, 6> boxes() const {
        return {UKDate, USDate, UKChart, USChart, JapanChart, OzChart};
    }
    std::array<Label*, 6> boxLabels() const {
        return {Label3, Label4, Label6, Label7, Label8, Label9};
    }
};

// Song page Pic(2), with the credits box that sits below the pages.
struct SongPage {
    TextPane* Credits = nullptr;
    std::array<Image*, 5> LyricsComms{};
    TextPane* SongText = nullptr;
    TextPane* Comments = nullptr;
    Line* Line3 = nullptr;
};

// Quote game page Pic(3), with the answer buttons under the song list. Pic(3) and what lies
// on it, the set-up panel too, are built when a game first needs them
// (MainWindow::makeGamePage); until then only the answer buttons are there.
struct GamePage {
    std::array<QPushButton*, 2> SButton{};
    Shape* Shape5 = nullptr;
    Label* Quote = nullptr;
    Label* GameStatus = nullptr;
    Label* SelectedSong = nullptr;
    Image* Image4 = nullptr;
    Image* Image8 = nullptr;
    PictureBox* Grid = nullptr;
    std::array<Image*, 4> Gameshow{};
    Image* Image6 = nullptr;
    Image* Image7 = nullptr;
    std::array<Label*, 2> PlayerName{};
    std::array<Label*, 2> PlayerScore{};
    Image* Image5 = nullptr;
    PictureBox* GameOptions = nullptr;
};

// The quote game's set-up panel GameOptions.
struct GameSetup {
    Label* Label14 = nullptr;
    Label* Label17 = nullptr;
    QGroupBox* Frame1 = nullptr;
    Label* Label28 = nullptr;
    std::array<QComboBox*, 2> PlOrlan{};
    Label* Label29 = nullptr;
    QRadioButton* OnePlayerGame = nullptr;
    QRadioButton* Locall = nullptr;
    QCheckBox* IncludeSolo = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
};

// The status line and the four member thumbnails along the bottom.
struct StatusStrip {
    Line* Line2 = nullptr;
    Image* Image2 = nullptr;
    Label* Status = nullptr;
    // Element 0 the normal picture, element 1 the highlighted one.
    std::array<Image*, 2> MemberPic1{};
    std::array<Image*, 2> MemberPic2{};
    std::array<Image*, 2> MemberPic3{};
    std::array<Image*, 2> MemberPic4{};

    // The thumbnail pair of MemberPic1..MemberPic4, left to right.
    std::array<Image*, 2>& memberPic(int thumbnail) {
        switch (thumbnail) {
            case 1:
                return MemberPic1;
            case 2:
                return MemberPic2;
            case 3:
                return MemberPic3;
            default:
                return MemberPic4;
        }
    }
};

struct MainControls {
    TitleStrip title;
    ListPanel lists;
    PageArea pages;
    InfoPage info;
    AlbumPage album;
    SongPage song;
    GamePage game;
    GameSetup setup;
    StatusStrip status;
};

}  // namespace ui
