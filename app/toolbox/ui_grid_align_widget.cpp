#include "app/toolbox/ui_grid_align_widget.h"

#include "app/toolbox/slider_popup_label.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString text(const char* source) { return QCoreApplication::translate("gridAlignWidget", source); }

template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QSpinBox* countBox(QWidget* parent, const char* name)
{
    auto* box = named<QSpinBox>(parent, name);
    box->setRange(1, 99999);
    box->setMaximumWidth(72); // five digits; the count sentence needs the rest of the row
    return box;
}

QDoubleSpinBox* angleBox(QWidget* parent, const char* name, double minimum, double maximum, double value)
{
    auto* box = named<QDoubleSpinBox>(parent, name);
    box->setDecimals(1);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

QComboBox* choiceBox(QWidget* parent, const char* name, int items)
{
    auto* box = named<QComboBox>(parent, name);
    for (int i = 0; i < items; ++i)
        box->addItem(QString());
    return box;
}

QToolButton* turnButton(QWidget* parent, const char* name, const char* icon)
{
    auto* b = named<QToolButton>(parent, name);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    const QString fallback = QStringLiteral(":/icons/icons/VexoIcons/png/%1.png").arg(QLatin1String(icon));
    b->setIcon(QIcon::hasThemeIcon(QLatin1String(icon)) ? QIcon::fromTheme(QLatin1String(icon)) : QIcon(fallback));
    return b;
}

QString link(const char* word)
{
    return QStringLiteral("<a style=\"color: #000;\" href=\"#\">%1</a>").arg(text(word));
}

} // namespace

