// Draws the program's built-in images (hotspot sprite sheets, default hotspot icons, lens-flare
// stars, icons, the start windows' pictures) into a folder and writes the resource list that
// names them. Usage: draw_resources <folder>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr double kPi = 3.141592653589793;

// Output folder, set once in main before the first picture is drawn; save, iconTheme and writeList
// build their full paths from it.
QString g_root;
// Paths, relative to g_root, of the files written so far, in writing order. save and iconTheme
// append to it and writeList turns it into the resource list, so a file that failed to write is
// absent from that list.
QStringList g_files;

// sheet, preview, icon and cursor all hand their finished image to this function. The same
// relative path names the file on disk and the entry in the resource list; with the list's prefix
// of /, splash/BMPS/about_logo_zel.png is reached as :/splash/BMPS/about_logo_zel.png. Changing a
// path therefore changes the name under which the program finds the picture.
bool save(const QImage& image, const QString& path)
{
    const QString full = g_root + "/" + path;
    // QImage::save does not create folders, so the missing ones are made first.
    QDir().mkpath(QFileInfo(full).absolutePath());
    if (!image.save(full, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(full));
        return false;
    }
    g_files << path;
    return true;
}

// The fill is needed because a QImage made from a size alone starts with undefined pixels, and the
// drawing functions leave much of the area unpainted.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Phase t in [0, 1) of frame k of n.
using FrameDraw = std::function<void(QPainter&, double w, double h, double t)>;

// Frames stacked top to bottom, one column: frame k at (0, k * fh).
bool sheet(const QString& path, int fw, int fh, int count, const FrameDraw& draw)
{
    // The image is as high as all frames together: circles, at 64 x 64 with 23 frames, gives 64 x
    // 1472 pixels.
    QImage image = blank(fw, fh * count);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < count; ++k) {
        // Save and restore around each frame undo the move, the clip and whatever draw changed, so
        // the next offset counts from the top of the image again.
        p.save();
        p.translate(0, k * fh);
        // Without the clip, a stroke crossing the frame's top or bottom edge would show up in the
        // neighbouring frame.
        p.setClipRect(0, 0, fw, fh);
        // Dividing by count and not by count - 1 keeps the last phase below 1: with 32 frames it
        // is 31/32. Phase 1 would look like phase 0 in a periodic drawing, and the loop would then
        // show that picture twice in a row.
        draw(p, fw, fh, static_cast<double>(k) / count);
        p.restore();
    }
    // The painter is closed before the image is read for saving; preview, icon and cursor keep the
    // same order.
    p.end();
    return save(image, path);
}

// The menu's still of an animation: its still frame drawn at the preview's own size.
bool preview(const QString& path, int w, int h, int still, int count, const FrameDraw& draw)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The phase is computed as in sheet, so the preview shows a real frame of the animation: still
    // 9 of 32 gives 0.28125. The modulo wraps an index at or past the count, and count must not be
    // 0.
    draw(p, w, h, static_cast<double>(still % count) / count);
    p.end();
    return save(image, path);
}

// The radius swings from 0.2 to 0.45 of the shorter side and back in one cycle. At t = 0 the
// cosine is 1 and leaves 0.2; at t = 0.5 it is -1 and gives 0.45, which is 28.8 pixels in a
// 64-pixel frame. The cosine has the same value at both ends of the cycle, so the loop closes
// without a jump.
void pulsingCircle(QPainter& p, double w, double h, double t)
{
    const double r = (0.2 + 0.25 * (0.5 - 0.5 * std::cos(2 * kPi * t))) * std::min(w, h);
    p.setPen(QPen(QColor(255, 255, 255, 230), std::min(w, h) / 24));
    p.setBrush(QColor(40, 150, 255, 200));
    p.drawEllipse(QPointF(w / 2, h / 2), r, r);
    // A glint circling the rim, so that no two frames of the pulse look the same.
    const double a = 2 * kPi * t;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    // The far edge of the glint lies at 0.6 + 0.18 = 0.78 of the radius, so it stays inside the
    // disc at every size. The minus before the sine makes it travel counter-clockwise, because y
    // grows downwards.
    p.drawEllipse(QPointF(w / 2 + r * 0.6 * std::cos(a), h / 2 - r * 0.6 * std::sin(a)), r * 0.18, r * 0.18);
}

// The ring grows from 0.08 to nearly 0.44 of the shorter side while its alpha falls from 255
// towards 0, so the jump back to the small ring comes when the old one has almost faded. At t =
// 0.5 the radius is 0.26 s and the alpha 127. The narrow white stroke runs along the middle of the
// wide orange one and leaves an orange rim on both sides. The centre dot does not depend on t.
void expandingRing(QPainter& p, double w, double h, double t)
{
    const double s = std::min(w, h);
    const int fade = static_cast<int>(255 * (1 - t));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 120, 30, fade), s / 10));
    p.drawEllipse(QPointF(w / 2, h / 2), s * (0.08 + 0.36 * t), s * (0.08 + 0.36 * t));
    p.setPen(QPen(QColor(255, 255, 255, fade), s / 24));
    p.drawEllipse(QPointF(w / 2, h / 2), s * (0.08 + 0.36 * t), s * (0.08 + 0.36 * t));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 30));
    p.drawEllipse(QPointF(w / 2, h / 2), s * 0.1, s * 0.1);
}

// A chevron arrow pointing right (dir 1) or left (dir -1), sliding with the phase.
void runningArrow(QPainter& p, double w, double h, double t, int dir)
{
    // Three chevrons run a third of a cycle apart, and fmod wraps each one back to the start, so
    // the motion repeats without a gap. For t = 0.5 the phases are 0.5, 0.833 and 0.167.
    for (int i = 0; i < 3; ++i) {
        const double phase = std::fmod(t + i / 3.0, 1.0);
        const double cx = dir > 0 ? w * phase : w * (1 - phase);
        QPolygonF chevron;
        // The sign of dir mirrors the shape as well as the travel: for a left arrow a is negative,
        // which puts the tail points at cx - a to the right of the tip.
        const double a = h * 0.45 * dir;
        chevron << QPointF(cx - a, h * 0.1) << QPointF(cx, h * 0.5) << QPointF(cx - a, h * 0.9)
                << QPointF(cx - a * 0.6, h * 0.9) << QPointF(cx + a * 0.4, h * 0.5) << QPointF(cx - a * 0.6, h * 0.1);
        // Dark rims keep the white chevrons visible on a light sky and in the menu.
        const int alpha = static_cast<int>(255 * std::sin(kPi * phase));
        // The half sine gives alpha 0 at phase 0 and the full 255 at phase 0.5, so a chevron fades
        // in at one side of the frame and out at the other instead of popping. The rim keeps three
        // quarters of the same alpha and fades along with it.
        p.setPen(QPen(QColor(30, 30, 30, alpha * 3 / 4), std::max(1.0, h / 24)));
        p.setBrush(QColor(255, 255, 255, alpha));
        p.drawPolygon(chevron);
    }
}

// An arrow lying on the floor, pointing away, bobbing forward.
void perspectiveArrow(QPainter& p, double w, double h, double t)
{
    // The whole outline shifts by at most 0.06 of the height either way, one sine period per
    // cycle, so the loop closes. The margins allow for it: the tip at 0.1 h rises to 0.04 h at
    // most, and the tail at 0.88 h sinks to 0.94 h. The tail is wider at its end (0.4 w) than at
    // the head (0.24 w), which gives the look of lying flat.
    const double dy = h * 0.06 * std::sin(2 * kPi * t);
    QPolygonF arrow;
    arrow << QPointF(w * 0.5, h * 0.1 + dy) << QPointF(w * 0.8, h * 0.5 + dy) << QPointF(w * 0.62, h * 0.5 + dy)
          << QPointF(w * 0.7, h * 0.88 + dy) << QPointF(w * 0.3, h * 0.88 + dy) << QPointF(w * 0.38, h * 0.5 + dy)
          << QPointF(w * 0.2, h * 0.5 + dy);
    p.setPen(QPen(QColor(30, 30, 30, 200), std::max(1.0, h / 30)));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPolygon(arrow);
}

// Default icons: an arrow, a circle arrow, an information sign, a map marker or a target.
void arrowIcon(QPainter& p, double w, double h, double angleDeg)
{
    // The painter is left moved and turned, so a caller that draws anything afterwards has to save
    // and restore around this call. The outline points up at angle 0 and QPainter turns clockwise
    // for positive angles: 90 points right, -90 left, 180 down.
    p.translate(w / 2, h / 2);
    p.rotate(angleDeg);
    // Half of the shorter side is the unit, so the arrow also fits when it lies on its side in a
    // wide image. Its outline reaches 0.95 s, and half of the s / 12 pen adds about 0.04 s, which
    // stays just within the edge.
    const double s = std::min(w, h) / 2;
    QPolygonF arrow;
    arrow << QPointF(0, -s * 0.95) << QPointF(s * 0.9, 0) << QPointF(s * 0.35, 0) << QPointF(s * 0.35, s * 0.95)
          << QPointF(-s * 0.35, s * 0.95) << QPointF(-s * 0.35, 0) << QPointF(-s * 0.9, 0);
    p.setPen(QPen(QColor(20, 20, 20), s / 12));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(arrow);
}

// An arrow on a round blue button.
void circleIcon(QPainter& p, double w, double h, double angleDeg)
{
    const double r = std::min(w, h) * 0.46;
    p.setPen(QPen(QColor(20, 20, 20), r / 10));
    p.setBrush(QColor(40, 140, 230));
    p.drawEllipse(QPointF(w / 2, h / 2), r, r);
    // Shrinking about the centre takes these three steps in this order: go to the centre, scale,
    // go back. arrowIcon then centres itself as usual, and its tips reach 0.95 x 0.6 = 0.57 of the
    // half side, well inside the disc at 0.92.
    p.translate(w / 2, h / 2);
    p.scale(0.6, 0.6);
    p.translate(-w / 2, -h / 2);
    arrowIcon(p, w, h, angleDeg);
}

// One mark colour serves the rim, the dot and the stem, so swapping the two colours gives the
// inverse sign, as info_white and info_blue do. The dot ends 0.37 r above the centre and the stem
// begins 0.25 r above it; the gap between them makes the letter readable.
void infoIcon(QPainter& p, double w, double h, const QColor& fill, const QColor& mark)
{
    const double r = std::min(w, h) * 0.46;
    p.setPen(QPen(mark, r / 10));
    p.setBrush(fill);
    p.drawEllipse(QPointF(w / 2, h / 2), r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QPointF(w / 2, h / 2 - r * 0.5), r * 0.13, r * 0.13);
    p.drawRoundedRect(QRectF(w / 2 - r * 0.11, h / 2 - r * 0.25, r * 0.22, r * 0.85), r * 0.05, r * 0.05);
}

