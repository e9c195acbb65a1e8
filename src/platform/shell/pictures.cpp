#include "platform/shell/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

namespace {

QString pathOf(const QString& name) { return QStringLiteral(":/pictures/%1.png").arg(name); }

// Filled on the user-interface thread before any worker starts, read only there after.
struct Decoding {
    QHash<QString, std::shared_future<QImage>> pending;
    QHash<QString, QPixmap> ready;
    std::vector<std::future<void>> workers;  // joined when the program ends
};

Decoding& decoding() {
    static Decoding state;
    return state;
}

// Runs as the application object goes, while Qt can still decode and free pictures.
void finish() {
    Decoding& state = decoding();
    for (auto& worker : state.workers) worker.wait();
    state.pending.clear();
    state.ready.clear();
}

}  // namespace

void preloadPictures() {
    Decoding& state = decoding();
    if (!state.workers.empty()) return;
    qAddPostRoutine(finish);
    // In the order the start-up wants them: the splash picture, the picture store's
    // covers, photographs and boards, then the rest.
    QStringList names = QDir(":/pictures").entryList({"*.png"}, QDir::Files, QDir::Name);
    for (QString& name : names) name.chop(4);
    auto rank = [](const QString& name) {
        if (name == "splash") return 0;
        if (name.startsWith("cover") || name.startsWith("photo") || name.startsWith("grid"))
            return 1;
        return 2;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return rank(a) < rank(b); });

    auto promises =
        std::make_shared<std::vector<std::promise<QImage>>>(static_cast<size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        state.pending.insert(names[i], (*promises)[static_cast<size_t>(i)].get_future().share());
    const size_t count = promises->size();
    // A few cores decode fastest; more only add threads to start.
    const size_t workers =
        std::max<size_t>(1, std::min<size_t>({std::thread::hardware_concurrency(), count, 8}));
    for (size_t w = 0; w < workers; ++w) {
        state.workers.push_back(std::async(std::launch::async, [promises, names, w, workers] {
            for (size_t i = w; i < promises->size(); i += workers)
                (*promises)[i].set_value(QImage(pathOf(names[static_cast<qsizetype>(i)])));
        }));
    }
}

QPixmap picture(const QString& name) {
    Decoding& state = decoding();
    if (auto it = state.ready.constFind(name); it != state.ready.constEnd()) return *it;
    const auto pending = state.pending.constFind(name);
    QPixmap pixmap = pending != state.pending.constEnd() ? QPixmap::fromImage(pending->get())
                                                         : QPixmap(pathOf(name));
    state.ready.insert(name, pixmap);
    return pixmap;
}

}  // namespace platform
