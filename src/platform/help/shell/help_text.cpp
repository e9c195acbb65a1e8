/*
 * Shows a read-only help text whose caret, headings and links a screen reader can follow.
 * HelpTextAccessible answers the reader's questions about text and lines straight from the
 * document, and its children are the entries of marks(), read on first need and dropped when the
 * text changes. One index names a mark in marks(), accessibleMark(), child() and the focus event
 * alike. A caret step or Tab queues caretMoved(), which tells the mark as the focus; a click, or
 * doAction() on a link, emits anchorClicked, and followLink() then moves the caret.
 */
#include "platform/help/shell/help_text.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace platform {

namespace {

// Qt counts a closing paragraph break, so the last valid position is one less than the count:
// "Hello" counts 6 and has positions 0 to 5, and an offset of 9 becomes 5. An empty document
// counts 1, which keeps the clamp's range valid. QTextCursor wants a non-const document, though
// the cursors made here only move and select.
QTextCursor cursorAt(const QTextDocument& document, int offset) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(std::clamp(offset, 0, document.characterCount() - 1));
    return cursor;
}

// A heading or a link of the document.
class MarkAccessible : public AccessiblePart {
  public:
    MarkAccessible(HelpText* text, int mark) : AccessiblePart(text), m_mark(mark) {}

    HelpText* help() const { return static_cast<HelpText*>(owner()); }
    // Only the index is kept and the mark is looked up anew at each call, so after the text has
    // changed an object still held by a reader may lie past the end of the list.
    bool isValid() const override {
        return help() && m_mark < static_cast<int>(help()->marks().size());
    }
    const HelpText::Mark& mark() const { return help()->marks()[static_cast<size_t>(m_mark)]; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        if (kind == QAccessible::Name) return mark().text;
        // Qt 6.4 cannot give a heading's level as an attribute: it is said after the name.
        if (kind == QAccessible::Description && mark().kind == HelpText::Mark::Kind::Heading)
            return QStringLiteral("level %1").arg(mark().level);
        return {};
    }
    QRect rect() const override {
        if (!isValid()) return {};
        QRect box = help()->cursorRect(cursorAt(*help()->document(), mark().start));
        box = box.united(help()->cursorRect(cursorAt(*help()->document(), mark().end)));
        // cursorRect() counts from the viewport, so the box is mapped through the viewport and not
        // through the widget, whose frame would shift it.
        return QRect(help()->viewport()->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override {
        return isValid() && mark().kind == HelpText::Mark::Kind::Link ? QAccessible::Link
                                                                      : QAccessible::Heading;
    }
    QAccessible::State liveState() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = mark().kind == HelpText::Mark::Kind::Link;
        const QTextCursor caret = help()->textCursor();
        state.focused = help()->hasFocus() && caret.selectionStart() == mark().start &&
                        caret.selectionEnd() >= mark().start;
        state.invisible = !help()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        if (!isValid() || mark().kind != HelpText::Mark::Kind::Link) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (!isValid() || name != pressAction()) return;
        QTextCursor link = cursorAt(*help()->document(), mark().start);
        // The position must end up at the link's end: charFormat() tells of the character before
        // the position, here the link's last one. From the start it could be the character before
        // the link, which has no href.
        link.setPosition(mark().end, QTextCursor::KeepAnchor);
        help()->setTextCursor(link);
        const QString href = link.charFormat().anchorHref();
        // This takes the same way as a click: the signal reaches followLink().
        if (!href.isEmpty()) emit help()->anchorClicked(QUrl(href));
    }

  private:
    int m_mark;
};

// The document: its text with the caret, and its headings and links as children.
class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit HelpTextAccessible(HelpText* text) : QAccessibleWidget(text, QAccessible::Document) {}

    static QAccessibleInterface* factory(const QString&, QObject* object) {
        // A null answer for other objects lets Qt go on to its other factories.
        if (auto* text = qobject_cast<HelpText*>(object)) return new HelpTextAccessible(text);
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast is needed: the text interface is a second base at its own address, and a void
        // pointer to the whole object would be read wrongly.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        state.focusable = true;
        return state;
    }

