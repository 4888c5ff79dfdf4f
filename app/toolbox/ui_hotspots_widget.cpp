#include "app/toolbox/ui_hotspots_widget.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QIcon themeIcon(const char* name)
{
    const QString fallback = QStringLiteral(":/icons/icons/VexoIcons/png/%1.png").arg(QLatin1String(name));
    return QIcon::fromTheme(QLatin1String(name), QIcon(fallback));
}

template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QAction* action(QWidget* form, const char* name)
{
    auto* a = new QAction(form);
    a->setObjectName(QLatin1String(name));
    return a;
}

QPushButton* button(QWidget* parent, const char* name, const char* icon, int iconSize)
{
    auto* b = named<QPushButton>(parent, name);
    if (icon)
        b->setIcon(themeIcon(icon));
    b->setIconSize(QSize(iconSize, iconSize));
    return b;
}

void setTips(QWidget* w, const QString& tip)
{
    w->setToolTip(tip);
    w->setStatusTip(tip);
}

} // namespace

void Ui_hotspotsWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("hotspotsWidget"));
    form->resize(306, 519);
    form->setMinimumWidth(306);
    form->setMinimumHeight(519);

    actionHotspotFromFile = action(form, "actionHotspotFromFile");
    actionHotspotFromFile->setIcon(themeIcon("open"));
    actionLastUsed1 = action(form, "actionLastUsed1");
    actionLastUsed2 = action(form, "actionLastUsed2");
    actionLastUsed3 = action(form, "actionLastUsed3");
    actionLastUsed4 = action(form, "actionLastUsed4");

    auto* outer = new QVBoxLayout(form);
    outer->setContentsMargins(6, 6, 6, 6);

    hotspotsBox = named<QGroupBox>(form, "hotspotsBox");
    hotspotsBox->setMinimumSize(277, 175);
    auto* boxGrid = new QGridLayout(hotspotsBox);
    newHSButton = button(hotspotsBox, "newHSButton", "hotspots", 16);
    newLFButton = button(hotspotsBox, "newLFButton", "lensflare", 16);
    delHSButton = button(hotspotsBox, "delHSButton", "garbage_empty", 16);
    lfFormButton = button(hotspotsBox, "lfFormButton", nullptr, 32);
    hsConfigButton = button(hotspotsBox, "hsConfigButton", "gear", 16);
    hsFormButton = button(hotspotsBox, "hsFormButton", nullptr, 32);
    for (QPushButton* b : {lfFormButton, hsFormButton})
        b->setFixedSize(44, 44);
    hsConfigButton->setFixedSize(44, 44);
    boxGrid->addWidget(newHSButton, 0, 0);
    boxGrid->addWidget(hsFormButton, 0, 1);
    boxGrid->addWidget(hsConfigButton, 0, 2);
    boxGrid->addWidget(newLFButton, 1, 0);
    boxGrid->addWidget(lfFormButton, 1, 1);
    boxGrid->addWidget(delHSButton, 2, 0);
    boxGrid->setColumnStretch(0, 1);
    outer->addWidget(hotspotsBox);

    hotspotPropBox = named<QGroupBox>(form, "hotspotPropBox");
    hotspotPropBox->setMinimumHeight(346);
    auto* props = new QVBoxLayout(hotspotPropBox);
    auto* kinds = new QHBoxLayout();
    hsTypeLink = named<QRadioButton>(hotspotPropBox, "hsTypeLink");
    hsTypeInfo = named<QRadioButton>(hotspotPropBox, "hsTypeInfo");
    hsTypeLink->setChecked(true);
    kinds->addWidget(hsTypeLink);
    kinds->addWidget(hsTypeInfo);
    props->addLayout(kinds);

    stackedHsTypes = named<QStackedWidget>(hotspotPropBox, "stackedHsTypes");
    page = named<QWidget>(stackedHsTypes, "page");
    auto* link = new QVBoxLayout(page);
    link->setContentsMargins(0, 0, 0, 0);
    hsUrlLabel = named<QLabel>(page, "hsUrlLabel");
    hsUrlEdit = named<QLineEdit>(page, "hsUrlEdit");
    hsTargetLabel = named<QLabel>(page, "hsTargetLabel");
    hsTargetEdit = named<QComboBox>(page, "hsTargetEdit");
    hsTargetEdit->setEditable(true);
    hsTargetEdit->addItems({QStringLiteral("myself"), QStringLiteral("_blank"), QStringLiteral("_parent"),
                            QStringLiteral("_top"), QStringLiteral("_self")});
    hsTargetEdit->setCurrentIndex(-1);
    hsEffectLabel = named<QLabel>(page, "hsEffectLabel");
    hsEffectBox = named<QComboBox>(page, "hsEffectBox");
    for (QWidget* w : std::initializer_list<QWidget*>{hsUrlLabel, hsUrlEdit, hsTargetLabel, hsTargetEdit,
                                                      hsEffectLabel, hsEffectBox})
        link->addWidget(w);
    link->addStretch(1);
    page_2 = named<QWidget>(stackedHsTypes, "page_2");
    auto* info = new QVBoxLayout(page_2);
    info->setContentsMargins(0, 0, 0, 0);
    hsInfoBoxLabel = named<QLabel>(page_2, "hsInfoBoxLabel");
    hsInfoBoxEdit = named<QPlainTextEdit>(page_2, "hsInfoBoxEdit");
    // No taller than the link page, so that the link page leaves no empty band.
    hsInfoBoxEdit->setMaximumHeight(110);
    info->addWidget(hsInfoBoxLabel);
    info->addWidget(hsInfoBoxEdit);
    stackedHsTypes->addWidget(page);
    stackedHsTypes->addWidget(page_2);
    stackedHsTypes->setCurrentIndex(0);
    props->addWidget(stackedHsTypes);

    auto* grid = new QGridLayout();
    hsBorderLabel = named<QLabel>(hotspotPropBox, "hsBorderLabel");
    hsBorderButton = named<QPushButton>(hotspotPropBox, "hsBorderButton");
    hsColorLabel = named<QLabel>(hotspotPropBox, "hsColorLabel");
    hsColorButton = named<QPushButton>(hotspotPropBox, "hsColorButton");
    hsProjectionLabel = named<QLabel>(hotspotPropBox, "hsProjectionLabel");
    hsProjectionBox = named<QComboBox>(hotspotPropBox, "hsProjectionBox");
    hsProjectionBox->addItem(QString());
    hsProjectionBox->addItem(QString());
    grid->addWidget(hsBorderLabel, 0, 0);
    grid->addWidget(hsBorderButton, 0, 1);
    grid->addWidget(hsColorLabel, 1, 0);
    grid->addWidget(hsColorButton, 1, 1);
    grid->addWidget(hsProjectionLabel, 2, 0);
    grid->addWidget(hsProjectionBox, 2, 1);
    grid->setColumnStretch(1, 1);
    props->addLayout(grid);

    hsTooltipLabel = named<QLabel>(hotspotPropBox, "hsTooltipLabel");
    hsTooltipEdit = named<QPlainTextEdit>(hotspotPropBox, "hsTooltipEdit");
    hsTooltipEdit->setMaximumHeight(80);
    props->addWidget(hsTooltipLabel);
    props->addWidget(hsTooltipEdit);
    outer->addWidget(hotspotPropBox);
    outer->addStretch(1);

    retranslateUi(form);
}

