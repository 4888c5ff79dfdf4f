/*
 * Enlarges a widget tree and its icons by a factor. dpiScale works from the top down: for each
 * widget it scales the limits, then the geometry, the font and the sizes special to its kind, and
 * then goes on to the children. The icon functions can also be used alone; they add pixmaps to an
 * icon or build a new one and set it back on its action or button.
 */
#include "app/shell/hidpi_tools.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// Qt's default maximum size, 16777215, lies above this bound, so a widget without a real maximum
// is not given a scaled one.
constexpr int kUnlimited = 99999;

int scaled(int value, double factor = kInterfaceScale)
{
    // The cast drops the fraction: 16 gives 19 from 19.2, and 24 gives 28 from 28.8.
    return static_cast<int>(value * factor);
}

QSize scaled(const QSize& size, double factor = kInterfaceScale)
{
    return QSize(scaled(size.width(), factor), scaled(size.height(), factor));
}

void scaleLimits(QWidget* w)
{
    // A minimum of 0 means that none is set.
    if (w->minimumWidth() != 0)
        w->setMinimumWidth(scaled(w->minimumWidth()));
    if (w->minimumHeight() != 0)
        w->setMinimumHeight(scaled(w->minimumHeight()));
    if (w->maximumWidth() <= kUnlimited)
        w->setMaximumWidth(scaled(w->maximumWidth()));
    if (w->maximumHeight() <= kUnlimited)
        w->setMaximumHeight(scaled(w->maximumHeight()));
}

// These fixed families are sized for a smaller point grid: enlarge them to read as large as the rest.
void scaleFont(QWidget* w)
{
    QFont font = w->font();
    const QString family = font.family();
    if (family == QLatin1String("Segoe UI")) {
        font.setPointSizeF(font.pointSizeF() * 1.33);
    } else if (family == QLatin1String("Arial Black") || family == QLatin1String("Arial")
               || family == QLatin1String("Tahoma") || family == QLatin1String("Verdana")) {
        font.setPointSizeF(font.pointSizeF() * 1.5);
    } else if (family == QLatin1String(".SF NS Text") || family == QLatin1String(".AppleSystemUIFont")) {
        if (font.pointSize() != 9)
            return;
        font.setPointSize(12);
    } else {
        // Leaving before setFont keeps the widget following its parent's font instead of giving it
        // one of its own.
        return;
    }
    w->setFont(font);
}

void scaleActions(QWidget* w)
{
    for (QAction* action : w->actions())
        scaleActionIcon(action);
}

void scaleKind(QWidget* w)
{
    // The tests are separate, not else branches, because a widget can match several: a push button
    // is also a QAbstractButton and has its icon size scaled below.
    if (auto* push = qobject_cast<QPushButton*>(w)) {
        // The widget has already been resized, so 30 is an enlarged height: a button designed 25
        // high arrives as 30 and is fixed at 32, one of 26 arrives as 31 and is left alone.
        if (push->height() <= 30) {
            push->setMinimumHeight(32);
            push->setMaximumHeight(32);
            const QSizePolicy::Policy horizontal = push->sizePolicy().horizontalPolicy();
            push->setSizePolicy(QSizePolicy::Fixed, horizontal);
        }
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QFont font = label->font();
        if (font.pointSize() == 13)
            font.setPointSize(12);
        label->setFont(font);
    }
    if (auto* tool = qobject_cast<QToolButton*>(w)) {
        QFont font = tool->font();
        // Replaces whatever size scaleFont has just set, so tool buttons all end at 12 points.
        font.setPointSize(12);
        tool->setFont(font);
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
        table->setIconSize(scaled(table->iconSize()));
        for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
            header->setDefaultSectionSize(scaled(header->defaultSectionSize()));
            header->setMinimumSectionSize(scaled(header->minimumSectionSize()));
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setIconSize(scaled(button->iconSize()));
    if (auto* bar = qobject_cast<QToolBar*>(w)) {
        bar->setIconSize(scaled(bar->iconSize()));
        scaleActions(bar);
    }
    if (qobject_cast<QMenu*>(w))
        scaleActions(w);
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        tabs->setIconSize(scaled(tabs->iconSize()));
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setIconSize(scaled(combo->iconSize()));
}

} // namespace

void dpiScale(QWidget* widget, bool withPosition)
{
    if (!widget)
        return;
    // Read before the limits change, because raising a minimum can resize the widget at once. A
    // width of 100 would then be read as 120 and scaled again to 144.
    const QRect before = widget->geometry();
    // Must come before the resize, which Qt clamps to the limits: with a maximum of 100 the widget
    // could not reach 120.
    scaleLimits(widget);
    if (withPosition)
        widget->setGeometry(scaled(before.x()), scaled(before.y()), scaled(before.width()),
                            scaled(before.height()));
    else
        widget->resize(scaled(before.size()));
    scaleFont(widget);
    scaleKind(widget);
    const QObjectList children = widget->children();
    for (QObject* child : children) {
        // A child's position is relative to its parent, so it is scaled too; only the topmost
        // widget may keep its place.
        if (auto* w = qobject_cast<QWidget*>(child))
            dpiScale(w, true);
    }
}

void scaleActionIcon(QAction* action)
{
    if (!action)
        return;
    QIcon icon = action->icon();
    if (icon.isNull())
        return;
    // An action in both a menu and a toolbar comes here twice. The second pass changes nothing,
    // since the icon no longer fits either case: a single 24 has become 24 and 28, a pair has
    // become three sizes.
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.size() == 1) {
        const QPixmap big = icon.pixmap(sizes[0]).scaled(scaled(sizes[0]), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
        icon.addPixmap(big);
        action->setIcon(icon);
    } else if (sizes.size() == 2
               && ((sizes[0] == QSize(16, 16) && sizes[1] == QSize(32, 32))
                   || (sizes[0] == QSize(32, 32) && sizes[1] == QSize(16, 16)))) {
        // Reduced from the size listed first: 16 gives 9 and 32 gives 19.
        const QPixmap small = icon.pixmap(sizes[0]).scaled(scaled(sizes[0], 0.6), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
        QIcon replaced(small);
        replaced.addPixmap(icon.pixmap(sizes[0]));
        replaced.addPixmap(icon.pixmap(sizes[1]));
        action->setIcon(replaced);
    }
}

void setIconAtNx(QAbstractButton* button, const QString& path, const QSize& size)
{
    if (!button)
        return;
    QIcon icon;
    icon.addFile(path, size);
    const QList<QSize> sizes = icon.availableSizes();
    // Taken before the larger file is added, so the button keeps the size of the plain picture.
    if (!sizes.isEmpty())
        button->setIconSize(sizes.first());
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    QString twice = path;
    if (dot > slash)
        twice.insert(dot, QLatin1String("@2x"));
    else
        twice += QLatin1String("@2x");
    if (QFileInfo::exists(twice))
        icon.addFile(twice, size);
    button->setIcon(icon);
}

namespace ThemeHelpers {

void invertIcon(QPushButton* button)
{
    if (!button)
        return;
    const QIcon icon = button->icon();
    QIcon inverted;
    // Each size is inverted separately; a second call turns the colours back.
    for (const QSize& size : icon.availableSizes()) {
        QImage image = icon.pixmap(size).toImage();
        image.invertPixels(QImage::InvertRgb);
        inverted.addPixmap(QPixmap::fromImage(image, Qt::AutoColor));
    }
    button->setIcon(inverted);
}

} // namespace ThemeHelpers
