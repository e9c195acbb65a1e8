#pragma once
// The splash window "HangOn": a picture with captions and no title bar. Start-up shows
// it while it loads and writes its progress into Label4; the About box shows it modally
// with ClickMe over the picture, so that a click anywhere closes it. Every use makes a
// new one and runs load() first, display-mode check included.

#include <QDialog>
#include <QStringList>
#include <string>

namespace ui {

class Image;
class Label;
class Line;

struct SplashControls {
    Image* Image1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Line* Line1 = nullptr;
    Label* Label9 = nullptr;
    Label* Label5 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Label* Label6 = nullptr;
    Line* Line2 = nullptr;
    Label* Label4 = nullptr;
    Label* ClickMe = nullptr;
};

class Splash : public QDialog {
    Q_OBJECT
  public:
    explicit Splash(QWidget* parent = nullptr);
    ~Splash() override;

    // Starts decoding the picture, so that it is ready by the window's first paint.
    static void decodeAhead();

    // The load handling: the display-mode check (false when the user chose to stop),
    // the version and release-date captions, then fitted to the picture and centred.
    // arguments: the command line, program name first; programFolder as the system names it.
    bool load(const QStringList& arguments, const std::string& programFolder);
    // Shows the window and waits (briefly) until the window system has put it on screen,
    // so that the captions painted during the start-up's busy steps are seen.
    void showWhileLoading();
    // Label4 shows the caption at once, before the work it announces starts.
    void setProgress(const QString& caption);
    void prepareAbout();

    SplashControls& controls() { return m_controls; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SplashControls m_controls;
};

}  // namespace ui
