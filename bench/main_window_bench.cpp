// Making the main window (ui::MainWindow: its menus and its controls, laid out) beside the
// same window made of stock Qt widgets alone: a QMainWindow with the same menus, and for
// each control the nearest Qt class it derives from, with the same parent, geometry, font,
// palette, text and visibility. The second is Qt's own part of the first, the limit of
// that start-up step.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <vector>

#include "shipped_program.h"
#include "timed_passes.h"
#include "ui/shell/main_window.h"

namespace {

using bench_support::secondsOf;
using bench_support::timedPasses;

// One widget's recorded state, held as plain values so that it outlives the widget it was read
// from. A parent comes before its children in the list, so its index is smaller than theirs.
struct Control {
    int parent = -1;  // index in the tree; -1: the main window's central widget
    const char* stockClass = "QWidget";
    QRect geometry;
    QFont font;
    QPalette palette;
    bool fillsBackground = false;
    bool hidden = false;
    QString text;
    QStringList items;
};

struct MenuItem {
    QString text;
    QKeySequence shortcut;
    bool checkable = false;
    bool visible = true;
    // std::vector may hold the still incomplete MenuItem here. When this is empty, addMenu makes a
    // plain action; otherwise it makes a submenu and uses just the text and visibility of the
    // item.
    std::vector<MenuItem> items;  // a submenu's
};

struct StockWindow {
    QFont menuFont;
    std::vector<MenuItem> menus;
    Control client;
    std::vector<Control> controls;
};

// Climbs from the widget's own class towards QObject, so the nearest listed ancestor wins whatever
// the order of kKnown. A QListWidget passes QListView and QAbstractItemView, then matches
// QAbstractScrollArea before QFrame is reached. The result points to a literal and can be stored
// freely.
const char* stockClassOf(const QMetaObject* meta) {
    static const char* const kKnown[] = {
        "QLabel",    "QPushButton",    "QCheckBox", "QRadioButton",        "QComboBox",
        "QLineEdit", "QPlainTextEdit", "QTextEdit", "QAbstractScrollArea", "QFrame"};
    for (; meta; meta = meta->superClass())
        for (const char* name : kKnown)
            if (qstrcmp(meta->className(), name) == 0) return name;
    return "QWidget";
}

// The names must agree with kKnown in stockClassOf: one added there but not here would be made as
// a bare QWidget. The parent owns the new widget.
QWidget* makeStock(const char* stockClass, QWidget* parent) {
    const QByteArray name(stockClass);
    if (name == "QLabel") return new QLabel(parent);
    if (name == "QPushButton") return new QPushButton(parent);
    if (name == "QCheckBox") return new QCheckBox(parent);
    if (name == "QRadioButton") return new QRadioButton(parent);
    if (name == "QComboBox") return new QComboBox(parent);
    if (name == "QLineEdit") return new QLineEdit(parent);
    if (name == "QPlainTextEdit") return new QPlainTextEdit(parent);
    if (name == "QTextEdit") return new QTextEdit(parent);
    if (name == "QAbstractScrollArea") return new QAbstractScrollArea(parent);
    if (name == "QFrame") return new QFrame(parent);
    return new QWidget(parent);
}

Control describe(const QWidget& widget, int parent) {
    Control c{parent,
              stockClassOf(widget.metaObject()),
              widget.geometry(),
              widget.font(),
              widget.palette(),
              widget.autoFillBackground(),
              widget.isHidden(),
              {},
              {}};
    if (auto* label = qobject_cast<const QLabel*>(&widget)) c.text = label->text();
    // The base class covers push buttons, check boxes and radio buttons in one cast.
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) c.text = button->text();
    if (auto* line = qobject_cast<const QLineEdit*>(&widget)) c.text = line->text();
    if (auto* combo = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < combo->count(); ++i) c.items << combo->itemText(i);
    return c;
}

// Recurses into submenus, depth first, and keeps the order of the actions, which addMenu then
// repeats.
std::vector<MenuItem> describe(const QList<QAction*>& actions) {
    std::vector<MenuItem> items;
    for (const QAction* action : actions) {
        MenuItem item{
            action->text(), action->shortcut(), action->isCheckable(), action->isVisible(), {}};
        if (action->menu()) item.items = describe(action->menu()->actions());
        items.push_back(std::move(item));
    }
    return items;
}

