#include "platform/shell/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QThreadPool>
#include <future>

namespace platform {

namespace {

struct Pictures {
    QHash<QString, QPixmap> decoded;
    QHash<QString, std::shared_future<QImage>> ahead;
};

Pictures& pictures() {
    static Pictures store;
    return store;
}

// Runs as the application object goes, while Qt can still free pictures.
void forget() {
    for (const std::shared_future<QImage>& image : std::as_const(pictures().ahead)) image.wait();
    pictures().ahead.clear();
    pictures().decoded.clear();
}

void rememberToForget() {
    static const bool registered = [] {
        qAddPostRoutine(forget);
        return true;
    }();
    (void)registered;
}

// The file that holds the picture.
QString fileOf(const QString& name) { return QStringLiteral(":/pictures/%1.png").arg(name); }

// On any thread.
QImage decode(const QString& file) {
    // Naming the format keeps Qt from loading every image plugin to ask which one reads it.
    QImageReader reader(file, "png");
    return reader.read();
}

}  // namespace

QPixmap picture(const QString& name) {
    Pictures& store = pictures();
    if (auto it = store.decoded.constFind(name); it != store.decoded.constEnd()) return *it;
    rememberToForget();
    QImage image;
    if (auto it = store.ahead.find(name); it != store.ahead.end()) {
        image = it->get();
        store.ahead.erase(it);
    } else {
        image = decode(fileOf(name));
    }
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    store.decoded.insert(name, pixmap);
    return pixmap;
}

void decodeAhead(const QString& name) {
    Pictures& store = pictures();
    if (name.isEmpty() || store.decoded.contains(name) || store.ahead.contains(name)) return;
    rememberToForget();
    auto promise = std::make_shared<std::promise<QImage>>();
    store.ahead.insert(name, promise->get_future().share());
    QThreadPool::globalInstance()->start(
        [promise, file = fileOf(name)] { promise->set_value(decode(file)); });
}

}  // namespace platform
