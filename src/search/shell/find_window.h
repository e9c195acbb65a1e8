#pragma once
// The Find window "FindIt": it only asks what to search for, and never searches. In text
// search it holds the string and whether to go on from the selection; in title search it
// compiles the list of titles that start with the typed letters and lets the user pick
// one. Each use ends by hiding it, so everything it holds stays for the next use; a use
// the user closes takes back its edits. The search acts on the request (search.h).
//
// The title list is compiled from the event loop, one chunk of items per zero-timer tick,
// so the window answers typing and clicks while it works; new letters restart the pass.

#include <QDialog>
#include <QTimer>
#include <array>
#include <optional>
#include <string>

#include "search/find_request.h"
#include "search/title_list.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ui {
class Label;
class Line;
class Shape;
}  // namespace ui

namespace search {

struct FindControls {
    QGroupBox* Frame1 = nullptr;
    ui::Label* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    ui::Label* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QCheckBox* Check3 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Shape* Shape1 = nullptr;
    ui::Shape* Shape2 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Line* Line2 = nullptr;
    // 0 sorted, 1 in catalogue order.
    std::array<QListWidget*, 2> ListBox{};
};

class FindWindow : public QDialog {
    Q_OBJECT
  public:
    // Outer heights in twips: text search cuts the result lists off.
    static constexpr int kTextHeight = 2355;
    static constexpr int kTitleHeight = 4200;

    explicit FindWindow(QWidget* parent = nullptr);

    // The load handling: the frames and the result lists on top of each other, the text
    // search height, centred on the screen.
    void load();
    // The catalogue lists 0 to 2 and NoTextList the titles come from; all outlive the
    // window, and NoTextList is read when a compile starts.
    void setTitleSources(std::array<const platform::OutlineModel*, 3> lists,
                         const std::string& noTextList);

    // The controls as the user sees them; tests play the user through them.
    FindControls& controls() { return m_controls; }

    // One modal use: the request when the user confirms; none when they close, and then
    // the texts and the mode are as they were before.
    std::optional<FindRequest> ask();
    // What the window holds now.
    FindRequest request() const;
    // After a step: the next one goes on from where this one stopped.
    void continueFromSelection();

    // The result list in use: 0 the sorted one, 1 the other.
    int activeTitleList() const { return m_activeTitleList; }
    // The entry chosen in the result list in use, if any.
    std::optional<TitleRef> selectedTitle() const;

    void compileTitleList();
    bool compiling() const { return m_compile.has_value(); }

  signals:
    // A compile has ended; the result list in use shows its titles.
    void titleListCompiled();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectControls();
    void option5Click();
    void option6Click();
    void command1Click();
    void command2Click();
    void showMode(bool titles);
    void titlesFocused(QListWidget& list);
    void setOuterHeight(int twips);
    int frameHeight() const;
    void beginPass();
    void compileChunk();
    void finishCompile();
    void setBarWidth(int twips);

    FindControls m_controls;
    std::array<const platform::OutlineModel*, 3> m_lists{};
    const std::string* m_noTextList = nullptr;
    bool m_confirmed = false;
    int m_activeTitleList = 0;
    int m_outerHeight = kTextHeight;
    int m_frameHeight = 0;  // the window frame's, as the outer height was last set with
    bool m_restartCompile = false;
    std::optional<TitleCompile> m_compile;
    QTimer m_chunkTimer;
};

}  // namespace search
