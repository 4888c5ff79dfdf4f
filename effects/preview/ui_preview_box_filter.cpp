/*
 * Builds the widget tree of the preview panel in code: actions, the two views in a splitter, the
 * zoom column beside them and an empty strip below. The order in setupUi matters: the object names
 * have to be set before QMetaObject::connectSlotsByName runs at its end, since slots such as
 * on_zoomBar_valueChanged are matched to their senders by these names. The created objects have Qt
 * parents within the box, which therefore owns and deletes them.
 */
#include "effects/preview/ui_preview_box_filter.h"

#include "common/widgets/callback_preview.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>

#include <algorithm>

namespace {

// The theme's icon when it has one, else the host program's own image.
QIcon actionIcon(const char* name)
{
    const QString n = QLatin1String(name);
    if (QIcon::hasThemeIcon(n))
        return QIcon::fromTheme(n);
    // The image comes from the program's resources and is registered for the normal mode only, so
    // Qt derives the look of a disabled action from it.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/icons/VexoIcons/png/") + n + QStringLiteral(".png"), QSize(), QIcon::Normal,
                 QIcon::Off);
    return icon;
}

// The box is the action's parent, so connectSlotsByName finds the action among the box's children.
// objectName must match the slot: "zoomInAction" serves on_zoomInAction_triggered.
QAction* makeAction(QWidget* box, const char* objectName, const char* iconName, bool checkable)
{
    auto* action = new QAction(box);
    action->setObjectName(QLatin1String(objectName));
    action->setCheckable(checkable);
    action->setIcon(actionIcon(iconName));
    return action;
}

// Passing the owner to the constructor installs the layout on it, so the caller need not do that.
// Spacing and margins are zero so that nested widgets add no gaps.
template <class Layout> Layout* flatLayout(QWidget* owner, const char* name)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QWidget* child(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel* centredLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

} // namespace

