// The shipped pictures: the controls are laid out for their pixel sizes, the quiz
// board reads exact colours off its backgrounds, and a few pictures carry meaning
// (which tab is lit, which of Lyrics / Comments is shown) that the program relies on.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace {

QImage picture(const QString& name) {
    return QImage(QStringLiteral(TAVRO_ASSETS_DIR "/pictures/") + name);
}

struct Expected {
    QString name;
    int width;
    int height;
};

std::vector<Expected> shippedPictures() {
    std::vector<Expected> all{
        {"splash.png", 400, 250},
        {"logo.png", 57, 23},
        {"title_strip.png", 497, 33},
        {"status_strip.png", 497, 33},
        {"icon.png", 32, 32},
        {"game_deco_left.png", 145, 73},
        {"game_deco_right.png", 145, 73},
        {"game_stand1.png", 76, 120},
        {"game_stand2.png", 76, 120},
        {"game_strip.png", 497, 24},
        {"gameshow0.png", 117, 224},
        {"gameshow1.png", 150, 224},
        {"gameshow2.png", 150, 177},
        {"gameshow3.png", 126, 220},
        {"item_closed.png", 13, 12},
        {"item_open.png", 13, 12},
        {"item_leaf.png", 13, 13},
        {"item_plus.png", 13, 12},
        {"item_minus.png", 13, 12},
        {"grid0.png", 263, 263},
        {"grid1.png", 263, 263},
        {"grid2.png", 263, 259},
    };
    for (int k = 0; k < 4; ++k) all.push_back({QStringLiteral("tab%1.png").arg(k), 20, 389});
    for (int k = 0; k < 5; ++k)
        all.push_back({QStringLiteral("lyrics_comms%1.png").arg(k), 468, 20});
    for (int m = 1; m <= 4; ++m) {
        all.push_back({QStringLiteral("member%1.png").arg(m), 36, 53});
        all.push_back({QStringLiteral("member%1_lit.png").arg(m), 36, 53});
    }
    for (int n = 0; n < 40; ++n)
        all.push_back({QStringLiteral("cover%1.png").arg(n, 2, 10, QLatin1Char('0')), 100, 100});
    for (int n = 0; n < 6; ++n) all.push_back({QStringLiteral("photo%1.png").arg(n), 186, 220});
    return all;
}

void PrintTo(const Expected& e, std::ostream* os) { *os << e.name.toStdString(); }

class PictureSize : public testing::TestWithParam<Expected> {};

TEST_P(PictureSize, LoadsAtTheSizeItsControlIsBuiltFor) {
    const QImage image = picture(GetParam().name);
    ASSERT_FALSE(image.isNull()) << GetParam().name.toStdString() << " is missing or unreadable";
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Shipped, PictureSize, testing::ValuesIn(shippedPictures()),
                         [](const testing::TestParamInfo<Expected>& info) {
                             return info.param.name.section(u'.', 0, 0).toStdString();
                         });

TEST(BoardBackground, HoldsBlackAndItsOneColourOnly) {
    const struct {
        const char* name;
        QRgb colour;
    } boards[] = {
        {"grid0.png", qRgb(128, 128, 255)},
        {"grid1.png", qRgb(0, 128, 0)},
        {"grid2.png", qRgb(255, 0, 0)},
    };
    for (const auto& board : boards) {
        const QImage image =
            picture(QString::fromLatin1(board.name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << board.name;
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
        EXPECT_EQ(seen, (QSet<QRgb>{qRgb(0, 0, 0), board.colour})) << board.name;
    }
}

enum class Tone { White, Blue, Dim };

void PrintTo(Tone tone, std::ostream* os) {
    *os << (tone == Tone::White ? "white" : tone == Tone::Blue ? "blue" : "dim");
}

// What a reader sees in one half of a header: white text, blue text or neither.
Tone toneOf(const QImage& image, int left, int width) {
    int white = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < left + width; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() >= 200 && c.green() >= 200 && c.blue() >= 200)
                ++white;
            else if (c.blue() >= 170 && c.blue() - c.red() >= 80)
                ++blue;
        }
    }
    if (white > 0) return Tone::White;
    return blue > 0 ? Tone::Blue : Tone::Dim;
}

TEST(LyricsCommentsHeader, ShowsEachWordInTheToneOfItsState) {
    const struct {
        int k;
        Tone lyrics;
        Tone comments;
    } states[] = {
        {0, Tone::White, Tone::Blue}, {1, Tone::Blue, Tone::White}, {2, Tone::White, Tone::Dim},
        {3, Tone::Dim, Tone::White},  {4, Tone::Dim, Tone::Dim},
    };
    for (const auto& s : states) {
        const QImage image = picture(QStringLiteral("lyrics_comms%1.png").arg(s.k));
        ASSERT_FALSE(image.isNull()) << s.k;
        const int half = image.width() / 2;
        EXPECT_EQ(toneOf(image, 0, half), s.lyrics) << "Lyrics of header " << s.k;
        EXPECT_EQ(toneOf(image, half, image.width() - half), s.comments)
            << "Comments of header " << s.k;
    }
}

double meanLightness(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

TEST(TabStrip, LightsTheQuarterThatSelectsItsList) {
    for (int k = 0; k < 4; ++k) {
        const QImage image = picture(QStringLiteral("tab%1.png").arg(k));
        ASSERT_FALSE(image.isNull()) << k;
        const int q = image.height() / 4;
        int brightest = -1;
        double best = -1;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double l = meanLightness(image, QRect(0, quarter * q, image.width(), q));
            if (l > best) {
                best = l;
                brightest = quarter;
            }
        }
        EXPECT_EQ(brightest, k) << "tab" << k;
    }
}

TEST(MemberThumbnail, HighlightedPictureIsClearlyBrighter) {
    for (int m = 1; m <= 4; ++m) {
        const QImage normal = picture(QStringLiteral("member%1.png").arg(m));
        const QImage lit = picture(QStringLiteral("member%1_lit.png").arg(m));
        ASSERT_FALSE(normal.isNull() || lit.isNull()) << m;
        EXPECT_GT(meanLightness(lit, lit.rect()), 1.25 * meanLightness(normal, normal.rect()))
            << "member" << m;
    }
}

}  // namespace
