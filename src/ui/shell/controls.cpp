#include "ui/shell/controls.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/shell/focus.h"
#include "platform/shell/pictures.h"
#include "platform/shell/text.h"
#include "platform/shell/twips.h"

namespace ui {

namespace {

QPoint twipsOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x() * platform::twipsPerPixelX(), p.y() * platform::twipsPerPixelY()};
}

}  // namespace

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_pictureName.clear();
    update();
}

void Image::setPictureName(const QString& name) {
    m_picture = QPixmap();
    m_pictureName = name;
    update();
}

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
    const QPixmap& shown = picture();
    if (shown.isNull()) return;
    QPainter painter(this);
    if (m_stretch)
        painter.drawPixmap(rect(), shown);
    else
        painter.drawPixmap(0, 0, shown);
}

void Image::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    const QPoint at = twipsOf(event);
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) emit Click();
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

// Judged from the point size (a line takes about 1.15 em), so that no font has to be
// loaded before the label is first drawn.
void Label::fitWrapping() {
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
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) emit Click();
}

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
    painter.setPen(m_border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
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
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (!m_picture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(contentsRect().topLeft(), m_picture);
    }
    QFrame::paintEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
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
    m_bytes = std::move(bytes);
    setPlainText(platform::boxText(m_bytes));
}

int TextPane::selectionStartByte() const {
    return platform::byteOffset(m_bytes, textCursor().selectionStart());
}

void TextPane::selectBytes(int start, int length) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(platform::boxPosition(m_bytes, start));
    cursor.setPosition(platform::boxPosition(m_bytes, start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextPane::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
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
    QLineEdit::focusOutEvent(event);
    if (!platform::movedBetweenControls(*event)) return;
    if (m_onLeave == OnLeave::CaretToStart) {
        setCursorPosition(0);
    } else if (start >= 0) {
        // The caret stays at the end where the selection was made.
        if (caret == start)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    } else {
        setCursorPosition(caret);
    }
    emit LostFocus();
}

}  // namespace ui
