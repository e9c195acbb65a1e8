/*
 * Checks the splash window and its second use as the About box: size and centring, the release
 * date line, and the question asked when the screen is not in small-fonts mode. Some tests load a
 * Splash on its own from the fixture's program folder; others ship the files and start the whole
 * program, to see what an answer does to the rest of the start-up. Answers and modal runs are
 * scripted through prompts, which also records the boxes shown, so a script has to be in place
 * before the call that asks.
 */
#include "ui/shell/splash.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTest>

#include "platform/screen/shell/twips.h"
#include "support/shell/program_fixture.h"
#include "ui/display_mode.h"
#include "ui/shell/controls.h"

namespace {

using testing_support::ProgramFixture;

// The length is passed along with the data, so the conversion does not depend on a closing zero.
const QString kWarning = QString::fromLatin1(ui::largeFontsWarning.data(),
                                             static_cast<qsizetype>(ui::largeFontsWarning.size()));

class SplashTest : public ProgramFixture {
  protected:
    // Puts back the process-wide scale, which several of these tests change.
    void TearDown() override { platform::overrideTwipsPerPixel(0); }

    // Looks through all the recorded boxes, so another message before or after the warning makes
    // no difference.
    bool warned() const {
        for (const auto& box : prompts.shown)
            if (box.text == kWarning) return true;
        return false;
    }
};

TEST_F(SplashTest, FitsItsPictureWithAOnePixelBorderAndIsCentred) {
    platform::overrideTwipsPerPixel(15);
    ui::Splash splash;
    ASSERT_TRUE(splash.load({"tavro"}, programFolder.toStdString()));
    const platform::TwipsRect outer = platform::windowTwipsGeometry(splash);
    // 6030 and 3780 twips are 402 x 252 pixels at 15 to a pixel; less a border of one pixel on
    // each side, 400 x 250 remain for the picture.
    EXPECT_EQ(outer.width, 6030);
    EXPECT_EQ(outer.height, 3780);
    const QSize screen = platform::screenSizeTwips();
    // Half the window is 3015 twips, and dividing and multiplying by 15 rounds down to a whole
    // pixel. On a screen 1025 pixels wide that is 15375 / 2 = 7687, less 3015 = 4672, which
    // becomes 4665.
    EXPECT_EQ(outer.left, (screen.width() / 2 - 3015) / 15 * 15);
    EXPECT_EQ(outer.top, (screen.height() / 2 - 1890) / 15 * 15);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(splash.controls().Label2->text(), "4.0");
    EXPECT_EQ(splash.controls().Label4->text(), "Attempting to do somersaults and backflips");
}

TEST_F(SplashTest, TheReleaseDateIsTheProgramFilesDateFoundInAnyCase) {
    QFile exe(programFolder + "tavro.exe");
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    const QDateTime made(QDate(1996, 9, 21), QTime(12, 0));
    // Qt sets a file time only through an open file, so this has to come before close().
    ASSERT_TRUE(exe.setFileTime(made, QFileDevice::FileModificationTime));
    exe.close();
    ui::Splash splash;
    // The scale is not forced in this test, and "/F" keeps the question away whatever the screen
    // reports.
    ASSERT_TRUE(splash.load({"tavro", "/F"}, programFolder.toStdString()));
    EXPECT_EQ(
        splash.controls().Label8->text(),
        "Release Date: " + QLocale::system().toString(QDate(1996, 9, 21), QLocale::LongFormat));
}

// "Wednesday, 30 September 2026", say: the longest names still fit the line.
TEST_F(SplashTest, ALongReleaseDateFitsItsLineInASmallerSizeOfItsFace) {
    platform::overrideTwipsPerPixel(15);
    QFile exe(programFolder + "Tavro.Exe");
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    ASSERT_TRUE(exe.setFileTime(QDateTime(QDate(2026, 9, 30), QTime(12, 0)),
                                QFileDevice::FileModificationTime));
    exe.close();
    ui::Splash splash;
    ASSERT_TRUE(splash.load({"tavro", "/F"}, programFolder.toStdString()));
    const ui::Label& date = *splash.controls().Label8;
    EXPECT_TRUE(
        date.text().endsWith(QLocale::system().toString(QDate(2026, 9, 30), QLocale::LongFormat)));
    // Measured with the label's own font, so it holds for the size finally chosen. The checks
    // after it make sure that the fit comes from a smaller size and not from another typeface.
    EXPECT_LE(date.fontMetrics().horizontalAdvance(date.text()), date.contentsRect().width());
    EXPECT_EQ(date.font().family(), splash.controls().Label6->font().family());
    EXPECT_LE(date.font().pointSizeF(), 8.25);
}

struct ModeCase {
    const char* name;
    int twipsPerPixel;
    QStringList arguments;
    bool warns;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class DisplayMode : public SplashTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DisplayMode, WarnsOutsideSmallFontsUnlessTheCommandLineHoldsSlashF) {
    platform::overrideTwipsPerPixel(GetParam().twipsPerPixel);
    ui::Splash splash;
    EXPECT_TRUE(
        splash.load(GetParam().arguments, programFolder.toStdString()));  // the script answers Yes
    EXPECT_EQ(warned(), GetParam().warns);
    if (GetParam().warns) {
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Question);
        EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(prompts.shown[0].title, "Tavro");
    }
}