void markerIcon(QPainter& p, double w, double h, const QColor& fill, bool shadow)
{
    // With a shadow the pin takes only 0.64 of the width and leaves the rest for the shadow on its
    // right. 64 x 0.64 is 40.96, so the shadowed 64-pixel icon holds practically the same pin as
    // the plain one, which is 41 pixels wide.
    const double bw = shadow ? w * 0.64 : w;
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // Drawn before the pin, so that the pin's point covers the shadow where the two meet.
        p.drawEllipse(QPointF(bw / 2 + w * 0.18, h * 0.95), w * 0.2, h * 0.04);
    }
    QPainterPath pin;
    const double r = bw * 0.46;
    pin.moveTo(bw / 2, h * 0.98);
    pin.cubicTo(bw * 0.15, h * 0.6, bw / 2 - r, r * 1.6, bw / 2 - r, r + 1);
    // The outline starts at the bottom point, climbs the left side, passes over the head and comes
    // down on the right. Qt counts arc angles counter-clockwise from three o'clock, so a sweep of
    // -180 from 180 goes over the top. The arc has to begin where the curve before it ends, at (bw
    // / 2 - r, r + 1), or arcTo would add a connecting line.
    pin.arcTo(QRectF(bw / 2 - r, 1, 2 * r, 2 * r), 180, -180);
    pin.cubicTo(bw / 2 + r, r * 1.6, bw * 0.85, h * 0.6, bw / 2, h * 0.98);
    p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, w / 30)));
    p.setBrush(fill);
    p.drawPath(pin);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(bw / 2, r + 1), r * 0.4, r * 0.4);
}

void targetIcon(QPainter& p, double w, double h, const QColor& fill)
{
    const double r = std::min(w, h) * 0.46;
    // A white target keeps dark rims and a grey gap, or it vanishes on a light picture.
    const bool light = fill.lightness() > 200;
    // White at 250 has a lightness of 250 and takes the grey gap; the red of the icons has (220 +
    // 40) / 2 = 130 and takes the white one.
    const QColor gap = light ? QColor(70, 70, 70, 200) : QColor(255, 255, 255, 220);
    // The discs are painted from the outside in, with radii of 1, 0.7 and 0.4 r in the colours
    // fill, gap, fill. In the opposite order the outer disc would cover the other two. Only the
    // outermost gets a rim, unless the fill is light.
    for (int i = 0; i < 3; ++i) {
        p.setPen(i == 0 || light ? QPen(QColor(30, 30, 30, 200), std::max(1.0, r / 24)) : QPen(Qt::NoPen));
        p.setBrush(i % 2 ? gap : fill);
        p.drawEllipse(QPointF(w / 2, h / 2), r * (1 - i * 0.3), r * (1 - i * 0.3));
    }
}

// A round arrow: three quarters of a ring ending in a head, turning clockwise.
void roundArrowIcon(QPainter& p, double w, double h)
{
    const double r = std::min(w, h) * 0.3;
    const QRectF ring(w / 2 - r, h / 2 - r, 2 * r, 2 * r);
    QPainterPath arc;
    // The arc starts at the top (90) and sweeps 270 degrees counter-clockwise through left and
    // bottom to the right side, which leaves the upper right quarter open. The head sits at the
    // start of this path, not at its end, so the arrow reads as clockwise although the path is
    // built the other way round.
    arc.arcMoveTo(ring, 90);
    arc.arcTo(ring, 90, 270);
    p.setBrush(Qt::NoBrush);
    // The dark stroke lies under a narrower blue one and shows as a rim of (0.46 - 0.3) / 2 = 0.08
    // r on either side. Flat caps end both strokes exactly at the arc's ends; round ones would
    // reach into the open quarter.
    p.setPen(QPen(QColor(20, 20, 20), r * 0.46, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(40, 140, 230), r * 0.3, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    // The head at the ring's top, pointing right (clockwise on screen).
    QPolygonF head;
    head << QPointF(w / 2 + r * 0.6, h / 2 - r) << QPointF(w / 2 - r * 0.02, h / 2 - r - r * 0.48)
         << QPointF(w / 2 - r * 0.02, h / 2 - r + r * 0.48);
    p.setPen(QPen(QColor(20, 20, 20), r / 14));
    p.setBrush(QColor(40, 140, 230));
    p.drawPolygon(head);
}

// Gives draw a fresh painter and the image's size in pixels, and draw has to fit itself to that
// size; this is how one function serves the normal and the double version. Since the painter is
// thrown away afterwards, a drawing function may leave it moved, scaled or with another pen.
bool icon(const QString& path, int w, int h, const std::function<void(QPainter&, double, double)>& draw)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, w, h);
    p.end();
    return save(image, path);
}

// Six-pointed lens-flare star: one horizontal and two diagonal strokes, pale centre.
void star(QPainter& p, double w, double h, const QColor& stroke)
{
    p.translate(w / 2, h / 2);
    for (double a : {0.0, 60.0, -60.0}) {
        p.save();
        // Each ray is the same flat diamond through the centre, turned by 0, 60 or -60 degrees. It
        // points both ways, so three rays make six points.
        p.rotate(a);
        // The gradient is set in the ray's own coordinates and therefore turns with it. It runs
        // from the stroke colour at alpha 0 to the full colour in the middle and back, so the
        // points fade out.
        QLinearGradient g(-w / 2, 0, w / 2, 0);
        QColor edge = stroke;
        edge.setAlpha(0);
        g.setColorAt(0, edge);
        g.setColorAt(0.5, stroke);
        g.setColorAt(1, edge);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        QPolygonF ray;
        ray << QPointF(-w / 2, 0) << QPointF(0, -h / 28) << QPointF(w / 2, 0) << QPointF(0, h / 28);
        p.drawPolygon(ray);
        p.restore();
    }
    // Painted last, over the crossing of the rays. The gradient and the disc share the radius w /
    // 7, about 9.1 pixels in a 64-pixel image, so the glow reaches alpha 0 right at the rim and
    // shows no edge.
    QRadialGradient glow(0, 0, w / 7);
    glow.setColorAt(0, QColor(255, 255, 220, 255));
    glow.setColorAt(1, QColor(255, 240, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), w / 7, w / 7);
}

// A 32 x 32 cursor with its hot spot at the centre: a white arrow with a dark rim pointing
// away from (16, 16) at the given angle (0 = right, 90 = down), or a turning arrow.
bool cursor(const QString& path, double angle, bool rotate)
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(250, 250, 250));
    if (rotate) {
        QPainterPath ring;
        ring.arcMoveTo(-11, -11, 22, 22, 30);
        // The arc covers 280 degrees from 30 counter-clockwise and leaves a gap of 80 degrees on
        // the right. The head is placed around the arc's start, which lies at about (9.5, -5.5).
        // The angle argument plays no part in this branch.
        ring.arcTo(-11, -11, 22, 22, 30, 280);
        // The light ring is stroked over the dark one and leaves a rim of 1.25 pixels on either
        // side, in keeping with the outlined arrow of the other branch.
        p.strokePath(ring, QPen(QColor(20, 20, 20), 5));
        p.strokePath(ring, QPen(QColor(250, 250, 250), 2.5));
        QPolygonF head;
        head << QPointF(9.5, -12) << QPointF(15, -2) << QPointF(4, -3);
        p.drawPolygon(head);
    } else {
        // The arrow points right until it is turned. Its tip is the point farthest from the
        // centre, at 15, and half of the 1.5 pen brings that to 15.75, so the arrow fits into the
        // 32-pixel image at every angle.
        p.rotate(angle);
        QPolygonF arrow;
        arrow << QPointF(15, 0) << QPointF(6, -7) << QPointF(6, -3) << QPointF(-4, -3) << QPointF(-4, 3)
              << QPointF(6, 3) << QPointF(6, 7);
        p.drawPolygon(arrow);
    }
    p.end();
    return save(image, path);
}

// The image-manager button: three stacked picture frames.
void managerIcon(QPainter& p, double w, double h)
{
    p.setPen(QPen(QColor(40, 40, 40), w / 16));
    for (int i = 0; i < 3; ++i) {
        // The frames start at 0.12, 0.40 and 0.68 of the height and are 0.22 high, which leaves
        // 0.06 between neighbours. The fill grows lighter from frame to frame, with red going from
        // 90 over 140 to 190.
        const double y = h * (0.12 + 0.28 * i);
        p.setBrush(QColor(90 + 50 * i, 140 + 30 * i, 220));
        p.drawRect(QRectF(w * 0.12, y, w * 0.76, h * 0.22));
    }
}

// Toolbar and menu glyphs, drawn on a 16 x 16 grid and scaled to the icon's size.
using Glyph = std::function<void(QPainter&)>;

// Shared colours. They reach beyond the toolbar glyphs: the window tabs, the details panel and the
// grid layouts use them too, so a change here recolours those pictures as well.
const QColor kInk(45, 45, 50), kPaper(252, 252, 248), kSky(70, 140, 225), kLeaf(60, 160, 80), kSun(245, 190, 40),
    kAlert(215, 50, 45), kWood(205, 150, 70);

// The width counts in the painter's current units. A glyph scaled by w / 16 therefore gets a line
// of 1 pixel at size 16 and of 2 pixels at size 32, and both look alike.
QPen ink(double width = 1.0)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void page(QPainter& p, const QRectF& r)
{
    QPolygonF outline;
    // The folded corner takes 0.35 of the width, so a page 10 units wide has a fold of 3.5. The
    // outline cuts the corner off, and the polyline afterwards draws the two inner edges of the
    // flap.
    const double fold = r.width() * 0.35;
    outline << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
            << r.bottomRight() << r.bottomLeft();
    p.setPen(ink());
    p.setBrush(kPaper);
    p.drawPolygon(outline);
    p.drawPolyline(QPolygonF() << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
                               << QPointF(r.right(), r.top() + fold));
}

// A grey gear wheel of eight teeth around c; scale 1 fills a 16 x 16 glyph.
void gearWheel(QPainter& p, QPointF c, double scale)
{
    p.save();
    p.translate(c);
    p.scale(scale, scale);
    // Dividing by the scale keeps the outline one unit wide after the scaling: at 0.55 the pen is
    // about 1.82 wide, and 1.82 x 0.55 is 1 again.
    p.setPen(ink(1.0 / scale));
    p.setBrush(QColor(170, 175, 185));
    for (int k = 0; k < 8; ++k) {
        p.save();
        p.rotate(k * 45.0);
        // The teeth reach from 4.2 to 7.2 units out from the centre. The disc of radius 5 is
        // painted after them and covers their inner ends, so wheel and teeth look like one piece.
        p.drawRect(QRectF(-1.6, -7.2, 3.2, 3.0));
        p.restore();
    }
    p.drawEllipse(QPointF(0, 0), 5.0, 5.0);
    // The hole is a paper-coloured disc and not a real opening, so whatever lies under the wheel
    // does not show through.
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(0, 0), 2.0, 2.0);
    p.restore();
}

