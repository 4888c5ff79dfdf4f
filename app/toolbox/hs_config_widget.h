#pragma once
// The popup under the hotspot panel's gear button: it edits the selected bitmap or animated
// hotspot in place (transparency, and an animation's timing and mouse-over play).
#include "app/toolbox/ui_hs_config_popup.h"

#include <QPointer>
#include <QWidget>

class MDIChildWin;
class PopupMenu;
class QShowEvent;

namespace cbl {
class PanoramaBase;
class hotSpotv3;
} // namespace cbl

class HsConfigWidget : public QWidget, public Ui::hsConfigPopup {
    Q_OBJECT
public:
    // A popup-type child of the hotspot panel's page.
    explicit HsConfigWidget(QWidget* parent);

    cbl::hotSpotv3* hotspot = nullptr;     // not owned; of the last opening
    cbl::PanoramaBase* panorama = nullptr; // not owned; the document of hotspot
    // The document window; it takes its document and the hotspot with it when it closes.
    QPointer<MDIChildWin> mdiChild;
    bool updating = false; // set while opening fills the fields

    // The label sliders' ranges, steps and suffixes; the hotspot panel calls it once.
    void initSliders();
    // Fills the fields from the window's selected bitmap or animated hotspot and pops menu up
    // at the gear button; false (nothing shown) without a document or a selection.
    bool openPopup(MDIChildWin* window, PopupMenu* menu, QWidget* gearButton);
    // Forgets the hotspot: the panel calls it before it deletes one or replaces the list, so
    // that no slot writes into freed memory.
    void clear();
    void updateStyle();

    // What restarting an animation resets; also used by the panel.
    static void restartAnimation(cbl::hotSpotv3* hs);

public Q_SLOTS:
    void on_transparencyEdit_valueChanged(int value);
    void on_hoverTransparencyEdit_valueChanged(int value);
    void on_frameRateEdit_valueChanged(double rate);
    void on_delayEdit_valueChanged(double delay);
    void on_iterationsEdit_valueChanged(int iterations);
    void on_mouseOverAnimBox_stateChanged(int state);
    void on_updateButton_clicked();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The hotspot the value slots may write to, or null.
    cbl::hotSpotv3* editable() const;
    void showTimingFields(bool visible);
};
