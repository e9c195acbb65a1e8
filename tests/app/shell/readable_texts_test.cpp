// Every window under a dark theme: each enabled text reads at 4.5:1 or better against what
// lies behind it. Offscreen the desktop's theme is a dark palette of the test's own; the
// test command runs these once more on an X server with the gtk3 theme's Adwaita:dark
// (see CMakeLists.txt), whose palette the program then takes from the desktop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "browse/shell/browse_fixture.h"
#include "calendar/shell/calendar_window.h"
#include "folders/shell/folder_dialog.h"
#include "game/shell/game_show.h"
#include "platform/help/shell/help_viewer.h"
#include "platform/prompts/shell/prompts.h"
#include "search/shell/find_window.h"
#include "support/shell/contrast.h"
#include "ui/shell/controls.h"
#include "ui/shell/splash.h"

namespace {

using testing_support::contrastRatio;

// An empty variable counts as not set. When it is set, the test's own palette stays out of the
// way, so what gets measured is the desktop's colours.
bool onDesktopTheme() { return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"); }

// A dark desktop's colours, as the gtk3 theme gives them for Adwaita:dark.
QPalette darkPalette() {
    QPalette dark;
    // Active and Inactive get the same colour, so a text's contrast does not depend on which
    // window has the focus; only disabled controls differ.
    const auto set = [&](QPalette::ColorRole role, QColor normal, QColor disabled) {
        dark.setColor(QPalette::Active, role, normal);
        dark.setColor(QPalette::Inactive, role, normal);
        dark.setColor(QPalette::Disabled, role, disabled);
    };
    // By the WCAG formula, text on face comes to about 11.2:1 but faded on face only to about
    // 3.3:1, under the 4.5 the test asks of enabled texts.
    const QColor text(0xf0, 0xf0, 0xf0), faded(0x82, 0x82, 0x82), face(0x32, 0x32, 0x32);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        set(role, text, faded);
    for (auto role : {QPalette::Window, QPalette::Button}) set(role, face, face);
    set(QPalette::Base, QColor(0x24, 0x24, 0x24), face);
    set(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b), QColor(0x2b, 0x2b, 0x2b));
    set(QPalette::Light, QColor(0x4b, 0x4b, 0x4b), QColor(0x4b, 0x4b, 0x4b));
    set(QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a), QColor(0x2a, 0x2a, 0x2a));
    set(QPalette::Mid, QColor(0x26, 0x26, 0x26), QColor(0x26, 0x26, 0x26));
    set(QPalette::Dark, QColor(0x21, 0x21, 0x21), QColor(0x21, 0x21, 0x21));
    set(QPalette::Shadow, QColor(0x19, 0x19, 0x19), QColor(0x25, 0x25, 0x25));
    set(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6), QColor(0x91, 0x91, 0x91));
    set(QPalette::HighlightedText, text, text);
    set(QPalette::Link, QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6));
    set(QPalette::PlaceholderText, faded, faded);
    return dark;
}

// Declared ahead because the two types need each other: Scene's function takes the fixture, and
// the fixture is parameterised by Scene.
class ReadableTexts;

// A window as a user brings it up, with what its boxes hold typed in.
struct Scene {
    const char* name;
    // Returns the window to measure without handing over ownership: it belongs to the program or
    // is held in the fixture's made.
    std::function<QWidget*(ReadableTexts&)> open;
};
// GoogleTest finds this by argument-dependent lookup and names the scene in its messages instead
// of dumping the struct's bytes.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

// The scenes' lambdas are not members, so whatever they call has to be public here, including the
// thin wrappers round inherited helpers.
class ReadableTexts : public testing_support::BrowseFixture,
                      public testing::WithParamInterface<Scene> {
  public:
    std::unique_ptr<QWidget> made;  // a window of the scene's own

    void SetUp() override {
        // Saved before anything that can fail: TearDown runs even after a fatal failure in SetUp
        // and puts this palette back.
        m_palette = QApplication::palette();
        // Set before start(), so the program finds the dark colours already in place when it
        // builds its windows.
        if (!onDesktopTheme()) QApplication::setPalette(darkPalette());
        shipFiles();
        ASSERT_TRUE(start());
        ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    }
    void TearDown() override {
        // The scene's own window is built on the main window and must go first: a Qt parent
        // deletes its children, and made would then delete it a second time.
        made.reset();
        program.reset();
        // The palette belongs to the whole application, so without this the dark one would leak
        // into later tests in the same process.
        QApplication::setPalette(m_palette);
    }

    ui::MainWindow& main() { return window(); }
    ui::MainControls& controls() { return c(); }
    void show(int list, int entry) { showEntry(list, entry); }

    // The game is a page of the main window, so the main window is what gets measured.
    QWidget* openGame() {
        QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
        return &window();
    }
    QWidget* askAQuote() {
        openGame();
        QTest::mouseClick(c().setup.Command2, Qt::LeftButton);
        // A press with no release, 14 pixels in from the grid's top left corner; the page is
        // measured as the press alone leaves it.
        QTest::mousePress(c().game.Grid, Qt::LeftButton, {},
                          c().game.Grid->contentsRect().topLeft() + QPoint(14, 14));
        return &window();
    }
    QWidget* find(bool titles) {
        search::FindWindow& find = *program->findWindow();
        find.controls().Text1->setText("Kessick");
        if (titles) {
            find.controls().Option5->click();
            find.controls().Text2->setText("K");
            // Waits until compiling is over, so the window is not measured half way. EXPECT rather
            // than ASSERT, because ASSERT needs a function returning void.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !find.compiling(); }));
        }
        return &find;
    }
    QWidget* folderDialog() {
        folders::FolderDialog& dialog = *program->folderDialog();
        dialog.controls().Text1->setText("Live tapes");
        return &dialog;
    }
    QWidget* calendar() { return program->calendar(); }
    QWidget* about() {
        // Built directly instead of through the program's showAbout(), which brings the box up as
        // a modal dialog; here the test body shows and measures it.
        auto splash = std::make_unique<ui::Splash>(&window());
        splash->load({"tavro", "/F"}, programFolder.toStdString());
        splash->prepareAbout();
        made = std::move(splash);
        return made.get();
    }
    QWidget* box(platform::Icon icon, platform::Buttons buttons) {
        made = platform::messageBox(&window(), "Um... I've got nothing to search!", icon, buttons);
        return made.get();
    }
    QWidget* help() {
        program->showHelp();
        platform::HelpViewer& viewer = *program->helpViewer();
        QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(&viewer.findBox(), "zzzz");  // and the bar says it found nothing
        return &viewer;
    }

  private:
    QPalette m_palette;
};

