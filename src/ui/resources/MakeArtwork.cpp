// Draws the program's pictures: the page-1 banner, the five splash and About
// pictures and the window icon in several sizes. The pictures are committed
// beside this file and built into the program; run the `artwork` target after
// changing the drawing to make them again. Everything is drawn here from
// shapes and the system's fonts, so the artwork is the program's own.
//
// All pictures share one motif: a blueprint dungeon map (grid, numbered rooms,
// halls, doors) under a gold title, the look of the documents the program writes.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// `kStone` has the same value as the splash window's `kDarkGrey`, so the pictures' border matches
// the notice strip and the window's own fill.
const QColor kNight(18, 24, 44);
const QColor kBlueprint(28, 46, 86);
const QColor kGridLine(70, 100, 160, 110);
const QColor kRoomFill(36, 58, 104);
const QColor kChalk(232, 236, 245);
const QColor kGold(236, 190, 82);
const QColor kGoldDark(150, 104, 30);
const QColor kStone(64, 64, 64);

// The room is measured in grid cells, not pixels. `number` is its 1-based place in the order the
// rooms were laid.
struct Room {
    QRectF cells;  // in grid cells
    int number;
};

// A fixed little dungeon: rooms on a grid, joined by straight halls.
std::vector<Room> DungeonRooms(int columns, int rows, int count, unsigned seed) {
    // A fixed-seed `mt19937` gives the same sequence on every run, so a given seed always yields
    // the same map and the committed pictures can be remade unchanged.
    std::mt19937 random(seed);
    std::vector<Room> rooms;
    int attempts = 0;
    // Placing stops at `count` rooms or after 2000 tries, so a crowded grid returns fewer rooms
    // than asked for.
    while (static_cast<int>(rooms.size()) < count && attempts++ < 2000) {
        // Widths run from 3 to 6 cells and heights from 3 to 5.
        const int width = 3 + static_cast<int>(random() % 4);
        const int height = 3 + static_cast<int>(random() % 3);
        // A room keeps at least one cell of margin on the left and top, and two on the right and
        // bottom. The modulus must stay positive, so `columns` must exceed `width + 2` and `rows`
        // must exceed `height + 2`. For the banner's 11 rows and a height of 5, the row falls in 1
        // to 4.
        const int column =
            1 + static_cast<int>(random() % static_cast<unsigned>(columns - width - 2));
        const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(rows - height - 2));
        const QRectF place(column, row, width, height);
        bool free = true;
        for (const Room& other : rooms) {
            // The candidate is grown by two cells on every side, so a room is rejected if it comes
            // within two cells of any room already placed.
            if (place.adjusted(-2, -2, 2, 2).intersects(other.cells)) free = false;
        }
        // Rooms are numbered 1, 2, 3… in the order they are placed. The halls below join
        // consecutive numbers, so the map reads as one path.
        if (free) rooms.push_back({place, static_cast<int>(rooms.size()) + 1});
    }
    return rooms;
}

