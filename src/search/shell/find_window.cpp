#include "search/shell/find_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>

#include "platform/prompts/shell/prompts.h"
#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/cp1252_box.h"
#include "platform/text/shell/text.h"
#include "ui/shell/control_table.h"
#include "ui/shell/controls.h"

namespace search {

namespace {

using S = FindControls;
template <auto Member, int Index = -1>
constexpr auto at = &ui::makeControl<S, Member, Index>;
using namespace platform::colours;

constexpr int kClientWidth = 6165;
constexpr int kMaxLength = 128;
constexpr platform::Rgb kFace{192, 192, 192};
constexpr ui::Typeface kSans{"MS Sans Serif", 8.25};
// The progress caption stops short of the bar beside it.
constexpr ui::Typeface kSmallSans{"MS Sans Serif", 7.5};
// A result entry's reference: its catalogue list and its index there.
constexpr int kListRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

// One control a line, so that the table reads like the layout it mirrors.
// clang-format off
const ui::ControlRow<S> kRows[] = {
    {at<&S::Frame1>, "Frame1", "", {120, 120, 4455, 1695}, {.font = kSans, .caption = "Text Search"}},
    {at<&S::Label1>, "Label1", "Frame1", {120, 330, 1215, 255}, {.font = kSans, .caption = "String to find:"}},
    {at<&S::Text1>, "Text1", "Frame1", {120, 585, 4215, 285},
     {.font = kSans, .accessibleName = "String to find"}},
    {at<&S::Check1>, "Check1", "Frame1", {120, 1005, 3735, 255},
     {.font = kSans, .caption = "Search from currently selected position", .checked = true}},
    {at<&S::Frame2>, "Frame2", "", {1200, 1920, 4455, 1695},
     {.visible = false, .font = kSans, .caption = "Title Search"}},
    {at<&S::Label3>, "Label3", "Frame2", {120, 330, 2775, 255},
     {.font = kSans, .caption = "Type the first few letters of the article:"}},
    {at<&S::Text2>, "Text2", "Frame2", {120, 585, 4215, 285},
     {.font = kSans, .accessibleName = "First letters of the title"}},
    {at<&S::Check3>, "Check3", "Frame2", {120, 1005, 4215, 255},
     {.font = kSans, .caption = "Sort results in alphabetical order", .checked = true}},
    {at<&S::Label2>, "Label2", "Frame2", {120, 1365, 1185, 255}, {.font = kSmallSans, .caption = "Compiling list..."}},
    {at<&S::Shape1>, "Shape1", "Frame2", {1320, 1365, 3015, 210}, {.fore = kBlack, .fill = kWhite}},
    {at<&S::Shape2>, "Shape2", "Frame2", {1335, 1380, 2985, 180}, {.fore = kWhite, .fill = kBlack}},
    {at<&S::Option6>, "Option6", "", {4785, 1200, 1215, 255}, {.font = kSans, .caption = "Text Search", .checked = true}},
    {at<&S::Option5>, "Option5", "", {4785, 1470, 1215, 255}, {.font = kSans, .caption = "Title Search"}},
    {at<&S::Command1>, "Command1", "", {4680, 195, 1335, 375},
     {.enabled = false, .back = kWhite, .font = kSans, .caption = "&Find"}},
    {at<&S::Command2>, "Command2", "", {4680, 645, 1335, 375}, {.back = kWhite, .font = kSans, .caption = "&Close"}},
    {at<&S::Line1>, "Line1", "", {-135, 2010, 6225, 2010}, {.fore = kBlack}},
    {at<&S::Line2>, "Line2", "", {-15, 2025, 6345, 2025}, {.fore = kWhite}},
    {at<&S::ListBox, 0>, "ListBox(0)", "", {105, 2130, 5955, 1590},
     {.font = kSans, .accessibleName = "Titles found"}},
    {at<&S::ListBox, 1>, "ListBox(1)", "", {360, 2640, 5955, 1590},
     {.visible = false, .font = kSans, .accessibleName = "Titles found"}},
};
// clang-format on

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The characters that mark fields and kinds in the records cannot be searched for.
const QString kMarks = QStringLiteral("#~&@`");

}  // namespace

FindWindow::FindWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("FindIt");
    setWindowTitle("Find");
    platform::fixWindowColours(*this, platform::qColor(kFace), Qt::black);
    const QHash<QString, QWidget*> built =
        ui::buildControls(m_controls, *this, std::span<const ui::ControlRow<S>>(kRows));
    // Frames are opaque: the title search frame hides the text search one below it.
    for (QGroupBox* frame : {m_controls.Frame1, m_controls.Frame2})
        frame->setAutoFillBackground(true);
    // Both bars are backdrops; the black one lies on the white one.
    m_controls.Shape2->raise();
    for (QLineEdit* box : {m_controls.Text1, m_controls.Text2}) box->setMaxLength(kMaxLength);
    // A pasted line break in the string finds the records' CR LF (search.cpp); titles
    // hold none.
    platform::keepToCp1252(*m_controls.Text1, kMarks);
    platform::keepToCp1252(*m_controls.Text2, kMarks + "\r\n");
    // Every title is one line of one font: the list need not measure each of them.
    for (QListWidget* list : m_controls.ListBox) {
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    for (QPushButton* button : {m_controls.Command1, m_controls.Command2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The window sees every key before its controls do.
    for (QWidget* control : built) control->installEventFilter(this);
    m_chunkTimer.setSingleShot(true);
    m_chunkTimer.setInterval(0);
    connect(&m_chunkTimer, &QTimer::timeout, this, &FindWindow::compileChunk);
    connectControls();
}

void FindWindow::connectControls() {
    FindControls& c = m_controls;
    connect(c.Option5, &QRadioButton::toggled, this, [this](bool on) {
        if (on) option5Click();
    });
    connect(c.Option6, &QRadioButton::toggled, this, [this](bool on) {
        if (on) option6Click();
    });
    connect(c.Command1, &QPushButton::clicked, this, &FindWindow::command1Click);
    connect(c.Command2, &QPushButton::clicked, this, &FindWindow::command2Click);
    connect(c.Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_controls.Command1->setEnabled(!text.isEmpty()); });
    connect(c.Text2, &QLineEdit::textChanged, this, [this] {
        if (compiling())
            m_restartCompile = true;
        else
            compileTitleList();
    });
    connect(c.Check3, &QCheckBox::clicked, this, &FindWindow::compileTitleList);
    for (QListWidget* list : c.ListBox) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (!list->selectedItems().isEmpty()) m_controls.Command1->setEnabled(true);
        });
        connect(list, &QListWidget::itemDoubleClicked, this, &FindWindow::command1Click);
    }
}

