/*
 * Turns picks in the hotspot panel's buttons and menus into either a request for a new hotspot or
 * a change to the selected one. The two share menus and actions and are told apart by pendingFlag
 * in the window's HotspotsMouseHandler, which must be set before an action fires. The buttons for
 * new hotspots set it to 1 through armNewHotspot, the edit buttons to 0, and addHotspot reads it
 * and then clears it. A requested hotspot waits in pendingType and pendingFile, where a type of -1
 * means that none is waiting.
 */
#include "app/toolbox/toolbox_hotspots.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/hotspot_panel_calls.h"
#include "app/toolbox/hs_config_widget.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/mouse_handlers.h"
#include "app/views/mouse_handlers_pointer.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QWidgetAction>

using namespace cbl::hotspotPanel;

namespace {

// Gives this code tr() under the context name ToolboxHotspots. Translations are looked up by that
// name, so under another one these texts would not be found.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ToolboxHotspots)
};

} // namespace

ToolboxHotspots::ToolboxHotspots(QWidget* parent) : ToolboxBase(parent)
{
    // Hidden until the window makes the panel current.
    widget = new QWidget(parent);
    widget->hide();
    ui.setupUi(widget);

    // The entries go in before connectForm, as the first addItem moves the index from -1 to 0 and
    // would otherwise call hsEffectBoxIndexChanged on a half-built panel. Their order fixes the
    // index of each effect.
    ui.hsEffectBox->addItem(Texts::tr("Keiner"));
    ui.hsEffectBox->addItem(Texts::tr("Einzoomen"));
    ui.hsEffectBox->addItem(Texts::tr("Überblenden"));
    ui.hsEffectBox->addItem(Texts::tr("Einzoomen und Überblenden"));
    connectForm();
    ui.newHSButton->installEventFilter(this);
    buildMenus();

    animationTimer = new QTimer(this);
    animationTimer->setInterval(kTickMs);
    connect(animationTimer, &QTimer::timeout, this, &ToolboxHotspots::animationTimerTimer);

    hsConfigWidget = new HsConfigWidget(widget);
    hsConfigWidget->initSliders();
    hsConfigMenu = new PopupMenu(widget);
    auto* holder = new QWidgetAction(hsConfigMenu);
    // The action takes ownership of its default widget, so from here on hsConfigWidget goes when
    // hsConfigMenu is deleted.
    holder->setDefaultWidget(hsConfigWidget);
    hsConfigMenu->addAction(holder);

    // Has to follow buildMenus, because it sets the style on the two flare popups made there.
    updateStyle();
}

ToolboxHotspots::~ToolboxHotspots()
{
    animationTimer->stop();
    delete animationTimer;
    // setStyle does not take ownership, so the popups must let go of iconStyle before it is
    // deleted, or they would keep a dangling pointer.
    for (QMenu* m : {newLfPopup, editLfPopup})
        m->setStyle(nullptr);
    delete iconStyle;
    // Takes its three submenus along, as they are its children.
    delete hotspotsPopupMenu;
    defaultIcons.clear();
    defaultAnimations.clear();
    delete hsConfigMenu;
}

void ToolboxHotspots::connectForm()
{
    connect(ui.hsEffectBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxHotspots::hsEffectBoxIndexChanged);
    connect(ui.newLFButton, &QPushButton::clicked, this, &ToolboxHotspots::newLFButtonClicked);
    connect(ui.actionHotspotFromFile, &QAction::triggered, this, &ToolboxHotspots::newGraphicHotspotClicked);
    connect(ui.delHSButton, &QPushButton::clicked, this, &ToolboxHotspots::delHSButtonClicked);
    connect(ui.hsUrlEdit, &QLineEdit::textChanged, this, &ToolboxHotspots::hsUrlEditChanged);
    connect(ui.hsTooltipEdit, &QPlainTextEdit::textChanged, this, &ToolboxHotspots::hsTooltipEditChanged);
    connect(ui.hsTargetEdit, &QComboBox::editTextChanged, this, &ToolboxHotspots::hsTargetEditChanged);
    connect(ui.hsInfoBoxEdit, &QPlainTextEdit::textChanged, this, &ToolboxHotspots::hsInfoBoxEditChanged);
    // One slot serves the four entries and learns through sender() which of them was chosen.
    for (QAction* a : {ui.actionLastUsed1, ui.actionLastUsed2, ui.actionLastUsed3, ui.actionLastUsed4})
        connect(a, &QAction::triggered, this, &ToolboxHotspots::lastUsedClicked);
    connect(ui.lfFormButton, &QPushButton::clicked, this, &ToolboxHotspots::lfFormButtonClicked);
    connect(ui.hsFormButton, &QPushButton::clicked, this, &ToolboxHotspots::hsFormButtonClicked);
    connect(ui.hsConfigButton, &QPushButton::clicked, this, &ToolboxHotspots::hsConfigButtonClicked);
    connect(ui.hsColorButton, &QPushButton::clicked, this, &ToolboxHotspots::hsColorButtonClicked);
    connect(ui.hsBorderButton, &QPushButton::clicked, this, &ToolboxHotspots::hsColorButtonClicked);
    connect(ui.hsProjectionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxHotspots::hsProjectionTypeChanged);
    connect(ui.hsTypeLink, &QRadioButton::toggled, this, &ToolboxHotspots::hsTypeLink_toggled);
    connect(ui.hsTypeInfo, &QRadioButton::toggled, this, &ToolboxHotspots::hsTypeInfo_toggled);
}

