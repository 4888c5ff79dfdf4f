// The interface scale: limits, geometry, fonts and icons of a widget tree.
#include "app/shell/hidpi_tools.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QPixmap filled(int w, int h, QColor colour)
{
    QPixmap p(w, h);
    p.fill(colour);
    return p;
}

TEST(HiDpi, FixedDialogAndItsChildren)
{
    QDialog dialog;
    dialog.setFixedSize(472, 87);
    auto* bar = new QProgressBar(&dialog);
    bar->setGeometry(20, 10, 431, 23);
    auto* low = new QPushButton(&dialog);
    low->setGeometry(0, 0, 91, 23);
    auto* tall = new QPushButton(&dialog);
    tall->setGeometry(0, 0, 91, 26); // 31 after scaling: kept
    QWidget free;
    free.resize(100, 50);

    dpiScale(&dialog, false);
    dpiScale(&free, false);

    EXPECT_EQ(dialog.size(), QSize(566, 104));
    EXPECT_EQ(dialog.minimumSize(), QSize(566, 104));
    EXPECT_EQ(dialog.maximumSize(), QSize(566, 104));
    EXPECT_EQ(bar->geometry(), QRect(24, 12, 517, 27));
    EXPECT_EQ(low->height(), 32);
    EXPECT_EQ(low->minimumHeight(), 32);
    EXPECT_EQ(low->maximumHeight(), 32);
    EXPECT_EQ(low->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(tall->height(), 31);
    EXPECT_EQ(free.minimumSize(), QSize(0, 0));
    EXPECT_EQ(free.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(free.size(), QSize(120, 60));

    dpiScale(&dialog, false); // no record of earlier scaling
    EXPECT_EQ(dialog.size(), QSize(679, 124));
}

TEST(HiDpi, LabelsAndButtonIcons)
{
    QWidget top;
    auto* small = new QLabel(&top);
    QFont f13 = small->font();
    f13.setPointSize(13);
    small->setFont(f13);
    auto* large = new QLabel(&top);
    QFont f14 = large->font();
    f14.setPointSize(14);
    large->setFont(f14);
    auto* button = new QPushButton(&top);
    button->setIconSize(QSize(16, 16));
    dpiScale(&top, false);
    EXPECT_EQ(small->font().pointSize(), 12);
    EXPECT_EQ(large->font().pointSize(), 14);
    EXPECT_EQ(button->iconSize(), QSize(19, 19));
}

TEST(HiDpi, ActionIconsTable)
{
    struct Case {
        QList<QSize> sizes;
        QList<QSize> expected;
    };
    const Case cases[] = {
        {{QSize(24, 24)}, {QSize(24, 24), QSize(28, 28)}},
        {{QSize(16, 16), QSize(32, 32)}, {QSize(9, 9), QSize(16, 16), QSize(32, 32)}},
        {{QSize(32, 32), QSize(16, 16)}, {QSize(19, 19), QSize(32, 32), QSize(16, 16)}},
        {{QSize(16, 16), QSize(24, 24), QSize(32, 32)}, {QSize(16, 16), QSize(24, 24), QSize(32, 32)}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        QIcon icon;
        for (const QSize& s : c.sizes)
            icon.addPixmap(filled(s.width(), s.height(), Qt::red));
        QAction action;
        action.setIcon(icon);
        scaleActionIcon(&action);
        EXPECT_EQ(action.icon().availableSizes(), c.expected);
    }
}

TEST(HiDpi, IconAt2xAndInvertedIcons)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("go.png");
    ASSERT_TRUE(filled(12, 10, Qt::blue).save(plain));
    QPushButton button;
    setIconAtNx(&button, plain, QSize(-1, -1));
    EXPECT_EQ(button.iconSize(), QSize(12, 10));
    EXPECT_EQ(button.icon().availableSizes().size(), 1); // no "@2x" file: no error
    ASSERT_TRUE(filled(24, 20, Qt::blue).save(dir.filePath("go@2x.png")));
    setIconAtNx(&button, plain, QSize(-1, -1));
    EXPECT_EQ(button.icon().availableSizes().size(), 2);

    const QString bare = dir.filePath("stop");
    ASSERT_TRUE(filled(8, 8, Qt::red).save(bare, "PNG"));
    ASSERT_TRUE(filled(16, 16, Qt::red).save(bare + "@2x", "PNG"));
    setIconAtNx(&button, bare, QSize(-1, -1));
    EXPECT_EQ(button.icon().availableSizes().size(), 2);

    QPushButton themed;
    QPixmap colours(2, 1);
    colours.fill(Qt::transparent);
    {
        QPainter p(&colours);
        p.fillRect(0, 0, 1, 1, QColor(10, 200, 30));
    }
    themed.setIcon(QIcon(colours));
    ThemeHelpers::invertIcon(&themed);
    const QImage once = themed.icon().pixmap(QSize(2, 1)).toImage();
    EXPECT_EQ(once.pixelColor(0, 0), QColor(245, 55, 225));
    EXPECT_EQ(once.pixelColor(1, 0).alpha(), 0);
    ThemeHelpers::invertIcon(&themed);
    const QImage twice = themed.icon().pixmap(QSize(2, 1)).toImage();
    EXPECT_EQ(twice.pixelColor(0, 0), QColor(10, 200, 30));
}

} // namespace
