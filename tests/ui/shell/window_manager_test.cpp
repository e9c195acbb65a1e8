// What a window manager is told of each window and makes of it, read back from the X
// server with xprop: the actions it allows (_NET_WM_ALLOWED_ACTIONS), the Motif hints the
// window gives, its owner (WM_TRANSIENT_FOR) and its icons. The test command runs these
// under openbox and under xfwm4 on an X server of their own (see CMakeLists.txt);
// elsewhere there is no window manager to ask.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "calendar/shell/calendar_window.h"
#include "folders/shell/folder_dialog.h"
#include "platform/help/shell/help_viewer.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/screen/shell/twips.h"
#include "search/shell/find_window.h"
#include "support/shell/program_fixture.h"

namespace {

// What xprop says of a property of the window ("root" for the root window); empty when it
// has none.
QString xprop(const QString& window, const QString& property) {
    QProcess process;
    const QStringList which = window == "root" ? QStringList{"-root"} : QStringList{"-id", window};
    process.start("xprop",
                  QStringList{"-notype", "-len", "100000000"} + which + QStringList{property});
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "xprop did not answer";
        return {};
    }
    const QString said = QString::fromUtf8(process.readAllStandardOutput());
    return said.contains("not found") || said.contains("no such atom") ? QString() : said;
}

QString hex(WId id) { return QStringLiteral("0x%1").arg(id, 0, 16); }

// The window manager's name, as it gives it on the window it names on the root; empty
// without one.
QString windowManager() {
    const QString check = xprop("root", "_NET_SUPPORTING_WM_CHECK");
    const QRegularExpressionMatch id = QRegularExpression("0x[0-9a-f]+").match(check);
    if (!id.hasMatch()) return {};
    return xprop(id.captured(), "_NET_WM_NAME").section('"', 1, 1);
}

// Motif's bits, as the window manager reads them.
constexpr unsigned kFunctionResize = 2, kFunctionMinimise = 8, kFunctionMaximise = 16;
constexpr unsigned kDecorMinimise = 32, kDecorMaximise = 64;

struct Told {
    QString allowed;  // the actions, _NET_WM_ACTION_ and all
    unsigned motifFlags = 0, functions = 0, decorations = 0;
    QString owner;  // WM_TRANSIENT_FOR, as 0x... ; empty for none
    std::vector<int> iconSizes;
};

Told told(const QWidget& window) {
    const QString id = hex(window.winId());
    Told t;
    t.allowed = xprop(id, "_NET_WM_ALLOWED_ACTIONS");
    const QStringList motif =
        xprop(id, "_MOTIF_WM_HINTS").section('=', 1).split(',', Qt::SkipEmptyParts);
    if (motif.size() >= 3) {
        t.motifFlags = motif[0].trimmed().toUInt(nullptr, 16);
        t.functions = motif[1].trimmed().toUInt(nullptr, 16);
        t.decorations = motif[2].trimmed().toUInt(nullptr, 16);
    }
    const QRegularExpressionMatch owner =
        QRegularExpression("0x[0-9a-f]+").match(xprop(id, "WM_TRANSIENT_FOR"));
    if (owner.hasMatch()) t.owner = owner.captured();
    QRegularExpressionMatchIterator icons =
        QRegularExpression("Icon \\((\\d+) x (\\d+)\\)").globalMatch(xprop(id, "_NET_WM_ICON"));
    while (icons.hasNext()) {
        const QRegularExpressionMatch icon = icons.next();
        if (icon.captured(1) == icon.captured(2)) t.iconSizes.push_back(icon.captured(1).toInt());
    }
    return t;
}

// The icon at each size it is drawn in; on a scaled screen Qt hands each at that scale.
void expectEveryIconSize(const Told& t) {
    if (qGuiApp->devicePixelRatio() == 1) {
        EXPECT_EQ(t.iconSizes, (std::vector<int>{16, 22, 24, 32, 48, 64, 128, 256}));
        return;
    }
    EXPECT_EQ(t.iconSizes.size(), 8u);
    EXPECT_FALSE(t.iconSizes.empty() || t.iconSizes.back() < 256);
}

class WindowManager : public testing_support::ProgramFixture {
  protected:
    QString manager;
    std::unique_ptr<QWidget> made;

    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "only an X server has a window manager to ask; the test command "
                            "runs these under openbox and xfwm4";
        manager = windowManager();
        if (manager.isEmpty()) GTEST_SKIP() << "no window manager runs on this X server";
        platform::overrideTwipsPerPixel(15);
        shipFiles();
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    void TearDown() override {
        made.reset();
        program.reset();
        platform::overrideTwipsPerPixel(0);
    }

    // Shows the window and waits until the window manager has taken it in hand.
    void bringUp(QWidget& shown) {
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !xprop(hex(shown.winId()), "_NET_WM_ALLOWED_ACTIONS").isEmpty();
        })) << manager.toStdString()
            << " never managed " << shown.objectName().toStdString();
    }
};

