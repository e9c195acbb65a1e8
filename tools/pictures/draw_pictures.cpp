// Draws every picture the program ships and writes them as PNG files: the pictures
// compiled into the program into the first folder named on the command line, each once at
// its size and once at twice it for dense screens (name@2x.png), and the other desktop
// icons, which only the installation uses, into the second. The controls that show them
// are built to these pixel sizes, so a picture of the wrong size stops the run.

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "database/band.h"
#include "paint_kit.h"
#include "pictures.h"

namespace {

struct Job {
    QString name;
    QSize size;
    std::function<QImage()> draw;
};

QString numbered(const char* stem, int n, int width = 0) {
    return QStringLiteral("%1%2.png").arg(QLatin1String(stem)).arg(n, width, 10, QLatin1Char('0'));
}

std::vector<Job> allPictures() {
    using namespace pictures;
    std::vector<Job> jobs{
        {QStringLiteral("splash.png"), {400, 250}, splash},
        {QStringLiteral("logo.png"), {57, 23}, logo},
        {QStringLiteral("title_strip.png"), {497, 33}, titleStrip},
        {QStringLiteral("status_strip.png"), {497, 33}, statusStrip},
        {QStringLiteral("icon.png"), {32, 32}, [] { return icon(32 * kit::scale()); }},
        {QStringLiteral("game_deco_left.png"), {145, 73}, [] { return gameDecoration(true); }},
        {QStringLiteral("game_deco_right.png"), {145, 73}, [] { return gameDecoration(false); }},
        {QStringLiteral("game_stand1.png"), {76, 120}, [] { return gameStand(1); }},
        {QStringLiteral("game_stand2.png"), {76, 120}, [] { return gameStand(2); }},
        {QStringLiteral("game_strip.png"), {497, 24}, gameStrip},
        {QStringLiteral("item_closed.png"), {13, 12}, [] { return itemPicture(ItemKind::Closed); }},
        {QStringLiteral("item_open.png"), {13, 12}, [] { return itemPicture(ItemKind::Open); }},
        {QStringLiteral("item_leaf.png"), {13, 13}, [] { return itemPicture(ItemKind::Leaf); }},
    };
    for (int k = 0; k < 4; ++k)
        jobs.push_back({numbered("tab", k), {20, 389}, [k] { return tabStrip(k); }});
    for (int k = 0; k < 5; ++k)
        jobs.push_back({numbered("lyrics_comms", k), {468, 20}, [k] { return lyricsHeader(k); }});
    for (int m = 0; m < int(band::members.size()); ++m) {
        const int thumb = band::members[m].thumbnail;
        jobs.push_back({numbered("member", thumb), {36, 53}, [m] { return thumbnail(m, false); }});
        jobs.push_back({QStringLiteral("member%1_lit.png").arg(thumb), {36, 53}, [m] {
                            return thumbnail(m, true);
                        }});
    }
    const QSize stages[4] = {{117, 224}, {150, 224}, {150, 177}, {126, 220}};
    for (int m = 0; m < 4; ++m)
        jobs.push_back({numbered("gameshow", m), stages[m],
                        [m, s = stages[m]] { return gameshowPortrait(m, s); }});
    for (int n = 0; n < 40; ++n)
        jobs.push_back({numbered("cover", n, 2), {100, 100}, [n] { return cover(n); }});
    for (int n = 0; n < 6; ++n)
        jobs.push_back({numbered("photo", n), {186, 220}, [n] { return photograph(n); }});
    for (int n = 0; n < 3; ++n)
        jobs.push_back({numbered("grid", n), {263, n == 2 ? 259 : 263}, [n] { return board(n); }});
    return jobs;
}

// Kept out of the compiled-in pictures, which the program carries whether it needs them
// or not. The window's own icon and its twice-size picture are the desktop's 32- and
// 64-pixel icons too.
std::vector<Job> desktopIcons() {
    std::vector<Job> jobs;
    for (int pixels : {16, 22, 24, 48, 128, 256, 512})
        jobs.push_back({numbered("icon", pixels), {pixels, pixels}, [pixels] {
                            return pictures::icon(pixels);
                        }});
    return jobs;
}

// Writes each job's picture into folder, drawn at scale (the file name marked "@2x" for
// twice the size); false (and a message) at the first failure.
bool drawInto(const QString& folder, const std::vector<Job>& jobs, int scale = 1) {
    const QDir out(folder);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    kit::setScale(scale);
    for (const Job& job : jobs) {
        QString name = job.name;
        if (scale != 1) name.insert(name.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(scale));
        const QImage image = job.draw();
        if (image.size() != job.size * scale) {
            std::fprintf(stderr, "%s: drawn %dx%d, needs %dx%d\n", qPrintable(name), image.width(),
                         image.height(), job.size.width() * scale, job.size.height() * scale);
            return false;
        }
        if (!image.save(out.filePath(name), "PNG", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_pictures PICTURES_FOLDER ICONS_FOLDER\n");
        return 2;
    }
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    try {
        const QString pictureFolder = QString::fromLocal8Bit(argv[1]);
        if (!drawInto(pictureFolder, allPictures())) return 1;
        if (!drawInto(pictureFolder, allPictures(), 2)) return 1;
        if (!drawInto(QString::fromLocal8Bit(argv[2]), desktopIcons())) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
