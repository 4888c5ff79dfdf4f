#pragma once
// Shared steps of the effect dialogs' forms and of their lifetime.
#include "effects/preview/after_rows.h"
#include "effects/preview/preview_box_filter.h"
#include "engine/document/editing/effects_host.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QRect>
#include <QString>
#include <QVBoxLayout>

#include <mutex>

namespace fx {

template <class T> T* placed(T* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Name, modality, size grip, size, and the vertical layout with the preview box in it.
QVBoxLayout* beginEffectForm(QDialog* dialog, const char* name, int width, int height,
                             PreviewBoxFilter*& previewBox, int rightMargin = -1, int bottomMargin = -1);
// The Ok, Cancel and Reset box at the bottom, connected to accept and reject.
QDialogButtonBox* endEffectForm(QDialog* dialog, QVBoxLayout* layout);

// The group boxes of holder, whose rows are placed by hand, widened for the current language:
// right-aligned labels keep their right edge and push their row right where they need more
// room, other texts and spin boxes grow to the right, and each box and the holder grow with
// them. Boxes that stood one above the other keep one width.
void fitPlacedTexts(QWidget* holder);

// Scaled first, so that a stored geometry (already scaled) is not scaled once more.
void scaleThenPlace(QDialog* dialog, const QRect& posRect, _EffectRecord* record);

// The preview's worker reads the parameter globals while it runs the effect.
template <class T> void storeLocked(T& global, const T& value)
{
    std::lock_guard<std::mutex> lock(previewLock());
    global = value;
}

// Command 1 of an effect with a dialog: the preview runs while the dialog is open and has
// ended before the dialog (and with a Cancel the old values) goes.
template <class Dialog> int runEffectDialog(_EffectRecord* record, int (*effect)())
{
    auto* dialog = new Dialog(record ? static_cast<QWidget*>(record->parent) : nullptr);
    dialog->previewBox->setPic(record, effect);
    dialog->previewBox->UpdateBoxes();
    dialog->previewBox->Start();
    const int result = dialog->exec();
    dialog->previewBox->Stop();
    delete dialog;
    return result;
}

} // namespace fx