// A small landscape picture: frame, sky, hill and sun.
void picture(QPainter& p, const QRectF& r)
{
    p.setPen(ink());
    p.setBrush(QColor(200, 225, 250));
    p.drawRect(r);
    QPolygonF hill;
    hill << QPointF(r.left(), r.bottom()) << QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.4)
         << QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7)
         << QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.5) << r.bottomRight();
    p.setPen(Qt::NoPen);
    p.setBrush(kLeaf);
    p.drawPolygon(hill);
    p.setBrush(kSun);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.22, r.top() + r.height() * 0.28), r.height() * 0.15,
                  r.height() * 0.15);
    // The hill's base lies on the frame and paints over part of its line, so the frame is drawn a
    // second time, now without a fill. The painter is left with the ink pen and no brush; a glyph
    // that goes on drawing has to set its own.
    p.setPen(ink());
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// The tip is the exact point of the head; the body lies behind it, size long and 0.7 x size to
// either side. The angle grows clockwise from pointing right, as QPainter::rotate counts it, while
// the arc angles of QPainterPath grow the other way.
void arrowHead(QPainter& p, QPointF tip, double angleDeg, double size, const QColor& colour)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    QPolygonF head;
    head << QPointF(0, 0) << QPointF(-size, -size * 0.7) << QPointF(-size, size * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

// A straight arrow from a to b.
void arrow(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 1.6)
{
    // With y pointing down, atan2 yields an angle that already grows clockwise, which is what
    // arrowHead expects. From (14, 8) to (2, 8) it gives 180, a head pointing left.
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / kPi;
    // The line stops 2.5 units short of b, inside the 3.2 long head, because its round cap would
    // otherwise blunt the tip. For the arrow from (14, 8) to (2, 8) it ends at (4.5, 8). An arrow
    // shorter than 2.5 units would get a line running backwards.
    const QPointF back = b - QPointF(std::cos(angle * kPi / 180), std::sin(angle * kPi / 180)) * 2.5;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, back);
    arrowHead(p, b, angle, 3.2, colour);
}

// A circular arrow around the centre, from start over span degrees (Qt's counter-clockwise).
void turnArrow(QPainter& p, double start, double span)
{
    const QRectF r(3, 3, 10, 10);
    QPainterPath arc;
    arc.arcMoveTo(r, start);
    arc.arcTo(r, start, span);
    p.strokePath(arc, QPen(kSky, 2.0, Qt::SolidLine, Qt::RoundCap));
    const double end = (start + span) * kPi / 180;
    // The end of the arc on the circle of radius 5 around (8, 8). The sine is subtracted because
    // arc angles run counter-clockwise while y grows downwards.
    const QPointF tip(8 + 5 * std::cos(end), 8 - 5 * std::sin(end));
    // The head points along the arc's direction at its end.
    const double tangent = -(start + span) + (span > 0 ? -90 : 90);
    // Traced for start 180 and span -180: the arc passes over the top and ends at angle 0, at (13,
    // 8). The tangent is 0 + 90 = 90, straight down, as a clockwise turn moves on the right side.
    // The head's point then goes 1.5 units further along it, to (13, 9.5), so that the head sits
    // over the end of the stroke.
    arrowHead(p, tip + QPointF(std::cos(tangent * kPi / 180), std::sin(tangent * kPi / 180)) * 1.5, tangent, 3.5,
              kSky);
}

void magnifier(QPainter& p)
{
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The handle comes first, so that the lens, radius 5 around (6.5, 6.5), lies over its end. The
    // signs that magnifierSign and the zoom11 glyph add are placed by that centre.
    p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
    p.setPen(ink(1.3));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
}

void magnifierSign(QPainter& p, bool plus)
{
    magnifier(p);
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Both signs begin with the minus bar, and the plus only adds the upright one. Each bar runs
    // from 4.2 to 8.8 and is thus centred on the lens at 6.5.
    p.drawLine(QPointF(4.2, 6.5), QPointF(8.8, 6.5));
    if (plus)
        p.drawLine(QPointF(6.5, 4.2), QPointF(6.5, 8.8));
}

