/*
 * Implements the small controls the windows are built from: pictures, labels, shapes, lines,
 * picture boxes, text panes and value fields. Mouse positions arrive in pixels and leave in twips
 * through the MouseDown signals, while Click waits for a release inside the control. An image may
 * also stand for a strip of tabs: tabRect() divides it, and the accessible classes offer each part
 * to a screen reader and send its presses through pressTab(), so they raise the same signals as
 * the mouse. TextPane keeps the original bytes beside the displayed text and converts between byte
 * offsets and caret positions.
 */
#include "ui/shell/controls.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/access/shell/accessible_parts.h"
#include "platform/keys/shell/focus.h"
#include "platform/screen/shell/pictures.h"
#include "platform/screen/shell/screen_pixels.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/text.h"

namespace ui {

namespace {

// At 15 twips per pixel, (10, 4) becomes (150, 60).
QPoint twipsOf(QPoint pixels) {
    return {pixels.x() * platform::twipsPerPixelX(), pixels.y() * platform::twipsPerPixelY()};
}

QPoint twipsOf(const QMouseEvent* event) { return twipsOf(event->position().toPoint()); }

// One tab of an image that shows a tab strip.
class TabAccessible : public platform::AccessiblePart {
  public:
    TabAccessible(Image* image, int tab) : AccessiblePart(image), m_tab(tab) {}

    // setTabs() may shorten the list while a reader still holds this object, so the index is
    // checked against the current labels at each call.
    bool isValid() const override { return image() && m_tab < image()->tabs().size(); }

    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? image()->tabs().at(m_tab) : QString();
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = image()->tabRect(m_tab);
        // Accessibility rectangles are in screen coordinates, while tabRect() is local to the
        // image.
        return QRect(image()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State liveState() const override {
        QAccessible::State state;
        state.selectable = true;
        state.selected = image()->chosenTab() == m_tab;
        state.invisible = !image()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) image()->pressTab(m_tab);
    }

    int tab() const { return m_tab; }

