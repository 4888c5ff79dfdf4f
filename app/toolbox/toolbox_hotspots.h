#pragma once
// The hotspot panel: arms the view's hotspot handler to place built-in icons, animations,
// image files and lens flares, replaces and deletes the selected hotspot, edits its texts,
// colours and projection, plays animations while shown and puts the list back on Cancel.
#include "app/toolbox/toolbox_base.h"
#include "app/toolbox/ui_hotspots_widget.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <string>

class HsConfigWidget;
class MDIChildWin;
class MyIconStyle;
class PopupMenu;
class QAction;
class QMenu;
class QTimer;
class TooltipMenu;

namespace cbl {
class Hotspots;
class HotspotsMouseHandler;
class hotSpotv3;
} // namespace cbl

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
    static constexpr int kMaxHotspots = 250;
    static constexpr int kTickMs = 40;

    explicit ToolboxHotspots(QWidget* parent);
    ~ToolboxHotspots() override;

    QWidget* widget = nullptr; // the page, a child of the window
    MyIconStyle* iconStyle = nullptr; // owned; 32-pixel icons of the two lens-flare menus
    bool iconStyleDark = false;
    QMenu* newLfPopup = nullptr;
    QMenu* editLfPopup = nullptr;
    HsConfigWidget* hsConfigWidget = nullptr;
    PopupMenu* hsConfigMenu = nullptr; // owned
    QAction* lensFlareActions[7] = {};
    int savedBlendFX = 0, savedColor = 0, savedBorderColor = 0;
    TooltipMenu* hotspotsPopupMenu = nullptr; // owned, with its submenus
    TooltipMenu* staticIconsMenu = nullptr;
    TooltipMenu* lastUsedMenu = nullptr;
    TooltipMenu* animatedIconsMenu = nullptr;
    QList<QAction*> defaultIcons, defaultAnimations;
    QTimer* animationTimer = nullptr;
    // Set while formUpdate fills the form: the edit slots then store nothing.
    bool updating = false;
    Ui_hotspotsWidget ui;

    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject* project) override;
    void updateStyle() override;
    void onShow() override;
    void onHide() override;
    void cancelClicked(MDIChildWin* window) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Carries out a choice from one of the menus.
    void addHotspot(QObject* sender);
    // Puts the graphic's file first in the remembered last-used files.
    static void addLastUsed(cbl::hotSpotv3* hotspot);
    void setLastUsedNameAndIcon(QAction* action, const std::wstring& file);

    // Appends one action per built-in static icon (45) or animation (10), in menu order,
    // each a child of the page.
    void createDefaultIcons(QList<QAction*>& actions);
    void createDefaultAnimations(QList<QAction*>& actions);

    // The rich-text tooltip that shows only the image at path.
    static QString imageTooltip(const QString& path);

    // Forgets the hovered and the popup's pointer to dying (null: to every hotspot of the
    // window) before it goes.
    void forgetHotspots(MDIChildWin* window, const cbl::hotSpotv3* dying);

    // One animation step of every animated hotspot of list at now (ms of a monotonic clock);
    // hovered is the hotspot under the pointer. True when a shown frame changed.
    static bool animate(cbl::Hotspots& list, const cbl::hotSpotv3* hovered, int64_t now);

public Q_SLOTS:
    void hsEffectBoxIndexChanged(int index);
    void newLFButtonClicked();
    void newGraphicHotspotClicked();
    virtual void delHSButtonClicked();
    void hsUrlEditChanged(const QString& text);
    void hsTooltipEditChanged();
    void hsTargetEditChanged(const QString& text);
    void hsInfoBoxEditChanged();
    void lensFlareItemClicked();
    void lastUsedClicked();
    void defaultIconClicked();
    void lfFormButtonClicked();
    void hsFormButtonClicked();
    void hsConfigButtonClicked();
    void hsColorButtonClicked();
    void hsProjectionTypeChanged(int index);
    void hotspotsPopupMenu_aboutToShow();
    void newLfPopup_aboutToShow();
    void editLfPopup_aboutToShow();
    void hsTypeLink_toggled(bool checked);
    void hsTypeInfo_toggled(bool checked);
    void animationTimerTimer();

private:
    bool noticeAsked = false; // the polygon notice of this showing was dealt with
    void buildMenus();
    void connectForm();
    // Sets the handler to "a new hotspot is wanted"; deactivate first when asked.
    void armNewHotspot(bool deactivateFirst);
    void setPage(int page);
};