void ToolboxHotspots::buildMenus()
{
    newLfPopup = new QMenu(widget);
    editLfPopup = new QMenu(widget);
    // The same seven actions sit in both popups, so a click does not tell which popup it came
    // from; pendingFlag does. Names count from 1 and icon files from 0: the first entry reads
    // "Variante 1" and shows flare_typ0.
    for (int k = 0; k < 7; ++k) {
        QAction* a = new QAction(this);
        a->setText(Texts::tr("Variante %1").arg(k + 1));
        a->setIcon(QIcon(QStringLiteral(":/hotspots/BMPS/png/flare_typ%1.png").arg(k)));
        connect(a, &QAction::triggered, this, &ToolboxHotspots::lensFlareItemClicked);
        lensFlareActions[k] = a;
        newLfPopup->addAction(a);
        editLfPopup->addAction(a);
    }
    connect(newLfPopup, &QMenu::aboutToShow, this, &ToolboxHotspots::newLfPopup_aboutToShow);
    connect(editLfPopup, &QMenu::aboutToShow, this, &ToolboxHotspots::editLfPopup_aboutToShow);
    ui.newLFButton->setMenu(newLfPopup);
    ui.lfFormButton->setIconSize(QSize(32, 32));
    ui.hsFormButton->setIconSize(QSize(32, 32));

    createDefaultIcons(defaultIcons);
    createDefaultAnimations(defaultAnimations);
    for (QAction* a : defaultIcons + defaultAnimations)
        connect(a, &QAction::triggered, this, &ToolboxHotspots::defaultIconClicked);

    // One menu serves newHSButton, which opens it by itself, and hsFormButton, whose slot opens it
    // with exec after checking the selection.
    hotspotsPopupMenu = new TooltipMenu(parentWidget);
    staticIconsMenu = new TooltipMenu(Texts::tr("Statische Icons"), hotspotsPopupMenu);
    staticIconsMenu->addActions(defaultIcons);
    animatedIconsMenu = new TooltipMenu(Texts::tr("Animierte Icons"), hotspotsPopupMenu);
    animatedIconsMenu->addActions(defaultAnimations);
    lastUsedMenu = new TooltipMenu(Texts::tr("Zuletzt verwendete Dateien:"), hotspotsPopupMenu);
    lastUsedMenu->addActions({ui.actionLastUsed1, ui.actionLastUsed2, ui.actionLastUsed3, ui.actionLastUsed4});
    hotspotsPopupMenu->addMenu(staticIconsMenu);
    hotspotsPopupMenu->addMenu(animatedIconsMenu);
    hotspotsPopupMenu->addSeparator();
    hotspotsPopupMenu->addAction(ui.actionHotspotFromFile);
    hotspotsPopupMenu->addMenu(lastUsedMenu);
    connect(hotspotsPopupMenu, &QMenu::aboutToShow, this, &ToolboxHotspots::hotspotsPopupMenu_aboutToShow);
    ui.newHSButton->setMenu(hotspotsPopupMenu);
}

void ToolboxHotspots::updateStyle()
{
    const bool dark = cbl::globalConfig.darkPalette;
    // Only the first call and a change of darkPalette get past this test, so repeated calls cost
    // nothing.
    if (iconStyle && iconStyleDark == dark)
        return;
    MyIconStyle* old = iconStyle;
    iconStyleDark = dark;
    iconStyle = new MyIconStyle(freshApplicationBaseStyle());
    iconStyle->scale = 1.0;
    newLfPopup->setStyle(iconStyle);
    editLfPopup->setStyle(iconStyle);
    // Deleted only after both popups have the new style, since a widget keeps a bare pointer to
    // its style.
    delete old;
}

