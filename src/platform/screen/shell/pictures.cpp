#include "platform/screen/shell/pictures.h"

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

// The decoded picture of the file, decoded here or taken from a worker.
QPixmap decoded(const QString& file) {
    Pictures& store = pictures();
    if (auto it = store.decoded.constFind(file); it != store.decoded.constEnd()) return *it;
    rememberToForget();
    QImage image;
    if (auto it = store.ahead.find(file); it != store.ahead.end()) {
        image = it->get();
        store.ahead.erase(it);
    } else {
        image = decode(file);
    }
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    store.decoded.insert(file, pixmap);
    return pixmap;
}

void decodeFileAhead(const QString& file) {
    Pictures& store = pictures();
    if (store.decoded.contains(file) || store.ahead.contains(file)) return;
    rememberToForget();
    auto promise = std::make_shared<std::promise<QImage>>();
    store.ahead.insert(file, promise->get_future().share());
    decoders().start([promise, file] { promise->set_value(decode(file)); });
}

// The sizes of the icon a window manager may draw; the 512 pixel one is the desktop's
// icon theme's alone, a megabyte on every window for no manager that draws it.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The window's own picture and its twice-size one are the 32 and 64 pixel icons.
QString iconFile(int pixels) {
    if (pixels == 32) return QStringLiteral(":/pictures/icon.png");
    if (pixels == 64) return QStringLiteral(":/pictures/icon@2x.png");
    return QStringLiteral(":/icons/icon%1.png").arg(pixels);
}

}  // namespace

QPixmap picture(const QString& name) { return decoded(fileOf(name)); }

void release(const QString& name) { pictures().decoded.remove(fileOf(name)); }

void decodeAhead(const QString& name) {
    if (!name.isEmpty()) decodeFileAhead(fileOf(name));
}

QIcon programIcon() {
    QIcon icon;
    for (int pixels : kIconSizes) {
        QPixmap drawn = decoded(iconFile(pixels));
        // Each at its size in pixels, the one named "@2x" too.
        drawn.setDevicePixelRatio(1);
        icon.addPixmap(drawn);
    }
    return icon;
}

}  // namespace platform