// A filled circle with a white mark drawn by strokes (no fonts: the tool runs without a
// display).
void circledMark(QPainter& p, const QColor& fill, const QPainterPath& mark)
{
    p.setPen(ink());
    p.setBrush(fill);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    // The mark is stroked as it stands, without being moved or scaled, so its path has to be laid
    // out around (8, 8) on the 16-unit grid.
    p.strokePath(mark, QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An open path meant for stroking: a short flag 1.5 units to the left and down, then the stem at
// x. Position and height are in the caller's units, so the grid layouts can use it on a 64-pixel
// picture and the glyphs on their 16-unit grid.
QPainterPath digitOne(double x, double top, double bottom)
{
    QPainterPath one;
    one.moveTo(x - 1.5, top + 1.5);
    one.lineTo(x, top);
    one.lineTo(x, bottom);
    return one;
}

QPainterPath questionMark()
{
    QPainterPath q;
    q.moveTo(5.5, 6);
    q.cubicTo(5.5, 3, 10.5, 3, 10.5, 6);
    q.cubicTo(10.5, 8, 8, 8, 8, 10);
    // A stroke of only 0.1 units makes the dot: the round caps of the pen in circledMark turn it
    // into a spot as wide as the pen, 1.8 units.
    q.moveTo(8, 12.3);
    q.lineTo(8, 12.4);
    return q;
}

// The help panel's fold arrows, light on its dark ground: a diagonal stroke ending in a corner,
// towards the lower left (unfold) or the upper right (fold).
void panelFoldArrow(QPainter& p, bool towardsUpperRight)
{
    if (towardsUpperRight) {
        // Moving to (16, 16) and turning by 180 degrees maps each point (x, y) to (16 - x, 16 -
        // y), a half turn about the middle of the grid. The corner at (3.5, 12.5) lands at (12.5,
        // 3.5), so one set of strokes serves both directions.
        p.translate(16, 16);
        p.rotate(180);
    }
    p.setPen(QPen(QColor(245, 245, 245), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(12.5, 3.5), QPointF(4, 12));
    p.drawPolyline(QPolygonF() << QPointF(3.5, 6) << QPointF(3.5, 12.5) << QPointF(10, 12.5));
}

// A broad blue arrow straight up or down, outlined.
void blockArrow(QPainter& p, bool up)
{
    if (!up) {
        // The two steps turn y into 16 - y, so the tip at (8, 1) comes to (8, 15). The translation
        // has to come first; after the flip it would move the arrow the other way, off the grid.
        p.translate(0, 16);
        p.scale(1, -1);
    }
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kSky);
    p.drawPolygon(QPolygonF() << QPointF(8, 1) << QPointF(14.5, 8) << QPointF(10.5, 8) << QPointF(10.5, 15)
                              << QPointF(5.5, 15) << QPointF(5.5, 8) << QPointF(1.5, 8));
}

// Each entry gives an icon's file name without extension and its drawing on the 16 x 16 grid.
// themeGlyphs scales the painter before the call and uses a new painter for each size, so an entry
// may leave pen, brush and transform as it likes. A new entry is drawn and listed without any
// other change. Names have to be unique: a second entry of the same name would overwrite the first
// picture and list its path twice.
const struct {
    const char* name;
    Glyph draw;
} kGlyphs[] = {
    {"left_down", [](QPainter& p) { panelFoldArrow(p, false); }},
    {"right_up", [](QPainter& p) { panelFoldArrow(p, true); }},
    {"document_plain", [](QPainter& p) { page(p, QRectF(3, 1.5, 10, 13)); }},
    {"open",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(kWood);
         p.drawPolygon(QPolygonF() << QPointF(1.5, 3) << QPointF(6, 3) << QPointF(7.5, 4.5) << QPointF(13.5, 4.5)
                                   << QPointF(13.5, 13.5) << QPointF(1.5, 13.5));
         p.setBrush(kSun);
         // The flap is painted over the back of the folder and shares its bottom edge from (1.5,
         // 13.5) to (13.5, 13.5); its upper edge is shifted to the right, which makes the folder
         // look open.
         p.drawPolygon(QPolygonF() << QPointF(3.5, 7) << QPointF(15, 7) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5));
     }},
    {"save",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(kSky);
         p.drawPolygon(QPolygonF() << QPointF(2, 2) << QPointF(12, 2) << QPointF(14, 4) << QPointF(14, 14)
                                   << QPointF(2, 14));
         p.setBrush(kPaper);
         p.drawRect(QRectF(4.5, 2, 6.5, 4.5));
         p.drawRect(QRectF(4, 9, 8, 5));
     }},
    {"import_img",
     [](QPainter& p) {
         picture(p, QRectF(1.5, 5.5, 11, 9));
         arrow(p, QPointF(12, 0.5), QPointF(12, 7.5), kLeaf, 2.0);
     }},
    {"save_img",
     [](QPainter& p) {
         picture(p, QRectF(1.5, 1.5, 11, 9));
         p.setPen(ink());
         p.setBrush(kSky);
         p.drawRect(QRectF(8.5, 8.5, 6.5, 6.5));
         p.setBrush(kPaper);
         p.drawRect(QRectF(10, 8.5, 3.5, 2.5));
     }},
    {"printer2",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(kPaper);
         // The order gives the depth: this sheet is drawn before the body and vanishes behind it,
         // while the lower sheet is drawn after the body and lies in front.
         p.drawRect(QRectF(4, 1.5, 8, 5));
         p.setBrush(QColor(150, 150, 160));
         p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.5, 1.5);
         p.setBrush(kPaper);
         p.drawRect(QRectF(4, 10, 8, 4.5));
         p.setPen(Qt::NoPen);
         p.setBrush(kLeaf);
         p.drawEllipse(QPointF(12.5, 8), 0.9, 0.9);
     }},
    {"zoomin", [](QPainter& p) { magnifierSign(p, true); }},
    {"zoomout", [](QPainter& p) { magnifierSign(p, false); }},
    {"zoom11",
     [](QPainter& p) {
         magnifier(p);
         QPainterPath mark = digitOne(5, 4.5, 8.5);
         mark.addPath(digitOne(9, 4.5, 8.5));
         // The two dots of the colon between the ones are strokes 0.1 long, which the round caps
         // widen into spots. They share one path with the digits and are stroked in one go.
         mark.moveTo(6.9, 5.5);
         mark.lineTo(6.9, 5.6);
         mark.moveTo(6.9, 7.5);
         mark.lineTo(6.9, 7.6);
         p.strokePath(mark, QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
     }},
    {"fit_to_size",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(QColor(225, 240, 255));
         p.drawRect(QRectF(4.5, 4.5, 7, 7));
         arrow(p, QPointF(4, 4), QPointF(0.8, 0.8), kSky, 1.3);
         arrow(p, QPointF(12, 4), QPointF(15.2, 0.8), kSky, 1.3);
         arrow(p, QPointF(4, 12), QPointF(0.8, 15.2), kSky, 1.3);
         arrow(p, QPointF(12, 12), QPointF(15.2, 15.2), kSky, 1.3);
     }},
    // The poster preview's tool bar: the whole poster, the printer setup, closing.
    {"pagesize",
     [](QPainter& p) {
         page(p, QRectF(1.5, 3.5, 6, 9));
         page(p, QRectF(8.5, 3.5, 6, 9));
     }},
    {"document_gear",
     [](QPainter& p) {
         page(p, QRectF(2, 1.5, 9, 12));
         p.setPen(QPen(kInk, 1.0));
         p.setBrush(QColor(200, 200, 200));
         // Eight thick spokes from 2.2 to 4.2 units around (11, 11) serve as teeth. The disc of
         // radius 2.8 is drawn after them and hides their inner ends.
         for (int k = 0; k < 8; ++k) {
             const double a = k * M_PI / 4.0;
             p.drawLine(QPointF(11 + 2.2 * std::cos(a), 11 + 2.2 * std::sin(a)),
                        QPointF(11 + 4.2 * std::cos(a), 11 + 4.2 * std::sin(a)));
         }
         p.drawEllipse(QPointF(11, 11), 2.8, 2.8);
     }},
    {"exit",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(QColor(225, 240, 255));
         p.drawRect(QRectF(2.5, 1.5, 7, 13));
         arrow(p, QPointF(6, 8), QPointF(15, 8), kSky, 1.6);
     }},
    {"photo_after", [](QPainter& p) { picture(p, QRectF(2.5, 2.5, 11, 11)); }},
    {"prev_after",
     [](QPainter& p) {
         picture(p, QRectF(0.5, 3.5, 7, 9));
         picture(p, QRectF(8.5, 3.5, 7, 9));
     }},
    {"hourglass",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(kPaper);
         // The points run down the right side and up the left. At half height they stand at x =
         // 8.8 and x = 7.2, which leaves a waist 1.6 units wide.
         p.drawPolygon(QPolygonF() << QPointF(3.5, 1.5) << QPointF(12.5, 1.5) << QPointF(8.8, 8) << QPointF(12.5, 14.5)
                                   << QPointF(3.5, 14.5) << QPointF(7.2, 8));
         p.setPen(Qt::NoPen);
         p.setBrush(kSun);
         p.drawPolygon(QPolygonF() << QPointF(5.5, 4) << QPointF(10.5, 4) << QPointF(8, 7.5));
         p.drawPolygon(QPolygonF() << QPointF(8, 11) << QPointF(11.5, 14) << QPointF(4.5, 14));
     }},
    {"number", [](QPainter& p) { circledMark(p, kSky, digitOne(8.5, 4, 12)); }},
    {"document_reverse",
     [](QPainter& p) {
         page(p, QRectF(1, 1, 7, 9));
         page(p, QRectF(8, 6, 7, 9));
         arrow(p, QPointF(10, 2.5), QPointF(14, 4.5), kAlert, 1.4);
         arrow(p, QPointF(6, 13.5), QPointF(2, 11.5), kAlert, 1.4);
     }},
    {"rotate90", [](QPainter& p) { turnArrow(p, 160, -250); }},
    {"rotate270", [](QPainter& p) { turnArrow(p, 20, 250); }},
    {"rotate180", [](QPainter& p) { turnArrow(p, 180, -180); }},
    {"horizon",
     [](QPainter& p) {
         // Sky over land, split by a level line.
         p.setPen(Qt::NoPen);
         p.setBrush(kSky);
         p.drawRect(QRectF(1, 2, 14, 6));
         p.setBrush(kLeaf);
         p.drawRect(QRectF(1, 8, 14, 6));
         p.setPen(QPen(kPaper, 1.6, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
         p.setPen(ink());
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(0.5, 1.5, 15, 13));
     }},
    {"about", [](QPainter& p) { infoIcon(p, 16, 16, QColor(40, 110, 230), QColor(250, 250, 250)); }},
    {"refresh", [](QPainter& p) { turnArrow(p, 90, -300); }},
    {"navigate_left", [](QPainter& p) { arrow(p, QPointF(14, 8), QPointF(2, 8), kSky, 2.2); }},
    {"replace2",
     [](QPainter& p) {
         picture(p, QRectF(1, 1, 8, 6.5));
         picture(p, QRectF(7, 8.5, 8, 6.5));
         arrow(p, QPointF(11, 2), QPointF(13, 6.5), kAlert, 1.4);
         arrow(p, QPointF(5, 14), QPointF(3, 9.5), kAlert, 1.4);
     }},
    {"delete",
     [](QPainter& p) {
         p.setPen(QPen(kAlert, 3, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
         p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
     }},
    {"lens",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(QColor(60, 60, 70));
         p.drawEllipse(QPointF(8, 8), 7, 7);
         p.setBrush(QColor(90, 140, 200));
         p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(255, 255, 255, 200));
         p.drawEllipse(QPointF(6.5, 6.5), 1.3, 1.3);
     }},
    {"stitch",
     [](QPainter& p) {
         picture(p, QRectF(1, 3, 8, 10));
         picture(p, QRectF(7, 3, 8, 10));
         // The pictures overlap between x = 7 and x = 9, and the dashed seam runs down the middle
         // of the overlap at x = 8.
         p.setPen(QPen(kAlert, 1.2, Qt::DashLine));
         p.drawLine(QPointF(8, 2), QPointF(8, 14));
     }},
    {"stitch360",
     [](QPainter& p) {
         p.setPen(QPen(kLeaf, 3));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QRectF(1.5, 4, 13, 8));
         p.setPen(ink(0.8));
         p.drawEllipse(QRectF(1.5, 4, 13, 8));
         arrowHead(p, QPointF(12, 12), 160, 3.5, kAlert);
     }},
    {"crop",
     [](QPainter& p) {
         p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap));
         // The two angles cross at (4, 4) and (12, 12) and so enclose a square of 8 units; the red
         // diagonal stays inside it.
         p.drawPolyline(QPolygonF() << QPointF(4, 1) << QPointF(4, 12) << QPointF(15, 12));
         p.drawPolyline(QPolygonF() << QPointF(1, 4) << QPointF(12, 4) << QPointF(12, 15));
         p.setPen(QPen(kAlert, 1));
         p.drawLine(QPointF(5, 11), QPointF(11, 5));
     }},
    {"resize",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(1.5, 1.5, 13, 13));
         arrow(p, QPointF(8, 8), QPointF(13, 3), kSky, 1.5);
         arrow(p, QPointF(8, 8), QPointF(3, 13), kSky, 1.5);
     }},
    {"hotspots", [](QPainter& p) { targetIcon(p, 16, 16, QColor(220, 40, 40)); }},
    {"location_pin", [](QPainter& p) { markerIcon(p, 16, 16, QColor(220, 40, 40), false); }},
    {"help2", [](QPainter& p) { circledMark(p, kLeaf, questionMark()); }},
    {"optimize",
     [](QPainter& p) {
         p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(2, 14), QPointF(9, 7));
         p.save();
         p.translate(11, 5);
         QPolygonF starShape;
         for (int k = 0; k < 10; ++k) {
             // Ten points at steps of 36 degrees alternate between the radii 4.5 and 1.8, which
             // makes five tips. Subtracting kPi / 2 puts the first tip straight up, because y
             // grows downwards.
             const double r = k % 2 ? 1.8 : 4.5, a = kPi / 5 * k - kPi / 2;
             starShape << QPointF(r * std::cos(a), r * std::sin(a));
         }
         p.setPen(ink(0.7));
         p.setBrush(kSun);
         p.drawPolygon(starShape);
         p.restore();
     }},
    {"edit",
     [](QPainter& p) {
         p.save();
         // The pencil is laid out upright with its point at (0, 7) and then turned clockwise by 45
         // degrees about the middle of the grid, so the point ends up at the lower left, near (3,
         // 13).
         p.translate(8, 8);
         p.rotate(45);
         p.setPen(ink());
         p.setBrush(kSun);
         p.drawRect(QRectF(-2, -7, 4, 10));
         p.setBrush(kPaper);
         p.drawPolygon(QPolygonF() << QPointF(-2, 3) << QPointF(2, 3) << QPointF(0, 7));
         p.setBrush(kAlert);
         p.drawRect(QRectF(-2, -7, 4, 2));
         p.restore();
     }},
    {"single_img", [](QPainter& p) { picture(p, QRectF(1.5, 2.5, 13, 11)); }},
    {"garbage_empty",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(QColor(200, 205, 215));
         p.drawPolygon(QPolygonF() << QPointF(3.5, 4.5) << QPointF(12.5, 4.5) << QPointF(11.5, 15) << QPointF(4.5, 15));
         p.drawRect(QRectF(2, 2.5, 12, 2));
         p.drawRect(QRectF(6, 1, 4, 1.5));
         for (double x : {6.0, 8.0, 10.0})
             p.drawLine(QPointF(x, 6.5), QPointF(x, 13));
     }},
    {"nav_down_blue", [](QPainter& p) { blockArrow(p, false); }},
    {"nav_up_blue", [](QPainter& p) { blockArrow(p, true); }},
    // The mask editor's panel and view buttons.
    {"copy",
     [](QPainter& p) {
         page(p, QRectF(1.5, 1.5, 8, 10));
         page(p, QRectF(6.5, 4.5, 8, 10));
     }},
    {"paste",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(kWood);
         p.drawRoundedRect(QRectF(2, 2.5, 10, 12), 1, 1);
         p.setBrush(QColor(170, 170, 175));
         p.drawRect(QRectF(4.5, 1, 5, 3));
         page(p, QRectF(7, 6.5, 7.5, 8.5));
     }},
    {"monitor_brush",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(QColor(200, 60, 200));
         p.drawRect(QRectF(1.5, 1.5, 13, 9));
         p.drawLine(QPointF(8, 10.5), QPointF(8, 13.5));
         p.drawLine(QPointF(4.5, 14.5), QPointF(11.5, 14.5));
     }},
    {"window",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(kPaper);
         p.drawRect(QRectF(1.5, 2.5, 13, 11));
         p.setBrush(kSky);
         p.drawRect(QRectF(1.5, 2.5, 13, 2.5));
     }},
    {"window_split_hor",
     [](QPainter& p) {
         p.setPen(ink());
         p.setBrush(kPaper);
         p.drawRect(QRectF(1.5, 2.5, 13, 11));
         p.setBrush(kSky);
         p.drawRect(QRectF(1.5, 2.5, 13, 2.5));
         p.drawLine(QPointF(8, 5), QPointF(8, 13.5));
     }},
    // The hotspot panel: a lens flare (a bright sun with rays and two reflections), the gear.
    {"lensflare",
     [](QPainter& p) {
         p.setPen(QPen(QColor(230, 150, 20), 1.0, Qt::SolidLine, Qt::RoundCap));
         // The rays run from 2.5 to 4.6 units around the sun at (5, 5), and the sun's outline,
         // drawn later, meets their inner ends. The two reflections at 10.5 and 13.5 lie on the
         // line from the sun through the picture's centre, as the reflections of a real lens do.
         for (int k = 0; k < 8; ++k) {
             const double a = k * kPi / 4.0;
             p.drawLine(QPointF(5 + 2.5 * std::cos(a), 5 + 2.5 * std::sin(a)),
                        QPointF(5 + 4.6 * std::cos(a), 5 + 4.6 * std::sin(a)));
         }
         p.setPen(ink(0.6));
         p.setBrush(kSun);
         p.drawEllipse(QPointF(5, 5), 2.4, 2.4);
         p.setBrush(QColor(120, 180, 255, 200));
         p.drawEllipse(QPointF(10.5, 10.5), 1.6, 1.6);
         p.setBrush(QColor(160, 120, 255, 200));
         p.drawEllipse(QPointF(13.5, 13.5), 1.2, 1.2);
     }},
    {"gear", [](QPainter& p) { gearWheel(p, QPointF(8, 8), 1.0); }},
    // Chosen parameters: three sliders with a small gear.
    {"gear_preferences",
     [](QPainter& p) {
         for (int k = 0; k < 3; ++k) {
             // The sliders lie at y = 3, 7.5 and 12. The middle knob stands at 9.5 and the others
             // at 4.5, which keeps the lowest knob clear of the gear; the gear is drawn last and
             // covers the right end of the lowest slider.
             const double y = 3 + 4.5 * k, knob = k == 1 ? 9.5 : 4.5;
             p.setPen(ink(1.2));
             p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
             p.setPen(ink(0.8));
             p.setBrush(kSky);
             p.drawRect(QRectF(knob - 1.3, y - 2, 2.6, 4));
         }
         gearWheel(p, QPointF(11.5, 11.5), 0.55);
     }},
    // Thumbnails: four small pictures in a grid.
    {"thumbs",
     [](QPainter& p) {
         for (int row = 0; row < 2; ++row)
             for (int column = 0; column < 2; ++column)
                 picture(p, QRectF(1 + 7.5 * column, 1.5 + 7 * row, 6.5, 5.5));
     }},
    // The control-point editor: the point and area tools, deleting.
    {"cpoint",
     [](QPainter& p) {
         p.setPen(QPen(kAlert, 1.6));
         p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
         p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
         p.setPen(ink());
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
     }},
    {"carea",
     [](QPainter& p) {
         p.setPen(QPen(kSky, 1.4, Qt::DashLine));
         p.setBrush(QColor(70, 140, 225, 60));
         p.drawRect(QRectF(2, 3, 12, 10));
         p.setPen(QPen(kAlert, 1.2));
         // Two crosses of 4 units each, one in the upper left and one in the lower right of the
         // dashed area, mark points inside it.
         for (const QPointF c : {QPointF(5.5, 6.5), QPointF(10.5, 9.5)}) {
             p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
             p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
         }
     }},
};