void DrawGrid(QPainter& painter, const QRectF& area, double cell) {
    painter.setPen(QPen(kGridLine, 1));
    for (double x = area.left(); x <= area.right(); x += cell) {
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (double y = area.top(); y <= area.bottom(); y += cell) {
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

// Draws the first `shown` rooms of the map and the halls between them.
void DrawMap(QPainter& painter, const QRectF& area, double cell, unsigned seed, int shown) {
    // Truncation drops any partial cell at the right and bottom edges from room placement. The
    // grid lines still run to the edge.
    const int columns = static_cast<int>(area.width() / cell);
    const int rows = static_cast<int>(area.height() / cell);
    painter.fillRect(area, kBlueprint);
    DrawGrid(painter, area, cell);
    // Nine rooms are always laid out, and only `shown` of them are drawn. With the same seed,
    // pictures showing 3, 6 and 9 rooms display growing parts of one map.
    const std::vector<Room> rooms = DungeonRooms(columns, rows, 9, seed);
    auto toPixels = [&](const QRectF& cells) {
        return QRectF(area.left() + cells.left() * cell, area.top() + cells.top() * cell,
                      cells.width() * cell, cells.height() * cell);
    };
    const int drawn = std::min<int>(shown, static_cast<int>(rooms.size()));
    // Halls first, so the rooms cover their ends.
    painter.setPen(QPen(kChalk, cell * 0.18, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i < drawn; ++i) {
        const QPointF from = toPixels(rooms[static_cast<std::size_t>(i - 1)].cells).center();
        const QPointF to = toPixels(rooms[static_cast<std::size_t>(i)].cells).center();
        // Each hall is an L: it runs level from the previous room's centre, then turns straight to
        // the next room's centre.
        const QPointF bend(to.x(), from.y());
        QPainterPath hall(from);
        hall.lineTo(bend);
        hall.lineTo(to);
        // Each hall is drawn twice: a wide chalk stroke, then a narrower room-coloured one. What
        // remains are two chalk walls 0.15 cell thick. With a 22-pixel cell, the hall is 19.8 px
        // wide with a 13.2 px floor.
        painter.setPen(QPen(kChalk, cell * 0.9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPath(hall);
        painter.setPen(QPen(kRoomFill, cell * 0.9 - 2 * cell * 0.15, Qt::SolidLine, Qt::FlatCap,
                            Qt::MiterJoin));
        painter.drawPath(hall);
    }
    QFont numberFont(QStringLiteral("DejaVu Sans"));
    // The room numbers are 1.3 cells tall, for example 28 px with a 22-pixel cell.
    numberFont.setPixelSize(static_cast<int>(cell * 1.3));
    numberFont.setBold(true);
    painter.setFont(numberFont);
    for (int i = 0; i < drawn; ++i) {
        const QRectF room = toPixels(rooms[static_cast<std::size_t>(i)].cells);
        painter.setPen(QPen(kChalk, cell * 0.15));
        painter.setBrush(kRoomFill);
        painter.drawRect(room);
        painter.setPen(kChalk);
        painter.drawText(room, Qt::AlignCenter,
                         QString::number(rooms[static_cast<std::size_t>(i)].number));
    }
    // The stairs in room 1: a few short treads.
    if (drawn > 0) {
        const QRectF first = toPixels(rooms.front().cells);
        painter.setPen(QPen(kChalk, 1.5));
        for (int tread = 0; tread < 4; ++tread) {
            // The four treads sit 0.4, 0.7, 1.0 and 1.3 cells from the room's left edge, which
            // fits inside even the narrowest room of 3 cells.
            const double x = first.left() + cell * 0.4 + tread * cell * 0.3;
            painter.drawLine(QPointF(x, first.top() + cell * 0.3),
                             QPointF(x, first.top() + cell * 1.1));
        }
    }
}

void DrawVignette(QPainter& painter, const QRectF& area, const QPointF& light) {
    // The shade is clear at the light point, reaches alpha 90 at 60% of the radius and alpha 210
    // at the rim. The radius is three quarters of the area's longer side.
    QRadialGradient shade(light, std::max(area.width(), area.height()) * 0.75);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.6, QColor(0, 0, 0, 90));
    shade.setColorAt(1.0, QColor(0, 0, 0, 210));
    painter.fillRect(area, shade);
}

void DrawTorchGlow(QPainter& painter, const QPointF& where, double radius) {
    QRadialGradient glow(where, radius);
    glow.setColorAt(0.0, QColor(255, 200, 110, 170));
    glow.setColorAt(0.35, QColor(255, 150, 60, 70));
    glow.setColorAt(1.0, QColor(255, 120, 40, 0));
    // The glow fills its bounding square, but the gradient's alpha is 0 at the radius and beyond,
    // so the square's corners stay invisible.
    painter.fillRect(QRectF(where.x() - radius, where.y() - radius, 2 * radius, 2 * radius), glow);
    // The flame itself.
    QPainterPath flame;
    // The flame is a teardrop running from 0.16 of the radius above the point to 0.05 below it,
    // with a small brown handle under it.
    flame.moveTo(where + QPointF(0, -radius * 0.16));
    flame.cubicTo(where + QPointF(radius * 0.07, -radius * 0.05),
                  where + QPointF(radius * 0.05, radius * 0.04), where + QPointF(0, radius * 0.05));
    flame.cubicTo(where + QPointF(-radius * 0.05, radius * 0.04),
                  where + QPointF(-radius * 0.07, -radius * 0.05),
                  where + QPointF(0, -radius * 0.16));
    painter.fillPath(flame, QColor(255, 226, 150));
    painter.fillRect(
        QRectF(where.x() - radius * 0.02, where.y() + radius * 0.05, radius * 0.04, radius * 0.2),
        QColor(90, 60, 30));
}

// The gold title with a dark outline and a soft shadow.
void DrawTitle(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
               Qt::Alignment alignment) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath path;
    const QFontMetricsF metrics(font);
    // The text is drawn as a path, so alignment is worked out by hand. Only `AlignHCenter` and
    // `AlignRight` move it; anything else starts at the box's left edge.
    const double width = metrics.horizontalAdvance(text);
    double x = box.left();
    if (alignment & Qt::AlignHCenter) x = box.center().x() - width / 2;
    if (alignment & Qt::AlignRight) x = box.right() - width;
    // The baseline is placed so that the glyphs' ascent and descent are split evenly about the
    // box's vertical centre.
    const double y = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    path.addText(QPointF(x, y), font, text);
    painter.save();
    // The shadow is the same path moved 4% and 5% of the pixel size down and to the right. `save`
    // and `restore` keep that shift off the gold text.
    painter.translate(pixelSize * 0.04, pixelSize * 0.05);
    painter.fillPath(path, QColor(0, 0, 0, 150));
    painter.restore();
    // The gradient runs from the top of the ascent down to the baseline: pale gold at the top,
    // dark gold at the foot of the letters.
    QLinearGradient gold(0, y - metrics.ascent(), 0, y);
    gold.setColorAt(0.0, QColor(255, 232, 160));
    gold.setColorAt(0.55, kGold);
    gold.setColorAt(1.0, kGoldDark);
    painter.setPen(QPen(QColor(40, 24, 6), std::max(1.0, pixelSize * 0.03)));
    painter.setBrush(gold);
    painter.drawPath(path);
}

void DrawSubtitle(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
                  Qt::Alignment alignment, const QColor& colour = kChalk) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setLetterSpacing(QFont::PercentageSpacing, 115);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, alignment, text);
}

// An arched stone doorway, open onto darkness.
void DrawDoorway(QPainter& painter, const QRectF& frame) {
    QPainterPath arch;
    const double radius = frame.width() / 2;
    arch.moveTo(frame.bottomLeft());
    arch.lineTo(frame.left(), frame.top() + radius);
    // Starting at 180 degrees and sweeping -180 traces the upper half of a circle as wide as the
    // frame, from the left jamb to the right one.
    arch.arcTo(QRectF(frame.left(), frame.top(), frame.width(), 2 * radius), 180, -180);
    arch.lineTo(frame.bottomRight());
    arch.closeSubpath();
    painter.setPen(QPen(QColor(120, 120, 130), frame.width() * 0.12));
    painter.setBrush(QColor(6, 8, 14));
    painter.drawPath(arch);
    // Stones along the arch.
    painter.setPen(QPen(QColor(60, 60, 68), 2));
    for (int stone = 0; stone <= 8; ++stone) {
        // Nine joints are drawn at 22.5-degree steps from the left springing to the right one.
        // Each runs from 0.94 to 1.06 of the radius, across the arch's stroke.
        const double angle = 3.14159265 * stone / 8;
        const QPointF centre(frame.center().x(), frame.top() + radius);
        const QPointF inner =
            centre + QPointF(-std::cos(angle) * radius * 0.94, -std::sin(angle) * radius * 0.94);
        const QPointF outer =
            centre + QPointF(-std::cos(angle) * radius * 1.06, -std::sin(angle) * radius * 1.06);
        painter.drawLine(inner, outer);
    }
}

QImage NewImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Any part of a picture that is never painted stays the night colour.
    image.fill(kNight);
    return image;
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    // PNG is lossless; the quality argument only affects compression. On failure the error is
    // printed and false is returned, so the caller can carry on with the other pictures.
    if (!image.save(path, "PNG", 9)) {
        std::fprintf(stderr, "mirvex-artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Pictures are drawn at twice the window's size, for high-dpi screens.
constexpr int kScale = 2;

QImage Banner() {
    // The banner is 402 by 66, doubled to 804 by 132. With 12-pixel cells, that gives 67 by 11
    // cells.
    const int width = 402 * kScale;
    const int height = 66 * kScale;
    QImage image = NewImage(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMap(painter, QRectF(0, 0, width, height), 12, 11, 9);
    // The fade is nearly clear on the left and nearly opaque on the right, so the map shows at the
    // left and the right-aligned title sits on dark ground.
    QLinearGradient fade(0, 0, width, 0);
    fade.setColorAt(0.0, QColor(18, 24, 44, 40));
    fade.setColorAt(0.45, QColor(18, 24, 44, 230));
    fade.setColorAt(1.0, QColor(18, 24, 44, 250));
    painter.fillRect(image.rect(), fade);
    DrawTitle(painter, QRectF(width * 0.36, 4, width * 0.6, height * 0.62),
              QStringLiteral("MIRVEX"), 70, Qt::AlignRight);
    DrawSubtitle(painter, QRectF(width * 0.36, height * 0.62, width * 0.6 + 4, height * 0.34),
                 QStringLiteral("DUNGEON GENERATOR"), 20, Qt::AlignRight | Qt::AlignVCenter);
    painter.setPen(QPen(kGoldDark, 3));
    // The 3-pixel pen is centred 1.5 px above the bottom, so the gold rule ends exactly at the
    // image's lower edge.
    painter.drawLine(QPointF(0, height - 1.5), QPointF(width, height - 1.5));
    return image;
}

constexpr int kSplashWidth = 484 * kScale;
constexpr int kSplashHeight = 359 * kScale;
// The lowest strip belongs to the notice line.
const QRectF kSplashArt(0, 0, kSplashWidth, (359 - 18) * kScale);

// Seed 5 is shared by every splash and About picture, so the timer's sequence of pictures shows
// one map filling in.
QImage SplashMap(int roomsShown, bool torch) {
    QImage image = NewImage(kSplashWidth, kSplashHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), kStone);
    DrawMap(painter, kSplashArt, 22, 5, roomsShown);
    // With a torch, the vignette's light moves near the flame, so the shading seems to come from
    // it.
    if (torch) DrawTorchGlow(painter, QPointF(kSplashWidth * 0.12, kSplashHeight * 0.3), 260);
    DrawVignette(painter, kSplashArt,
                 torch ? QPointF(kSplashWidth * 0.15, kSplashHeight * 0.3) : kSplashArt.center());
    return image;
}

QImage Splash() {
    // The first picture shows only 3 rooms; `SplashLeft` shows 6 and the later pictures 9.
    QImage image = SplashMap(3, false);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSubtitle(painter, kSplashArt.adjusted(0, 0, 0, -30),
                 QStringLiteral("Lighting the torches\u2026"), 28,
                 Qt::AlignHCenter | Qt::AlignBottom, QColor(220, 220, 230));
    return image;
}

QImage SplashLeft() {
    return SplashMap(6, true);
}

QImage TitleOverMap(int roomsShown, const QString& subtitle) {
    QImage image = SplashMap(roomsShown, false);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A dark band covers 30% to 64% of the height. The title takes 30% to 54% and the subtitle 53%
    // to 63%, both inside the band.
    painter.fillRect(QRectF(0, kSplashHeight * 0.30, kSplashWidth, kSplashHeight * 0.34),
                     QColor(10, 14, 28, 190));
    DrawTitle(painter, QRectF(0, kSplashHeight * 0.30, kSplashWidth, kSplashHeight * 0.24),
              QStringLiteral("MIRVEX"), 150, Qt::AlignHCenter);
    DrawSubtitle(painter, QRectF(0, kSplashHeight * 0.53, kSplashWidth, kSplashHeight * 0.1),
                 subtitle, 30, Qt::AlignCenter);
    return image;
}

QImage SplashMirvex() {
    return TitleOverMap(9, QStringLiteral("DUNGEON GENERATOR"));
}

QImage AboutLeft() {
    QImage image = SplashMap(9, true);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The doorway spans 36% to 64% of the width, and its two torches at 28% and 72% sit
    // symmetrically about the centre.
    DrawDoorway(painter, QRectF(kSplashWidth * 0.36, kSplashHeight * 0.18, kSplashWidth * 0.28,
                                kSplashHeight * 0.6));
    DrawTorchGlow(painter, QPointF(kSplashWidth * 0.28, kSplashHeight * 0.36), 200);
    DrawTorchGlow(painter, QPointF(kSplashWidth * 0.72, kSplashHeight * 0.36), 200);
    return image;
}

QImage About() {
    return TitleOverMap(9, QStringLiteral("RANDOM DUNGEONS FOR GAME MASTERS"));
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill leaves the corners outside the rounded tile see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    painter.setPen(QPen(kGold, std::max(1.0, s * 0.06)));
    painter.setBrush(kBlueprint);
    painter.drawRoundedRect(tile, s * 0.16, s * 0.16);
    // The grid is left out of the small icons, where its cells of one eighth of the size would be
    // only 2 or 3 pixels wide.
    if (size >= 32) {
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(tile.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05), s * 0.12,
                            s * 0.12);
        // Clipping to an inset rounded rectangle keeps the grid lines off the gold border.
        painter.setClipPath(clip);
        DrawGrid(painter, tile, s / 8);
        painter.restore();
    }
    // Two rooms joined by a hall, with a door in the hall.
    const QRectF big(s * 0.2, s * 0.2, s * 0.36, s * 0.3);
    const QRectF small(s * 0.56, s * 0.56, s * 0.24, s * 0.24);
    painter.setPen(
        QPen(kChalk, std::max(1.0, s * 0.045), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The hall runs down from the big room's bottom centre, then right into the small room's left
    // side.
    QPainterPath hall(QPointF(big.center().x(), big.bottom()));
    hall.lineTo(big.center().x(), small.center().y());
    hall.lineTo(small.left(), small.center().y());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hall);
    painter.setBrush(kRoomFill);
    painter.drawRect(big);
    painter.drawRect(small);
    // The gold door lies across the hall from 0.48 to 0.54 of the size, over the big room's bottom
    // edge at 0.5. It is drawn last, so it covers both the hall and the wall.
    painter.fillRect(
        QRectF(big.center().x() - s * 0.05, small.center().y() - s * 0.2, s * 0.1, s * 0.06),
        kGold);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // The `QGuiApplication` is created before any font or painter work, which needs it.
    QGuiApplication app(argc, argv);
    // The exit code is 2 for wrong usage, 1 if any picture failed to save, and 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: mirvex-artwork FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // `mkpath` creates the folder and any missing parents. If that fails, each `Save` reports its
    // own error.
    QDir().mkpath(folder);
    bool ok = Save(Banner(), folder, QStringLiteral("banner.png"));
    // `Save` is called before `&& ok`, so every picture is still written after an earlier failure,
    // and the one flag remembers any failure.
    ok = Save(Splash(), folder, QStringLiteral("splash.png")) && ok;
    ok = Save(SplashLeft(), folder, QStringLiteral("splash-left.png")) && ok;
    ok = Save(SplashMirvex(), folder, QStringLiteral("splash-mirvex.png")) && ok;
    ok = Save(AboutLeft(), folder, QStringLiteral("about-left.png")) && ok;
    ok = Save(About(), folder, QStringLiteral("about.png")) && ok;
    // One file is written per size, named `icon-16.png` through `icon-256.png`.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ok = Save(Icon(size), folder, QStringLiteral("icon-%1.png").arg(size)) && ok;
    }
    return ok ? 0 : 1;
}
