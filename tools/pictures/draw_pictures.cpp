// Draws every picture the program ships and writes them as PNG files into the
// folder named on the command line. The controls that show them are built to
// these pixel sizes, so a picture of the wrong size stops the run.

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "database/band.h"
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
        {QStringLiteral("icon.png"), {32, 32}, icon},
        {QStringLiteral("game_deco_left.png"), {145, 73}, [] { return gameDecoration(true); }},
        {QStringLiteral("game_deco_right.png"), {145, 73}, [] { return gameDecoration(false); }},
        {QStringLiteral("game_stand1.png"), {76, 120}, [] { return gameStand(1); }},
        {QStringLiteral("game_stand2.png"), {76, 120}, [] { return gameStand(2); }},
        {QStringLiteral("game_strip.png"), {497, 24}, gameStrip},
        {QStringLiteral("item_closed.png"), {13, 12}, [] { return itemPicture(ItemKind::Closed); }},
        {QStringLiteral("item_open.png"), {13, 12}, [] { return itemPicture(ItemKind::Open); }},
        {QStringLiteral("item_leaf.png"), {13, 13}, [] { return itemPicture(ItemKind::Leaf); }},
        {QStringLiteral("item_plus.png"), {13, 12}, [] { return itemPicture(ItemKind::Plus); }},
        {QStringLiteral("item_minus.png"), {13, 12}, [] { return itemPicture(ItemKind::Minus); }},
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        for (const Job& job : allPictures()) {
            const QImage image = job.draw();
            if (image.size() != job.size) {
                std::fprintf(stderr, "%s: drawn %dx%d, needs %dx%d\n", qPrintable(job.name),
                             image.width(), image.height(), job.size.width(), job.size.height());
                return 1;
            }
            if (!image.save(out.filePath(job.name), "PNG", 9)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(job.name)));
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