bool ToolboxHotspots::eventFilter(QObject* watched, QEvent* event)
{
    // hotspotsPopupMenu is shared with the edit button, so its aboutToShow cannot tell a new
    // hotspot from a replacement. The press is caught here instead, ahead of the button's own
    // handling that opens the menu, and the false result lets that handling go on.
    if (watched == ui.newHSButton && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        armNewHotspot(false);
    return false;
}

// Leaves the handler asking for a new hotspot whose kind is still open: flag 1, type -1 and no
// file. If the menu is then closed without a choice, the type stays -1 and nothing waits to be
// placed.
void ToolboxHotspots::armNewHotspot(bool deactivateFirst)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::HotspotsMouseHandler* h = hotspotHandler(window);
    // An earlier arming gives its cursor back before the new request replaces it.
    if (deactivateFirst || (h && h->pendingType != -1))
        deactivate(window);
    if (h) {
        h->pendingFlag = 1;
        h->pendingType = -1;
        h->pendingFile.clear();
    }
}

// The click and the popup's aboutToShow may both arm; the second call ends in the same state as
// the first.
void ToolboxHotspots::newLFButtonClicked() { armNewHotspot(true); }

void ToolboxHotspots::newLfPopup_aboutToShow() { armNewHotspot(true); }

void ToolboxHotspots::editLfPopup_aboutToShow()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    deactivate(window);
    // With the flag at 0 the next pick changes the selected flare instead of requesting a new one.
    if (cbl::HotspotsMouseHandler* h = hotspotHandler(window))
        h->pendingFlag = 0;
}

void ToolboxHotspots::newGraphicHotspotClicked()
{
    if (MDIChildWin* window = documentWindow())
        deactivate(window);
    addHotspot(ui.actionHotspotFromFile);
}

void ToolboxHotspots::lastUsedClicked()
{
    if (MDIChildWin* window = documentWindow())
        deactivate(window);
    // sender() is valid only while a signal is calling this slot, so it is handed on at once;
    // addHotspot takes the file from that action's data.
    addHotspot(sender());
}

void ToolboxHotspots::defaultIconClicked()
{
    if (MDIChildWin* window = documentWindow())
        deactivate(window);
    addHotspot(sender());
}

// Needs no deactivate of its own, as addHotspot begins with one.
void ToolboxHotspots::lensFlareItemClicked() { addHotspot(sender()); }

void ToolboxHotspots::lfFormButtonClicked()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    if (cbl::HotspotsMouseHandler* h = hotspotHandler(window))
        h->pendingFlag = 0;
    const cbl::hotSpotv3* s = selectedHotspot(window);
    // Only a lens flare can take another flare form. The popup is opened with exec and not
    // attached to the button, so that the selection can be checked first; it appears at the
    // button's lower left corner.
    if (s && s->type >= cbl::hsLensFlare0 && s->type <= cbl::hsLensFlare6)
        editLfPopup->exec(ui.lfFormButton->mapToGlobal(QPoint(0, ui.lfFormButton->height())));
}

void ToolboxHotspots::hsFormButtonClicked()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    if (cbl::HotspotsMouseHandler* h = hotspotHandler(window))
        h->pendingFlag = 0;
    const cbl::hotSpotv3* s = selectedHotspot(window);
    // Flares are left to lfFormButtonClicked. hsAnimation is tested by name, so it is accepted
    // wherever it lies in the order of types. With nothing selected the menu stays shut.
    if (s && (s->type < cbl::hsLensFlare0 || s->type == cbl::hsAnimation))
        hotspotsPopupMenu->exec(ui.hsFormButton->mapToGlobal(QPoint(0, ui.hsFormButton->height())));
}

void ToolboxHotspots::hsConfigButtonClicked()
{
    MDIChildWin* window = documentWindow();
    if (window && selectedHotspot(window))
        hsConfigWidget->openPopup(window, hsConfigMenu, ui.hsConfigButton);
}