// The switch is looked for inside single arguments and in either case: "go/fast" contains "/f" and
// silences the warning, while "/" and "F" as two arguments don't add up to it. At 15 twips to a
// pixel there is nothing to warn about.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayMode,
    ::testing::Values(ModeCase{"SmallFonts", 15, {"tavro"}, false},
                      ModeCase{"LargeFonts", 12, {"tavro"}, true},
                      ModeCase{"LargeFontsOtherArguments", 12, {"tavro", "/G", "F"}, true},
                      ModeCase{"SlashF", 12, {"tavro", "/F"}, false},
                      ModeCase{"SmallSlashFInsideAWord", 12, {"tavro", "go/fast"}, false},
                      ModeCase{"SlashFAcrossArguments", 12, {"tavro", "x", "/", "F"}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(SplashTest, NoAtTheWarningEndsTheStartUpAtOnceWithoutSettings) {
    platform::overrideTwipsPerPixel(12);
    shipFiles();
    // Queued before start(), because the question comes up while that call is still running.
    prompts.answers.push_back(platform::Answer::No);
    EXPECT_FALSE(start({"tavro"}));
    EXPECT_TRUE(warned());
    EXPECT_TRUE(program->hasEnded());
    EXPECT_EQ(endedWith, 0);
    EXPECT_EQ(program->mainWindow(), nullptr);  // nothing after the splash ran
    EXPECT_TRUE(program->catalogue().lists[0].empty());
    EXPECT_FALSE(QFile::exists(settingsFolder + "TAVRO.INI"));
}

TEST_F(SplashTest, YesAtTheWarningCarriesOnLoading) {
    platform::overrideTwipsPerPixel(12);
    shipFiles();
    // No answer is queued, and the script then says Yes, so loading runs through to a visible main
    // window.
    ASSERT_TRUE(start({"tavro"}));
    EXPECT_TRUE(warned());
    EXPECT_TRUE(window().isVisible());
}

// The About box closes on a click at the middle of each caption; it closes itself, the
// scripted modal run only watches.
TEST_F(SplashTest, TheAboutBoxClosesOnAClickOverItsCaptions) {
    platform::overrideTwipsPerPixel(15);
    shipFiles();
    ASSERT_TRUE(start());
    for (const char* caption : {"Label2", "Label8", "Label4", "Image1"}) {
        bool closed = false;
        QString hitName;
        // Runs while the dialog is open. A failed assertion in it leaves just the lambda, but
        // closed then stays false and the check after the trigger fails too.
        prompts.onModal = [&](QDialog& dialog) {
            auto* target = dialog.findChild<QWidget*>(caption);
            ASSERT_NE(target, nullptr);
            const QPoint at = target->geometry().center();
            // childAt() finds the topmost widget at that point, as a real click would. That is
            // ClickMe lying over the captions, so the click is sent there, in its own coordinates.
            QWidget* hit = dialog.childAt(at);
            ASSERT_NE(hit, nullptr);
            hitName = hit->objectName();
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&dialog, at));
            closed = !dialog.isVisible();
        };
        window().menus().About->trigger();
        EXPECT_EQ(hitName, "ClickMe") << caption;
        EXPECT_TRUE(closed) << caption;
    }
    EXPECT_FALSE(program->hasEnded());
}

TEST_F(SplashTest, NoAtTheAboutBoxWarningEndsTheProgramWithoutSettings) {
    platform::overrideTwipsPerPixel(12);
    shipFiles();
    ASSERT_TRUE(start({"tavro"}));
    // The start-up has already shown the warning once. Without clearing the record, warned() would
    // be true before the About box had asked anything.
    prompts.shown.clear();
    prompts.answers.push_back(platform::Answer::No);
    bool shownModally = false;
    // Tells whether the box got as far as its modal run; after a No it must not.
    prompts.onModal = [&](QDialog&) { shownModally = true; };
    window().menus().About->trigger();
    EXPECT_TRUE(warned());
    EXPECT_FALSE(shownModally);
    EXPECT_TRUE(program->hasEnded());
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(QFile::exists(settingsFolder + "TAVRO.INI"));
}

}  // namespace
