#include "platform/help/shell/help_viewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/files/regular_file.h"
#include "platform/help/shell/help_text.h"
#include "platform/screen/shell/colour.h"

namespace platform {

namespace {
const QString kNotFound = QStringLiteral("Not found");
}  // namespace

// A dialog, as the window system knows its owner's windows, though one that can be resized,
// minimised and maximised.
HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName("HelpViewer");
    setWindowTitle("Tavro Help");
    m_browser = new HelpText(this);
    m_browser->setObjectName("HelpText");
    m_browser->setAccessibleName("Help text");
    m_browser->setOpenExternalLinks(false);
    // The help's own colours are drawn for a light page: the page is one, whatever the theme.
    // Links too: the text takes their colour from the theme as it is read.
    fixColours(*m_browser, Qt::white, Qt::black);
    m_browser->document()->setDefaultStyleSheet(QStringLiteral("a[href] { color: #0000ee; }"));

    m_findBar = new QWidget(this);
    m_findBar->setObjectName("HelpFindBar");
    auto* caption = new QLabel("&Find:", m_findBar);
    m_findBox = new QLineEdit(m_findBar);
    m_findBox->setObjectName("HelpFindBox");
    caption->setBuddy(m_findBox);
    m_outcome = new QLabel(m_findBar);
    m_outcome->setObjectName("HelpFindOutcome");
    auto* bar = new QHBoxLayout(m_findBar);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(caption);
    bar->addWidget(m_findBox, 1);
    bar->addWidget(m_outcome);
    m_findBar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_browser, 1);
    layout->addWidget(m_findBar);
    resize(520, 440);

    connect(m_findBox, &QLineEdit::textEdited, this, [this] { find(Direction::Forward, false); });
    connect(m_findBox, &QLineEdit::returnPressed, this, [this] { find(Direction::Forward, true); });
    auto onKey = [this](QKeySequence keys, auto act) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, act);
    };
    onKey(QKeySequence(Qt::Key_Escape), [this] { escape(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { openFindBar(); });
    onKey(QKeySequence(Qt::Key_F3), [this] { find(Direction::Forward, true); });
    onKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { find(Direction::Backward, true); });
}

void HelpViewer::showContents(const std::string& helpFile) {
    // Read by its bytes, so that a folder whose name is not UTF-8 still serves; the file
    // is HTML in UTF-8 whatever its name says, and links only to its own anchors.
    constexpr std::size_t kMaxHelpBytes = std::size_t{4} << 20;
    const FileRead file = readRegularFile(helpFile, kMaxHelpBytes);
    if (file.read()) {
        m_browser->setHtml(
            QString::fromUtf8(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
        m_browser->scrollToAnchor("contents");
    } else {
        m_browser->setHtml(
            QStringLiteral("<h3>Tavro Help</h3><p>The help file could not be opened:</p>"
                           "<p><b>%1</b></p><p>Tavro itself carries on as before.</p>")
                .arg(QFile::decodeName(QByteArray::fromStdString(helpFile)).toHtmlEscaped()));
    }
    if (!m_placed && parentWidget()) {
        // Its own frame comes only as it shows: taken to be its owner's, from the same
        // window manager.
        const QWidget& owner = *parentWidget()->window();
        const QMargins frame(owner.geometry().left() - owner.frameGeometry().left(),
                             owner.geometry().top() - owner.frameGeometry().top(),
                             owner.frameGeometry().right() - owner.geometry().right(),
                             owner.frameGeometry().bottom() - owner.geometry().bottom());
        QRect place(QPoint(), size().grownBy(frame));
        place.moveCenter(owner.frameGeometry().center());
        move(place.topLeft());
    }
    m_placed = true;
    show();
    raise();
    activateWindow();
}

QString HelpViewer::findOutcome() const { return m_outcome->text(); }

void HelpViewer::openFindBar() {
    m_findBar->show();
    m_findBox->setFocus(Qt::ShortcutFocusReason);
    m_findBox->selectAll();
}

void HelpViewer::escape() {
    if (m_findBar->isVisible() && m_findBox->hasFocus()) {
        m_findBar->hide();
        m_browser->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    close();
}

void HelpViewer::find(Direction direction, bool again) {
    if (!m_findBar->isVisible()) openFindBar();
    const QString words = m_findBox->text();
    QTextCursor from = m_browser->textCursor();
    if (words.isEmpty()) {
        from.clearSelection();
        m_browser->setTextCursor(from);
        m_outcome->clear();
        return;
    }
    // Typing on keeps the match it has grown from.
    if (!again) from.setPosition(from.selectionStart());
    const QTextDocument::FindFlags flags =
        direction == Direction::Backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    const QTextDocument& text = *m_browser->document();
    QTextCursor found = text.find(words, from, flags);
    if (found.isNull()) {
        QTextCursor round(m_browser->document());
        round.movePosition(direction == Direction::Backward ? QTextCursor::End
                                                            : QTextCursor::Start);
        found = text.find(words, round, flags);
    }
    if (found.isNull()) {
        from.clearSelection();
        m_browser->setTextCursor(from);
        m_outcome->setText(kNotFound);
        return;
    }
    m_browser->setTextCursor(found);
    m_browser->ensureCursorVisible();
    m_outcome->clear();
}

}  // namespace platform
