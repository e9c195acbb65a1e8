#include "platform/shell/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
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

// Two threads of their own: each thread that decodes keeps memory for it, and Qt's pool
// stays free for the work Qt hands it (converting pictures, for one).
QThreadPool& decoders() {
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    (void)sized;
    return pool;
}

// On any thread.
QImage decode(const QString& file) {
    // Naming the format keeps Qt from loading every image plugin to ask which one reads it.
    // The reader gives a file named "@2x" a device pixel ratio of 2.
    QImageReader reader(file, "png");
    return reader.read();
}

// The picture drawn at twice the size where a screen has more than one pixel to the layout's
// pixel; the plain one otherwise, so a plain screen never reads the larger files.
QString fileOf(const QString& name) {
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1) {
        const QString dense = QStringLiteral(":/pictures/%1@2x.png").arg(name);
        if (QFile::exists(dense)) return dense;
    }
    return QStringLiteral(":/pictures/%1.png").arg(name);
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

void release(const QString& name) { pictures().decoded.remove(name); }

void decodeAhead(const QString& name) {
    Pictures& store = pictures();
    if (name.isEmpty() || store.decoded.contains(name) || store.ahead.contains(name)) return;
    rememberToForget();
    auto promise = std::make_shared<std::promise<QImage>>();
    store.ahead.insert(name, promise->get_future().share());
    decoders().start([promise, file = fileOf(name)] { promise->set_value(decode(file)); });
}

}  // namespace platform
