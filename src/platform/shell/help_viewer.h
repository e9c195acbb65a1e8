#pragma once
// The help viewer: a small window of our own that shows the help file (HTML) at its
// contents, with its links. A help file that cannot be read is reported in the viewer
// itself; nothing else depends on it.

#include <QWidget>
#include <string>

class QTextBrowser;

namespace platform {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // helpFile as the system names it.
    void showContents(const std::string& helpFile);
    QTextBrowser& browser() { return *m_browser; }

  private:
    QTextBrowser* m_browser = nullptr;
};

}  // namespace platform
