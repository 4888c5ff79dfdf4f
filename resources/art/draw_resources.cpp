// Draws the program's built-in images (hotspot sprite sheets, default hotspot icons, lens-flare
// stars) into a folder and writes the resource list that names them. Usage: draw_resources <folder>
#include <QColor>
#include <QDir>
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

QString g_root;
QStringList g_files;

bool save(const QImage& image, const QString& path)
{
    const QString full = g_root + "/" + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    if (!image.save(full, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(full));
        return false;
    }
    g_files << path;
    return true;
}

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Phase t in [0, 1) of frame k of n.
using FrameDraw = std::function<void(QPainter&, double w, double h, double t)>;

// Frames row by row, eight to a row.
bool sheet(const QString& path, int fw, int fh, int count, const FrameDraw& draw)
{
    const int columns = 8, rows = (count + columns - 1) / columns;
    QImage image = blank(fw * columns, fh * rows);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < count; ++k) {
        p.save();
        p.translate((k % columns) * fw, (k / columns) * fh);
        p.setClipRect(0, 0, fw, fh);
        draw(p, fw, fh, static_cast<double>(k) / count);
        p.restore();
    }
    p.end();
    return save(image, path);
}

void pulsingCircle(QPainter& p, double w, double h, double t)
{
    const double r = (0.2 + 0.25 * (0.5 - 0.5 * std::cos(2 * kPi * t))) * std::min(w, h);
    p.setPen(QPen(QColor(255, 255, 255, 230), std::min(w, h) / 24));
    p.setBrush(QColor(40, 150, 255, 200));
    p.drawEllipse(QPointF(w / 2, h / 2), r, r);
}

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
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const double phase = std::fmod(t + i / 3.0, 1.0);
        const double cx = dir > 0 ? w * phase : w * (1 - phase);
        QPolygonF chevron;
        const double a = h * 0.45 * dir;
        chevron << QPointF(cx - a, h * 0.1) << QPointF(cx, h * 0.5) << QPointF(cx - a, h * 0.9)
                << QPointF(cx - a * 0.6, h * 0.9) << QPointF(cx + a * 0.4, h * 0.5) << QPointF(cx - a * 0.6, h * 0.1);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(255 * std::sin(kPi * phase))));
        p.drawPolygon(chevron);
    }
}

// An arrow lying on the floor, pointing away, bobbing forward.
void perspectiveArrow(QPainter& p, double w, double h, double t)
{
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
    p.translate(w / 2, h / 2);
    p.rotate(angleDeg);
    const double s = std::min(w, h) / 2;
    QPolygonF arrow;
    arrow << QPointF(0, -s * 0.95) << QPointF(s * 0.9, 0) << QPointF(s * 0.35, 0) << QPointF(s * 0.35, s * 0.95)
          << QPointF(-s * 0.35, s * 0.95) << QPointF(-s * 0.35, 0) << QPointF(-s * 0.9, 0);
    p.setPen(QPen(QColor(20, 20, 20), s / 12));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(arrow);
}

void circleIcon(QPainter& p, double w, double h, double angleDeg, bool withArrow)
{
    const double r = std::min(w, h) * 0.46;
    p.setPen(QPen(QColor(20, 20, 20), r / 10));
    p.setBrush(QColor(40, 140, 230));
    p.drawEllipse(QPointF(w / 2, h / 2), r, r);
    if (withArrow) {
        p.save();
        p.translate(w / 2, h / 2);
        p.scale(0.6, 0.6);
        p.translate(-w / 2, -h / 2);
        arrowIcon(p, w, h, angleDeg);
        p.restore();
    }
}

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
    const double bw = shadow ? w * 0.64 : w;
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(QPointF(bw / 2 + w * 0.18, h * 0.95), w * 0.2, h * 0.04);
    }
    QPainterPath pin;
    const double r = bw * 0.46;
    pin.moveTo(bw / 2, h * 0.98);
    pin.cubicTo(bw * 0.15, h * 0.6, bw / 2 - r, r * 1.6, bw / 2 - r, r + 1);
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
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(255, 255, 255, 220) : fill);
        p.drawEllipse(QPointF(w / 2, h / 2), r * (1 - i * 0.3), r * (1 - i * 0.3));
    }
}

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
        p.rotate(a);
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
        ring.arcTo(-11, -11, 22, 22, 30, 280);
        p.strokePath(ring, QPen(QColor(20, 20, 20), 5));
        p.strokePath(ring, QPen(QColor(250, 250, 250), 2.5));
        QPolygonF head;
        head << QPointF(9.5, -12) << QPointF(15, -2) << QPointF(4, -3);
        p.drawPolygon(head);
    } else {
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
        const double y = h * (0.12 + 0.28 * i);
        p.setBrush(QColor(90 + 50 * i, 140 + 30 * i, 220));
        p.drawRect(QRectF(w * 0.12, y, w * 0.76, h * 0.22));
    }
}