void FindWindow::load() {
    FindControls& c = m_controls;
    const platform::TwipsRect frame1 = platform::twipsGeometry(*c.Frame1);
    platform::moveTwips(*c.Frame2, frame1.left, frame1.top);
    setOuterHeight(kTextHeight);
    windowHandle()->installEventFilter(this);
    platform::centreWindow(*this);
    const platform::TwipsRect list0 = platform::twipsGeometry(*c.ListBox[0]);
    platform::moveTwips(*c.ListBox[1], list0.left, list0.top);
    showMode(false);
}

// Only what the mode shows takes the focus: the title search frame covers the text
// search one, and the text search height cuts the result lists off. Tab reaches the
// chosen option button, whichever of the two had the focus last.
void FindWindow::showMode(bool titles) {
    FindControls& c = m_controls;
    c.Frame2->setVisible(titles);
    c.Frame1->setVisible(!titles);
    for (QListWidget* list : c.ListBox)
        list->setFocusPolicy(titles ? Qt::StrongFocus : Qt::NoFocus);
    c.Option5->setFocusPolicy(titles ? Qt::StrongFocus : Qt::ClickFocus);
    c.Option6->setFocusPolicy(titles ? Qt::ClickFocus : Qt::StrongFocus);
}

void FindWindow::setTitleSources(std::array<const platform::OutlineModel*, 3> lists,
                                 const std::string& noTextList) {
    m_lists = lists;
    m_noTextList = &noTextList;
}