void Ui_gridAlignWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("gridAlignWidget"));
    form->setFixedWidth(384);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(4, 6, 4, 4);

    gridEnableBox = named<QGroupBox>(form, "gridEnableBox");
    gridEnableBox->setCheckable(true);
    gridEnableBox->setChecked(true);
    gridEnableBox->setMinimumHeight(444);
    QFont bold = gridEnableBox->font();
    bold.setBold(true);
    gridEnableBox->setFont(bold);
    auto* gridLayout = new QVBoxLayout(gridEnableBox);
    gridLayout->setSpacing(6);

    // The count, rows and columns read as one sentence; the count takes a line of its own, as
    // "12 von insgesamt 12 Bildern in" and two boxes do not fit in one.
    gridSizeLabel = named<QLabel>(gridEnableBox, "gridSizeLabel");
    gridLayout->addWidget(gridSizeLabel);
    auto* sizeRow = new QHBoxLayout();
    rowsEdit = countBox(gridEnableBox, "rowsEdit");
    rowsLabel = named<QLabel>(gridEnableBox, "rowsLabel");
    columnsEdit = countBox(gridEnableBox, "columnsEdit");
    columnsLabel = named<QLabel>(gridEnableBox, "columnsLabel");
    for (QWidget* w : std::initializer_list<QWidget*>{rowsEdit, rowsLabel, columnsEdit, columnsLabel})
        sizeRow->addWidget(w);
    sizeRow->addStretch(1);
    gridLayout->addLayout(sizeRow);
    auto* startRow = new QHBoxLayout();
    startImgLabel = named<QLabel>(gridEnableBox, "startImgLabel");
    startImgEdit = countBox(gridEnableBox, "startImgEdit");
    startRow->addWidget(startImgLabel);
    startRow->addWidget(startImgEdit);
    startRow->addStretch(1);
    gridLayout->addLayout(startRow);

    groupBox_4 = named<QGroupBox>(gridEnableBox, "groupBox_4");
    groupBox_4->setFlat(true);
    groupBox_4->setMinimumHeight(120);
    auto* layoutGrid = new QGridLayout(groupBox_4);
    label = named<QLabel>(groupBox_4, "label");
    orderBox = choiceBox(groupBox_4, "orderBox", 2);
    label_2 = named<QLabel>(groupBox_4, "label_2");
    startBox = choiceBox(groupBox_4, "startBox", 4);
    label_3 = named<QLabel>(groupBox_4, "label_3");
    directionBox = choiceBox(groupBox_4, "directionBox", 2);
    layoutButton = named<QPushButton>(groupBox_4, "layoutButton");
    layoutButton->setMinimumSize(76, 76);
    layoutGrid->addWidget(label, 0, 0);
    layoutGrid->addWidget(orderBox, 0, 1);
    layoutGrid->addWidget(label_2, 1, 0);
    layoutGrid->addWidget(startBox, 1, 1);
    layoutGrid->addWidget(label_3, 2, 0);
    layoutGrid->addWidget(directionBox, 2, 1);
    layoutGrid->addWidget(layoutButton, 0, 2, 3, 1);
    gridLayout->addWidget(groupBox_4);

    overlapBox = named<QGroupBox>(gridEnableBox, "overlapBox");
    overlapBox->setFlat(true);
    overlapBox->setMinimumHeight(194);
    auto* spacing = new QGridLayout(overlapBox);
    horzEditLabel = named<SliderPopupLabel>(overlapBox, "horzEditLabel");
    horzTypeBox = choiceBox(overlapBox, "horzTypeBox", 3);
    horzEdit = angleBox(overlapBox, "horzEdit", 0.1, 100.0, 50.0);
    horzCenterLabel = named<SliderPopupLabel>(overlapBox, "horzCenterLabel");
    horzCenterEdit = angleBox(overlapBox, "horzCenterEdit", 0.0, 360.0, 180.0);
    vertEditLabel = named<SliderPopupLabel>(overlapBox, "vertEditLabel");
    vertTypeBox = choiceBox(overlapBox, "vertTypeBox", 2);
    vertEdit = angleBox(overlapBox, "vertEdit", 0.1, 100.0, 50.0);
    vertCenterLabel = named<SliderPopupLabel>(overlapBox, "vertCenterLabel");
    vertCenterEdit = angleBox(overlapBox, "vertCenterEdit", -90.0, 90.0, 0.0);
    rotateLabel = named<SliderPopupLabel>(overlapBox, "rotateLabel");
    rotateEdit = angleBox(overlapBox, "rotateEdit", -180.0, 180.0, 0.0);
    rotateRightButton = turnButton(overlapBox, "rotateRightButton", "rotate90");
    rotateLeftButton = turnButton(overlapBox, "rotateLeftButton", "rotate270");
    spacing->addWidget(horzEditLabel, 0, 0);
    spacing->addWidget(horzTypeBox, 0, 1);
    spacing->addWidget(horzEdit, 0, 2);
    spacing->addWidget(horzCenterLabel, 1, 0);
    spacing->addWidget(horzCenterEdit, 1, 2);
    spacing->addWidget(vertEditLabel, 2, 0);
    spacing->addWidget(vertTypeBox, 2, 1);
    spacing->addWidget(vertEdit, 2, 2);
    spacing->addWidget(vertCenterLabel, 3, 0);
    spacing->addWidget(vertCenterEdit, 3, 2);
    auto* turnRow = new QHBoxLayout();
    turnRow->addWidget(rotateEdit);
    turnRow->addWidget(rotateRightButton);
    turnRow->addWidget(rotateLeftButton);
    spacing->addWidget(rotateLabel, 4, 0);
    spacing->addLayout(turnRow, 4, 1, 1, 2);
    gridLayout->addWidget(overlapBox);
    gridLayout->addStretch(1);
    // The groups inside the bold box keep the normal weight.
    QFont normal = gridEnableBox->font();
    normal.setBold(false);
    for (QWidget* w : std::initializer_list<QWidget*>{groupBox_4, overlapBox, gridSizeLabel, rowsEdit, rowsLabel,
                                                      columnsEdit, columnsLabel, startImgLabel, startImgEdit})
        w->setFont(normal);
    verticalLayout->addWidget(gridEnableBox);

    widget = named<QWidget>(form, "widget");
    widget->setMaximumHeight(36);
    auto* bar = new QHBoxLayout(widget);
    presetsButton = named<QPushButton>(widget, "presetsButton");
    presetsButton->setFixedHeight(25);
    bar->addStretch(1);
    bar->addWidget(presetsButton);
    bar->addStretch(1);
    verticalLayout->addWidget(widget);

    QWidget* order[] = {gridEnableBox,   rowsEdit,     columnsEdit,    startImgEdit,   layoutButton,
                        orderBox,        startBox,     directionBox,   horzTypeBox,    horzEdit,
                        horzCenterEdit,  vertTypeBox,  vertEdit,       vertCenterEdit, rotateEdit,
                        rotateRightButton, rotateLeftButton, presetsButton};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    retranslateUi(form);
}

