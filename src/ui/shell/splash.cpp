#include "ui/shell/splash.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QWindow>

#include "database/band.h"
#include "database/version.h"
#include "platform/files/files.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/pictures.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/text.h"
#include "ui/display_mode.h"
#include "ui/shell/control_table.h"
#include "ui/shell/controls.h"

namespace ui {

namespace {

using S = SplashControls;
template <auto Member>
constexpr auto at = &makeControl<S, Member>;

constexpr int kDesignWidth = 6000;
constexpr int kDesignHeight = 3750;
constexpr int kBorder = 1;  // pixels, on each side
// The splash picture and its size, which the window is designed around.
constexpr const char* kPicture = "splash";
constexpr QSize kPictureSize(400, 250);
// The grey of the small captions, as light as still reads 4.5:1 on the picture's white.
constexpr Rgb kCaptionGrey{118, 118, 118};

// One control a line, so that the table reads like the layout it mirrors.
// clang-format off
const ControlRow<S> kRows[] = {
    {at<&S::Image1>, "Image1", "", {0, 0, 6000, 3750}, {.picture = kPicture, .accessibleName = "Tavro"}},
    {at<&S::Label1>, "Label1", "", {4545, 600, 735, 255},
     {.fore = kCaptionGrey, .align = Align::Right, .caption = "version"}},
    // A reader reads the box's captions of three words or more: the version and the
    // address are named so that they are among them.
    {at<&S::Label2>, "Label2", "", {5385, 450, 495, 375},
     {.fore = kBlack, .font = {"Arial", 18}, .align = Align::Right}},
    {at<&S::Line1>, "Line1", "", {3720, 810, 5880, 810}, {.fore = kBlue}},
    {at<&S::Label9>, "Label9", "", {3480, 840, 2415, 255},
     {.fore = kCaptionGrey, .align = Align::Right, .caption = "Beta 6 (final)"}},
    {at<&S::Label5>, "Label5", "", {150, 1680, 3105, 255}, {.fore = kBlue}},
    {at<&S::Label7>, "Label7", "", {150, 1950, 3585, 525},
     {.fore = kBlack,
      .caption = "Thanks to the Orlan fan club\nfor the lyrics, dates and corrections."}},
    {at<&S::Label8>, "Label8", "", {150, 2640, 3345, 255}, {.fore = kBlack, .back = kWhite}},
    {at<&S::Label6>, "Label6", "", {150, 2880, 3135, 255},
     {.fore = kBlue, .back = kWhite, .caption = "http://www.kessick.example/tavro/",
      .accessibleName = "Web site: http://www.kessick.example/tavro/"}},
    {at<&S::Line2>, "Line2", "", {150, 3240, 3270, 3240}, {.fore = kBlue}},
    {at<&S::Label4>, "Label4", "", {150, 3360, 4785, 255},
     {.fore = kBlack, .caption = "Attempting to do somersaults and backflips",
      .accessibleDescription = "Status line"}},
    {at<&S::ClickMe>, "ClickMe", "", {0, 0, 1455, 495}, {.visible = false}},
};
// clang-format on

// The long date of the program file: "Tavro.Exe" in the program folder in any case,
// or, when the program carries another name, the running executable itself.
QString releaseDate(const std::string& programFolder) {
    const std::filesystem::path found = platform::findNoCase(programFolder, "Tavro.Exe");
    struct stat st {};
    if (::stat(found.c_str(), &st) != 0 && ::stat("/proc/self/exe", &st) != 0) return {};
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(st.st_mtime).date(),
                                      QLocale::LongFormat);
}

// A long day and month name may not fit the line drawn for the date: the same face,
// smaller, until it does.
void fitToWidth(Label& label) {
    QFont font = label.font();
    const int room = label.contentsRect().width();
    while (font.pointSizeF() > 4 && QFontMetrics(font).horizontalAdvance(label.text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label.setFont(font);
}

}  // namespace

Splash::Splash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("HangOn");
    // No caption to read: a screen reader names the window by this.
    setAccessibleName("Tavro");
    setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    // The picture's own colours, whatever the theme's.
    platform::fixWindowColours(*this, Qt::white, Qt::black);
    setFixedSize(platform::pixelsX(kDesignWidth) + 2 * kBorder,
                 platform::pixelsY(kDesignHeight) + 2 * kBorder);
    buildControls(m_controls, *this, std::span<const ControlRow<S>>(kRows));
    m_controls.Label5->setText("Written by " + platform::fromCp1252(band::authorName));

    // The image takes the size of its picture in pixels, whatever the twips per pixel. The
    // picture itself is decoded while the window goes on screen, in time for its first paint.
    platform::setTwipsGeometry(*m_controls.Image1,
                               {0, 0, kPictureSize.width() * platform::twipsPerPixelX(),
                                kPictureSize.height() * platform::twipsPerPixelY()});
    m_controls.ClickMe->raise();
    connect(m_controls.ClickMe, &Label::Click, this, &QDialog::close);
}

// The picture is seen for a moment at start-up, and again in the About box: it is not
// kept while the main window is up.
Splash::~Splash() { platform::release(kPicture); }

void Splash::decodeAhead() { platform::decodeAhead(kPicture); }

bool Splash::load(const QStringList& arguments, const std::string& programFolder) {
    const platform::TwipsRect image = platform::twipsGeometry(*m_controls.Image1);
    const QString commandLine = arguments.mid(1).join(' ');
    if (!skipsDisplayCheck(platform::toCp1252(commandLine))) {
        const platform::TwipsRect outer = platform::windowTwipsGeometry(*this);
        const int dx = outer.width - image.width + 30;
        const int dy = outer.height - image.height + 30;
        if (!fitsDisplay(dx, dy) &&
            platform::prompts().message(this, platform::fromCp1252(largeFontsWarning),
                                        platform::Icon::Question,
                                        platform::Buttons::YesNo) == platform::Answer::No)
            return false;
    }
    const QString version = platform::fromCp1252(database::versionMajor) + "." +
                            platform::fromCp1252(database::versionMinor);
    m_controls.Label2->setText(version);
    m_controls.Label2->setAccessibleName("Tavro version " + version);
    m_controls.Label8->setText("Release Date: " + releaseDate(programFolder));
    fitToWidth(*m_controls.Label8);
    setFixedSize(platform::pixelsX(image.width + 30), platform::pixelsY(image.height + 30));
    platform::centreWindow(*this);
    return true;
}

// The expose that puts the window on screen paints it whole: no repaint follows it.
void Splash::showWhileLoading() {
    show();
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void Splash::setProgress(const QString& caption) {
    m_controls.Label4->setText(caption);
    m_controls.Label4->repaint();
}

void Splash::prepareAbout() {
    const platform::TwipsRect image = platform::twipsGeometry(*m_controls.Image1);
    platform::setTwipsGeometry(*m_controls.ClickMe, {0, 0, image.width, image.height});
    m_controls.ClickMe->show();
    m_controls.Label4->setText("Click the picture or press Escape to close this window.");
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ui
