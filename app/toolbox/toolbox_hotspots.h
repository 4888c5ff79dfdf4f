#pragma once
// The hotspot panel: for now its page, the remembered graphics and the menu actions of the
// built-in hotspot icons and animations; its form and actions come with the panel itself.
#include "app/toolbox/toolbox_base.h"

#include <QList>
#include <QString>

class QAction;

namespace cbl {
class hotSpotv3;
}

// One built-in graphic of the hotspot menus.
struct defaultHotspotData {
    QString actionName;  // object name of the action
    QString file;        // the hotspot image or sprite sheet; the action's data
    QString title;       // menu text, translated
    QString previewFile; // still shown for an animation; empty for a static icon
};

class ToolboxHotspots : public ToolboxBase {
    Q_OBJECT
public:
    explicit ToolboxHotspots(QWidget* parent);

    QWidget* widget = nullptr; // the page, a child of the window
    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject*) override {}
    void updateStyle() override {}
    void onShow() override {}
    void onHide() override {}
    void cancelClicked(MDIChildWin*) override {}
    virtual void delHSButtonClicked() {}
    // Puts the graphic's file first in the remembered last-used files.
    static void addLastUsed(cbl::hotSpotv3* hotspot);

    // Appends one action per built-in static icon (45) or animation (10), in menu order,
    // each a child of the page.
    void createDefaultIcons(QList<QAction*>& actions);
    void createDefaultAnimations(QList<QAction*>& actions);

    // The rich-text tooltip that shows only the image at path.
    static QString imageTooltip(const QString& path);
};