// Every glyph in the theme's two sizes.
bool themeGlyphs()
{
    // Unlike &&, the &= used below evaluates its right side in any case, so one picture that
    // cannot be written does not keep the others from being drawn, and save reports each failure
    // on its own.
    bool ok = true;
    for (const auto& g : kGlyphs) {
        for (int size : {16, 32}) {
            // The folder names and sizes have to agree with the png and png2x sections that
            // iconTheme writes into index.theme; another size needs an entry in both places.
            const QString folder = size == 16 ? "png" : "png2x";
            ok &= icon(QString("icons/icons/VexoIcons/%1/%2.png").arg(folder, QLatin1String(g.name)), size, size,
                       [&](QPainter& p, double w, double) {
                           // Both axes are scaled by the width, which is right because the glyph
                           // images are square. At size 32 the factor is 2.
                           p.scale(w / 16, w / 16);
                           g.draw(p);
                       });
        }
    }
    return ok;
}

// The program icon: a wide panorama strip of sky and hills on a round tile.
void programIcon(QPainter& p, double w, double, const QColor& tile)
{
    p.scale(w / 16, w / 16);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    // The strip sits in the middle of the 16-unit tile, with 1.5 units free on either side and 5
    // above and below.
    picture(p, QRectF(1.5, 5, 13, 6));
}

// The project kinds of the task box, 32 x 16 (and twice that): rows of overlapping pictures.
void taskIcon(QPainter& p, double w, int rows, bool document)
{
    // Only the width sets the scale, so the image has to be half as high as it is wide: 32 x 16
    // gives the factor 1 and 64 x 32 the factor 2. When document is set, rows is not looked at.
    p.scale(w / 32, w / 32);
    if (document) {
        page(p, QRectF(6, 1, 9, 14));
        page(p, QRectF(17, 1, 9, 14));
        p.setPen(QPen(kAlert, 1.2, Qt::DashLine));
        p.drawLine(QPointF(16, 0.5), QPointF(16, 15.5));
        return;
    }
    // One row is 9 units high and starts at 3.5; two rows are 7 high and start at 1 and 8.5. The
    // pictures are 10 wide but only 9.5 apart, so neighbours overlap by half a unit, and the third
    // ends at 1.5 + 19 + 10 = 30.5 of the 32 units.
    const double h = rows == 1 ? 9 : 7;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 3; ++c)
            picture(p, QRectF(1.5 + c * 9.5, (rows == 1 ? 3.5 : 1) + r * 7.5, 10, h));
    }
}

// The task box's drop-down arrow, 12 x 22: a white up and down triangle.
void upDownArrow(QPainter& p, double w, double h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The two triangles mirror each other about half the height: 0.2 and 0.42 above become 0.8 and
    // 0.58 below. The gap of 0.16 h between them is about 3.5 pixels in the 22-pixel image.
    p.drawPolygon(QPolygonF() << QPointF(w / 2, h * 0.2) << QPointF(w * 0.85, h * 0.42) << QPointF(w * 0.15, h * 0.42));
    p.drawPolygon(QPolygonF() << QPointF(w / 2, h * 0.8) << QPointF(w * 0.85, h * 0.58) << QPointF(w * 0.15, h * 0.58));
}

// The document window's tabs, drawn on a 16-unit grid: the single images as two overlapping
// pictures, the 3-D view as a globe with its grid, the 2-D view as a flat panorama strip.
void singleImagesTab(QPainter& p, double w)
{
    p.scale(w / 16, w / 16);
    picture(p, QRectF(1, 2, 9, 7));
    picture(p, QRectF(6, 7, 9, 7));
}

void sphereTab(QPainter& p, double w)
{
    p.scale(w / 16, w / 16);
    const QPointF c(8, 8);
    // The gradient's centre at (6, 6) lies up and to the left of the globe's centre, so the sphere
    // seems lit from there.
    QRadialGradient shade(QPointF(6, 6), 8);
    shade.setColorAt(0, QColor(200, 225, 250));
    shade.setColorAt(1, kSky);
    p.setPen(ink());
    p.setBrush(shade);
    p.drawEllipse(c, 6.5, 6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 0.6));
    // Ellipses of the globe's full height and of smaller widths share its poles and read as
    // meridians; the straight line at x = 8 is the middle one.
    for (double rx : {2.2, 4.6})
        p.drawEllipse(c, rx, 6.5);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    for (double y : {-3.5, 0.0, 3.5}) {
        // Half the length of the chord at height y, by Pythagoras, so each parallel ends on the
        // globe's outline. For y = 3.5 it is sqrt(42.25 - 12.25), about 5.48.
        const double half = std::sqrt(6.5 * 6.5 - y * y);
        p.drawLine(QPointF(8 - half, 8 + y), QPointF(8 + half, 8 + y));
    }
}

void flatTab(QPainter& p, double w)
{
    p.scale(w / 16, w / 16);
    const QRectF strip(0.75, 4, 14.5, 8);
    picture(p, strip);
    p.setPen(QPen(QColor(45, 45, 50, 110), 0.5));
    // Three upright lines cut the strip into quarters of 3.625 units, and the level line below
    // halves it. The ink is half clear, so the picture stays visible under the grid.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(strip.left() + strip.width() * i / 4, strip.top()),
                   QPointF(strip.left() + strip.width() * i / 4, strip.bottom()));
    p.drawLine(QPointF(strip.left(), strip.center().y()), QPointF(strip.right(), strip.center().y()));
}

// The icon theme the main window's actions look their icons up in.
bool iconTheme()
{
    // This text file does not go through save, so the function makes the folder and adds the path
    // to g_files itself. The sections png and png2x name the folders that the manager icons and
    // themeGlyphs write to.
    const QString theme = "icons/icons/VexoIcons/index.theme";
    QFile f(g_root + "/" + theme);
    QDir().mkpath(QFileInfo(f).absolutePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&f);
    out << "[Icon Theme]\nName=VexoIcons\nComment=Vexora Icon Theme\nInherits=default\nDirectories=png,png2x\n\n"
        << "[png]\nSize=16\n\n[png2x]\nSize=32\n";
    // The stream buffers its text, so a failed write shows in its status only after the flush.
    out.flush();
    if (out.status() != QTextStream::Ok)
        return false;
    g_files << theme;
    // This chain stops at the first failure, so the theme glyphs are drawn only after both manager
    // icons were written.
    return icon("icons/icons/VexoIcons/png/manager_3.png", 16, 16, managerIcon)
           && icon("icons/icons/VexoIcons/png2x/manager_3.png", 32, 32, managerIcon) && themeGlyphs();
}

// The program icons, the task icons, the task box's arrow and the document window's tabs.
bool windowPictures()
{
    const QColor zel(30, 90, 170), nim(120, 120, 130);
    bool ok = icon("VexoraQT/ProgramIcons/ProgramIconZel1616.png", 16, 16,
                   [&](QPainter& p, double w, double h) { programIcon(p, w, h, zel); });
    ok &= icon("VexoraQT/ProgramIcons/ProgramIconZel3232.png", 32, 32,
               [&](QPainter& p, double w, double h) { programIcon(p, w, h, zel); });
    ok &= icon("VexoraQT/ProgramIcons/ProgramIconNim1616.png", 16, 16,
               [&](QPainter& p, double w, double h) { programIcon(p, w, h, nim); });
    const struct {
        const char* stem;
        // Not used when document is set, which is why the last entry can hold 0.
        int rows;
        bool document;
    } tasks[] = {{"multirow32", 2, false}, {"singlerow32", 1, false}, {"dokument32", 0, true}};
    for (const auto& t : tasks) {
        for (int scale : {1, 2}) {
            const QString file = QString("taskTypes/BMPS/png/%1%2.png").arg(QLatin1String(t.stem), scale == 2 ? "@2x" : "");
            ok &= icon(file, 32 * scale, 16 * scale,
                       [&](QPainter& p, double w, double) { taskIcon(p, w, t.rows, t.document); });
        }
    }
    ok &= icon("treeBranch/BMPS/png/upDown.png", 12, 22, upDownArrow);
    ok &= icon("childwin/BMPS/png/tab_single.png", 32, 32, [](QPainter& p, double w, double) { singleImagesTab(p, w); });
    ok &= icon("childwin/BMPS/png/tab_sphere.png", 32, 32, [](QPainter& p, double w, double) { sphereTab(p, w); });
    ok &= icon("childwin/BMPS/png/tab_flat.png", 32, 32, [](QPainter& p, double w, double) { flatTab(p, w); });
    return ok;
}

