/*
 * Builds the form for inserting graphics into a panorama and gives it its German source texts.
 * setupUi creates the actions first, then a group with file buttons, position fields and
 * projection type, then a group for the target projection, and calls retranslateUi last. Labels,
 * buttons and combo entries stay without text until that call, which reaches them through the
 * public members. The small helpers set up the object name and common properties, so the code in
 * setupUi is mainly about placement.
 */
#include "app/toolbox/ui_graphics_widget.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Asks the desktop theme first and falls back to the built-in picture. The name serves both
// lookups: "import_img" is the theme name and also gives
// ":/icons/icons/VexoIcons/png/import_img.png".
QIcon themeIcon(const char* name)
{
    const QString fallback = QStringLiteral(":/icons/icons/VexoIcons/png/%1.png").arg(QLatin1String(name));
    return QIcon::fromTheme(QLatin1String(name), QIcon(fallback));
}

// The form owns the action, but that alone shows it nowhere; it appears only once it is added to a
// menu or widget.
QAction* action(QWidget* form, const char* name)
{
    auto* a = new QAction(form);
    a->setObjectName(QLatin1String(name));
    return a;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The lower limit is 0 for each field, so negative input is not possible and the box starts at 0.
// The step is the change per click: 0.1 takes it from 0.00 to 0.10, while 1.0 takes it to 1.00.
QDoubleSpinBox* valueBox(QWidget* parent, const char* name, double maximum, double step)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setRange(0.0, maximum);
    box->setSingleStep(step);
    return box;
}

// A tool button shows only its icon unless the caller chooses another style, as the two file
// buttons do.
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(themeIcon(icon));
    b->setIconSize(QSize(16, 16));
    return b;
}

void setTips(QWidget* w, const QString& tip)
{
    w->setToolTip(tip);
    w->setStatusTip(tip);
}

} // namespace