// The icon theme the main window's actions look their icons up in.
bool iconTheme()
{
    const QString theme = "icons/icons/VexoIcons/index.theme";
    QFile f(g_root + "/" + theme);
    QDir().mkpath(QFileInfo(f).absolutePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&f);
    out << "[Icon Theme]\nName=VexoIcons\nComment=Vexora Icon Theme\nInherits=default\nDirectories=png,png2x\n\n"
        << "[png]\nSize=16\n\n[png2x]\nSize=32\n";
    out.flush();
    if (out.status() != QTextStream::Ok)
        return false;
    g_files << theme;
    return icon("icons/icons/VexoIcons/png/manager_3.png", 16, 16, managerIcon)
           && icon("icons/icons/VexoIcons/png2x/manager_3.png", 32, 32, managerIcon);
}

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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    struct Sheet {
        const char* stem;
        int fw, fh, count;
        FrameDraw draw;
    };
    const Sheet sheets[] = {
        {"circles", 64, 64, 23, pulsingCircle},
        {"rings", 64, 64, 32, expandingRing},
        {"perspectiveArrow", 102, 42, 32, perspectiveArrow},
        {"runningArrowLeft", 72, 34, 32, [](QPainter& p, double w, double h, double t) { runningArrow(p, w, h, t, -1); }},
        {"runningArrowRight", 72, 34, 32, [](QPainter& p, double w, double h, double t) { runningArrow(p, w, h, t, 1); }},
    };
    for (const Sheet& s : sheets) {
        const QString stem = QString::fromLatin1(s.stem);
        // The double-size names: "circles_2x", "rings_2x", the arrows with "2x".
        const QString large = stem + (stem == "circles" || stem == "rings" ? "_2x" : "2x");
        ok &= sheet("anims/BMPS/animations/1x/" + stem + ".png", s.fw, s.fh, s.count, s.draw);
        ok &= sheet("anims/BMPS/animations/2x/" + large + ".png", 2 * s.fw, 2 * s.fh, s.count, s.draw);
    }

    ok &= icon("hotspots/BMPS/hotspots/arrow1.png", 96, 68, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 0); });
    struct Icon {
        const char* stem;
        int w, h, w2, h2;
        std::function<void(QPainter&, double, double)> draw;
    };
    const QColor red(220, 40, 40), green(40, 170, 60), blue(40, 110, 230), yellow(240, 200, 30), white(250, 250, 250);
    const Icon icons[] = {
        {"arrow_3d_up", 96, 60, 192, 120, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 0); }},
        {"arrow_3d_left", 96, 54, 192, 108, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, -90); }},
        {"arrow_3d_right", 96, 54, 191, 107, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 90); }},
        {"arrow_3d_down", 96, 68, 192, 136, [](QPainter& p, double w, double h) { arrowIcon(p, w, h, 180); }},
        {"circle", 96, 96, 192, 192, [](QPainter& p, double w, double h) { circleIcon(p, w, h, 0, false); }},
        {"circle_up", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, 0, true); }},
        {"circle_left", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, -90, true); }},
        {"circle_right", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, 90, true); }},
        {"circle_down", 96, 56, 192, 111, [](QPainter& p, double w, double h) { circleIcon(p, w, h, 180, true); }},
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
    for (int k = 0; k < 7; ++k) {
        const QColor c = flares[k];
        ok &= icon(QString("hotspots/BMPS/png/flare_typ%1.png").arg(k), 64, 64,
                   [c](QPainter& p, double w, double h) { star(p, w, h, c); });
    }

    // The main window's cursors, names as the window asks for them.
    ok &= cursor("cursors/BMPS/cursor_CRROTATE.png", 0, true);
    ok &= cursor("cursors/BMPS/cursor_CRLEFT.png", 180, false);
    ok &= cursor("cursors/BMPS/cursor_CRRIGHT.png", 0, false);
    ok &= cursor("cursors/BMPS/cursors_CRUP.png", -90, false);
    ok &= cursor("cursors/BMPS/cursor_CRDOWN.png", 90, false);
    ok &= cursor("cursors/BMPS/cursor_CRLEFTUP.png", -135, false);
    ok &= cursor("cursors/BMPS/cursor_CRRIGHTUP.png", -45, false);
    ok &= cursor("cursors/BMPS/cursor_CRLEFTDOWN.png", 135, false);
    ok &= cursor("cursors/BMPS/cursors_CRRIGHTDOWN.png", 45, false);
    ok &= iconTheme();

    ok &= writeList();
    return ok ? 0 : 1;
}
