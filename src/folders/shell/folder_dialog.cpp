#include "folders/shell/folder_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/prompts/shell/prompts.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/cp1252_box.h"
#include "ui/shell/control_table.h"
#include "ui/shell/controls.h"

namespace folders {

namespace {

using ui::ControlRow;
using F = FolderControls;
template <auto Member>
constexpr auto at = &ui::makeControl<F, Member>;

constexpr int kDesignWidth = 5175;
constexpr int kDesignHeight = 1305;
constexpr int kMaxLength = 64;
constexpr ui::Typeface kSansSerif = {"MS Sans Serif", 8.25};

// One control a line, in the dialog's tab order: from the text, Tab goes to "&Cancel",
// then to "&Ok".
// clang-format off
const ControlRow<F> kRows[] = {
    {at<&F::Label1>, "Label1", "", {120, 120, 3855, 255},
     {.font = kSansSerif, .caption = "Enter a name for your new Bootleg folder:"}},
    {at<&F::Command2>, "Command2", "", {3720, 750, 1335, 375},
     {.font = kSansSerif, .caption = "&Cancel"}},
    {at<&F::Command1>, "Command1", "", {2280, 750, 1335, 375},
     {.enabled = false, .font = kSansSerif, .caption = "&Ok"}},
    {at<&F::Text1>, "Text1", "", {120, 360, 4935, 285}, {.font = kSansSerif}},
};
// clang-format on

// What a screen reader calls the text: the words of the prompt above it.
QString boxName(const QString& prompt) {
    QString name = prompt.trimmed();
    while (name.endsWith(':')) name.chop(1);
    return name.trimmed();
}

}  // namespace

FolderDialog::FolderDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("Folder");
    setWindowTitle("Create Folder");
    setFixedSize(platform::pixelsX(kDesignWidth), platform::pixelsY(kDesignHeight));
    ui::buildControls(m_controls, *this, std::span<const ControlRow<F>>(kRows));
    FolderControls& c = m_controls;
    c.Text1->setMaxLength(kMaxLength);
    // The name goes into the settings file, which holds Windows-1252 only.
    platform::keepToCp1252(*c.Text1);
    c.Command1->setDefault(true);
    setPrompt(c.Label1->text());
    connect(c.Text1, &QLineEdit::textChanged, this, &FolderDialog::textChanged);
    connect(c.Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(c.Command2, &QPushButton::clicked, this, &FolderDialog::reject);
    // Loaded hidden, centred with its frame: the platform window gives the frame's size.
    winId();
    platform::centreWindow(*this);
}

QString FolderDialog::ask(const QString& caption, const QString& prompt, const QString& proposed) {
    setWindowTitle(caption);
    setPrompt(prompt);
    m_controls.Text1->setText(proposed);
    platform::prompts().runModal(*this);
    return m_controls.Text1->text();
}

void FolderDialog::setPrompt(const QString& prompt) {
    m_controls.Label1->setText(prompt);
    m_controls.Text1->setAccessibleName(boxName(prompt));
}

void FolderDialog::reject() {
    m_controls.Text1->clear();
    QDialog::reject();
}

void FolderDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_controls.Text1->setFocus();
    m_controls.Text1->selectAll();
}

void FolderDialog::textChanged(const QString& text) {
    // A pasted line break would split the settings file's line in two: each becomes a
    // blank, so the text keeps its length and the caret its place.
    if (text.contains('\r') || text.contains('\n')) {
        const int caret = m_controls.Text1->cursorPosition();
        QString flat = text;
        flat.replace('\r', ' ').replace('\n', ' ');
        m_controls.Text1->setText(flat);
        m_controls.Text1->setCursorPosition(caret);
        return;
    }
    m_controls.Command1->setEnabled(!text.isEmpty());
}

}  // namespace folders
