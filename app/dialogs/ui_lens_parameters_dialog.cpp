/*
 * Builds the form for focal length, lens type, distortion and vignetting, with a picture banner on
 * top. setupUi creates the widgets group by group, using small tables for the repeated pairs of
 * label and spin box, then fixes the fonts, connects the button box, links the tab order and calls
 * retranslateUi. Start values are set here, but no rule between the controls is: code that uses
 * the form has to keep related fields in step and to replace the placeholder texts.
 */
#include "app/dialogs/ui_lens_parameters_dialog.h"

#include <QCoreApplication>

namespace {

// Creates the widget as a child of the parent, which deletes it later. boldTitle below compares
// these object names, so they matter beyond debugging.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The value is set last because a spin box clamps it to the range and rounds it to the decimals in
// force at that moment.
QDoubleSpinBox* spin(QWidget* parent, const char* name, double low, double high, int decimals, double step,
                     double value)
{
    auto* box = named<QDoubleSpinBox>(parent, name);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

// Takes the font by value, so the caller's copy is untouched. Setting the weight explicitly, even
// to normal, stops a widget from inheriting it from its parent.
QFont weight(QFont font, bool bold)
{
    font.setBold(bold);
    return font;
}

// A bold group title over controls of normal weight.
void boldTitle(QGroupBox* box)
{
    // The copy is taken before the box becomes bold. The search covers nested levels too, so the
    // inner group boxes get a title of normal weight. Two labels are left out by object name, as
    // setupUi makes them bold on purpose; renaming them there without changing this test would
    // make them normal.
    const QFont normal = box->font();
    box->setFont(weight(normal, true));
    for (QWidget* child : box->findChildren<QWidget*>())
        if (child->objectName() != QLatin1String("focLabel1") && child->objectName() != QLatin1String("lensLabel"))
            child->setFont(weight(normal, false));
}

QLabel* rightLabel(QWidget* parent, const char* name)
{
    auto* label = named<QLabel>(parent, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Call it once per dialog, before the members are used. Creation comes first, and fonts,
// connections, tab order and texts follow, as they need the finished widgets.
void Ui_LensParametersDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("LensParametersDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(369, 527);
    dialog->setMinimumWidth(369);
    verticalLayout = new QVBoxLayout(dialog);
    // No margin at the sides and the top, so the banner reaches the window's edges. mainLayout
    // brings its own 8 pixels for the controls.
    verticalLayout->setContentsMargins(0, 0, 0, 6);

    banner = named<QWidget>(dialog, "banner");
    banner->setFixedHeight(72);
    // The text lies over the picture and wraps to the banner's width.
    auto* bannerLayout = new QGridLayout(banner);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    backgroundLabel = named<QLabel>(banner, "backgroundLabel");
    backgroundLabel->setPixmap(QPixmap(QStringLiteral(":/background/BMPS/png/VERLAUF6.png")));
    // The picture is stretched to the label's size. The tiny minimum and the ignored size policy
    // keep the pixmap's own size from dictating the width of the dialog.
    backgroundLabel->setScaledContents(true);
    backgroundLabel->setMinimumSize(1, 1);
    backgroundLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    bannerLayout->addWidget(backgroundLabel, 0, 0);
    // Created after the picture and put in the same grid cell, so it is stacked above it. In the
    // reverse order the picture would cover the text.
    Desc = named<QLabel>(banner, "Desc");
    Desc->setContentsMargins(6, 4, 3, 3);
    Desc->setMinimumHeight(65);
    QPalette text = Desc->palette();
    // The text needs a light colour against the picture, so it is set for both the active and the
    // inactive window; otherwise it would change when the dialog loses the focus.
    text.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    text.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    text.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    Desc->setPalette(text);
    Desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Desc->setWordWrap(true);
    // Ignoring the width hint lets a long text wrap instead of widening the window.
    Desc->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bannerLayout->addWidget(Desc, 0, 0);
    verticalLayout->addWidget(banner);

    mainWidget = named<QWidget>(dialog, "mainWidget");
    mainLayout = new QVBoxLayout(mainWidget);
    mainLayout->setContentsMargins(8, 0, 8, 0);

    focalLengthBox = named<QGroupBox>(mainWidget, "focalLengthBox");
    auto* focal = new QGridLayout(focalLengthBox);
    distortionCheck = named<QCheckBox>(focalLengthBox, "distortionCheck");
    // Set before handlers can be attached. Nothing here links this box to the fields below, so
    // enabling or disabling them is left to the dialog code.
    distortionCheck->setChecked(true);
    focal->addWidget(distortionCheck, 0, 0, 1, 2);
    focLabel1 = rightLabel(focalLengthBox, "focLabel1");
    focal->addWidget(focLabel1, 1, 0);
    // From 1 to 1000 with three decimals. The arrows move by 0.01, and finer values have to be
    // typed.
    focalLength = spin(focalLengthBox, "focalLength", 1.0, 1000.0, 3, 0.01, 35.0);
    focalLength->setSuffix(QStringLiteral("mm"));
    focal->addWidget(focalLength, 1, 1);
    hfovLabel1 = rightLabel(focalLengthBox, "hfovLabel1");
    focal->addWidget(hfovLabel1, 2, 0);
    // The angle stays below 180 degrees. Its start value is set independently and not computed
    // from the 35 mm above, so code that wants the two to agree has to update one from the other.
    hfovEdit = spin(focalLengthBox, "hfovEdit", 0.1, 179.0, 3, 0.01, 50.0);
    hfovEdit->setSuffix(QStringLiteral("°"));
    focal->addWidget(hfovEdit, 2, 1);
    lensLabel = rightLabel(focalLengthBox, "lensLabel");
    focal->addWidget(lensLabel, 3, 0);
    lensCombo = named<QComboBox>(focalLengthBox, "lensCombo");
    // Three empty entries reserve the indices 0 to 2, which retranslateUi then fills. setItemText
    // does nothing for an index that does not exist, so the number of entries must match.
    lensCombo->addItems({QString(), QString(), QString()});
    focal->addWidget(lensCombo, 3, 1);
    distortionBox = named<QGroupBox>(focalLengthBox, "distortionBox");
    distortionBox->setFlat(true);
    // A checkable group box starts out checked, and unchecking it disables the controls inside.
    distortionBox->setCheckable(true);
    auto* distortion = new QGridLayout(distortionBox);
    // Holds the addresses of the form's pointers, so that the loop can create each widget and
    // store it in its member. A new row also needs a text in retranslateUi and a place in the tab
    // order. The range is symmetric: 0.8 means -0.8 to 0.8.
    const struct {
        QLabel** label;
        QDoubleSpinBox** edit;
        const char *labelName, *editName;
        double range;
    } rows[] = {{&aLabel, &aEdit, "aLabel", "aEdit", 0.8},
                {&bLabel, &bEdit, "bLabel", "bEdit", 0.8},
                {&cLabel, &cEdit, "cLabel", "cEdit", 0.8},
                {&dLabel, &dEdit, "dLabel", "dEdit", 0.8},
                {&xShiftLabel, &xShiftEdit, "xShiftLabel", "xShiftEdit", 0.05},
                {&yShiftLabel, &yShiftEdit, "yShiftLabel", "yShiftEdit", 0.05}};
    int r = 0;
    for (const auto& row : rows) {
        *row.label = rightLabel(distortionBox, row.labelName);
        *row.edit = spin(distortionBox, row.editName, -row.range, row.range, 5, 0.001, 0.0);
        // Two pairs share a grid row. The fourth entry, r = 3, goes to row 3 / 2 = 1 with the
        // label in column 2 and the field in column 3; the fifth, r = 4, starts row 2 at column 0.
        distortion->addWidget(*row.label, r / 2, (r % 2) * 2);
        distortion->addWidget(*row.edit, r / 2, (r % 2) * 2 + 1);
        ++r;
    }
    focal->addWidget(distortionBox, 4, 0, 1, 2);
    distortionLabel = named<QLabel>(focalLengthBox, "distortionLabel");
    distortionLabel->setTextFormat(Qt::AutoText);
    distortionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    focal->addWidget(distortionLabel, 5, 0, 1, 2);
    // Row 6 is empty and takes the spare height, which keeps the controls together at the top.
    focal->setRowStretch(6, 1);
    mainLayout->addWidget(focalLengthBox);

    vignettingBox = named<QGroupBox>(mainWidget, "vignettingBox");
    auto* vignetting = new QGridLayout(vignettingBox);
    vignettingCheck = named<QCheckBox>(vignettingBox, "vignettingCheck");
    // As with the distortion, the automatic mode starts switched on without being tied to the
    // fields.
    vignettingCheck->setChecked(true);
    vignetting->addWidget(vignettingCheck, 0, 0);
    vignettingParametersBox = named<QGroupBox>(vignettingBox, "vignettingParametersBox");
    vignettingParametersBox->setFlat(true);
    vignettingParametersBox->setCheckable(true);
    auto* parameters = new QGridLayout(vignettingParametersBox);
    // The same scheme without a range column, since the three fields share the limits -2 to 2.
    const struct {
        QLabel** label;
        QDoubleSpinBox** edit;
        const char *labelName, *editName;
    } vrows[] = {{&v1Label, &v1Edit, "v1Label", "v1Edit"},
                 {&v2Label, &v2Edit, "v2Label", "v2Edit"},
                 {&v3Label, &v3Edit, "v3Label", "v3Edit"}};
    // The counter is reused from the distortion loop and must start at zero again.
    r = 0;
    for (const auto& row : vrows) {
        *row.label = rightLabel(vignettingParametersBox, row.labelName);
        *row.edit = spin(vignettingParametersBox, row.editName, -2.0, 2.0, 5, 0.001, 0.0);
        // Here the pairs stand side by side in one row: r = 2 gives columns 4 and 5.
        parameters->addWidget(*row.label, 0, r * 2);
        parameters->addWidget(*row.edit, 0, r * 2 + 1);
        ++r;
    }
    vignetting->addWidget(vignettingParametersBox, 1, 0);
    vignettingLabel = named<QLabel>(vignettingBox, "vignettingLabel");
    vignettingLabel->setTextFormat(Qt::AutoText);
    vignettingLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vignetting->addWidget(vignettingLabel, 2, 0);
    // An empty row again absorbs the extra height.
    vignetting->setRowStretch(3, 1);
    mainLayout->addWidget(vignettingBox);

    databaseButton = named<QPushButton>(mainWidget, "databaseButton");
    mainLayout->addWidget(databaseButton);
    buttonBox = named<QDialogButtonBox>(mainWidget, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    // Qt supplies the captions of these two buttons; retranslateUi does not touch them.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(true);
    mainLayout->addWidget(buttonBox);
    verticalLayout->addWidget(mainWidget);

    // These two labels get an explicit bold font, and boldTitle then skips them by name. Both
    // boldTitle calls must wait until the groups are full, because they only reach children that
    // exist.
    focLabel1->setFont(weight(focLabel1->font(), true));
    lensLabel->setFont(weight(lensLabel->font(), true));
    boldTitle(focalLengthBox);
    boldTitle(vignettingBox);

    // Connected straight to the dialog. Both slots are virtual, so an override in the dialog class
    // is called and can check the input before closing.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Follows the form from top to bottom. The two checkable group boxes are listed as well, since
    // their check boxes can take the focus. The buttons of buttonBox are not part of this chain.
    const QList<QWidget*> order = {distortionCheck, focalLength, hfovEdit,   lensCombo,      distortionBox,
                                   aEdit,           bEdit,       cEdit,      dEdit,          xShiftEdit,
                                   yShiftEdit,      vignettingCheck, vignettingParametersBox, v1Edit,
                                   v2Edit,          v3Edit,      databaseButton};
    // Links each widget to its predecessor, front to back: 17 entries, 16 calls.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    retranslateUi(dialog);
}

// May run again after a language change, but needs the widgets and the three combo entries from
// setupUi. Values in the spin boxes and the chosen lens type are not affected.
void Ui_LensParametersDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("LensParametersDialog", "Objektiv-Parameter und Vignettierung"));
    // A placeholder, like the texts of distortionLabel and vignettingLabel below. Each call writes
    // them again, so the real contents have to be set after it.
    Desc->setText(QCoreApplication::translate("LensParametersDialog", "TextLabel"));
    focalLengthBox->setTitle(QCoreApplication::translate("LensParametersDialog", "Brennweite und Verzeichnung"));
    distortionCheck->setText(QCoreApplication::translate("LensParametersDialog", "Automatisch ermitteln"));
    focLabel1->setText(QCoreApplication::translate("LensParametersDialog", "Brennweite:"));
    focLabel1->setToolTip(QCoreApplication::translate("LensParametersDialog", "35mm-Äquivalent bei Digitalkameras"));
    focLabel1->setStatusTip(QCoreApplication::translate("LensParametersDialog", "35mm-Äquivalent bei Digitalkameras"));
    hfovLabel1->setText(QCoreApplication::translate("LensParametersDialog", "HFoV:"));
    hfovLabel1->setToolTip(QCoreApplication::translate("LensParametersDialog", "Horizontales Sichtfeld (Field-of-View)"));
    hfovLabel1->setStatusTip(QCoreApplication::translate("LensParametersDialog", "Horizontales Sichtfeld (Field-of-View)"));
    // The index carries the meaning: 0 is rectilinear, 1 full-frame fisheye, 2 circular fisheye.
    // Code that works with the current index depends on this order.
    lensCombo->setItemText(0, QCoreApplication::translate("LensParametersDialog", "Regulär (rectilinear)"));
    lensCombo->setItemText(1, QCoreApplication::translate("LensParametersDialog", "Vollbild-Fischauge"));
    lensCombo->setItemText(2, QCoreApplication::translate("LensParametersDialog", "Rundbild-Fischauge"));
    lensLabel->setText(QCoreApplication::translate("LensParametersDialog", "Objektiv-Typ:"));
    distortionBox->setTitle(QCoreApplication::translate("LensParametersDialog", "Verzeichnung bearbeiten"));
    aLabel->setText(QCoreApplication::translate("LensParametersDialog", "a:"));
    bLabel->setText(QCoreApplication::translate("LensParametersDialog", "b:"));
    cLabel->setText(QCoreApplication::translate("LensParametersDialog", "c:"));
    dLabel->setText(QCoreApplication::translate("LensParametersDialog", "d:"));
    xShiftLabel->setText(QCoreApplication::translate("LensParametersDialog", "x-Shift:"));
    yShiftLabel->setText(QCoreApplication::translate("LensParametersDialog", "y-Shift:"));
    distortionLabel->setText(QCoreApplication::translate("LensParametersDialog", "TextLabel"));
    vignettingBox->setTitle(QCoreApplication::translate("LensParametersDialog", "Vignettierung"));
    vignettingCheck->setText(QCoreApplication::translate("LensParametersDialog", "Automatisch ermitteln"));
    vignettingParametersBox->setTitle(QCoreApplication::translate("LensParametersDialog", "Vignettierung bearbeiten"));
    v1Label->setText(QCoreApplication::translate("LensParametersDialog", "v1:"));
    v2Label->setText(QCoreApplication::translate("LensParametersDialog", "v2:"));
    v3Label->setText(QCoreApplication::translate("LensParametersDialog", "v3:"));
    vignettingLabel->setText(QCoreApplication::translate("LensParametersDialog", "TextLabel"));
    databaseButton->setText(QCoreApplication::translate("LensParametersDialog", "Objektiv-Datenbank..."));
}
