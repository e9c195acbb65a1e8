#pragma once
// Says a text to a screen reader at once, wherever the focus is: for what changes on
// screen without moving the focus (the entry a jump opened). Qt 6.4 has no announcement
// of its own; Orca 43 speaks a notification that comes into sight, whatever has the focus,
// as "notification" and its text, and keeps it in its list of notifications. Each window
// has one such notification, out of sight (no size), which shows itself afresh for every
// text. Say it before moving the focus: what Orca says of the new focus then follows it,
// where a later notification would cut that short.

#include <QString>
#include <QWidget>

namespace platform {

class Announcement : public QWidget {
    Q_OBJECT
  public:
    // The one of window (made on first use).
    static Announcement& of(QWidget& window);

    void say(const QString& text);
    const QString& text() const { return m_text; }

  private:
    explicit Announcement(QWidget* window);
    QString m_text;
};

// Announcement::of(the window of widget).say(text).
void announce(QWidget& widget, const QString& text);

// Says the new choice of the control that has the focus (a drop-down list moved by an
// arrow key) as the text alone. Qt 6.4 tells a reader of the new choice in no form Orca 43
// speaks; Orca does speak a change of the focused control's description, as it stands, so
// the text goes out as that change (the description itself stays as it is).
void announceChoice(QWidget& control, const QString& text);

}  // namespace platform
