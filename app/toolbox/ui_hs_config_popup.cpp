#include "app/toolbox/ui_hs_config_popup.h"

#include "app/toolbox/slider_popup_label.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

template <class Label> Label* linkLabel(QWidget* parent, const char* name)
{
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setCursor(QCursor(Qt::PointingHandCursor));
    label->setTextFormat(Qt::RichText);
    return label;
}

QSpinBox* percentBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, 100);
    box->setSuffix(QStringLiteral("%"));
    return box;
}

QDoubleSpinBox* decimalBox(QWidget* parent, const char* name, double minimum, double start)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(2);
    box->setRange(minimum, 60.0);
    box->setSingleStep(0.1);
    box->setValue(start);
    return box;
}

} // namespace

void Ui_hsConfigPopup::setupUi(QWidget* hsConfigPopup)
{
    if (hsConfigPopup->objectName().isEmpty())
        hsConfigPopup->setObjectName(QStringLiteral("hsConfigPopup"));
    hsConfigPopup->setFixedWidth(306);
    hsConfigPopup->setMaximumHeight(420);
    verticalLayout = new QVBoxLayout(hsConfigPopup);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(8, 8, 8, 8);
    verticalLayout->setSpacing(0);

    hotspotProperties = new QGroupBox(hsConfigPopup);
    hotspotProperties->setObjectName(QStringLiteral("hotspotProperties"));
    hotspotProperties->setFlat(true);
    hotspotProperties->setFixedWidth(290);
    auto* propertiesLayout = new QVBoxLayout(hotspotProperties);
    propertiesLayout->setContentsMargins(0, 4, 0, 0);
    propertiesLayout->setSpacing(0);

    generalPropertiesBox = new QWidget(hotspotProperties);
    generalPropertiesBox->setObjectName(QStringLiteral("generalPropertiesBox"));
    generalPropertiesBox->setFixedHeight(81);
    auto* general = new QGridLayout(generalPropertiesBox);
    transparencyLabel = linkLabel<SliderPopupLabelInt>(generalPropertiesBox, "transparencyLabel");
    transparencyEdit = percentBox(generalPropertiesBox, "transparencyEdit");
    hoverTransparencyLabel = linkLabel<SliderPopupLabelInt>(generalPropertiesBox, "hoverTransparencyLabel");
    hoverTransparencyEdit = percentBox(generalPropertiesBox, "hoverTransparencyEdit");
    general->addWidget(transparencyLabel, 0, 0);
    general->addWidget(transparencyEdit, 0, 1);
    general->addWidget(hoverTransparencyLabel, 1, 0);
    general->addWidget(hoverTransparencyEdit, 1, 1);
    propertiesLayout->addWidget(generalPropertiesBox);

    animationPropertiesBox = new QGroupBox(hotspotProperties);
    animationPropertiesBox->setObjectName(QStringLiteral("animationPropertiesBox"));
    animationPropertiesBox->setFixedHeight(176);
    auto* animation = new QVBoxLayout(animationPropertiesBox);
    auto* fields = new QGridLayout();
    delayLabel = linkLabel<SliderPopupLabel>(animationPropertiesBox, "delayLabel");
    delayEdit = decimalBox(animationPropertiesBox, "delayEdit", 0.0, 0.0);
    frameRateLabel = linkLabel<SliderPopupLabel>(animationPropertiesBox, "frameRateLabel");
    frameRateEdit = decimalBox(animationPropertiesBox, "frameRateEdit", 1.0, 25.0);
    iterationsLabel = linkLabel<SliderPopupLabelInt>(animationPropertiesBox, "iterationsLabel");
    iterationsEdit = new QSpinBox(animationPropertiesBox);
    iterationsEdit->setObjectName(QStringLiteral("iterationsEdit"));
    iterationsEdit->setRange(0, 256);
    iterationsEdit->setValue(0);
    fields->addWidget(delayLabel, 0, 0);
    fields->addWidget(delayEdit, 0, 1);
    fields->addWidget(frameRateLabel, 1, 0);
    fields->addWidget(frameRateEdit, 1, 1);
    fields->addWidget(iterationsLabel, 2, 0);
    fields->addWidget(iterationsEdit, 2, 1);
    animation->addLayout(fields);
    auto* restart = new QHBoxLayout();
    restart->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    updateButton = new QPushButton(animationPropertiesBox);
    updateButton->setObjectName(QStringLiteral("updateButton"));
    restart->addWidget(updateButton);
    restart->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    animation->addLayout(restart);
    mouseOverAnimBox = new QCheckBox(animationPropertiesBox);
    mouseOverAnimBox->setObjectName(QStringLiteral("mouseOverAnimBox"));
    animation->addWidget(mouseOverAnimBox);
    propertiesLayout->addWidget(animationPropertiesBox);

    verticalLayout->addWidget(hotspotProperties);

    retranslateUi(hsConfigPopup);
    QMetaObject::connectSlotsByName(hsConfigPopup);
}

void Ui_hsConfigPopup::retranslateUi(QWidget*)
{
    hotspotProperties->setTitle(QCoreApplication::translate("hsConfigPopup", "Hotspot-Eigenschaften"));
    transparencyLabel->setText(QCoreApplication::translate("hsConfigPopup", "<html><head/><body><p><a href=\"#frameheight\"><span style=\" "
                                    "text-decoration: underline; color:#303030;\">Transparenz "
                                    "(regulär):</span></a></p></body></html>"));
    hoverTransparencyLabel->setText(QCoreApplication::translate("hsConfigPopup", "<html><head/><body><p><a href=\"#frameheight\"><span style=\" "
                                         "text-decoration: underline; color:#303030;\">Transparenz bei "
                                         "Mouseover:</span></a></p></body></html>"));
    animationPropertiesBox->setTitle(QCoreApplication::translate("hsConfigPopup", "Animation"));
    delayLabel->setText(QCoreApplication::translate("hsConfigPopup", "<html><head/><body><p><a href=\"#framerate\"><span style=\" text-decoration: "
                             "underline; color:#303030;\">Verzögerung:</span></a></p></body></html>"));
    delayEdit->setSuffix(QCoreApplication::translate("hsConfigPopup", " sek"));
    frameRateLabel->setText(QCoreApplication::translate("hsConfigPopup", "<html><head/><body><p><a href=\"#framerate\"><span style=\" text-decoration: "
                                 "underline; color:#303030;\">Bildrate:</span></a></p></body></html>"));
    frameRateEdit->setSuffix(QCoreApplication::translate("hsConfigPopup", " fps"));
    iterationsLabel->setText(QCoreApplication::translate("hsConfigPopup", "<html><head/><body><p><a href=\"#framerate\"><span style=\" text-decoration: "
                                  "underline; color:#303030;\">Wiederholungen:</span></a></p></body></html>"));
    iterationsEdit->setSpecialValueText(QStringLiteral("∞"));
    updateButton->setText(QCoreApplication::translate("hsConfigPopup", "Neu starten"));
    updateButton->setToolTip(QCoreApplication::translate("hsConfigPopup", "Animation neu starten"));
    mouseOverAnimBox->setText(QCoreApplication::translate("hsConfigPopup", "Animation bei Mouseover"));
}
