#include "platform/shell/help_viewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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

void HelpViewer::showContents(const QString& helpFile) {
    const QFileInfo file(helpFile);
    if (file.isFile() && file.isReadable()) {
        // The file is HTML whatever its name says.
        m_browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()),
                             QTextDocument::HtmlResource);
        m_browser->scrollToAnchor("contents");
    } else {
        m_browser->setHtml(
            QStringLiteral("<h3>Tavro Help</h3><p>The help file could not be opened:</p>"
                           "<p><b>%1</b></p><p>Tavro itself carries on as before.</p>")
                .arg(helpFile.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

}  // namespace platform