// Turns the chosen action into one of two results. With pendingFlag set, type and file are only
// noted in the handler for a hotspot still to be placed; with it clear, the selected hotspot is
// changed at once. If it is clear and nothing is selected, no hotspot changes, though the form and
// the window are still refreshed.
void ToolboxHotspots::addHotspot(QObject* sender)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    deactivate(window);
    cbl::Hotspots* list = window->project->document->hotspots;
    cbl::hotSpotv3* s = list ? list->selected : nullptr;
    ui.lfFormButton->setIcon(QIcon());
    ui.hsFormButton->setIcon(QIcon());
    cbl::HotspotsMouseHandler* h = hotspotHandler(window);
    // Without a handler there is nowhere to note a request, and without a list there is nothing to
    // change, so only the repaint remains.
    if (!h || !list) {
        repaintDocument(window);
        return;
    }
    if (s && s->points) {
        // A replacement keeps the outline's place and size.
        cbl::_trectd r;
        cbl::Hotspots::getDRect(s, &r);
        // This has to come before useFile, which hands s to replace. A left of 10 and a right of
        // 50 become an x of 10 and a w of 40.
        s->x = r.left;
        s->y = r.top;
        s->w = r.right - r.left;
        s->h = r.bottom - r.top;
    }
    h->pendingFile.clear();
    const bool wanted = h->pendingFlag != 0;

    // Index of the new entry in list->list, or -1 as long as nothing has been replaced.
    int replaced = -1;
    auto useFile = [&](cbl::tHotspotType type, const std::wstring& file) {
        if (wanted) {
            h->pendingType = type;
            h->pendingFile = file;
        } else if (s) {
            // forgetHotspots runs before replace, while s is still the list's entry. Afterwards
            // the code goes on with the returned index and does not touch s again.
            forgetHotspots(window, s);
            replaced = list->replace(s, type, file);
        }
    };
    auto* action = qobject_cast<QAction*>(sender);
    // Only a result above 0 counts as a flare, and it is added to hsBitmap: 1 gives the type right
    // after hsBitmap, 3 the third one after it.
    const int flare = lensFlareIndex(lensFlareActions, action);
    if (action && action == ui.actionHotspotFromFile) {
        useFile(cbl::hsBitmap, std::wstring());
    } else if (action && (isLastUsedAction(ui, action) || defaultIcons.contains(action))) {
        useFile(cbl::hsBitmap, action->data().toString().toStdWString());
    } else if (action && defaultAnimations.contains(action)) {
        useFile(cbl::hsAnimation, action->data().toString().toStdWString());
    } else if (flare > 0) {
        ui.lfFormButton->setIcon(action->icon());
        // A flare brings no file, so the selected hotspot only gets a new type in place and keeps
        // its other fields, without going through replace.
        if (wanted)
            h->pendingType = cbl::hsBitmap + flare;
        else if (s)
            s->type = static_cast<cbl::tHotspotType>(cbl::hsBitmap + flare);
    }
    // Only a replacement made just now is entered here; a requested hotspot is not in the list
    // yet.
    if (replaced >= 0) {
        cbl::hotSpotv3* n = list->list[size_t(replaced)];
        if (cbl::isBitmapHotspot(n->type))
            addLastUsed(n);
    }
    // A type other than -1 means that the action was recognised. The old selection is dropped
    // before parentFormUpdate, so that the form is refreshed without it.
    if (wanted && h->pendingType != -1) {
        if (widget->cursor().shape() != Qt::OpenHandCursor)
            cbl::pointerServices.setOverrideCursor(Qt::OpenHandCursor);
        list->selected = nullptr;
        if (auto* toolbox = qobject_cast<ToolboxDialog*>(parentWidget))
            toolbox->ui.Desc->setText(placingHint());
    }
    parentFormUpdate();
    // The request is used up, so the next pick needs the flag set anew. pendingType and
    // pendingFile stay, as the placing still needs them.
    h->pendingFlag = 0;
    repaintDocument(window);
}

void ToolboxHotspots::hotspotsPopupMenu_aboutToShow()
{
    // An open-hand cursor of an earlier arming would stand over the menu: that arming ends here,
    // which also takes back its cursor exactly once.
    if (MDIChildWin* window = documentWindow())
        if (cbl::HotspotsMouseHandler* h = hotspotHandler(window))
            if (h->pendingType != -1) {
                // The flag says what the menu was opened for, so it is put back whatever
                // deactivate does to it, and addHotspot still finds it. After armNewHotspot the
                // type is already -1, so this branch serves an opening from hsFormButton.
                const int flag = h->pendingFlag;
                deactivate(window);
                h->pendingFlag = flag;
            }
    QAction* actions[4] = {ui.actionLastUsed1, ui.actionLastUsed2, ui.actionLastUsed3, ui.actionLastUsed4};
    for (int i = 0; i < 4; ++i) {
        // Filled at each opening, so the menu follows changes to hotspotsLastUsed. The data holds
        // the whole entry, which addHotspot later uses as the file, whatever the visible text is.
        const std::wstring& entry = cbl::globalConfig.hotspotsLastUsed[i];
        setLastUsedNameAndIcon(actions[i], entry);
        actions[i]->setData(QString::fromStdWString(entry));
    }
    // An action left without a text has nothing to offer and is hidden; it shows again once its
    // entry is filled.
    for (QAction* a : actions)
        a->setVisible(!a->text().isEmpty());
}
