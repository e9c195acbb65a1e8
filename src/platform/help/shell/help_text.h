#pragma once
// The help viewer's text: a read-only document that the caret walks line by line (Up and
// Down, Home and End, the page keys), with its links reached by Tab and followed by Enter,
// which puts the caret at the link's target.
//
// A screen reader reads it as a document with a caret, line by line, not as a label read
// whole. Its headings and links are parts of it of their own: a link that Tab chooses is
// told as the focus, and so is a heading the caret comes to, after the line itself, so
// that a reader says "Contents heading" where it would only have said the words.

#include <QTextBrowser>
#include <vector>

#include "platform/access/shell/accessible_parts.h"

namespace platform {

class HelpText : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpText(QWidget* parent = nullptr);

    // A heading (level 1 to 6) or a link of the document, by its place in the text.
    struct Mark {
        enum class Kind { Heading, Link } kind;
        int start = 0;
        int end = 0;
        int level = 0;  // headings
        QString text;
    };
    const std::vector<Mark>& marks() const;
    QAccessibleInterface* accessibleMark(int mark);

  protected:
    bool focusNextPrevChild(bool next) override;

  private:
    void afterCaret();
    void caretMoved();
    void followLink(const QUrl& link);

    mutable std::vector<Mark> m_marks;
    mutable bool m_marksRead = false;
    int m_lastHeading = -1;
    AccessibleParts m_accessibleMarks;
};

}  // namespace platform