void Ui_hotspotsWidget::retranslateUi(QWidget*)
{
    actionHotspotFromFile->setText(QCoreApplication::translate("hotspotsWidget", "Grafik aus Datei..."));
    actionHotspotFromFile->setToolTip(QCoreApplication::translate("hotspotsWidget", "Grafik aus Datei als Hotspot einfügen"));
    actionLastUsed1->setText(QStringLiteral("1"));
    actionLastUsed2->setText(QStringLiteral("2"));
    actionLastUsed3->setText(QStringLiteral("3"));
    actionLastUsed4->setText(QStringLiteral("4"));
    hotspotsBox->setTitle(QCoreApplication::translate("hotspotsWidget", "Hotspots und Lens Flares bearbeiten"));
    newHSButton->setText(QCoreApplication::translate("hotspotsWidget", "Neuer Hotspot..."));
    setTips(newHSButton, QCoreApplication::translate("hotspotsWidget", "Eine Verknüpfung auf ein anderes Panorama oder Webseite einfügen"));
    newLFButton->setText(QCoreApplication::translate("hotspotsWidget", "Neues Lens Flare..."));
    setTips(newLFButton, QCoreApplication::translate("hotspotsWidget", "Eine künstliche Linsenreflektion einfügen (im Vexora Viewer sichtbar)"));
    delHSButton->setText(QCoreApplication::translate("hotspotsWidget", "Entfernen"));
    lfFormButton->setToolTip(QCoreApplication::translate("hotspotsWidget", "Lens-Flare-Typ ändern"));
    setTips(hsConfigButton, QCoreApplication::translate("hotspotsWidget", "Hotspot konfigurieren..."));
    hsFormButton->setToolTip(QCoreApplication::translate("hotspotsWidget", "Hotspot-Form ändern"));
    hotspotPropBox->setTitle(QCoreApplication::translate("hotspotsWidget", "Hotspot-Eigenschaften"));
    hsTypeLink->setText(QCoreApplication::translate("hotspotsWidget", "Link-Hotspot"));
    hsTypeInfo->setText(QCoreApplication::translate("hotspotsWidget", "Info-Hotspot"));
    hsUrlLabel->setText(QCoreApplication::translate("hotspotsWidget", "URL:"));
    setTips(hsUrlEdit, QCoreApplication::translate("hotspotsWidget", "Ziel-URL: Adresse der zu öffnenden Webseite oder die JSON-Parameterdatei eines "
                            "anderen Panoramas"));
    hsTargetLabel->setText(QCoreApplication::translate("hotspotsWidget", "HTML-Target (Zielframe/neues Fenster):"));
    setTips(hsTargetEdit, QCoreApplication::translate("hotspotsWidget", "Beim Öffnen einer Webseite das HTML-Target wie z.B. '_blank' eintragen. Ist das "
                               "Ziel ein anderes Panorama 'myself' eintragen."));
    hsEffectLabel->setText(QCoreApplication::translate("hotspotsWidget", "Effekt beim Öffnen eines Panoramas:"));
    hsInfoBoxLabel->setText(QCoreApplication::translate("hotspotsWidget", "Inhalt (</> HTML):"));
    hsInfoBoxEdit->setToolTip(QCoreApplication::translate("hotspotsWidget", "<html><head/><body><p>Eine Info-Box kann neben reinem Text auch beliebigen "
                                   "HTML-formatierten Inhalt inkl. Bildern enthalten.</p></body></html>"));
    hsBorderLabel->setText(QCoreApplication::translate("hotspotsWidget", "Rahmenfarbe:"));
    hsColorLabel->setText(QCoreApplication::translate("hotspotsWidget", "Füllfarbe:"));
    hsProjectionLabel->setText(QCoreApplication::translate("hotspotsWidget", "Darstellung:"));
    hsProjectionBox->setItemText(0, QCoreApplication::translate("hotspotsWidget", "Schwebend"));
    hsProjectionBox->setItemText(1, QCoreApplication::translate("hotspotsWidget", "Eingebettet"));
    hsTooltipLabel->setText(QCoreApplication::translate("hotspotsWidget", "Tooltip:"));
    hsTooltipEdit->setToolTip(QCoreApplication::translate("hotspotsWidget", "<html><head/><body><p>Tooltips zum Hotspot können neben reinem Text auch "
                                   "beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.</p></body></html>"));
}