    int childCount() const override { return static_cast<int>(help()->marks().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return help()->accessibleMark(index);
    }
    // Compares addresses, so it relies on accessibleMark() giving the same object for an index for
    // as long as the text stands.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int k = 0; k < childCount(); ++k)
            if (help()->accessibleMark(k) == child) return k;
        return -1;
    }

    // The text, counted as the document counts its positions (a line break between
    // paragraphs is one).
    int characterCount() const override { return document().characterCount() - 1; }
    QString text(int start, int end) const override {
        QTextCursor range = cursorAt(document(), start);
        range.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        // selectedText() marks a paragraph break with one special character. One newline takes its
        // place, so the length holds and offsets in this text still match the document's
        // positions.
        return range.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    void setText(QAccessible::Text, const QString&) override {}

    int cursorPosition() const override { return help()->textCursor().position(); }
    void setCursorPosition(int position) override {
        help()->setTextCursor(cursorAt(document(), position));
    }
    int selectionCount() const override { return help()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        const QTextCursor caret = help()->textCursor();
        *start = index == 0 && caret.hasSelection() ? caret.selectionStart() : 0;
        *end = index == 0 && caret.hasSelection() ? caret.selectionEnd() : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // The caret stays where it is; only the anchor is brought to it.
    void removeSelection(int) override {
        QTextCursor caret = help()->textCursor();
        caret.clearSelection();
        help()->setTextCursor(caret);
    }
    // The index is ignored, as a text cursor holds a single selection; a new one replaces the old.
    // The caret ends up at end, with the anchor at start.
    void setSelection(int, int start, int end) override {
        QTextCursor range = cursorAt(document(), start);
        range.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        help()->setTextCursor(range);
    }

    // A line is what the window shows on one line.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        // In "One\nTwo", 7 characters long, offset 1 gives 0 to 4, "One\n". Offset 5 gives 4 to 7:
        // the end would be 8 and is held at the length.
        QTextCursor line = cursorAt(document(), offset);
        line.movePosition(QTextCursor::StartOfLine);
        *start = line.position();
        line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        // The line break after it belongs to it.
        *end = std::min(line.position() + 1, characterCount());
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        // This call only finds where the current line starts; the position before that lies in the
        // previous line. In "One\nTwo" offset 5 has its start at 4, and position 3 then gives
        // "One\n". The first line has none before it and gives an empty range at 0.
        textAtOffset(offset, boundary, start, end);
        if (*start == 0) {
            *end = 0;
            return {};
        }
        return textAtOffset(*start - 1, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        // The end of a line is the start of the next. In "One\nTwo" offset 1 ends at 4, which then
        // gives "Two"; offset 5 ends at 7, the length, so nothing follows.
        textAtOffset(offset, boundary, start, end);
        if (*end >= characterCount()) {
            *start = *end;
            return {};
        }
        return textAtOffset(*end, boundary, start, end);
    }

    QRect characterRect(int offset) const override {
        const QRect box = help()->cursorRect(cursorAt(document(), offset));
        return QRect(help()->viewport()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return help()->cursorForPosition(help()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        // The caret itself goes to the place, and any selection is dropped.
        help()->setTextCursor(cursorAt(document(), start));
        help()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        return {};
    }

  private:
    HelpText* help() const { return static_cast<HelpText*>(widget()); }
    const QTextDocument& document() const { return *help()->document(); }
};

}  // namespace

HelpText::HelpText(QWidget* parent) : QTextBrowser(parent) {
    installAccessibleFactoryOnce<&HelpTextAccessible::factory>();
    // A caret of its own, for the keys to walk and a screen reader to follow.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Keeps QTextBrowser from loading a clicked link as a new page; anchorClicked still comes.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpText::followLink);
    // All three hold to the old text's indexes and must go together. If m_lastHeading stayed at 2,
    // a heading at index 2 of the new text would not be told.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        m_marksRead = false;
        m_lastHeading = -1;
        m_accessibleMarks.clear();
    });
    // After the caret's own event, which a reader answers with the line.
    connect(this, &QTextEdit::cursorPositionChanged, this, &HelpText::afterCaret);
}

// The list is read once for each state of the text, so a reference to it should not be kept over a
// change. Marks come in document order, a heading before the links inside it.
const std::vector<HelpText::Mark>& HelpText::marks() const {
    if (m_marksRead) return m_marks;
    m_marks.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // length() counts the block's closing break, hence the - 1 below: a heading at 20 with
        // length 9 runs from 20 to 28. A heading of blanks alone is left out.
        if (level > 0 && !block.text().trimmed().isEmpty())
            m_marks.push_back({Mark::Kind::Heading, block.position(),
                               block.position() + block.length() - 1, level,
                               block.text().trimmed()});
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            // An anchor without an href is a link's target, not a link.
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref().isEmpty())
                continue;
            // A link split in fragments (a word in bold) is one link.
            if (!m_marks.empty() && m_marks.back().kind == Mark::Kind::Link &&
                m_marks.back().end == fragment.position()) {
                // A link from 10 to 14 followed by a bold piece at 14 of length 6 grows to end at
                // 20. Where a link runs on into the next paragraph, the break lies between, so the
                // ends do not meet and it becomes two marks.
                m_marks.back().end += fragment.length();
                m_marks.back().text += fragment.text();
                continue;
            }
            m_marks.push_back({Mark::Kind::Link, fragment.position(),
                               fragment.position() + fragment.length(), 0, fragment.text()});
        }
    }
    m_marksRead = true;
    return m_marks;
}

