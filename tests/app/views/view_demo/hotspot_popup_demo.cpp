/*
 * Shows parts of the hotspot panel in an application of their own, with the scene picked from the
 * command line. The art page and the icon menus need only the actions that the panel creates,
 * while the properties scene builds a document window with one selected hotspot and opens the
 * popup over it. Each scene ends in the event loop, whose exit code is returned.
 */
#include "hotspot_popup_demo.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/pano_application.h"
#include "app/toolbox/hs_config_widget.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/toolbox_hotspots.h"
#include "common/hotspot_record.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_project.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWidgetAction>

#include <algorithm>
#include <string>

namespace {

// Sets the application's own flag along with the Qt palette, since changing the palette does not
// touch the flag.
void darken()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(50, 50, 52));
    p.setColor(QPalette::Base, QColor(35, 35, 37));
    p.setColor(QPalette::Button, QColor(60, 60, 62));
    p.setColor(QPalette::WindowText, QColor(225, 225, 225));
    p.setColor(QPalette::Text, QColor(225, 225, 225));
    p.setColor(QPalette::ButtonText, QColor(225, 225, 225));
    QApplication::setPalette(p);
    cbl::globalConfig.darkPalette = true;
}

// Every image of the actions at full size, its title below; an animation shows its preview
// and its first frames.
QWidget* artPage(const QList<QAction*>& actions)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int i = 0;
    for (QAction* a : actions) {
        auto* picture = new QLabel(page);
        const QString file = a->data().toString();
        // Swaps the last four characters, a dot and a three-letter extension, so that a.png gives
        // a-preview.png.
        const QString preview = file.left(file.size() - 4) + QStringLiteral("-preview.png");
        const bool animated = file.startsWith(QStringLiteral(":/anims/"));
        if (animated) {
            // The preview above the sheet's first six frames, which lie top to bottom.
            const QImage sheet(file), still(preview);
            // Sheets 64 or 128 wide have square frames, and other widths are scaled, so that 102
            // gives 42. The running sheets use their own ratio, 34 high for a width of 72.
            const int frame = sheet.width() == 64 || sheet.width() == 128 ? sheet.width() : sheet.width() * 42 / 102;
            const int fh = file.contains(QStringLiteral("running")) ? sheet.width() * 34 / 72 : frame;
            // A 64-wide sheet with a preview 64 high gives 64 + 6 * 64 + 4 = 452 rows, the 4 being
            // the gap between the two.
            QImage both(std::max(still.width(), sheet.width()), still.height() + 6 * fh + 4, QImage::Format_ARGB32);
            both.fill(Qt::transparent);
            QPainter p(&both);
            p.drawImage(0, 0, still);
            p.drawImage(QPoint(0, still.height() + 4), sheet.copy(0, 0, sheet.width(), 6 * fh));
            p.end();
            picture->setPixmap(QPixmap::fromImage(both));
        } else {
            picture->setPixmap(QPixmap(file));
        }
        picture->setAlignment(Qt::AlignCenter);
        picture->setStyleSheet(QStringLiteral("background: #8a9aa8;"));
        // Eight columns, with pictures on even rows and captions on the odd rows below them: item
        // 10 lands in column 2, on rows 2 and 3.
        grid->addWidget(picture, 2 * (i / 8), i % 8);
        auto* caption = new QLabel(a->text(), page);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 2 * (i / 8) + 1, i % 8);
        ++i;
    }
    return page;
}

} // namespace

int runHotspotPopupDemo(int argc, char** argv)
{
    std::string kind = "bitmap";
    QString pageFile; // art: the whole page also saved there
    bool dark = false;
    for (int i = 1; i < argc; ++i) {
        // The value after an option is not skipped, so every argument is also compared with dark.
        if (std::string(argv[i]) == "-hotspotpopup" && i + 1 < argc)
            kind = argv[i + 1];
        if (std::string(argv[i]) == "-o" && i + 1 < argc)
            pageFile = QString::fromLocal8Bit(argv[i + 1]);
        dark |= std::string(argv[i]) == "dark";
    }
    PanoApplication app(argc, argv);
    // Resources linked in from a static library have to be registered explicitly, and this must
    // happen before the panel loads its pictures.
    Q_INIT_RESOURCE(vexora);
    cbl::globalConfig.setDefaults();
    cbl::Hotspots::initTables();
    // Comes after setDefaults, so that the defaults cannot overwrite the dark flag.
    if (dark)
        darken();

    QWidget toolbox;
    toolbox.setWindowTitle(QStringLiteral("hotspots"));
    toolbox.setGeometry(20, 20, 320, 200);
    ToolboxHotspots panel(&toolbox);
    QList<QAction*> icons, animations;
    panel.createDefaultIcons(icons);
    panel.createDefaultAnimations(animations);

    if (kind == "art") {
        QScrollArea area;
        QWidget* page = artPage(icons + animations);
        // grab() renders the whole page, so it is taken from the page itself and not from the
        // scroll area, which would show just a part.
        if (!pageFile.isEmpty())
            page->grab().save(pageFile);
        area.setWidget(page);
        area.resize(page->sizeHint().width() + 30, 1000);
        area.move(0, 0);
        area.show();
        return app.exec();
    }
    if (kind == "icons" || kind == "animations") {
        auto* gear = new QPushButton(QStringLiteral("Standard-Hotspots"), &toolbox);
        gear->move(10, 10);
        toolbox.show();
        TooltipMenu menu(&toolbox);
        for (QAction* a : kind == "icons" ? icons : animations)
            menu.addAction(a);
        // Opened from the event loop, once the button is on screen and has its global position.
        // Capturing by reference works because exec() returns before the locals go out of scope.
        QTimer::singleShot(300, [&] { menu.popup(gear->mapToGlobal(QPoint(0, gear->height()))); });
        return app.exec();
    }

    // The properties popup over a document window with one selected hotspot.
    auto* window = new MDIChildWin(nullptr, L"demo", cbl::tPanoramaType(1));
    window->setGeometry(360, 20, 640, 400);
    window->show();
    cbl::PanoramaBase* doc = window->project->document;
    if (!doc->hotspots)
        doc->hotspots = new cbl::Hotspots();
    auto* hs = new cbl::hotSpotv3();
    hs->type = kind == "animation" ? cbl::hsAnimation : cbl::hsBitmap;
    hs->transparency = 20;
    hs->hoverTransparency = 0;
    hs->frameCount = 32;
    hs->duration = 1.28;
    hs->delay = 0.5;
    hs->iterations = -1;
    // Added before it is selected, so that the selection refers to an entry of the list.
    doc->hotspots->addHotspot(hs);
    doc->hotspots->selected = hs;

    auto* gear = new QPushButton(QStringLiteral("⚙"), &toolbox);
    gear->setGeometry(280, 150, 28, 28);
    toolbox.show();
    auto* menu = new PopupMenu(panel.getWidget());
    auto* popup = new HsConfigWidget(panel.getWidget());
    popup->initSliders();
    auto* action = new QWidgetAction(menu);
    // The action takes ownership of the popup widget and lets it stand as an entry of the menu.
    action->setDefaultWidget(popup);
    menu->addAction(action);
    QTimer::singleShot(300, [&] { popup->openPopup(window, menu, gear); });
    const int result = app.exec();
    // Deleted after the event loop, because the popup works on this window until then, and before
    // the application object goes, which widgets must not outlive.
    delete window;
    return result;
}
