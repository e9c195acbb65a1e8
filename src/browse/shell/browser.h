#pragma once
// Browsing the catalogue on the main window: showing an entry's record on its page, the
// tab strip, opening and closing entries, the member shortcuts, and GoToItem for the
// start-up and the search. It attaches to the window's controls and keeps the position
// state (CurrentItem, ReopenItem); what a record holds is decided by the core (browse/).

#include <QObject>
#include <string>
#include <string_view>

namespace database {
struct Catalogue;
}
namespace ui {
class MainWindow;
struct MainControls;
}  // namespace ui
namespace platform {
class OutlineModel;
}

namespace browse {

class Browser : public QObject {
    Q_OBJECT
public:
    // Made once, after the catalogue is loaded; the window owns it from then on.
    static Browser& attach(ui::MainWindow& window, const database::Catalogue& catalogue);
    // The browser attached to the window, nullptr before attach.
    static Browser* of(ui::MainWindow& window);

    void display(int list);
    // The record behind an entry, references followed; "#" for a folder of list 3.
    std::string_view getRecord(int list, int index) const;
    void showPage(int page);
    void setMemberHighlights(int mask);
    void setInfoCaptions(int list);
    // 0 the lyrics, 1 the comments; only while both exist.
    void switchLyricsComments(int side);

    void selectTab(int tab);
    void toggleEntry(int list);
    // Opens list at entry; refresh repaints the list first. An entry that is not in the
    // list (a damaged settings file, say) is skipped.
    void goToItem(int list, int entry, bool refresh = false);
    // The entry reference as text: the index, or ";" and the index, which also refreshes.
    void goToItem(int list, const QString& reference);

    // Start-up: the welcome article, with the first tab chosen.
    void openStartupArticle();

    // Position keys ("123": list 1, entry 23). CurrentItem is empty until something is
    // shown; ReopenItem is kUseCurrentItem ("-99") or a key.
    const std::string& currentItem() const { return m_currentItem; }
    const std::string& reopenItem() const { return m_reopenItem; }
    // The key the settings file keeps: ReopenItem unless it is the marker, else CurrentItem.
    std::string positionToSave() const;

private:
    Browser(ui::MainWindow& window, const database::Catalogue& catalogue);
    void connectControls();

    platform::OutlineModel& model(int list);
    std::string_view tableRecord(int list, int index) const;
    void showInfo(int list, int entry, std::string_view record);
    void showAlbum(int list, int entry, std::string_view record);
    void showSong(int list, int entry, std::string_view record);
    void displayQuizSong();
    void fitTitle();
    void setEntryTitle(int list, int entry);

    void pressTab(Qt::MouseButton button, int yTwips);
    void pressHeader(int header, Qt::MouseButton button, int xTwips);
    void pressPhoto(int xTwips, int yTwips);
    void openProfile(int thumbnail);

    ui::MainWindow& m_window;
    ui::MainControls& m_c;
    const database::Catalogue& m_catalogue;
    std::string m_currentItem;
    std::string m_reopenItem;
};

}  // namespace browse
