#pragma once
// The help viewer: a small window of our own that shows the help file (HTML) at its
// contents, with its links. A help file that cannot be read is reported in the viewer
// itself; nothing else depends on it.
//
// Given an owner, it is the owner's window: centred over it the first time it shows, and kept
// above it by the window manager.
//
// Keys: Esc and Ctrl+W close it; Ctrl+F opens a find bar over the text, where typing finds
// as it goes, Enter and F3 go to the next match and Shift+F3 to the one before, round the
// end of the text; Esc in the bar puts it away again.

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace platform {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // helpFile as the system names it.
    void showContents(const std::string& helpFile);
    QTextBrowser& browser() { return *m_browser; }
    QLineEdit& findBox() { return *m_findBox; }
    // What the find bar says of the last search: empty while there is a match.
    QString findOutcome() const;

  private:
    enum class Direction { Forward, Backward };
    void openFindBar();
    void escape();
    // From the match under the cursor when the words change, past it when asked again.
    void find(Direction direction, bool again);

    QTextBrowser* m_browser = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findBox = nullptr;
    QLabel* m_outcome = nullptr;
    bool m_placed = false;
};

}  // namespace platform