void Ui_previewBoxFilter::setupUi(QWidget* box)
{
    // A name given by the creator is kept.
    if (box->objectName().isEmpty())
        box->setObjectName(QStringLiteral("previewBoxFilter"));
    box->resize(690, 402);

    zoomInAction = makeAction(box, "zoomInAction", "zoomin", false);
    zoomOutAction = makeAction(box, "zoomOutAction", "zoomout", false);
    // Checkable, because getDelta reads the check state as the fit mode.
    zoomAllAction = makeAction(box, "zoomAllAction", "fit_to_size", true);
    zoom11Action = makeAction(box, "zoom11Action", "zoom11", false);
    singlePrevAction = makeAction(box, "singlePrevAction", "photo_after", true);
    doublePrevAction = makeAction(box, "doublePrevAction", "prev_after", true);
    waitIconAction = makeAction(box, "waitIconAction", "hourglass", false);
    // Disabled, as it only shows that a pass is running; the box later gives it an icon that looks
    // the same when disabled.
    waitIconAction->setEnabled(false);

    verticalLayout = flatLayout<QVBoxLayout>(box, "verticalLayout");
    widget_2 = child(box, "widget_2");
    horizontalLayout = flatLayout<QHBoxLayout>(widget_2, "horizontalLayout");
    panelWidget = child(widget_2, "panelWidget");
    horizontalLayout_4 = flatLayout<QHBoxLayout>(panelWidget, "horizontalLayout_4");

    splitter = new QSplitter(panelWidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Horizontal);
    splitter->setFrameShape(QFrame::NoFrame);
    splitter->setMidLineWidth(0);
    splitter->setOpaqueResize(true);
    // The user cannot drag a half down to nothing; the left one disappears when the box hides it
    // for single mode.
    splitter->setChildrenCollapsible(false);

    leftWidget = child(splitter, "leftWidget");
    verticalLayout_3 = flatLayout<QVBoxLayout>(leftWidget, "verticalLayout_3");
    widget_3 = child(leftWidget, "widget_3");
    // The same height as the right caption, so both views start at the same level.
    widget_3->setFixedHeight(25);
    horizontalLayout_2 = flatLayout<QHBoxLayout>(widget_3, "horizontalLayout_2");
    bText = centredLabel(widget_3, "bText");
    horizontalLayout_2->addWidget(bText);
    verticalLayout_3->addWidget(widget_3);
    before = child(leftWidget, "before");
    before->setMinimumSize(64, 64);
    verticalLayout_3->addWidget(before);
    splitter->addWidget(leftWidget);

    rightWidget = child(splitter, "rightWidget");
    verticalLayout_4 = flatLayout<QVBoxLayout>(rightWidget, "verticalLayout_4");
    widget = child(rightWidget, "widget");
    widget->setFixedHeight(25);
    horizontalLayout_3 = flatLayout<QHBoxLayout>(widget, "horizontalLayout_3");
    aText = centredLabel(widget, "aText");
    horizontalLayout_3->addWidget(aText);
    verticalLayout_4->addWidget(widget);
    after = new CallbackPreview(rightWidget);
    after->setObjectName(QStringLiteral("after"));
    after->setMinimumSize(64, 64);
    verticalLayout_4->addWidget(after);
    splitter->addWidget(rightWidget);

    horizontalLayout_4->addWidget(splitter);
    horizontalLayout->addWidget(panelWidget);

    zoomPanel = child(widget_2, "zoomPanel");
    zoomPanel->setFixedWidth(48);
    zoomPanel->setLayoutDirection(Qt::LeftToRight);
    verticalLayout_2 = new QVBoxLayout(zoomPanel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(4);
    verticalLayout_2->setContentsMargins(9, 4, 4, 4);
    zoomValue = new QLabel(zoomPanel);
    zoomValue->setObjectName(QStringLiteral("zoomValue"));
    zoomValue->setFixedHeight(16);
    verticalLayout_2->addWidget(zoomValue);
    // Wide enough for the longest zoom text ("16:1", "1:16", "1:12.5" when fitted).
    const int zoomText = zoomValue->fontMetrics().horizontalAdvance(QStringLiteral("1:88.8"));
    // 9 and 4 are the layout's side margins, the 2 is extra. A text 50 wide gives 65; one 30 wide
    // would give 45, so 48 stays.
    zoomPanel->setFixedWidth(std::max(48, zoomText + 9 + 4 + 2));
    zoomBar = new QSlider(zoomPanel);
    zoomBar->setObjectName(QStringLiteral("zoomBar"));
    // The limits must match kSliderMax and the values fx::zoom::step takes: 0 gives 16:1 and 30
    // gives 1:16.
    zoomBar->setRange(0, 30);
    zoomBar->setOrientation(Qt::Vertical);
    zoomBar->setTickPosition(QSlider::TicksLeft);
    zoomBar->setTickInterval(1);
    verticalLayout_2->addWidget(zoomBar);
    horizontalLayout->addWidget(zoomPanel);

    verticalLayout->addWidget(widget_2);
    // Left without a layout, since buildToolBar installs its own and a widget can hold only one.
    bottomWidget = child(box, "bottomWidget");
    bottomWidget->setFixedHeight(27);
    bottomWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout->addWidget(bottomWidget);

    retranslateUi(box);
    // Comes last, as it searches the box's children by name. The box must be the object that has
    // the on_... slots.
    QMetaObject::connectSlotsByName(box);
}

// Sets the action texts as well, which buildToolBar blanks afterwards for the tool bar.
void Ui_previewBoxFilter::retranslateUi(QWidget* box)
{
    box->setWindowTitle(QCoreApplication::translate("previewBoxFilter", "Form"));
    zoomInAction->setText(QCoreApplication::translate("previewBoxFilter", "Zoom In"));
    zoomInAction->setToolTip(QCoreApplication::translate("previewBoxFilter", "Ansicht vergrößern"));
    zoomOutAction->setText(QCoreApplication::translate("previewBoxFilter", "Zoom Out"));
    zoomOutAction->setToolTip(QCoreApplication::translate("previewBoxFilter", "Ansicht verkleinern"));
    zoomAllAction->setText(QCoreApplication::translate("previewBoxFilter", "Übersicht"));
    zoomAllAction->setToolTip(QCoreApplication::translate("previewBoxFilter", "Übersicht"));
    zoom11Action->setText(QCoreApplication::translate("previewBoxFilter", "Originalgröße"));
    zoom11Action->setToolTip(QCoreApplication::translate("previewBoxFilter", "Originalgröße"));
    singlePrevAction->setText(QCoreApplication::translate("previewBoxFilter", "Nachher"));
    singlePrevAction->setToolTip(QCoreApplication::translate("previewBoxFilter", "Nachher"));
    doublePrevAction->setText(QCoreApplication::translate("previewBoxFilter", "Vorher/Nachher"));
    doublePrevAction->setToolTip(QCoreApplication::translate("previewBoxFilter", "Vorher/Nachher"));
    waitIconAction->setText(QCoreApplication::translate("previewBoxFilter", "waitIconAction"));
    bText->setText(QCoreApplication::translate("previewBoxFilter", "Vorher"));
    aText->setText(QCoreApplication::translate("previewBoxFilter", "Nachher"));
    // Stands until UpdateZoomValue writes the real scale.
    zoomValue->setText(QCoreApplication::translate("previewBoxFilter", "1:16"));
}
