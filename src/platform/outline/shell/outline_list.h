#pragma once
// The outline list control: draws the shown entries of its OutlineModel, indented by
// level, with a plus or minus box where an entry has sub-entries and the entry's item
// picture; moves the current entry with the keys, scrolls, and reports what the user
// did. What an event means is the program's business.
//
// Events: a press on an entry's text makes it current and gives Click, a double click
// there DblClick; a press on its picture gives PictureClick(index) and a double click
// PictureDblClick(index), leaving the current entry to the program. A press on the plus
// or minus box asks for the entry to open or close, so it too gives PictureDblClick.
// KeyPress carries the character code (Enter 13), KeyUp the key code (Up 38, Down 40).
//
// The keys of every tree: Right opens a closed entry (PictureDblClick) or steps into an
// open one, Left closes an open entry (PictureDblClick) or steps out to the one it is in,
// + opens and - closes (PictureDblClick), and * asks for the entry and every entry below
// it to open (OpenBranch). A step moves the current entry, as Up and Down do.
//
// Assistive technology sees the shown entries as a tree (outline_accessible.h); the list
// announces a new current entry, an entry that opens or closes, a new text, and new rows;
// when it takes the focus, the current entry is the last thing a reader hears.

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QPixmap>
#include <array>
#include <string>
#include <vector>

#include "platform/access/shell/accessible_parts.h"
#include "platform/outline/outline_model.h"
#include "platform/screen/shell/screen_picture.h"

namespace platform {

class OutlineList : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit OutlineList(QWidget* parent = nullptr);
    // Starts decoding the item pictures on workers, ready for the lists about to be made.
    static void decodePicturesAhead();

    OutlineModel& model() { return m_model; }
    const OutlineModel& model() const { return m_model; }

    // Viewport coordinates; empty when the entry is not shown or scrolled out of sight.
    QRect entryRect(int index);
    QRect pictureRect(int index);
    QRect plusMinusRect(int index);
    // The entry under a viewport point, -1 for none.
    int entryAt(QPoint point);
    // Scrolls so that the entry, when shown, is in sight.
    void ensureVisible(int index);
    int rowHeight() const;

    // The shown entries, top to bottom, and the row of one of them (-1: not shown).
    const std::vector<int>& shownEntries();
    int rowOf(int index);

    // What a press on the entry's text, or on its plus or minus box, does; for assistive
    // technology, which cannot point.
    void pressText(int index);
    void pressPlusMinus(int index);
    // The accessible interface of an entry; nullptr for no entry.
    QAccessibleInterface* accessibleEntry(int index);

  signals:
    void Click();
    void DblClick();
    void PictureClick(int index);
    void PictureDblClick(int index);
    void OpenBranch(int index);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode);
    void GotFocus();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    enum class Part { None, PlusMinus, Picture, Text };
    Part partAt(QPoint point, int& index);
    // Brings the shown rows and the scroll range up to date after model changes, and
    // announces them.
    void sync();
    void announceChanges(const std::vector<int>& rowsBefore);
    void announce(QAccessible::Event type, int index);
    int visibleRows() const;
    void moveCurrent(int rows);
    // Right, Left, +, - and * on the current entry.
    void treeKey(int key);
    int indentOf(int index) const;

    OutlineModel m_model;
    std::vector<int> m_rows;  // the shown entries, top to bottom
    bool m_dirty = false;
    std::array<ScreenPicture, 3> m_pictures;  // closed, open, leaf
    // What was last announced: the expanded flag and text of every entry and the current
    // entry.
    std::vector<bool> m_seenExpanded;
    std::vector<std::string> m_seenTexts;
    int m_seenCurrent = -1;
    AccessibleParts m_accessibleEntries;  // by entry index
};

}  // namespace platform
