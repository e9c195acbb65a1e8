// The shipped pictures: the controls are laid out for their pixel sizes, the quiz
// board reads exact colours off its backgrounds, and a few pictures carry meaning
// (which tab is lit, which of Lyrics / Comments is shown) that the program relies on.
// Each comes also drawn at twice the size ("@2x") for dense screens, with the same meaning.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A file that is missing or can't be decoded gives a null image, not an error, so callers test
// isNull() before they trust a pixel.
QImage picture(const QString& name) {
    return QImage(QStringLiteral(TAVRO_ASSETS_DIR "/pictures/") + name);
}

// The size is that of the plain picture; the size of its "@2x" partner is worked out from it by
// doubling.
struct Expected {
    QString name;
    int width;
    int height;
};

std::vector<Expected> shippedPictures() {
    // The part of each name before the dot becomes the name of a test, so it must be unique and
    // hold only letters, digits and underscores.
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
    // Covers are padded to two digits, from cover00.png to cover39.png; the other numbered
    // pictures are not.
    for (int n = 0; n < 40; ++n)
        all.push_back({QStringLiteral("cover%1.png").arg(n, 2, 10, QLatin1Char('0')), 100, 100});
    for (int n = 0; n < 6; ++n) all.push_back({QStringLiteral("photo%1.png").arg(n), 186, 220});
    return all;
}

// GoogleTest finds this by the argument's namespace and then prints the file name in a failure,
// not the raw bytes of the struct.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.name.toStdString(); }

// "cover07.png" drawn at twice the size: "cover07@2x.png".
QString dense(const QString& name) {
    // The copy is needed because insert() changes the string it is called on.
    return QString(name).insert(name.lastIndexOf(u'.'), QStringLiteral("@2x"));
}

// The variants a picture comes in: its plain size and twice it.
const QString kVariants[] = {QStringLiteral(""), QStringLiteral("@2x")};
QImage picture(const char* stem, const QString& variant) {
    return picture(QString::fromLatin1(stem) + variant + QStringLiteral(".png"));
}

// Holds no state of its own; it makes each picture a separate test, so one bad file doesn't hide
// the rest.
class PictureSize : public testing::TestWithParam<Expected> {};

TEST_P(PictureSize, LoadsAtTheSizeItsControlIsBuiltFor) {
    const QImage image = picture(GetParam().name);
    ASSERT_FALSE(image.isNull()) << GetParam().name.toStdString() << " is missing or unreadable";
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
    const QImage twice = picture(dense(GetParam().name));
    ASSERT_FALSE(twice.isNull()) << "no picture at twice the size";
    // The doubling is exact: the logo of 57 x 23 needs a partner of 114 x 46.
    EXPECT_EQ(twice.size(), image.size() * 2);
}

// A picture enlarged has every 2 x 2 block of its pixels in one colour; one drawn at twice
// the size has edges, grain and lines of the finer pixels (an eighth of its blocks at the
// least, the pinstriped board). Made smaller again it is the same design.
TEST_P(PictureSize, TwiceTheSizeIsDrawnNotEnlarged) {
    // Both are brought to one format without transparency, so that the comparisons below see
    // colour alone.
    const QImage image = picture(GetParam().name).convertToFormat(QImage::Format_RGB32);
    const QImage twice = picture(dense(GetParam().name)).convertToFormat(QImage::Format_RGB32);
    // Must stop the test on a mismatch: the even size keeps x + 1 and y + 1 inside the picture,
    // and the second half compares pixels at equal places.
    ASSERT_EQ(twice.size(), image.size() * 2);
    int blocks = 0;
    int mixed = 0;
    for (int y = 0; y < twice.height(); y += 2)
        for (int x = 0; x < twice.width(); x += 2) {
            const QRgb corner = twice.pixel(x, y);
            ++blocks;
            // The comparison adds 0 or 1, and one pixel unlike the corner is enough to make a
            // block mixed.
            mixed += twice.pixel(x + 1, y) != corner || twice.pixel(x, y + 1) != corner ||
                     twice.pixel(x + 1, y + 1) != corner;
        }
    // Integer division: the 13 x 12 item_closed.png has 156 blocks, so at least 16 must be mixed.
    EXPECT_GT(mixed, blocks / 10) << "enlarged, not drawn";
    // Ignoring the aspect ratio guarantees exactly the plain picture's size, and the smooth mode
    // blends neighbouring pixels instead of picking one of them.
    const QImage smaller =
        twice.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Sums the distance of all three channels; divided by three times the pixel count it is the
    // mean distance per channel, from 0 to 255. Channels off by 10, 20 and 30 throughout give 20,
    // which still passes.
    double difference = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const QRgb q = smaller.pixel(x, y);
            difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q));
        }
    // Two different covers or photographs differ by 30 and more.
    EXPECT_LT(difference / (3.0 * image.width() * image.height()), 25) << "another design";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PictureSize, testing::ValuesIn(shippedPictures()),
                         [](const testing::TestParamInfo<Expected>& info) {
                             // Test names may not contain a dot, so "tab0.png" becomes "tab0".
                             return info.param.name.section(u'.', 0, 0).toStdString();
                         });