void Ui_insertGraphicsWidget::setupUi(QWidget* form)
{
    // Keeps a name the caller has already given the widget, so style sheets or lookups that rely
    // on it go on working.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("insertGraphicsWidget"));
    form->resize(306, 379);
    form->setMinimumWidth(306);
    form->setMinimumHeight(379);

    actionLastUsed = action(form, "actionLastUsed");
    // Disabled because it serves as a heading: it can be read in a menu but not chosen.
    actionLastUsed->setEnabled(false);
    // Change a copy of the font and set it back; only the slant differs from the other actions.
    QFont italic = actionLastUsed->font();
    italic.setItalic(true);
    actionLastUsed->setFont(italic);
    actionLastUsed1 = action(form, "actionLastUsed1");
    actionLastUsed2 = action(form, "actionLastUsed2");
    actionLastUsed3 = action(form, "actionLastUsed3");
    actionLastUsed4 = action(form, "actionLastUsed4");

    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(4, 2, 4, 4);

    graphicsBox = new QGroupBox(form);
    graphicsBox->setObjectName(QStringLiteral("graphicsBox"));
    graphicsBox->setMinimumSize(277, 309);
    auto* boxLayout = new QVBoxLayout(graphicsBox);
    boxLayout->setSpacing(6);
    boxLayout->setContentsMargins(8, 6, 8, 6);

    auto* fileRow = new QHBoxLayout();
    addLayerButton = toolButton(graphicsBox, "addLayerButton", "import_img");
    // Splits the button: the main part still sends a click, and the arrow beside it opens the
    // button's menu. No menu is attached in setupUi.
    addLayerButton->setPopupMode(QToolButton::MenuButtonPopup);
    addLayerButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    delLayerButton = toolButton(graphicsBox, "delLayerButton", "garbage_empty");
    delLayerButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fileRow->addWidget(addLayerButton);
    fileRow->addWidget(delLayerButton);
    fileRow->addStretch(1);
    boxLayout->addLayout(fileRow);

    grapicsNameLabel = label(graphicsBox, "grapicsNameLabel");
    QFont bold = grapicsNameLabel->font();
    bold.setBold(true);
    grapicsNameLabel->setFont(bold);
    boxLayout->addWidget(grapicsNameLabel);

    // Created without a parent; addLayout further down hands it to boxLayout. The widgets already
    // have graphicsBox as their parent.
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    projectionLabel = label(graphicsBox, "projectionLabel");
    typeBox = new QComboBox(graphicsBox);
    typeBox->setObjectName(QStringLiteral("typeBox"));
    // Empty entries that reserve the indexes 0 and 1 for the texts set in retranslateUi.
    typeBox->addItem(QString());
    typeBox->addItem(QString());
    // Label and combo box take two of the four columns each, so the long label does not widen the
    // narrow column of field labels below.
    grid->addWidget(projectionLabel, 0, 0, 1, 2);
    grid->addWidget(typeBox, 0, 2, 1, 2);

    positionLabel = label(graphicsBox, "positionLabel");
    grid->addWidget(positionLabel, 1, 0, 1, 4);
    mrYawLabel = label(graphicsBox, "mrYawLabel");
    mrYawEdit = valueBox(graphicsBox, "mrYawEdit", 100.0, 0.1);
    mrPitchLabel = label(graphicsBox, "mrPitchLabel");
    mrPitchEdit = valueBox(graphicsBox, "mrPitchEdit", 100.0, 0.1);
    mrRollLabel = label(graphicsBox, "mrRollLabel");
    // Roll is an angle of up to 360 degrees with a step of one degree; the other three fields are
    // percentages up to 100.
    mrRollEdit = valueBox(graphicsBox, "mrRollEdit", 360.0, 1.0);
    mrSizeLabel = label(graphicsBox, "mrSizeLabel");
    mrSizeEdit = valueBox(graphicsBox, "mrSizeEdit", 100.0, 0.1);
    zenithButton = toolButton(graphicsBox, "zenithButton", "nav_up_blue");
    nadirButton = toolButton(graphicsBox, "nadirButton", "nav_down_blue");
    grid->addWidget(mrYawLabel, 2, 0);
    grid->addWidget(mrYawEdit, 2, 1);
    grid->addWidget(zenithButton, 2, 2);
    grid->addWidget(mrPitchLabel, 3, 0);
    grid->addWidget(mrPitchEdit, 3, 1);
    grid->addWidget(nadirButton, 3, 2);
    grid->addWidget(mrRollLabel, 4, 0);
    grid->addWidget(mrRollEdit, 4, 1);
    grid->addWidget(mrSizeLabel, 5, 0);
    grid->addWidget(mrSizeEdit, 5, 1);
    // Column 3 is empty in the field rows. Giving it the spare width keeps labels, fields and
    // buttons close together on the left.
    grid->setColumnStretch(3, 1);
    boxLayout->addLayout(grid);
    // Spare height collects at the bottom of the group instead of pulling the rows apart.
    boxLayout->addStretch(1);
    verticalLayout->addWidget(graphicsBox);

    graphicsPrBox = new QGroupBox(form);
    graphicsPrBox->setObjectName(QStringLiteral("graphicsPrBox"));
    graphicsPrBox->setMinimumSize(277, 48);
    auto* prLayout = new QHBoxLayout(graphicsPrBox);
    prLayout->setContentsMargins(8, 4, 8, 4);
    graphicsProjBox = new QComboBox(graphicsPrBox);
    graphicsProjBox->setObjectName(QStringLiteral("graphicsProjBox"));
    graphicsProjBox->addItem(QString());
    graphicsProjBox->addItem(QString());
    prLayout->addWidget(graphicsProjBox);
    prLayout->addStretch(1);
    verticalLayout->addWidget(graphicsPrBox);

    // The pairs form one chain, each starting where the one before ended. It runs through the file
    // buttons and position fields before it reaches typeBox, although that stands above them on
    // screen.
    QWidget::setTabOrder(addLayerButton, delLayerButton);
    QWidget::setTabOrder(delLayerButton, mrYawEdit);
    QWidget::setTabOrder(mrYawEdit, mrPitchEdit);
    QWidget::setTabOrder(mrPitchEdit, zenithButton);
    QWidget::setTabOrder(zenithButton, nadirButton);
    QWidget::setTabOrder(nadirButton, mrRollEdit);
    QWidget::setTabOrder(mrRollEdit, mrSizeEdit);
    QWidget::setTabOrder(mrSizeEdit, typeBox);
    QWidget::setTabOrder(typeBox, graphicsProjBox);

    // Has to come after the combo entries exist, because setItemText ignores an index that is not
    // there.
    retranslateUi(form);
}

