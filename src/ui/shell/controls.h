#pragma once
// The kinds of control the windows are built from, where Qt's own widgets do not behave
// as the program expects: images, labels, shapes and lines that draw themselves and
// report presses in twips, picture boxes as page containers, and text boxes that refuse
// edits yet take focus, scroll and select. Events carry the names the handlers use.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/screen/shell/screen_picture.h"

namespace ui {

// Shows its picture from the top left at its own size, or stretched over the control. A
// picture given by name (platform/screen/shell/pictures.h) is decoded when it is first drawn or
// asked for, so hidden images cost nothing until they show. A picture of a strip of tabs
// names them, so that assistive technology sees a tab list whose tabs are pressed as the
// mouse would press them.
class Image : public QWidget {
    Q_OBJECT
  public:
    explicit Image(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    void setPictureName(const QString& name);
    const QPixmap& picture() const;
    void setStretch(bool stretch);

    // The tabs share the control equally, top to bottom when it is taller than wide, else
    // left to right; chosen: the one the picture shows chosen, -1 none.
    void setTabs(const QStringList& labels, int chosen);
    const QStringList& tabs() const { return m_tabs; }
    int chosenTab() const { return m_chosenTab; }
    QRect tabRect(int tab) const;
    // A left press and release at the middle of the tab.
    void pressTab(int tab);

  signals:
    // x and y in twips from the control's top left.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    mutable QPixmap m_picture;
    mutable QString m_pictureName;  // still to decode
    platform::ScreenPicture m_shown;
    bool m_stretch = false;
    bool m_pressed = false;
    QStringList m_tabs;
    int m_chosenTab = -1;
};

// Transparent unless given a background. The caption wraps at the control's width when
// the control is tall enough for a second line; otherwise it is cut off at the edge.
class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent = nullptr);

  signals:
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fitWrapping();
    bool m_pressed = false;
};

// A rectangle with a border colour and an optional solid fill.
class Shape : public QWidget {
    Q_OBJECT
  public:
    explicit Shape(QWidget* parent = nullptr);
    void setBorderColour(const QColor& colour);
    void setFill(std::optional<QColor> fill);
    bool filled() const { return m_fill.has_value(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor m_border = Qt::black;
    std::optional<QColor> m_fill;
};

// A straight line between two points of its container, in twips.
class Line : public QWidget {
    Q_OBJECT
  public:
    explicit Line(QWidget* parent = nullptr);
    void setEnds(int x1, int y1, int x2, int y2);
    void setColour(const QColor& colour);
    void setPenWidth(int pixels);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void place();
    QPoint m_from, m_to;  // twips
    QColor m_colour = Qt::black;
    int m_width = 1;
};

// A container page: a background colour or picture, an optional one-pixel border
// (its children count from inside it), and presses in twips.
class PictureBox : public QFrame {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setBorder(bool border);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture.picture(); }

  signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    platform::ScreenPicture m_picture;
};

// A multi-line article box: read-only, but it takes focus, scrolls and selects, and
// keeps its selection visible without the focus. It keeps the record bytes it shows, so
// that what it hands back (an export, a search) is the data byte for byte, and it counts
// its caret and selection in those bytes too (a CR LF is two of them, one line break).

class TextPane : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextPane(QWidget* parent = nullptr);

    // Shows the text from its start, the caret there.
    void setBytes(std::string bytes);
    const std::string& bytes() const { return m_bytes; }
    int selectionStartByte() const;
    void selectBytes(int start, int length);

  signals:
    void GotFocus();
    void LostFocus();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    std::string m_bytes;
};

// A borderless one-line value box, read-only like the panes. When it loses the focus it
// either puts its caret back at the start or keeps caret and selection as they were.
class ValueField : public QLineEdit {
    Q_OBJECT
  public:
    enum class OnLeave { CaretToStart, KeepSelection };
    explicit ValueField(QWidget* parent = nullptr);
    void setOnLeave(OnLeave onLeave) { m_onLeave = onLeave; }

  signals:
    void GotFocus();
    void LostFocus();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    OnLeave m_onLeave = OnLeave::CaretToStart;
};

}  // namespace ui
