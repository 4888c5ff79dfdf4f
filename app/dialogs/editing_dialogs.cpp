/*
 * Creates the child widgets of the mask and location dialogs, without layouts, and runs each
 * dialog either through its hook or as a normal modal dialog.
 */
#include "app/dialogs/editing_dialogs.h"


#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace {

// The parent owns the widget and deletes it; the object name lets it be found with findChild.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

MaskDialog::MaskDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MaskDialog"));
    infoLabel = named<QLabel>(this, "infoLabel");
    leftPanel = named<QWidget>(this, "leftPanel");
    rightPanel = named<QWidget>(this, "rightPanel");
    brushSizeBar = named<QScrollBar>(this, "brushSizeBar");
    brushSizeBar->setRange(1, 100);
    brushShapeBox = named<QComboBox>(this, "brushShapeBox");
    // The order fixes the indices: 0 is round, 1 is square.
    brushShapeBox->addItem(tr("Rund"));
    brushShapeBox->addItem(tr("Quadratisch"));
    controlPointsBox = named<QCheckBox>(this, "controlPointsBox");
}

// A set runHook replaces exec(), so the dialog can be answered without blocking for a user.
int MaskDialog::run() { return runHook ? runHook(*this) : exec(); }

LocationDialog::LocationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LocationDialog"));
    textLabel = named<QLabel>(this, "textLabel");
    longitudeEdit = named<QLineEdit>(this, "longitudeEdit");
    latitudeEdit = named<QLineEdit>(this, "latitudeEdit");
}

int LocationDialog::run() { return runHook ? runHook(*this) : exec(); }