// Read once from a real main window: every named control under its nearest named
// ancestor (the parts a composite widget makes itself are made again by its stock class).
const StockWindow& stockWindow() {
    // Filled on the first call and kept until exit. The real window is destroyed when the lambda
    // returns, so what is kept must be copies and indices, not pointers to its widgets.
    static const StockWindow window = [] {
        bench_support::ensureApplication();
        ui::MainWindow reference;
        // Must come before the controls are described, since their geometry is copied as it
        // stands.
        reference.layOut();
        StockWindow out;
        out.menuFont = reference.menuBar()->font();
        out.menus = describe(reference.menuBar()->actions());
        QWidget& client = *reference.centralWidget();
        out.client = describe(client, -1);
        QHash<const QWidget*, int> index;
        // A std::function, because the lambda has to call itself. Here at is the index of the
        // nearest named ancestor, or -1 for the central widget.
        const std::function<void(const QWidget&, int)> walk = [&](const QWidget& parent, int at) {
            for (QObject* child : parent.children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                if (!widget) continue;
                int next = at;
                if (!widget->objectName().isEmpty()) {
                    // Recorded before its children are walked, which puts parents first. With A at
                    // index 0, an unnamed widget inside it and B inside that, the unnamed one
                    // passes 0 on and B gets parent 0.
                    out.controls.push_back(describe(*widget, at));
                    next = int(out.controls.size()) - 1;
                }
                walk(*widget, next);
            }
        };
        walk(client, -1);
        return out;
    }();
    return window;
}

// Takes a QWidget because the menu bar and the submenus are both filled through it. The menu
// passed in owns the actions and submenus made for it.
void addMenu(QWidget& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (!item.items.empty()) {
            auto* submenu = new QMenu(item.text, &menu);
            addMenu(*submenu, item.items);
            menu.addAction(submenu->menuAction());
            // A submenu's entry is shown or hidden through its menu action, not through the QMenu
            // itself.
            submenu->menuAction()->setVisible(item.visible);
            continue;
        }
        auto* action = new QAction(item.text, &menu);
        action->setShortcut(item.shortcut);
        action->setCheckable(item.checkable);
        action->setVisible(item.visible);
        menu.addAction(action);
    }
}

// Text and items go by the class of the stock widget, so a control that fell back to a plain
// QWidget or QFrame gets just the common properties.
void apply(QWidget& widget, const Control& c) {
    widget.setGeometry(c.geometry);
    widget.setFont(c.font);
    widget.setPalette(c.palette);
    widget.setAutoFillBackground(c.fillsBackground);
    if (c.hidden) widget.hide();
    if (auto* label = qobject_cast<QLabel*>(&widget)) label->setText(c.text);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) button->setText(c.text);
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) line->setText(c.text);
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) combo->addItems(c.items);
}

std::unique_ptr<QMainWindow> makeStockWindow(const StockWindow& w) {
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->setFont(w.menuFont);
    addMenu(*window->menuBar(), w.menus);
    auto* client = new QWidget(window.get());
    apply(*client, w.client);
    window->setCentralWidget(client);
    // Runs parallel to w.controls: made[i] is the widget for controls[i]. One must be pushed per
    // control, or later parent indices would point to the wrong widget. The pointers don't own.
    std::vector<QWidget*> made;
    for (const Control& c : w.controls) {
        QWidget* widget = makeStock(c.stockClass, c.parent < 0 ? client : made[c.parent]);
        apply(*widget, c);
        made.push_back(widget);
    }
    window->resize(640, 480);
    return window;
}

struct StockPasses {
    double operator()() {
        // Fetched before the clock starts, as the first call builds a whole real window.
        const StockWindow& description = stockWindow();
        // Declared outside the timed lambda, so that destroying the window is not counted.
        std::unique_ptr<QMainWindow> window;
        const double seconds = secondsOf([&] { window = makeStockWindow(description); });
        window.reset();
        return seconds;
    }
};

void BM_StockWidgetsLikeTheMainWindow(benchmark::State& state) {
    timedPasses(state, StockPasses());
    state.counters["controls"] = double(stockWindow().controls.size());
}
BENCHMARK(BM_StockWidgetsLikeTheMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);

// Each pass also makes the stock window once, so that x_stock compares runs made under the
// same load on the machine.
void BM_MainWindowMade(benchmark::State& state) {
    bench_support::ensureApplication();
    StockPasses stock;
    double stockSeconds = 0;
    // The stock pass runs first and keeps its own time; the seconds returned are those of the real
    // window alone.
    const double made = timedPasses(state, [&] {
        stockSeconds += stock();
        std::unique_ptr<ui::MainWindow> window;
        const double seconds = secondsOf([&] {
            window = std::make_unique<ui::MainWindow>();
            // Timed as well, because the stock window's time includes setting the geometry of its
            // controls.
            window->layOut();
        });
        window.reset();
        return seconds;
    });
    // The mean times the iterations gives the total to set against the summed stock time: a mean
    // of 3 ms over 100 iterations is 0.3 s, and beside 0.1 s of stock passes x_stock is 3.
    state.counters["x_stock"] = made * double(state.iterations()) / stockSeconds;
}
BENCHMARK(BM_MainWindowMade)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