QAccessibleInterface* HelpText::accessibleMark(int mark) {
    if (mark < 0 || mark >= static_cast<int>(marks().size())) return nullptr;
    return m_accessibleMarks.get(mark, [&] { return new MarkAccessible(this, mark); });
}

void HelpText::afterCaret() {
    // Queued, so caretMoved() runs from the event loop and sees the caret as it stands by then,
    // not as it was at this call.
    QMetaObject::invokeMethod(this, &HelpText::caretMoved, Qt::QueuedConnection);
}

// Tab chooses a link by selecting it, which Qt tells nobody of.
bool HelpText::focusNextPrevChild(bool next) {
    const bool onLink = QTextBrowser::focusNextPrevChild(next);
    // The base class also returns true when Tab has moved on to another widget; hasFocus() tells
    // that from a link chosen in this text.
    if (onLink && hasFocus()) afterCaret();
    return onLink;
}

void HelpText::caretMoved() {
    if (!hasFocus()) return;
    const QTextCursor caret = textCursor();
    const std::vector<Mark>& all = marks();
    int chosen = -1;
    for (int k = 0; k < static_cast<int>(all.size()); ++k) {
        const Mark& mark = all[static_cast<size_t>(k)];
        // A link counts only when exactly it is selected, as doAction() leaves it. A heading wants
        // no selection and the caret anywhere in its block, so the two never compete.
        if (mark.kind == Mark::Kind::Link && caret.hasSelection() &&
            caret.selectionStart() == mark.start && caret.selectionEnd() == mark.end)
            chosen = k;
        if (mark.kind == Mark::Kind::Heading && !caret.hasSelection() &&
            caret.block().position() == mark.start)
            chosen = k;
    }
    const bool heading =
        chosen >= 0 && all[static_cast<size_t>(chosen)].kind == Mark::Kind::Heading;
    // A heading is told once as the caret comes to it, not for every step along it.
    if (heading && chosen == m_lastHeading) return;
    // Anything but a heading resets this to -1, so coming back to the same heading tells it again.
    m_lastHeading = heading ? chosen : -1;
    if (chosen < 0) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // Qt finds the part by passing this index to child(), so it must be an index into marks().
    focus.setChild(chosen);
    QAccessible::updateAccessibility(&focus);
}

// The first piece of text that bears the anchor's name wins; an unknown name leaves caret and view
// alone.
void HelpText::followLink(const QUrl& link) {
    // The help links only to its own anchors.
    const QString target = link.fragment();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (piece.fragment().charFormat().anchorNames().contains(target)) {
                QTextCursor caret(document());
                caret.setPosition(piece.fragment().position());
                setTextCursor(caret);
                // The target at the top, as a reader of the page expects it.
                verticalScrollBar()->setValue(verticalScrollBar()->maximum());
                ensureCursorVisible();
                return;
            }
}

}  // namespace platform