// Overwrites texts that may have changed at run time: the graphic's name goes back to "Grafik x:"
// and the last-used actions to 1 to 4. Whoever calls this again for a new language has to restore
// them afterwards.
void Ui_insertGraphicsWidget::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("insertGraphicsWidget", "Form"));
    actionLastUsed->setText(QCoreApplication::translate("insertGraphicsWidget", "zuletzt verwendet:"));
    actionLastUsed1->setText(QStringLiteral("1"));
    actionLastUsed2->setText(QStringLiteral("2"));
    actionLastUsed3->setText(QStringLiteral("3"));
    actionLastUsed4->setText(QStringLiteral("4"));
    graphicsBox->setTitle(QCoreApplication::translate("insertGraphicsWidget", "Grafiken einfügen"));
    addLayerButton->setText(QCoreApplication::translate("insertGraphicsWidget", "Grafikdatei laden..."));
    setTips(addLayerButton, QCoreApplication::translate("insertGraphicsWidget", "Eine Grafikdatei (PNG, GIF, TIF, JPEG) laden und in das Panorama einfügen..."));
    delLayerButton->setText(QCoreApplication::translate("insertGraphicsWidget", "Entfernen"));
    grapicsNameLabel->setText(QCoreApplication::translate("insertGraphicsWidget", "Grafik x:"));
    projectionLabel->setText(QCoreApplication::translate("insertGraphicsWidget", "Art der Projektion:"));
    typeBox->setItemText(0, QCoreApplication::translate("insertGraphicsWidget", "Planar (2D)"));
    typeBox->setItemText(1, QCoreApplication::translate("insertGraphicsWidget", "Räumlich (3D)"));
    setTips(typeBox, QCoreApplication::translate("insertGraphicsWidget", "Panorama wird auf eine Zylinderform projiziert."));
    positionLabel->setText(QCoreApplication::translate("insertGraphicsWidget", "Position:"));
    mrYawLabel->setText(QCoreApplication::translate("insertGraphicsWidget", "X:"));
    mrPitchLabel->setText(QCoreApplication::translate("insertGraphicsWidget", "Y:"));
    mrRollLabel->setText(QCoreApplication::translate("insertGraphicsWidget", "Roll:"));
    mrSizeLabel->setText(QCoreApplication::translate("insertGraphicsWidget", "Größe:"));
    // The suffix is display only: a field showing "12.50%" still returns 12.5 from value().
    for (QDoubleSpinBox* box : {mrYawEdit, mrPitchEdit, mrSizeEdit})
        box->setSuffix(QStringLiteral("%"));
    mrRollEdit->setSuffix(QStringLiteral("°"));
    // These two buttons show just an icon, so the tool tip is what explains them.
    nadirButton->setText(QString());
    nadirButton->setToolTip(QCoreApplication::translate("insertGraphicsWidget", "Grafik im Nadir platzieren, senkrecht nach unten"));
    zenithButton->setText(QString());
    zenithButton->setToolTip(QCoreApplication::translate("insertGraphicsWidget", "Grafik im Zenit platzieren, senkrecht nach oben"));
    graphicsPrBox->setTitle(QCoreApplication::translate("insertGraphicsWidget", "Ziel-Projektion des Panoramas"));
    setTips(graphicsPrBox, QCoreApplication::translate("insertGraphicsWidget", "Schema der Projektion beim Erstellen und Betrachten"));
    // Index 0 is spherical and 1 cylindrical here, the reverse of projComboBox in the focal-length
    // form, so an index must not be copied from one box to the other.
    graphicsProjBox->setItemText(0, QCoreApplication::translate("insertGraphicsWidget", "Sphärisch"));
    graphicsProjBox->setItemText(1, QCoreApplication::translate("insertGraphicsWidget", "Zylindrisch"));
    setTips(graphicsProjBox, QCoreApplication::translate("insertGraphicsWidget", "Panorama wird auf eine Zylinderform projiziert."));
}