// The start windows' pictures: a night-blue ground with a wide landscape across it.
void landscape(QPainter& p, const QRectF& r)
{
    p.save();
    p.setClipRect(r);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(22, 60, 120));
    sky.setColorAt(0.55, QColor(90, 160, 230));
    sky.setColorAt(1, QColor(250, 200, 120));
    p.setPen(Qt::NoPen);
    p.fillRect(r, sky);
    p.setBrush(QColor(255, 225, 130));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.42), r.height() * 0.09,
                  r.height() * 0.09);
    const struct {
        // base is the middle height of a ridge, amplitude its swing and period its wave length,
        // all as fractions of the rectangle; phase is in radians. Heights count from the top, so
        // each further entry lies lower in the picture and is painted over the one before. The
        // order of the list thus makes the distance.
        double base, amplitude, period, phase;
        QColor colour;
    } ridges[] = {{0.62, 0.12, 0.55, 0.3, QColor(70, 100, 150)},
                  {0.74, 0.10, 0.38, 1.4, QColor(40, 110, 80)},
                  {0.86, 0.07, 0.27, 2.2, QColor(25, 70, 50)}};
    for (const auto& ridge : ridges) {
        QPolygonF hill;
        hill << r.bottomLeft();
        // The 65 points include both ends of the width. Together with the bottom corners added
        // before and after the loop they form a closed shape that fills down to the lower edge.
        for (int i = 0; i <= 64; ++i) {
            const double x = i / 64.0;
            // The weights 0.6 and 0.4 add up to 1, so a ridge stays within base plus or minus
            // amplitude: the first runs between 0.50 and 0.74. The second, shorter wave breaks the
            // regular swing. The sum is subtracted because y grows downwards and a positive wave
            // should raise the hill.
            const double y = ridge.base - ridge.amplitude * (0.6 * std::sin(2 * kPi * x / ridge.period + ridge.phase)
                                                             + 0.4 * std::sin(2 * kPi * x / (ridge.period * 0.37)));
            hill << QPointF(r.left() + x * r.width(), r.top() + y * r.height());
        }
        hill << r.bottomRight();
        p.setBrush(ridge.colour);
        p.drawPolygon(hill);
    }
    // Lifts the clip before the frame is drawn; inside it, the outer half of the frame's line
    // would be cut off.
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Fills the whole picture with opaque colours, so it has to run before anything else is drawn, as
// splashLogo and aboutLogo do.
void nightGround(QPainter& p, double w, double h)
{
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, QColor(12, 30, 62));
    ground.setColorAt(0.6, QColor(20, 58, 110));
    ground.setColorAt(1, QColor(8, 20, 44));
    p.fillRect(QRectF(0, 0, w, h), ground);
}

void wordmark(QPainter& p, const QRectF& r, double pixelSize)
{
    // When this font is not installed, Qt silently takes another one, and the lettering of the
    // picture changes with it.
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the lettering independent of the resolution that a size in points
    // would be converted with.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(true);
    // 100 would leave the spacing as it is; 115 adds 15 percent of each letter's width after it.
    font.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("VEXORA"));
}

// The splash (400 x 420): name, landscape, a quiet band for the two text lines and the link.
void splashLogo(QPainter& p, double w, double h)
{
    nightGround(p, w, h);
    wordmark(p, QRectF(0, 18, w, 50), 40);
    landscape(p, QRectF(20, 80, w - 40, 140));
    // The landscape ends at 80 + 140 = 220, the dark band covers 234 to 266 and the yellow line
    // lies at 300. These heights are fixed and meant for a picture 420 high; only the widths
    // follow w.
    p.fillRect(QRectF(0, 234, w, 32), QColor(0, 0, 0, 90));
    p.setPen(QPen(QColor(255, 200, 60), 2));
    p.drawLine(QPointF(20, 300), QPointF(w - 20, 300));
}

// The about box's logo (109 x 141): the landscape upright under a monogram.
void aboutLogo(QPainter& p, double w, double h)
{
    nightGround(p, w, h);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 4, w, 44), Qt::AlignCenter, QStringLiteral("V"));
    // Leaves 8 pixels on either side and 10 below, since 52 + h - 62 is h - 10. For 109 x 141 the
    // landscape measures 93 x 79.
    landscape(p, QRectF(8, 52, w - 16, h - 62));
}

// The strip behind the project wizard's heading (306 x 75).
void headingStrip(QPainter& p, double w, double h)
{
    QLinearGradient strip(0, 0, w, 0);
    strip.setColorAt(0, QColor(14, 40, 86));
    strip.setColorAt(1, QColor(60, 130, 205));
    p.fillRect(QRectF(0, 0, w, h), strip);
}

// The wizard's task pictures, drawn on a 32 x 20 grid.
void wizardIcon(QPainter& p, double w, double h, int task)
{
    // The two axes are scaled separately, but 80 x 50 has the same proportions as the 32 x 20
    // grid, so both factors come to 2.5 (5 at double size) and nothing is stretched.
    p.scale(w / 32, h / 20);
    switch (task) {
    case 0: // multi-row
    case 1: // single-row
        // taskIcon works on a grid 16 high, so moving it down by 2 centres it in the 20 units
        // here. The width of 32 passed to it makes its own scale factor 1, on top of the scaling
        // already set.
        p.translate(0, 2);
        taskIcon(p, 32, task == 0 ? 2 : 1, false);
        break;
    case 2: // document
        p.translate(0, 2);
        taskIcon(p, 32, 0, true);
        break;
    case 3: // import a panorama image
        picture(p, QRectF(1, 6, 30, 10));
        arrow(p, QPointF(16, 0.5), QPointF(16, 9), kAlert);
        break;
    default: // open a project
        page(p, QRectF(9, 2, 12, 16));
        arrow(p, QPointF(27, 10), QPointF(18, 10), kAlert);
        break;
    }
}

bool startPictures()
{
    bool ok = icon("splash/BMPS/vexo2_zel_logo.png", 400, 420, splashLogo);
    ok &= icon("splash/BMPS/about_logo_zel.png", 109, 141, aboutLogo);
    ok &= icon("background/BMPS/png/VERLAUF6.png", 306, 75, headingStrip);
    // The position in this list is the task number given to wizardIcon, so its cases have to keep
    // the same order: multirow is 0 and import_pano is 3, while importproject, 4, falls to the
    // default case.
    const char* stems[] = {"multirow", "singlerow", "dokument", "import_pano", "importproject"};
    for (int task = 0; task < 5; ++task) {
        for (int scale : {1, 2}) {
            const QString file = QString("projectWizard/inkscape/%1_small%2.png")
                                     .arg(QLatin1String(stems[task]), scale == 2 ? "@2x" : "");
            ok &= icon(file, 80 * scale, 50 * scale,
                       [task](QPainter& p, double w, double h) { wizardIcon(p, w, h, task); });
        }
    }
    return ok;
}

// Writes the list from whatever g_files holds at this moment. The file lies in the root folder and
// its entries are relative to it, as Qt's resource compiler expects. Paths go into the XML
// unescaped, so a picture's name must not contain characters such as & or <.
bool writeList()
{
    QFile f(g_root + "/vexora.qrc");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&f);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& file : g_files)
        out << "  <file>" << file << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}

// The folding arrows of tree branches and foldable groups: closed points right, open points
// down; the hovered ones are darker.
bool treeBranchPictures()
{
    bool ok = true;
    for (bool open : {false, true}) {
        for (bool hover : {false, true}) {
            // The closed plain arrow becomes branchClosed.png, the open hovered one
            // branchOpenHover.png.
            const QString file = QString("treeBranch/BMPS/png/branch%1%2.png")
                                     .arg(QLatin1String(open ? "Open" : "Closed"), QLatin1String(hover ? "Hover" : ""));
            ok &= icon(file, 16, 16, [open, hover](QPainter& p, double w, double h) {
                p.setPen(Qt::NoPen);
                p.setBrush(hover ? QColor(40, 40, 40) : QColor(120, 120, 120));
                QPolygonF arrow;
                if (open)
                    arrow << QPointF(w * 0.25, h * 0.35) << QPointF(w * 0.75, h * 0.35) << QPointF(w * 0.5, h * 0.7);
                else
                    arrow << QPointF(w * 0.35, h * 0.25) << QPointF(w * 0.7, h * 0.5) << QPointF(w * 0.35, h * 0.75);
                p.drawPolygon(arrow);
            });
        }
    }
    return ok;
}

// One of the viewer's button symbols (0..8: left, right, up, down, zoom in, zoom out, play,
// information, full screen), centred at c with radius r, in the pen and brush set.
void toolbarSymbol(QPainter& p, int symbol, QPointF c, double r)
{
    QPolygonF tri;
    switch (symbol) {
    case 0: case 1: case 2: case 3: { // left, right, up, down
        // The direction of the tip, growing clockwise on screen; up is -90 because y grows
        // downwards. The other two corners lie 2.3 radians, about 132 degrees, to either side of
        // it, which makes the triangle a little slimmer than an equilateral one with its 120.
        const double a = (symbol == 0 ? 180 : symbol == 1 ? 0 : symbol == 2 ? -90 : 90) * kPi / 180;
        for (double k : {0.0, 2.3, -2.3})
            tri << QPointF(c.x() + r * std::cos(a + k), c.y() + r * std::sin(a + k));
        p.drawPolygon(tri);
        break;
    }
    case 4: case 5: // zoom in, zoom out
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        if (symbol == 4)
            p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        break;
    case 6: // play
        tri << QPointF(c.x() - r * 0.7, c.y() - r) << QPointF(c.x() + r, c.y()) << QPointF(c.x() - r * 0.7, c.y() + r);
        p.drawPolygon(tri);
        break;
    case 7: // information
        // The caller's brush has the colour of its pen, so a filled circle would swallow the
        // letter drawn into it. The brush stays cleared on return; a caller has to set it again
        // before the next symbol, as toolbarDesign does.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
        p.drawLine(QPointF(c.x(), c.y() - r * 0.1), QPointF(c.x(), c.y() + r * 0.5));
        // A point takes the shape of the pen's cap, so it comes out as a round dot only with a
        // round-capped pen.
        p.drawPoint(QPointF(c.x(), c.y() - r * 0.5));
        break;
    default: // full screen
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(c.x() - r, c.y() - r * 0.8, 2 * r, 1.6 * r));
        break;
    }
}

