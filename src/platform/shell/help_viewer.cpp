#include "platform/shell/help_viewer.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/regular_file.h"

namespace platform {

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpViewer");
    setWindowTitle("Tavro Help");
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("HelpText");
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(520, 440);
}

void HelpViewer::showContents(const std::string& helpFile) {
    // Read by its bytes, so that a folder whose name is not UTF-8 still serves; the file
    // is HTML in UTF-8 whatever its name says, and links only to its own anchors.
    constexpr std::size_t kMaxHelpBytes = std::size_t{4} << 20;
    // A file above 4 MiB (4194304 bytes) is refused like an unreadable one and leads to the
    // message below.
    const FileRead file = readRegularFile(helpFile, kMaxHelpBytes);
    if (file.read()) {
        m_browser->setHtml(
            QString::fromUtf8(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
        m_browser->scrollToAnchor("contents");
    } else {
        // The name is escaped because it goes into HTML: a folder called a<b would otherwise be
        // taken for the start of a tag.
        m_browser->setHtml(
            QStringLiteral("<h3>Tavro Help</h3><p>The help file could not be opened:</p>"
                           "<p><b>%1</b></p><p>Tavro itself carries on as before.</p>")
                .arg(QFile::decodeName(QByteArray::fromStdString(helpFile)).toHtmlEscaped()));
    }
    // show() alone would leave a viewer that is already open behind other windows.
    show();
    raise();
    activateWindow();
}

}  // namespace platform