TEST_F(WindowManager, TheMainWindowOffersMinimiseAndNeitherMaximiseNorResize) {
    const Told t = told(window());
    EXPECT_TRUE(t.allowed.contains("_NET_WM_ACTION_MINIMIZE")) << t.allowed.toStdString();
    EXPECT_FALSE(t.allowed.contains("MAXIMIZE")) << t.allowed.toStdString();
    EXPECT_FALSE(t.allowed.contains("_NET_WM_ACTION_RESIZE")) << t.allowed.toStdString();
    ASSERT_NE(t.motifFlags & 1, 0u) << "no Motif functions given";
    EXPECT_NE(t.functions & kFunctionMinimise, 0u);
    EXPECT_EQ(t.functions & kFunctionMaximise, 0u);
    EXPECT_NE(t.decorations & kDecorMinimise, 0u);
    EXPECT_EQ(t.decorations & kDecorMaximise, 0u);
    EXPECT_TRUE(t.owner.isEmpty());
    expectEveryIconSize(t);
}

// The dialogs belong to the main window and offer to be moved and closed, nothing more.
struct Dialog {
    const char* name;
    std::function<QWidget*(app::Program&, std::unique_ptr<QWidget>&)> make;
};
void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.name; }

class Dialogs : public WindowManager, public testing::WithParamInterface<Dialog> {};

TEST_P(Dialogs, BelongToTheMainWindowAndOfferNoMinimiseMaximiseOrResize) {
    QWidget* dialog = GetParam().make(*program, made);
    ASSERT_NO_FATAL_FAILURE(bringUp(*dialog));
    const Told t = told(*dialog);
    EXPECT_EQ(t.owner, hex(window().winId()));
    expectEveryIconSize(t);
    EXPECT_FALSE(t.allowed.contains("MAXIMIZE")) << t.allowed.toStdString();
    EXPECT_FALSE(t.allowed.contains("_NET_WM_ACTION_RESIZE")) << t.allowed.toStdString();
    // Openbox gives every dialog a minimise button of its own accord, whatever the hints
    // say ("dont let mwm hints kill any buttons", its client.c): what the window tells it
    // is checked below.
    if (manager != "Openbox") {
        EXPECT_FALSE(t.allowed.contains("MINIMIZE")) << t.allowed.toStdString();
    }
    ASSERT_NE(t.motifFlags & 1, 0u) << "no Motif functions given";
    EXPECT_EQ(t.functions & (kFunctionMinimise | kFunctionMaximise), 0u);
    EXPECT_EQ(t.decorations & (kDecorMinimise | kDecorMaximise), 0u);
}

const Dialog kDialogs[] = {
    {"Find", [](app::Program& p, auto&) { return static_cast<QWidget*>(p.findWindow()); }},
    {"Folder", [](app::Program& p, auto&) { return static_cast<QWidget*>(p.folderDialog()); }},
    {"Calendar", [](app::Program& p, auto&) { return static_cast<QWidget*>(p.calendar()); }},
    {"MessageBox",
     [](app::Program& p, std::unique_ptr<QWidget>& made) {
         made = platform::messageBox(p.mainWindow(), "Um... I've got nothing to search!",
                                     platform::Icon::Exclamation);
         return made.get();
     }},
    {"Question",
     [](app::Program& p, std::unique_ptr<QWidget>& made) {
         made = platform::messageBox(p.mainWindow(), "Do you want to continue loading Tavro?",
                                     platform::Icon::Question, platform::Buttons::YesNo);
         return made.get();
     }},
};

INSTANTIATE_TEST_SUITE_P(EachDialog, Dialogs, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<Dialog>& info) {
                             return std::string(info.param.name);
                         });

// Its own icon and owner, and the window manager puts it over the main window, not in the
// screen's corner.
TEST_F(WindowManager, TheHelpBelongsToTheMainWindowAndOpensCentredOverIt) {
    program->showHelp();
    QWidget& help = *program->helpViewer();
    ASSERT_NO_FATAL_FAILURE(bringUp(help));
    const Told t = told(help);
    EXPECT_EQ(t.owner, hex(window().winId()));
    expectEveryIconSize(t);
    const QPoint off = help.frameGeometry().center() - window().frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << off.x() << ", " << off.y();
}

// The window manager frames the window only once it is up; the first showing is as tall as
// every other, the result lists cut off below the text search. On a scaled screen the
// frame, drawn at the manager's own size, is thinner: the lists stay cut off.
TEST_F(WindowManager, TheFindWindowShowsAtItsTextSearchHeightTheFirstTime) {
    search::FindWindow& find = *program->findWindow();
    ASSERT_NO_FATAL_FAILURE(bringUp(find));
    const int outer = platform::pixelsY(search::FindWindow::kTextHeight);
    const QWidget& titles = *find.controls().ListBox[0];
    const auto framed = [&] {
        return find.frameGeometry().height() > find.height() &&
               find.frameGeometry().height() <= outer && titles.y() >= find.height();
    };
    ASSERT_TRUE(QTest::qWaitFor(framed))
        << find.frameGeometry().height() << " outside, " << find.height() << " inside, the "
        << "result list from " << titles.y();
    if (find.devicePixelRatio() == 1) {
        EXPECT_EQ(find.frameGeometry().height(), outer);
    }
    find.hide();
    find.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&find));
    EXPECT_TRUE(framed());
}

}  // namespace