// The viewer's toolbar designs as the settings pages show them, each as the exported page draws
// it (its bar, its keys, its symbols), over a stand-in of the panorama so that a clear bar shows
// as clear: 0 round buttons on a half-clear black bar, 1 the same without a bar, 2 raised light
// keys, 3 the same keys on a grey gradient bar, 4 buttons ringed in white, 5 dark metal keys,
// 6 orange keys on a blue bar, 7 plain buttons on a black-to-clear bar with a white rim.
void toolbarDesign(QPainter& p, double w, double h, int design)
{
    // Wraps any number into 0 to 7. The second step is needed for negative numbers, because %
    // keeps the sign in C++: -1 % 8 is -1, plus 8 gives 7.
    design = ((design % 8) + 8) % 8;
    QLinearGradient scene(0, 0, 0, h);
    scene.setColorAt(0, QColor(120, 150, 180));
    scene.setColorAt(1, QColor(80, 100, 85));
    p.setPen(Qt::NoPen);
    p.setBrush(scene);
    p.drawRect(QRectF(0, 0, w, h));

    const QRectF bar(2, 2, w - 4, h - 4);
    switch (design) {
    case 0:
        p.setBrush(QColor(0, 0, 0, 128));
        p.drawRect(bar);
        break;
    case 3: {
        QLinearGradient grey(0, bar.top(), 0, bar.bottom());
        grey.setColorAt(0, QColor(0xa8, 0xa2, 0x93));
        grey.setColorAt(1, QColor(0xb0, 0xaa, 0x9b));
        p.setPen(QPen(QColor(0x66, 0x66, 0x66), 1));
        p.setBrush(grey);
        p.drawRoundedRect(bar, 5, 5);
        break;
    }
    case 6:
        p.setBrush(QColor(0x0F, 0x4F, 0xA8));
        p.drawRect(bar);
        break;
    case 7: {
        QLinearGradient fade(bar.left(), 0, bar.right(), 0);
        fade.setColorAt(0, QColor(0, 0, 0, 255));
        fade.setColorAt(0.66, QColor(0, 0, 0, 128));
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(QPen(QColor(255, 255, 255, 128), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(bar, 10, 10);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(fade);
        p.drawRoundedRect(bar, 10, 10);
        break;
    }
    default: // 1, 2, 4, 5: no bar of their own
        break;
    }

    const int buttons = 9;
    // For the 300 x 33 picture the step is 292 / 9 = 32.4 and the side min(28.4, 25) = 25, so the
    // height decides. The keys are 4 wider than the side, 29 pixels, and still leave a gap of
    // about 3.4 between them.
    const double step = (w - 8) / buttons, side = std::min(step - 4, h - 8);
    const QColor dark(0x44, 0x44, 0x44), light(240, 240, 240);
    for (int b = 0; b < buttons; ++b) {
        const QPointF c(4 + (b + 0.5) * step, h / 2);
        const QRectF key(c.x() - side / 2 - 2, c.y() - side / 2, side + 4, side);
        QColor glyph = light;
        // Cleared for the designs that paint a key behind the symbol, where it stands out by
        // itself. On the bare scene or a bar the shadow separates the light symbol from its
        // ground.
        bool shadow = true;
        switch (design) {
        case 2: case 3: {
            QLinearGradient raised(0, key.top(), 0, key.bottom());
            raised.setColorAt(0, QColor(0xf4, 0xf0, 0xf2));
            raised.setColorAt(1, QColor(0xb0, 0xaa, 0x9b));
            p.setPen(QPen(QColor(0x66, 0x66, 0x66), 1));
            p.setBrush(raised);
            p.drawRoundedRect(key, 5, 5);
            glyph = dark;
            shadow = false;
            break;
        }
        case 4:
            // The thin black circle lies one pixel further out than the white ring and marks it
            // off against a light scene.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, side / 2 + 1, side / 2 + 1);
            p.setPen(QPen(Qt::white, 2));
            p.drawEllipse(c, side / 2, side / 2);
            break;
        case 5: {
            QLinearGradient metal(0, key.top(), 0, key.bottom());
            metal.setColorAt(0, QColor(0x91, 0x96, 0x93));
            metal.setColorAt(0.2, QColor(0x82, 0x8d, 0x93));
            metal.setColorAt(0.31, QColor(0x6e, 0x75, 0x7f));
            metal.setColorAt(0.63, QColor(0x0c, 0x1f, 0x26));
            metal.setColorAt(1, QColor(0x10, 0x21, 0x29));
            p.setPen(QPen(QColor(70, 70, 70, 153), 1));
            p.setBrush(metal);
            p.drawRoundedRect(key, 5, 5);
            shadow = false;
            break;
        }
        case 6:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x05, 0x30, 0x6B));
            // The same key in dark blue, 2 pixels right and down, is drawn first and shows along
            // two sides as a hard shadow.
            p.drawRect(key.translated(2, 2));
            p.setBrush(QColor(0xE1, 0x96, 0x1B));
            p.drawRect(key);
            shadow = false;
            break;
        default:
            break;
        }
        const double r = side * 0.3;
        if (shadow) {
            p.setPen(QPen(QColor(0, 0, 0, 160), std::max(1.2, r / 3) + 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(0, 0, 0, 160));
            toolbarSymbol(p, b, c + QPointF(design == 1 ? 1.5 : 0.5, design == 1 ? 1.5 : 0.5), r);
        }
        p.setPen(QPen(glyph, std::max(1.2, r / 3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(glyph);
        // The button's index doubles as the symbol number, so the order on the bar is that of the
        // cases in toolbarSymbol, and the number of buttons has to match them.
        toolbarSymbol(p, b, c, r);
    }
}

// The last two are no displays of their own: for them compassDesign draws a bar and calls itself
// for the compact needle or the radar inside it.
enum class CompassKind { needle, compact, dial, radar, toolbarNeedle, toolbarRadar };

// The orientation displays of the viewer: a compass with a needle, a turning dial or a radar.
void compassDesign(QPainter& p, double w, double h, CompassKind kind)
{
    const QColor ring(50, 50, 55), face(250, 250, 245, 230), north(210, 40, 40);
    if (kind == CompassKind::toolbarNeedle || kind == CompassKind::toolbarRadar) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40, 220));
        p.drawRoundedRect(QRectF(1, h * 0.25, w - 2, h * 0.5), h * 0.25, h * 0.25);
        p.save();
        // The inner display is h / 2 square and centred on the bar. In a 50 x 50 picture it
        // measures 25 pixels and starts at (12.5, 12.5). The inner call gets compact or radar and
        // never a toolbar kind, so the recursion ends after one step.
        p.translate(w / 2 - h * 0.25, h * 0.25);
        compassDesign(p, h * 0.5, h * 0.5, kind == CompassKind::toolbarNeedle ? CompassKind::compact : CompassKind::radar);
        p.restore();
        return;
    }
    const QPointF c(w / 2, h / 2);
    const double r = std::min(w, h) * 0.46;
    p.setPen(QPen(ring, std::max(1.0, r / 12)));
    p.setBrush(kind == CompassKind::radar ? QColor(20, 60, 30, 230) : face);
    p.drawEllipse(c, r, r);
    if (kind == CompassKind::radar) {
        p.setPen(QPen(QColor(90, 220, 110), std::max(1.0, r / 20)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.5, r * 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 220, 110, 150));
        // drawPie takes sixteenths of a degree, counted counter-clockwise from three o'clock. The
        // sector thus runs from 60 to 120 degrees, a beam centred on straight up.
        p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60 * 16, 60 * 16);
        return;
    }
    // Ticks every 30 degrees, longer at the four points.
    for (int k = 0; k < 12; ++k) {
        // The angle starts at the top and runs clockwise, hence the sine for x and minus the
        // cosine for y. k % 3 is 0 at 0, 90, 180 and 270 degrees; those four ticks start at 0.68 r
        // instead of 0.8 r and are drawn thicker.
        const double a = k * kPi / 6, inner = k % 3 ? 0.8 : 0.68;
        p.setPen(QPen(ring, std::max(0.8, r / (k % 3 ? 24 : 14))));
        p.drawLine(QPointF(c.x() + r * inner * std::sin(a), c.y() - r * inner * std::cos(a)),
                   QPointF(c.x() + r * 0.95 * std::sin(a), c.y() - r * 0.95 * std::cos(a)));
    }
    if (kind == CompassKind::dial) {
        // A turned disc with its north mark, no needle.
        p.save();
        p.translate(c);
        // A negative angle turns counter-clockwise, so the north mark stands to the left of the
        // top and the disc is seen to be turned.
        p.rotate(-35);
        p.setPen(Qt::NoPen);
        p.setBrush(north);
        p.drawPolygon(QPolygonF() << QPointF(0, -r * 0.95) << QPointF(r * 0.18, -r * 0.6) << QPointF(-r * 0.18, -r * 0.6));
        p.restore();
        p.setBrush(ring);
        p.drawEllipse(c, r * 0.1, r * 0.1);
        return;
    }
    // The plain needle ends at 0.62 r, inside the long ticks that begin at 0.68 r; the compact one
    // reaches 0.8 r so that it stays readable at small sizes. Both halves share a base 0.28 r wide
    // at the centre, red pointing up and grey down.
    const double len = kind == CompassKind::compact ? 0.8 : 0.62, half = r * 0.14;
    p.setPen(Qt::NoPen);
    p.setBrush(north);
    p.drawPolygon(QPolygonF() << QPointF(c.x(), c.y() - r * len) << QPointF(c.x() + half, c.y()) << QPointF(c.x() - half, c.y()));
    p.setBrush(QColor(120, 120, 125));
    p.drawPolygon(QPolygonF() << QPointF(c.x(), c.y() + r * len) << QPointF(c.x() + half, c.y()) << QPointF(c.x() - half, c.y()));
}

// The pictures of the viewer settings pages: toolbar designs, orientation designs, the
// information sign of the panels.
bool viewerSettingsPictures()
{
    bool ok = true;
    // The file names count from 1 and the designs from 0, so controls1_s.png shows design 0 and
    // controls8_s.png design 7.
    for (int k = 0; k < 8; ++k)
        ok &= icon(QString("toolbar/BMPS/tbdesigns/controls%1_s.png").arg(k + 1), 300, 33,
                   [k](QPainter& p, double w, double h) { toolbarDesign(p, w, h, k); });
    struct Design {
        const char* name;
        int size;
        CompassKind kind;
    };
    const Design designs[] = {
        {"compass60", 60, CompassKind::needle},        {"compass96", 96, CompassKind::needle},
        {"compass48", 48, CompassKind::needle},        {"compact32", 32, CompassKind::compact},
        {"compassDial60", 60, CompassKind::dial},      {"compassDial96", 96, CompassKind::dial},
        {"compassDial48", 48, CompassKind::dial},      {"radar60", 60, CompassKind::radar},
        {"radar96", 96, CompassKind::radar},           {"radar48", 48, CompassKind::radar},
        {"compassToolbar", 50, CompassKind::toolbarNeedle}, {"radarToolbar", 50, CompassKind::toolbarRadar},
    };
    for (const Design& d : designs) {
        const CompassKind kind = d.kind;
        ok &= icon(QString("compass/BMPS/compassDesigns/%1.png").arg(QLatin1String(d.name)), d.size, d.size,
                   [kind](QPainter& p, double w, double h) { compassDesign(p, w, h, kind); });
    }
    ok &= icon("icons/BMPS/hidpi/info_24.png", 24, 24,
               [](QPainter& p, double w, double h) { infoIcon(p, w, h, QColor(40, 110, 230), QColor(255, 255, 255)); });
    return ok;
}

// The cross of the details panel: four arrows (up, right, down, left) and a centre mark, dark
// on transparent so that the dark theme can invert them.
bool detailPictures()
{
    bool ok = true;
    for (int k = 0; k < 4; ++k)
        ok &= icon(QString("details/BMPS/png/DETAIL%1.png").arg(k + 1), 16, 16, [k](QPainter& p, double w, double h) {
            p.translate(w / 2, h / 2);
            // The arrow is laid out once, pointing up, and each further file turns it by 90
            // degrees clockwise, so DETAIL2.png points right. The offsets are plain pixels and
            // suit the fixed size of 16.
            p.rotate(90.0 * k);
            QPolygonF head;
            head << QPointF(0, -6.5) << QPointF(5.5, 0) << QPointF(-5.5, 0);
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawPolygon(head);
            // The shaft starts half a pixel inside the head, so that no antialiased seam shows
            // between the two.
            p.drawRect(QRectF(-2, -0.5, 4, 6.5));
        });
    ok &= icon("details/BMPS/png/NULL.png", 16, 16, [](QPainter& p, double w, double h) {
        const QPointF c(w / 2, h / 2);
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 5.0, 5.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c, 1.8, 1.8);
    });
    return ok;
}

} // namespace