TEST(BoardBackground, HoldsBlackAndItsOneColourOnly) {
    const struct {
        const char* name;
        QRgb colour;
    } boards[] = {
        {"grid0", qRgb(128, 128, 255)},
        {"grid1", qRgb(0, 128, 0)},
        {"grid2", qRgb(255, 0, 0)},
    };
    for (const auto& board : boards) {
        for (const QString& variant : kVariants) {
            // Pixels in this format read as fully opaque, just as qRgb() makes them, so the sets
            // below can be compared directly.
            const QImage image = picture(board.name, variant).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(image.isNull()) << board.name << variant.toStdString();
            QSet<QRgb> seen;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
            // Equality works both ways: a single blended edge pixel adds a third colour and fails,
            // and so does a board that lacks black or its own colour.
            EXPECT_EQ(seen, (QSet<QRgb>{qRgb(0, 0, 0), board.colour}))
                << board.name << variant.toStdString();
        }
    }
}

// Dim is what remains when neither white nor blue is found; it is not a colour that is measured.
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
            // White needs all three channels high; blue needs a strong blue well above red. So
            // (230, 230, 230) is white, (60, 60, 200) is blue, and an even grey of 180 is neither.
            const QColor c = image.pixelColor(x, y);
            if (c.red() >= 200 && c.green() >= 200 && c.blue() >= 200)
                ++white;
            else if (c.blue() >= 170 && c.blue() - c.red() >= 80)
                ++blue;
        }
    }
    // White is asked first, so a single white pixel outweighs any number of blue ones.
    if (white > 0) return Tone::White;
    return blue > 0 ? Tone::Blue : Tone::Dim;
}

TEST(LyricsCommentsHeader, ShowsEachWordInTheToneOfItsState) {
    // In each row the first tone is that of the left half of the picture and the second that of
    // the right half.
    const struct {
        int k;
        Tone lyrics;
        Tone comments;
    } states[] = {
        {0, Tone::White, Tone::Blue}, {1, Tone::Blue, Tone::White}, {2, Tone::White, Tone::Dim},
        {3, Tone::Dim, Tone::White},  {4, Tone::Dim, Tone::Dim},
    };
    for (const auto& s : states) {
        for (const QString& variant : kVariants) {
            const QImage image =
                picture(QStringLiteral("lyrics_comms%1%2.png").arg(s.k).arg(variant));
            ASSERT_FALSE(image.isNull()) << s.k << variant.toStdString();
            // Taken from the loaded picture, so it suits both variants: 234 for the plain width of
            // 468, 468 for the dense one. The right half takes the remaining columns, so an odd
            // width would lose none.
            const int half = image.width() / 2;
            EXPECT_EQ(toneOf(image, 0, half), s.lyrics)
                << "Lyrics of header " << s.k << variant.toStdString();
            EXPECT_EQ(toneOf(image, half, image.width() - half), s.comments)
                << "Comments of header " << s.k << variant.toStdString();
        }
    }
}

// The area must not be empty, as its size is the divisor, and must lie inside the image. QRect's
// bottom() and right() are the last row and column within it, hence the <= in both loops.
double meanLightness(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

TEST(TabStrip, LightsTheQuarterThatSelectsItsList) {
    for (int k = 0; k < 4; ++k) {
        for (const QString& variant : kVariants) {
            const QImage image = picture(QStringLiteral("tab%1%2.png").arg(k).arg(variant));
            ASSERT_FALSE(image.isNull()) << k << variant.toStdString();
            // Rounded down: 389 rows give quarters of 97, and the last row is left out of the
            // measure.
            const int q = image.height() / 4;
            int brightest = -1;
            // Lies below any possible lightness, so the first quarter is always taken. After that
            // only a strictly lighter one replaces it, and a tie stays with the upper quarter.
            double best = -1;
            for (int quarter = 0; quarter < 4; ++quarter) {
                const double l = meanLightness(image, QRect(0, quarter * q, image.width(), q));
                if (l > best) {
                    best = l;
                    brightest = quarter;
                }
            }
            EXPECT_EQ(brightest, k) << "tab" << k << variant.toStdString();
        }
    }
}

TEST(MemberThumbnail, HighlightedPictureIsClearlyBrighter) {
    for (int m = 1; m <= 4; ++m) {
        for (const QString& variant : kVariants) {
            const QImage normal = picture(QStringLiteral("member%1%2.png").arg(m).arg(variant));
            const QImage lit = picture(QStringLiteral("member%1_lit%2.png").arg(m).arg(variant));
            ASSERT_FALSE(normal.isNull() || lit.isNull()) << m << variant.toStdString();
            // Compares means over the whole picture: if the normal one averages 80, the lit one
            // must be above 100.
            EXPECT_GT(meanLightness(lit, lit.rect()), 1.25 * meanLightness(normal, normal.rect()))
                << "member" << m << variant.toStdString();
        }
    }
}

}  // namespace