TEST_P(ReadableTexts, EveryEnabledTextReadsAtLeast4Point5To1) {
    if (onDesktopTheme()) {
        // Lightness runs from 0 to 255. Under a light theme the test could pass while proving
        // nothing about dark ones.
        ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128)
            << "the desktop's theme is not a dark one";
    }
    QWidget* shown = GetParam().open(*this);
    ASSERT_NE(shown, nullptr);
    shown->show();
    shown->raise();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    // What is typed is read as typed, not selected, and without the caret beside it.
    for (QLineEdit* box : shown->findChildren<QLineEdit*>()) {
        // A selection would be judged by the highlight colours: in the test's own palette 0xf0
        // grey on that blue is only about 3.2:1.
        box->deselect();
        box->clearFocus();
    }
    const std::vector<testing_support::TextContrast> texts = testing_support::textContrasts(*shown);
    // The loop below checks nothing when the list is empty, so a window where no text was found
    // must fail here.
    EXPECT_GE(texts.size(), 2u);
    for (const auto& text : texts)
        EXPECT_GE(text.ratio, 4.5)
            << text.control.toStdString() << " \"" << text.text.toStdString() << "\"";
}

const Scene kScenes[] = {
    {"InformationPage", [](ReadableTexts& t) { return &t.main(); }},
    {"AlbumPage",
     [](ReadableTexts& t) {
         // In list 1, entry 0 brings up the album page and entry 1, in the next scene, a song
         // page.
         t.show(1, 0);
         return &t.main();
     }},
    {"SongPage",
     [](ReadableTexts& t) {
         t.show(1, 1);
         return &t.main();
     }},
    {"QuoteGameSetUp", [](ReadableTexts& t) { return t.openGame(); }},
    {"QuoteGameQuote", [](ReadableTexts& t) { return t.askAQuote(); }},
    {"FindTextSearch", [](ReadableTexts& t) { return t.find(false); }},
    {"FindTitleSearch", [](ReadableTexts& t) { return t.find(true); }},
    {"FolderDialog", [](ReadableTexts& t) { return t.folderDialog(); }},
    {"Calendar", [](ReadableTexts& t) { return t.calendar(); }},
    {"AboutBox", [](ReadableTexts& t) { return t.about(); }},
    {"Notice",
     [](ReadableTexts& t) { return t.box(platform::Icon::Exclamation, platform::Buttons::Ok); }},
    {"Question",
     [](ReadableTexts& t) { return t.box(platform::Icon::Question, platform::Buttons::YesNo); }},
    {"Greeting",
     [](ReadableTexts& t) { return t.box(platform::Icon::Information, platform::Buttons::Ok); }},
    {"Help", [](ReadableTexts& t) { return t.help(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, ReadableTexts, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<Scene>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique, so scene names must keep to that.
                             return std::string(info.param.name);
                         });

// The measure itself, on colours whose figures are known.
TEST(ContrastRatio, GoesFromOneForTheSameColourTo21ForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::white), 1.0);
    // Luminance is 1 for white and 0 for black, and 0.05 is added to both: 1.05 / 0.05 = 21.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    // The lighter colour is always the one divided, so the order of the arguments does not matter:
    // about 2.15 either way.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::red, Qt::blue), contrastRatio(Qt::blue, Qt::red));
}

// The measure finds a label's letters and judges them by what lies behind them.
TEST(ContrastRatio, OfALabelIsReadFromItsLettersAndWhatLiesBehindThem) {
    QWidget page;
    page.setObjectName("page");
    page.resize(200, 60);
    QPalette white = page.palette();
    // Both colours are fixed here, so the expected figure, about 1.67, does not depend on the
    // theme the test runs under.
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    page.setAutoFillBackground(true);
    QLabel faint("faint words", &page);
    faint.setObjectName("faint");
    faint.move(10, 10);
    QPalette grey = faint.palette();
    grey.setColor(QPalette::WindowText, QColor(200, 200, 200));
    faint.setPalette(grey);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto texts = testing_support::textContrasts(page);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].control, "page/faint");
    // The tight tolerance means the letters' full colour must be found, not a shade blended with
    // the background at their smoothed edges.
    EXPECT_NEAR(texts[0].ratio, contrastRatio(QColor(200, 200, 200), Qt::white), 1e-9);
}

}  // namespace