// The sixteen capture-grid layouts of the grid-alignment panel, 64 x 64: a grid of three by
// three cells and the path the shots take through them, from a green start (numbered 1) to an
// arrowhead; a constant direction returns along a dashed line, an alternating one turns.
bool gridLayoutPictures()
{
    // The index carries meaning: 1 and 3 are the bottom corners, 2 and 3 the right ones. The
    // mirroring in centre relies on this order.
    const char* corners[4] = {"tl", "bl", "tr", "br"};
    bool ok = true;
    for (int i = 0; i < 16; ++i) {
        // The number i is taken apart into order (0 to 1), direction (0 to 1) and corner (0 to 3),
        // which covers each combination once. i = 6 gives order 0, direction 1 and corner 2, hence
        // grid_tr_alt_line.png.
        const int order = i / 8, direction = (i / 4) % 2, corner = i % 4;
        const QString file = QString("gridIcons/BMPS/png/grid_%1_%2_%3.png")
                                 .arg(QLatin1String(corners[corner]), direction ? "alt" : "uni", order ? "col" : "line");
        ok &= icon(file, 64, 64, [=](QPainter& p, double, double) {
            auto centre = [&](int k) {
                const int line = k / 3;
                int along = k % 3;
                if (direction == 1 && line % 2 == 1)
                    along = 2 - along;
                int row = order == 0 ? line : along;
                int column = order == 0 ? along : line;
                if (corner == 1 || corner == 3)
                    row = 2 - row;
                if (corner == 2 || corner == 3)
                    column = 2 - column;
                return QPointF(12 + 20 * column, 12 + 20 * row);
            };
            p.setPen(QPen(QColor(150, 155, 165), 1.0));
            p.setBrush(QColor(235, 238, 244));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    p.drawRoundedRect(QRectF(3.5 + 20 * c, 3.5 + 20 * r, 17, 17), 2, 2);
            for (int k = 0; k < 8; ++k) {
                // The step from k to k + 1 changes the line at k = 2 and k = 5. With a constant
                // direction that step is the long way back and is dashed; with an alternating one
                // it only leads to the next cell and is drawn like the others.
                const bool newLine = (k + 1) % 3 == 0;
                if (newLine && direction == 0)
                    p.setPen(QPen(QColor(120, 120, 130), 1.4, Qt::DashLine, Qt::RoundCap));
                else
                    p.setPen(QPen(kSky.darker(115), 2.6, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(centre(k), centre(k + 1));
            }
            // The head takes its direction from the last step. Head and start disc are drawn after
            // the path, so they lie on top of its lines.
            const QPointF a = centre(7), b = centre(8);
            arrowHead(p, b, std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / kPi, 6.5, kSky.darker(115));
            p.setPen(QPen(kInk, 1.0));
            p.setBrush(kLeaf);
            p.drawEllipse(centre(0), 6.5, 6.5);
            p.strokePath(digitOne(centre(0).x() + 0.5, centre(0).y() - 3.5, centre(0).y() + 3.5),
                         QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        });
    }
    return ok;
}

// Returns 2 for wrong usage, 1 when any step failed and 0 otherwise. A failed picture does not end
// the run: the remaining ones are still drawn, and the list is written with those that succeeded.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Text in the pictures needs the font database (run on the offscreen platform).
    QGuiApplication app(argc, argv);
    g_root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    struct Sheet {
        const char* stem;
        // fw and fh are the size of one normal frame, which the large sheet doubles; still is the
        // frame that the preview shows.
        int fw, fh, count, still;
        FrameDraw draw;
        // Given one by one because the large preview is not always twice the normal one: rings has
        // 68 x 68 and 126 x 128.
        int pw, ph, pw2, ph2; // preview sizes, normal and large
    };
    const Sheet sheets[] = {
        {"circles", 64, 64, 23, 0, pulsingCircle, 64, 64, 128, 128},
        {"rings", 64, 64, 32, 9, expandingRing, 68, 68, 126, 128},
        {"perspectiveArrow", 102, 42, 32, 10, perspectiveArrow, 110, 50, 220, 100},
        {"runningArrowLeft", 72, 34, 32, 14,
         [](QPainter& p, double w, double h, double t) { runningArrow(p, w, h, t, -1); }, 76, 38, 136, 68},
        {"runningArrowRight", 72, 34, 32, 14,
         [](QPainter& p, double w, double h, double t) { runningArrow(p, w, h, t, 1); }, 76, 38, 136, 68},
    };
    for (const Sheet& s : sheets) {
        const QString stem = QString::fromLatin1(s.stem);
        // The double-size names: "circles_2x", "rings_2x", the arrows with "2x".
        const QString large = stem + (stem == "circles" || stem == "rings" ? "_2x" : "2x");
        const QString normalPath = "anims/BMPS/animations/1x/" + stem;
        const QString largePath = "anims/BMPS/animations/2x/" + large;
        ok &= sheet(normalPath + ".png", s.fw, s.fh, s.count, s.draw);
        // The large sheet is drawn anew at double size instead of being enlarged, which keeps its
        // edges sharp. It has the same number of frames, so frame k shows the same phase in both
        // sheets.
        ok &= sheet(largePath + ".png", 2 * s.fw, 2 * s.fh, s.count, s.draw);
        ok &= preview(normalPath + "-preview.png", s.pw, s.ph, s.still, s.count, s.draw);
        ok &= preview(largePath + "-preview.png", s.pw2, s.ph2, s.still, s.count, s.draw);
    }

    ok &= icon("hotspots/BMPS/hotspots/arrow1.png", 96, 68, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 0); });
    struct Icon {
        const char* stem;
        // The large size is stored rather than computed, since some pictures are not exactly
        // doubled: arrow_3d_right has 96 x 54 and 191 x 107.
        int w, h, w2, h2;
        std::function<void(QPainter&, double, double)> draw;
    };
    const QColor red(220, 40, 40), green(40, 170, 60), blue(40, 110, 230), yellow(240, 200, 30), white(250, 250, 250);
    const Icon icons[] = {
        {"arrow_3d_up", 96, 60, 192, 120, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 0); }},
        {"arrow_3d_left", 96, 54, 192, 108, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, -90); }},
        {"arrow_3d_right", 96, 54, 191, 107, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 90); }},
        {"arrow_3d_down", 96, 68, 192, 136, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 180); }},
        {"circle", 96, 96, 192, 192, [](QPainter& p, double w, double h) { roundArrowIcon(p, w, h); }},
        {"circle_up", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, 0); }},
        {"circle_left", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, -90); }},
        {"circle_right", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, 90); }},
        {"circle_down", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, 180); }},
        {"info_white", 96, 96, 192, 192, [=](QPainter& p, double w, double h) { infoIcon(p, w, h, white, blue); }},
        {"info_blue", 96, 96, 192, 192, [=](QPainter& p, double w, double h) { infoIcon(p, w, h, blue, white); }},
        {"marker_white", 41, 64, 81, 128, [=](QPainter& p, double w, double h) { markerIcon(p, w, h, white, false); }},
        {"marker_white_shadow", 64, 64, 128, 128,
         [=](QPainter& p, double w, double h) { markerIcon(p, w, h, white, true); }},
        {"marker_red", 41, 64, 81, 128, [=](QPainter& p, double w, double h) { markerIcon(p, w, h, red, false); }},
        {"marker_green", 41, 64, 81, 128, [=](QPainter& p, double w, double h) { markerIcon(p, w, h, green, false); }},
        {"marker_blue", 41, 64, 81, 128, [=](QPainter& p, double w, double h) { markerIcon(p, w, h, blue, false); }},
        {"marker_yellow", 41, 64, 81, 128, [=](QPainter& p, double w, double h) { markerIcon(p, w, h, yellow, false); }},
        {"spot_white", 76, 76, 152, 152, [=](QPainter& p, double w, double h) { targetIcon(p, w, h, white); }},
        {"spot_red", 76, 76, 152, 152, [=](QPainter& p, double w, double h) { targetIcon(p, w, h, red); }},
        {"spot_green", 76, 76, 152, 152, [=](QPainter& p, double w, double h) { targetIcon(p, w, h, green); }},
        {"spot_blue", 76, 76, 152, 152, [=](QPainter& p, double w, double h) { targetIcon(p, w, h, blue); }},
        {"spot_yellow", 76, 76, 152, 152, [=](QPainter& p, double w, double h) { targetIcon(p, w, h, yellow); }},
    };
    for (const Icon& i : icons) {
        const QString stem = QString::fromLatin1(i.stem);
        ok &= icon("hotspots/BMPS/hotspots/1x/" + stem + ".png", i.w, i.h, i.draw);
        ok &= icon("hotspots/BMPS/hotspots/2x/" + stem + "_2x.png", i.w2, i.h2, i.draw);
    }

    // The map's two position markers, which the viewer export copies beside its page.
    const QColor redOrange(240, 84, 30), lima(150, 205, 40);
    ok &= icon("marker/BMPS/hotspots/marker/marker_redorange.png", 61, 96,
               [=](QPainter& p, double w, double h) { markerIcon(p, w, h, redOrange, false); });
    ok &= icon("marker/BMPS/hotspots/marker/marker_lima.png", 61, 96,
               [=](QPainter& p, double w, double h) { markerIcon(p, w, h, lima, false); });

    // Seven lens-flare variants, the first in the star's yellow-orange.
    const QColor flares[] = {QColor(255, 190, 60), QColor(255, 140, 40), QColor(255, 230, 120), QColor(120, 190, 255),
                             QColor(255, 110, 110), QColor(170, 255, 150), QColor(230, 150, 255)};
    // The variants are numbered from 0, so the files run from flare_typ0.png to flare_typ6.png.
    for (int k = 0; k < 7; ++k) {
        const QColor c = flares[k];
        ok &= icon(QString("hotspots/BMPS/png/flare_typ%1.png").arg(k), 64, 64,
                   [c](QPainter& p, double w, double h) { star(p, w, h, c); });
    }

    // The main window's cursors, names as the window asks for them.
    ok &= cursor("cursors/BMPS/cursor_CRROTATE.png", 0, true);
    // Angles grow clockwise from pointing right: 180 is left, -90 up, -135 the upper left and 45
    // the lower right.
    ok &= cursor("cursors/BMPS/cursor_CRLEFT.png", 180, false);
    ok &= cursor("cursors/BMPS/cursor_CRRIGHT.png", 0, false);
    ok &= cursor("cursors/BMPS/cursors_CRUP.png", -90, false);
    ok &= cursor("cursors/BMPS/cursor_CRDOWN.png", 90, false);
    ok &= cursor("cursors/BMPS/cursor_CRLEFTUP.png", -135, false);
    ok &= cursor("cursors/BMPS/cursor_CRRIGHTUP.png", -45, false);
    ok &= cursor("cursors/BMPS/cursor_CRLEFTDOWN.png", 135, false);
    ok &= cursor("cursors/BMPS/cursors_CRRIGHTDOWN.png", 45, false);
    ok &= iconTheme();
    ok &= windowPictures();
    ok &= startPictures();
    ok &= treeBranchPictures();
    ok &= viewerSettingsPictures();
    ok &= detailPictures();
    ok &= gridLayoutPictures();

    // Has to stay the last step, because only files written before it get into the list.
    ok &= writeList();
    return ok ? 0 : 1;
}