  private:
    Image* image() const { return static_cast<Image*>(owner()); }
    int m_tab;
};

// A picture, or a tab list whose children are its tabs.
class ImageAccessible : public QAccessibleWidget {
  public:
    explicit ImageAccessible(Image* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    // Qt offers factories objects of many classes; null for the others lets it go on to another
    // factory.
    static QAccessibleInterface* factory(const QString&, QObject* object) {
        if (auto* image = qobject_cast<Image*>(object)) return new ImageAccessible(image);
        return nullptr;
    }

    QAccessible::Role role() const override {
        // Asked afresh each time, because labels may be set after this interface was made.
        return image()->tabs().isEmpty() ? QAccessible::Graphic : QAccessible::PageTabList;
    }
    int childCount() const override { return static_cast<int>(image()->tabs().size()); }
    QAccessibleInterface* child(int tab) const override {
        if (tab < 0 || tab >= childCount()) return nullptr;
        return m_tabs.get(tab, [&] { return new TabAccessible(image(), tab); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* tab = dynamic_cast<const TabAccessible*>(child);
        // The parent test keeps a tab of another image from being reported as a child here.
        return tab && tab->parent() == this ? tab->tab() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = image()->mapFromGlobal(QPoint(x, y));
        for (int tab = 0; tab < childCount(); ++tab)
            if (image()->tabRect(tab).contains(at)) return child(tab);
        return nullptr;
    }

  private:
    Image* image() const { return static_cast<Image*>(widget()); }
    mutable platform::AccessibleParts m_tabs;
};

}  // namespace

Image::Image(QWidget* parent) : QWidget(parent) {
    platform::installAccessibleFactoryOnce<&ImageAccessible::factory>();
}

// Only stores what tabRect() and the accessible classes need. The strip the user sees is part of
// the picture, so nothing is repainted; a chosen value of -1 marks no tab as selected.
void Image::setTabs(const QStringList& labels, int chosen) {
    m_tabs = labels;
    m_chosenTab = chosen;
}

// Tabs run down an image taller than it is wide, otherwise across. Each size is the next tab's
// start less its own, so rounding leaves no gaps and the last tab ends at the edge: a height of
// 100 with three tabs gives starts 0, 33, 66 and heights 33, 33, 34.
QRect Image::tabRect(int tab) const {
    const int count = static_cast<int>(m_tabs.size());
    if (tab < 0 || tab >= count) return {};
    if (height() > width()) {
        const int top = height() * tab / count;
        return QRect(0, top, width(), height() * (tab + 1) / count - top);
    }
    const int left = width() * tab / count;
    return QRect(left, 0, width() * (tab + 1) / count - left, height());
}

// Acts as a left click on the middle of the tab, with MouseDown before Click as the mouse gives
// them. It does not change m_chosenTab itself. An index out of range has an empty rectangle and
// does nothing.
void Image::pressTab(int tab) {
    const QRect box = tabRect(tab);
    if (box.isEmpty()) return;
    const QPoint at = twipsOf(box.center());
    emit MouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    emit Click();
}

void Image::setPicture(const QPixmap& picture) {
    m_picture = picture;
    // A name still waiting would otherwise replace this picture at the next call of picture().
    m_pictureName.clear();
    update();
}

void Image::setPictureName(const QString& name) {
    m_picture = QPixmap();
    m_pictureName = name;
    update();
}

void Image::showEvent(QShowEvent*) {
    // Decoded on a worker while the rest of the window is made, ready for the first paint.
    if (!m_pictureName.isEmpty()) platform::decodeAhead(m_pictureName);
}

// Resolves a waiting name on first use and then clears it, so later paints reuse the pixmap.
// Setting a name therefore costs no decoding until the image is shown or its picture is asked for.
const QPixmap& Image::picture() const {
    if (!m_pictureName.isEmpty()) {
        m_picture = platform::picture(m_pictureName);
        m_pictureName.clear();
    }
    return m_picture;
}

void Image::setStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    m_shown.setPicture(picture());
    if (m_shown.picture().isNull()) return;
    QPainter painter(this);
    if (m_stretch)
        m_shown.draw(painter, QRectF(rect()));
    else
        m_shown.draw(painter, QPointF(0, 0));
}

void Image::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    const QPoint at = twipsOf(event);
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the image before letting go cancels the click, though MouseDown has already
    // been sent.
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) emit Click();
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Qt would otherwise guess the format, and a caption that looks like markup would lose its
    // tags.
    setTextFormat(Qt::PlainText);
}

// Judged from the point size (a line takes about 1.15 em), so that no font has to be
// loaded before the label is first drawn.
void Label::fitWrapping() {
    // At 8.25 points and 96 dpi a line comes to about 12.65 pixels, so a label 26 pixels high
    // wraps and one of 25 stays on a single line.
    const double lineHeight = font().pointSizeF() * 1.15 * logicalDpiY() / 72.0;
    setWordWrap(height() >= 2 * lineHeight);
}

void Label::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitWrapping();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitWrapping();
}

void Label::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    // QLabel may leave a press unaccepted, and it would then pass to the parent as well.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) emit Click();
}

// Purely drawn, so clicks go through to whatever lies beneath; Line does the same.
Shape::Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setBorderColour(const QColor& colour) {
    m_border = colour;
    update();
}

void Shape::setFill(std::optional<QColor> fill) {
    m_fill = fill;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_fill) painter.fillRect(rect(), *m_fill);
    // In the screen's pixels: a pen on the edge loses its top and left lines at 150 %.
    platform::ScreenPixels screen(painter);
    screen.frame(rect(), screen.lineThickness(), m_border);
}