// The outer height in twips; the width is the design client width.
void FindWindow::setOuterHeight(int twips) {
    m_outerHeight = twips;
    winId();
    m_frameHeight = frameHeight();
    int inside = platform::pixelsY(twips) - m_frameHeight;
    // On a scaled screen a window manager's frame, drawn at its own size, is thinner in layout
    // pixels: the text search's height still cuts the result lists off.
    if (twips == kTextHeight && devicePixelRatioF() > 1)
        inside = std::min(inside,
                          platform::pixelsY(platform::twipsGeometry(*m_controls.ListBox[0]).top));
    setFixedSize(platform::pixelsX(kClientWidth), inside);
}

// As the window system has it now: the frame a window manager put round the window after
// the first show is known from the expose that follows.
int FindWindow::frameHeight() const {
    const QMargins frame = windowHandle()->frameMargins();
    return frame.top() + frame.bottom();
}

void FindWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window manager may add its frame only now.
    setOuterHeight(m_outerHeight);
    if (m_controls.Option6->isChecked()) {
        m_controls.Text1->setFocus();
        m_controls.Text1->selectAll();
    }
}

void FindWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the use as "&Close" does.
    if (isVisible()) command2Click();
    event->accept();
}

void FindWindow::keyPressEvent(QKeyEvent* event) {
    if (isEnter(*event)) {
        command1Click();
        return;
    }
    // Escape leaves as "&Close" does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        command2Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FindWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first time the window shows, the window manager frames it only after the show.
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        frameHeight() != m_frameHeight)
        setOuterHeight(m_outerHeight);
    if (event->type() == QEvent::FocusIn)
        if (auto* list = qobject_cast<QListWidget*>(watched)) titlesFocused(*list);
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    if (isEnter(static_cast<const QKeyEvent&>(*event))) {
        command1Click();
        // Title letters cannot hold a line break either.
        if (watched == m_controls.Text2) platform::prompts().beep();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The titles found are read from the one chosen: the first when none is, so that Enter
// opens what the reader named and Down goes on to the second. Qt tells of the list's own
// focus after this, and a reader speaks the last focus it hears: the title follows.
void FindWindow::titlesFocused(QListWidget& list) {
    if (list.count() == 0) return;
    if (list.selectedItems().isEmpty()) list.setCurrentRow(0);
    QMetaObject::invokeMethod(
        &list,
        [&list] {
            if (!list.hasFocus() || list.currentRow() < 0) return;
            QAccessibleEvent focus(&list, QAccessible::Focus);
            focus.setChild(list.currentRow());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void FindWindow::option5Click() {
    FindControls& c = m_controls;
    showMode(true);
    c.Command1->setText("&Go");
    c.Command1->setEnabled(false);
    setOuterHeight(kTitleHeight);
    platform::TwipsRect outer = platform::windowTwipsGeometry(*this);
    const int screenHeight = platform::screenSizeTwips().height();
    if (outer.top + kTitleHeight > screenHeight)
        move(pos().x(), platform::pixelsY(screenHeight - kTitleHeight));
    compileTitleList();
}

void FindWindow::option6Click() {
    FindControls& c = m_controls;
    showMode(false);
    c.Command1->setText("&Find");
    c.Command1->setEnabled(!c.Text1->text().isEmpty());
    setOuterHeight(kTextHeight);
}

void FindWindow::command1Click() {
    FindControls& c = m_controls;
    if (c.Text1->text().isEmpty() && c.Option6->isChecked()) {
        platform::prompts().message(this, "Um... I've got nothing to search!",
                                    platform::Icon::Exclamation);
        return;
    }
    if (c.Option5->isChecked() && !selectedTitle()) return;
    m_confirmed = true;
    hide();
}

void FindWindow::command2Click() {
    m_confirmed = false;
    hide();
}

std::optional<FindRequest> FindWindow::ask() {
    FindControls& c = m_controls;
    const QString text1 = c.Text1->text();
    const QString text2 = c.Text2->text();
    const bool titles = c.Option5->isChecked();
    m_confirmed = false;
    platform::prompts().runModal(*this);
    if (m_confirmed) return request();
    // The edits are undone; the mode comes back as a click would bring it.
    if (c.Text1->text() != text1) c.Text1->setText(text1);
    if (c.Text2->text() != text2) c.Text2->setText(text2);
    (titles ? c.Option5 : c.Option6)->setChecked(true);
    return std::nullopt;
}

FindRequest FindWindow::request() const {
    const FindControls& c = m_controls;
    FindRequest asked;
    asked.mode = c.Option5->isChecked() ? FindRequest::Mode::Title : FindRequest::Mode::Text;
    // A line break pasted into the string (the lyrics box breaks lines with LF) stands for
    // the records' CR LF.
    asked.text = platform::boxBytes(c.Text1->text());
    asked.fromSelection = c.Check1->isChecked();
    asked.title = selectedTitle();
    return asked;
}

void FindWindow::continueFromSelection() { m_controls.Check1->setChecked(true); }

std::optional<TitleRef> FindWindow::selectedTitle() const {
    const QList<QListWidgetItem*> chosen =
        m_controls.ListBox[static_cast<size_t>(m_activeTitleList)]->selectedItems();
    if (chosen.isEmpty()) return std::nullopt;
    return TitleRef{chosen.front()->data(kListRole).toInt(),
                    chosen.front()->data(kIndexRole).toInt()};
}

void FindWindow::compileTitleList() {
    m_controls.Command1->setEnabled(false);
    beginPass();
}

// The start of a pass, and of each restart: the bar at zero, both lists cleared, the one
// to fill hidden behind the other.
void FindWindow::beginPass() {
    FindControls& c = m_controls;
    m_restartCompile = false;
    for (QWidget* progress : {static_cast<QWidget*>(c.Label2), static_cast<QWidget*>(c.Shape1),
                              static_cast<QWidget*>(c.Shape2)})
        progress->show();
    setBarWidth(0);
    for (QListWidget* list : c.ListBox) list->clear();
    m_activeTitleList = c.Check3->isChecked() ? 0 : 1;
    c.ListBox[static_cast<size_t>(m_activeTitleList)]->hide();
    c.ListBox[static_cast<size_t>(1 - m_activeTitleList)]->show();
    m_compile.emplace(TitleSources{m_lists, m_noTextList ? *m_noTextList : std::string_view()},
                      platform::toCp1252(c.Text2->text()), m_activeTitleList == 0);
    m_chunkTimer.start();
}

void FindWindow::compileChunk() {
    if (!m_compile) return;
    // New letters typed while the last chunk waited: start over with them.
    if (m_restartCompile) {
        beginPass();
        return;
    }
    if (std::optional<int> bar = m_compile->step(kProgressEvery)) setBarWidth(*bar);
    if (m_compile->done())
        finishCompile();
    else
        m_chunkTimer.start();
}

void FindWindow::finishCompile() {
    FindControls& c = m_controls;
    QListWidget& inUse = *c.ListBox[static_cast<size_t>(m_activeTitleList)];
    for (TitleEntry& entry : m_compile->takeEntries()) {
        auto* item = new QListWidgetItem(platform::fromCp1252(entry.text));
        item->setData(kListRole, entry.ref.list);
        item->setData(kIndexRole, entry.ref.index);
        inUse.addItem(item);
    }
    m_compile.reset();
    c.Label2->hide();
    c.Shape1->hide();
    c.Shape2->hide();
    inUse.show();
    c.ListBox[static_cast<size_t>(1 - m_activeTitleList)]->hide();
    emit titleListCompiled();
}

void FindWindow::setBarWidth(int twips) {
    platform::TwipsRect bar = platform::twipsGeometry(*m_controls.Shape2);
    bar.width = twips;
    platform::setTwipsGeometry(*m_controls.Shape2, bar);
    if (twips == 0 && isVisible()) m_controls.Frame2->repaint();
}

}  // namespace search