void Ui_gridAlignWidget::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("gridAlignWidget", "Form"));
    gridEnableBox->setTitle(QCoreApplication::translate("gridAlignWidget", "Gitter-Ausrichtung aktivieren"));
    gridSizeLabel->setText(QCoreApplication::translate("gridAlignWidget", "99999 Bilder in "));
    rowsLabel->setText(QCoreApplication::translate("gridAlignWidget", "Reihen und"));
    columnsLabel->setText(QCoreApplication::translate("gridAlignWidget", "Spalten "));
    startImgLabel->setText(QCoreApplication::translate("gridAlignWidget", "Start-Bild:"));
    groupBox_4->setTitle(QCoreApplication::translate("gridAlignWidget", "  Layout"));
    label->setText(QCoreApplication::translate("gridAlignWidget", "Anordnung:"));
    orderBox->setItemText(0, QCoreApplication::translate("gridAlignWidget", "Zeilen"));
    orderBox->setItemText(1, QCoreApplication::translate("gridAlignWidget", "Spalten"));
    label_2->setText(QCoreApplication::translate("gridAlignWidget", "Start:"));
    startBox->setItemText(0, QCoreApplication::translate("gridAlignWidget", "Links-oben"));
    startBox->setItemText(1, QCoreApplication::translate("gridAlignWidget", "Links-unten"));
    startBox->setItemText(2, QCoreApplication::translate("gridAlignWidget", "Rechts-oben"));
    startBox->setItemText(3, QCoreApplication::translate("gridAlignWidget", "Rechts-unten"));
    label_3->setText(QCoreApplication::translate("gridAlignWidget", "Richtung:"));
    directionBox->setItemText(0, QCoreApplication::translate("gridAlignWidget", "Konstant"));
    directionBox->setItemText(1, QCoreApplication::translate("gridAlignWidget", "Alternierend"));
    layoutButton->setText(QString());
    overlapBox->setTitle(QCoreApplication::translate("gridAlignWidget", "  Überlappungen/Abstände"));
    horzEditLabel->setText(link(QT_TRANSLATE_NOOP("gridAlignWidget", "Horizontal")));
    horzTypeBox->setItemText(0, QCoreApplication::translate("gridAlignWidget", "Überlappung (%)"));
    horzTypeBox->setItemText(1, QCoreApplication::translate("gridAlignWidget", "Abstand (°)"));
    horzTypeBox->setItemText(2, QCoreApplication::translate("gridAlignWidget", "Auf 360° strecken"));
    horzEdit->setSuffix(QStringLiteral("%"));
    vertEditLabel->setText(link(QT_TRANSLATE_NOOP("gridAlignWidget", "Vertikal")));
    vertTypeBox->setItemText(0, QCoreApplication::translate("gridAlignWidget", "Überlappung (%)"));
    vertTypeBox->setItemText(1, QCoreApplication::translate("gridAlignWidget", "Abstand (°)"));
    vertEdit->setSuffix(QStringLiteral("%"));
    horzCenterLabel->setText(link(QT_TRANSLATE_NOOP("gridAlignWidget", "Zentrieren:")));
    vertCenterLabel->setText(link(QT_TRANSLATE_NOOP("gridAlignWidget", "Zentrieren:")));
    for (QDoubleSpinBox* box : {horzCenterEdit, vertCenterEdit, rotateEdit})
        box->setSuffix(QStringLiteral("°"));
    rotateLabel->setText(link(QT_TRANSLATE_NOOP("gridAlignWidget", "Drehen:")));
    presetsButton->setText(QCoreApplication::translate("gridAlignWidget", "Zurück zu den Vorgaben (Brennweite)..."));
    presetsButton->setToolTip(QCoreApplication::translate("gridAlignWidget", "Einstellungen für Brennweite und Kamera ändern."));
}