Line::Line(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::setEnds(int x1, int y1, int x2, int y2) {
    m_from = {x1, y1};
    m_to = {x2, y2};
    place();
}

void Line::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void Line::setPenWidth(int pixels) {
    m_width = std::max(1, pixels);
    place();
}

// Fits the widget around both ends, whichever way the line runs. The pad gives a level or upright
// line some thickness, as its extent is otherwise zero: from (600, 300) to (120, 300), one pixel
// wide at 15 twips, the box is at (120, 300), 495 by 15. Ends and pen width both feed it, so both
// setters call it.
void Line::place() {
    const int left = std::min(m_from.x(), m_to.x());
    const int top = std::min(m_from.y(), m_to.y());
    const int pad = m_width * platform::twipsPerPixelX();
    platform::setTwipsGeometry(*this, {left, top, std::abs(m_to.x() - m_from.x()) + pad,
                                       std::abs(m_to.y() - m_from.y()) + pad});
    update();
}

void Line::paintEvent(QPaintEvent*) {
    const platform::TwipsRect box = platform::twipsGeometry(*this);
    // Takes an end from the container's twips to pixels inside this widget. Half the pen width is
    // added because Qt centres the stroke on the line, and half of it would fall outside the
    // widget.
    auto local = [&](QPoint twips) {
        return QPointF(platform::pixelsX(twips.x() - box.left),
                       platform::pixelsY(twips.y() - box.top)) +
               QPointF(m_width / 2.0, m_width / 2.0);
    };
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(local(m_from), local(m_to));
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) { setAutoFillBackground(true); }

void PictureBox::setBorder(bool border) {
    setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture.setPicture(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (!m_picture.picture().isNull()) {
        QPainter painter(this);
        // Drawn from the contents' corner so that a border does not cover it; the frame is painted
        // afterwards.
        m_picture.draw(painter, QPointF(contentsRect().topLeft()));
    }
    QFrame::paintEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Measured from the picture's corner, not the widget's: with a one-pixel border, a press at
    // pixel 11 counts as 10, or 150 twips at 15 per pixel. A press on the top or left border gives
    // a negative value.
    const QPoint inside = event->position().toPoint() - contentsRect().topLeft();
    emit MouseDown(event->button(), event->modifiers(), inside.x() * platform::twipsPerPixelX(),
                   inside.y() * platform::twipsPerPixelY());
}

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    viewport()->setCursor(Qt::ArrowCursor);
}

void TextPane::setBytes(std::string bytes) {
    // The text it shows already is not laid out again, the costly part: the caret goes back
    // to the start, and the view with it, as for a new text.
    if (bytes == m_bytes) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(0);
        setTextCursor(cursor);
        return;
    }
    // Bytes and displayed text change together, since selectionStartByte() and selectBytes() use
    // m_bytes to translate positions in the text on show.
    m_bytes = std::move(bytes);
    setPlainText(platform::boxText(m_bytes));
}

int TextPane::selectionStartByte() const {
    return platform::byteOffset(m_bytes, textCursor().selectionStart());
}

// start and length count bytes of the text given to setBytes(). Both ends are converted
// separately, because a byte count need not equal a count of caret positions; the caret ends up
// after the selection.
void TextPane::selectBytes(int start, int length) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(platform::boxPosition(m_bytes, start));
    cursor.setPosition(platform::boxPosition(m_bytes, start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextPane::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // Sent after Qt's own handling, and only for focus changes that movedBetweenControls()
    // accepts.
    if (platform::movedBetweenControls(*event)) emit GotFocus();
}

void TextPane::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (platform::movedBetweenControls(*event)) emit LostFocus();
}

ValueField::ValueField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFrame(false);
    setCursor(Qt::ArrowCursor);
}

void ValueField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (platform::movedBetweenControls(*event)) emit GotFocus();
}

void ValueField::focusOutEvent(QFocusEvent* event) {
    // QLineEdit drops the selection when the focus leaves; only some fields should.
    const int start = selectionStart();
    const int length = selectionLength();
    const int caret = cursorPosition();
    // Selection and caret have to be read before this call, which may clear the selection.
    QLineEdit::focusOutEvent(event);
    if (!platform::movedBetweenControls(*event)) return;
    if (m_onLeave == OnLeave::CaretToStart) {
        // Moving the caret also drops any selection, so the field is left showing its beginning.
        setCursorPosition(0);
    } else if (start >= 0) {
        // The caret stays at the end where the selection was made.
        if (caret == start)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    } else {
        // selectionStart() is -1 when nothing was selected, so only the caret needs putting back.
        setCursorPosition(caret);
    }
    emit LostFocus();
}

}  // namespace ui
