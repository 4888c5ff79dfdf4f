#include "app/dialogs/editing_dialogs.h"

#include "engine/document/multirow/keypoint_editor_mgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

KeypointEditorDialog* kp_dlg = nullptr;

namespace {

template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

KeypointEditorDialog::KeypointEditorDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KeypointEditorDialog"));
    infoLabel = named<QLabel>(this, "infoLabel");
    keypointNumberLabel = named<QLabel>(this, "keypointNumberLabel");
    kpView = named<QTableView>(this, "kpView");
    linkView = named<QTableView>(this, "linkView");
    leftPanel = named<QWidget>(this, "leftPanel");
    rightPanel = named<QWidget>(this, "rightPanel");
}

KeypointEditorDialog::~KeypointEditorDialog() = default;

int KeypointEditorDialog::run() { return runHook ? runHook(*this) : exec(); }

