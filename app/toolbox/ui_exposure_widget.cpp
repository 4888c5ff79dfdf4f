/*
 * Builds a panel with one tab for exposure and one for white balance, and below them a check box
 * that belongs to neither. Each tab has a box for the whole panorama and one for the single image,
 * in which most values have both a slider and a spin box. setupUi creates everything through the
 * small helpers, then calls retranslateUi for the texts, selects the first tab and chains the tab
 * order. Sliders and spin boxes are not connected to each other here, so moving one does not by
 * itself change the other.
 */
#include "app/toolbox/ui_exposure_widget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Returns the same pointer with its own type, so an object can be created, named and assigned to
// its member in one expression. It serves layouts as well as widgets, since both are QObjects.
template <class W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A pageStep of 0 means that Qt's default is kept. The intervals used divide each range into ten
// parts: 0 to 100 by 10, -200 to 200 by 40, -400 to 400 by 80. The signed sliders thus have a tick
// exactly at 0.
QSlider* slider(QWidget* parent, const char* name, int from, int to, int tickInterval, int pageStep = 0)
{
    auto* s = named(new QSlider(Qt::Horizontal, parent), name);
    s->setRange(from, to);
    if (pageStep > 0)
        s->setPageStep(pageStep);
    s->setTickPosition(QSlider::TicksAbove);
    s->setTickInterval(tickInterval);
    return s;
}

// The range has to be set before the value: a QSpinBox ends at 99 by default and would cut 100
// down to 99.
QSpinBox* percentBox(QWidget* parent, const char* name)
{
    auto* b = named(new QSpinBox(parent), name);
    b->setRange(0, 100);
    b->setValue(100);
    b->setSuffix(QStringLiteral("%"));
    return b;
}

QDoubleSpinBox* evBox(QWidget* parent, const char* name, double limit)
{
    auto* b = named(new QDoubleSpinBox(parent), name);
    b->setDecimals(2);
    b->setRange(-limit, limit);
    b->setSingleStep(0.01);
    b->setValue(0.0);
    b->setPrefix(QString());
    b->setSuffix(QStringLiteral(" EV"));
    return b;
}

// setAlignment replaces the whole alignment, so vertical centring is added here; callers pass just
// the horizontal part.
QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* l = named(new QLabel(parent), name);
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

QLabel* boldLabel(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), name);
    QFont font = l->font();
    font.setBold(true);
    font.setWeight(75);
    l->setFont(font);
    return l;
}

// Passing the box as parent installs the layout on it and gives the box ownership. The box must
// not have a layout yet.
QGridLayout* grid(QGroupBox* box)
{
    auto* g = new QGridLayout(box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    return g;
}

// A colour row of the white-balance tab: its label, slider and box.
void colourRow(QGridLayout* g, int row, QLabel* l, QSlider* bar, QDoubleSpinBox* box)
{
    // Every row uses the same three columns, so the sliders line up under each other. The slider
    // is the widget that expands and takes the spare width.
    g->addWidget(l, row, 0);
    g->addWidget(bar, row, 1);
    g->addWidget(box, row, 2);
}

} // namespace

void Ui_exposureWidget::setupUi(QWidget* exposureWidget)
{
    if (exposureWidget->objectName().isEmpty())
        exposureWidget->setObjectName(QStringLiteral("exposureWidget"));
    exposureWidget->resize(306, 402);
    exposureWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    exposureWidget->setFixedWidth(306);
    // The minimum and maximum leave the height only 7 pixels of play, from 399 to 406. Anything
    // added to a tab has to fit in that or these limits must grow.
    exposureWidget->setMinimumHeight(399);
    exposureWidget->setMaximumHeight(406);

    verticalLayout = named(new QVBoxLayout(exposureWidget), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 2, 0, 4);

    tabWidget = named(new QTabWidget(exposureWidget), "tabWidget");
    tabWidget->setDocumentMode(true);

    // Exposure.
    exposureTab = named(new QWidget(), "exposureTab");
    verticalLayout_2 = named(new QVBoxLayout(exposureTab), "verticalLayout_2");
    verticalLayout_2->setSpacing(4);
    verticalLayout_2->setContentsMargins(4, 4, 4, 4);

    exposureBox = named(new QGroupBox(exposureTab), "exposureBox");
    exposureBox->setMinimumHeight(153);
    expCorrCheck = named(new QCheckBox(exposureBox), "expCorrCheck");
    expCorrAmBar = slider(exposureBox, "expCorrAmBar", 0, 100, 10);
    // Along with the global white-balance sliders this one sets its page step explicitly; the
    // sliders for single images leave it at the default.
    manualOverallEVBar = slider(exposureBox, "manualOverallEVBar", -200, 200, 40, 10);
    expAmLabel2 = label(exposureBox, "expAmLabel2", Qt::AlignLeft);
    expAmLabel2_2 = label(exposureBox, "expAmLabel2_2", Qt::AlignLeft);
    expCorrAmBox = percentBox(exposureBox, "expCorrAmBox");
    manualOverallEVBox = evBox(exposureBox, "manualOverallEVBox", 2.5);
    // g only points to the grid being filled and is set anew for each group box. The grids
    // themselves belong to their boxes.
    QGridLayout* g = grid(exposureBox);
    g->addWidget(expCorrCheck, 0, 0, 1, 2);
    g->addWidget(expAmLabel2, 1, 0, 1, 2);
    g->addWidget(expCorrAmBar, 2, 0);
    g->addWidget(expCorrAmBox, 2, 1);
    g->addWidget(expAmLabel2_2, 3, 0, 1, 2);
    g->addWidget(manualOverallEVBar, 4, 0);
    g->addWidget(manualOverallEVBox, 4, 1);
    verticalLayout_2->addWidget(exposureBox);

    groupBox = named(new QGroupBox(exposureTab), "groupBox");
    groupBox->setFixedHeight(171);
    expMatchCheck = named(new QCheckBox(groupBox), "expMatchCheck");
    expImageLabel = boldLabel(groupBox, "expImageLabel");
    expMatchAmBar = slider(groupBox, "expMatchAmBar", 0, 100, 10);
    // Covers twice the range of the panorama slider above, matching the limit of 5.0 in its spin
    // box against 2.5 there.
    expMatchBrightBar = slider(groupBox, "expMatchBrightBar", -400, 400, 80);
    expMatchLabel2 = label(groupBox, "expMatchLabel2", Qt::AlignLeft);
    Label2 = label(groupBox, "Label2", Qt::AlignLeft);
    expMatchAmBox = percentBox(groupBox, "expMatchAmBox");
    expMatchBrightBox = evBox(groupBox, "expMatchBrightBox", 5.0);
    g = grid(groupBox);
    g->addWidget(expMatchCheck, 0, 0, 1, 2);
    g->addWidget(expMatchLabel2, 1, 0, 1, 2);
    g->addWidget(expMatchAmBar, 2, 0);
    g->addWidget(expMatchAmBox, 2, 1);
    g->addWidget(expImageLabel, 3, 0, 1, 2);
    g->addWidget(Label2, 4, 0, 1, 2);
    g->addWidget(expMatchBrightBar, 5, 0);
    g->addWidget(expMatchBrightBox, 5, 1);
    verticalLayout_2->addWidget(groupBox);
    // Collects the spare height at the bottom, so the boxes stay at the top of the page.
    verticalLayout_2->addStretch(1);
    // The page was created without a parent; addTab takes it over and makes the tab widget its
    // owner. The title comes later from retranslateUi.
    tabWidget->addTab(exposureTab, QString());

    // White balance.
    whiteBalanceTab = named(new QWidget(), "whiteBalanceTab");
    verticalLayout_3 = named(new QVBoxLayout(whiteBalanceTab), "verticalLayout_3");
    verticalLayout_3->setSpacing(4);
    verticalLayout_3->setContentsMargins(4, 4, 4, 4);

    exposureBox_2 = named(new QGroupBox(whiteBalanceTab), "exposureBox_2");
    exposureBox_2->setMinimumHeight(153);
    wbGlobalRedBar = slider(exposureBox_2, "wbGlobalRedBar", -200, 200, 40, 10);
    expAmLabel2_4 = label(exposureBox_2, "expAmLabel2_4", Qt::AlignRight);
    wbGlobalRedBox = evBox(exposureBox_2, "wbGlobalRedBox", 2.5);
    wbGlobalBlueBox = evBox(exposureBox_2, "wbGlobalBlueBox", 2.5);
    wbGlobalBlueBar = slider(exposureBox_2, "wbGlobalBlueBar", -200, 200, 40, 10);
    expAmLabel2_5 = label(exposureBox_2, "expAmLabel2_5", Qt::AlignRight);
    g = grid(exposureBox_2);
    // Red goes above blue, as in the box for the single image, though the widgets are created in a
    // different order.
    colourRow(g, 0, expAmLabel2_4, wbGlobalRedBar, wbGlobalRedBox);
    colourRow(g, 1, expAmLabel2_5, wbGlobalBlueBar, wbGlobalBlueBox);
    verticalLayout_3->addWidget(exposureBox_2);

    groupBox_2 = named(new QGroupBox(whiteBalanceTab), "groupBox_2");
    groupBox_2->setFixedHeight(171);
    wbMatchCheck = named(new QCheckBox(groupBox_2), "wbMatchCheck");
    wbImageLabel = boldLabel(groupBox_2, "wbImageLabel");
    // Blue is created before red here and shown below it. The label names don't tell the colour:
    // Label2_2 belongs to blue and Label2_3 to red, so check the pairs when editing the rows.
    wbImgBlueBar = slider(groupBox_2, "wbImgBlueBar", -200, 200, 40);
    Label2_2 = label(groupBox_2, "Label2_2", Qt::AlignRight);
    wbImgBlueBox = evBox(groupBox_2, "wbImgBlueBox", 2.5);
    wbImgRedBar = slider(groupBox_2, "wbImgRedBar", -200, 200, 40);
    wbImgRedBox = evBox(groupBox_2, "wbImgRedBox", 2.5);
    Label2_3 = label(groupBox_2, "Label2_3", Qt::AlignRight);
    g = grid(groupBox_2);
    g->addWidget(wbMatchCheck, 0, 0, 1, 3);
    g->addWidget(wbImageLabel, 1, 0, 1, 3);
    colourRow(g, 2, Label2_3, wbImgRedBar, wbImgRedBox);
    colourRow(g, 3, Label2_2, wbImgBlueBar, wbImgBlueBox);
    verticalLayout_3->addWidget(groupBox_2);
    verticalLayout_3->addStretch(1);
    tabWidget->addTab(whiteBalanceTab, QString());

    verticalLayout->addWidget(tabWidget);

    // This strip is placed under the tab widget and not on a page, so its check box stays visible
    // whichever tab is open.
    widget = named(new QWidget(exposureWidget), "widget");
    widget->setFixedHeight(39);
    exposureNoBandBox = named(new QCheckBox(widget), "exposureNoBandBox");
    auto* bottom = new QVBoxLayout(widget);
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->addWidget(exposureNoBandBox);
    verticalLayout->addWidget(widget);

    // Runs after both addTab calls because it looks up the tabs by their pages to set the titles.
    retranslateUi(exposureWidget);
    tabWidget->setCurrentIndex(0);

    // One chain serves both tabs, as Qt skips widgets on the hidden page. On the exposure tab
    // exposureNoBandBox therefore comes last; on the white-balance tab it is reached right after
    // the tab bar and before the red slider.
    QWidget* order[] = {tabWidget,         expCorrCheck,      expCorrAmBar,   expCorrAmBox,    manualOverallEVBar,
                        manualOverallEVBox, expMatchCheck,     expMatchAmBar,  expMatchAmBox,   expMatchBrightBar,
                        expMatchBrightBox,  exposureNoBandBox, wbGlobalRedBar, wbGlobalRedBox,  wbGlobalBlueBar,
                        wbGlobalBlueBox,    wbMatchCheck,      wbImgRedBar,    wbImgRedBox,     wbImgBlueBar,
                        wbImgBlueBox};
    // Starts at 1 because each step links an entry to the one before it; the 21 entries give 20
    // links. The count comes from the array, so a new control only needs a place in the list.
    for (size_t k = 1; k < sizeof(order) / sizeof(order[0]); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

// Needs the widgets from setupUi and can be repeated on a change of language. Slider and box
// values are left alone, but both image labels return to "Bild 1", so the caller has to set the
// current image's text again.
void Ui_exposureWidget::retranslateUi(QWidget* exposureWidget)
{
    exposureWidget->setWindowTitle(QCoreApplication::translate("exposureWidget", "Form"));
    exposureBox->setTitle(QCoreApplication::translate("exposureWidget", "Belichtungskorrektur Panorama"));
    expCorrCheck->setText(QCoreApplication::translate("exposureWidget", "Automatische Korrektur"));
    expAmLabel2->setText(QCoreApplication::translate("exposureWidget", "Korrekturstärke"));
    expAmLabel2_2->setText(QCoreApplication::translate("exposureWidget", "Gesamthelligkeit"));
    groupBox->setTitle(QCoreApplication::translate("exposureWidget", "Belichtungsabgleich der Einzelbilder"));
    expMatchCheck->setText(QCoreApplication::translate("exposureWidget", "Automatisches Abgleichen"));
    expImageLabel->setText(QCoreApplication::translate("exposureWidget", "Bild 1"));
    expMatchLabel2->setText(QCoreApplication::translate("exposureWidget", "Korrekturstärke"));
    Label2->setText(QCoreApplication::translate("exposureWidget", "Helligkeit des Einzelbildes"));
    // Finds the tab by its page and not by a fixed number, so the title stays right if the tabs
    // are reordered.
    tabWidget->setTabText(tabWidget->indexOf(exposureTab), QCoreApplication::translate("exposureWidget", "Belichtung"));
    exposureBox_2->setTitle(QCoreApplication::translate("exposureWidget", "Weißabgleich Panorama"));
    expAmLabel2_4->setText(QCoreApplication::translate("exposureWidget", "Rot:"));
    expAmLabel2_5->setText(QCoreApplication::translate("exposureWidget", "Blau:"));
    groupBox_2->setTitle(QCoreApplication::translate("exposureWidget", "Weißabgleich der Einzelbilder"));
    wbMatchCheck->setText(QCoreApplication::translate("exposureWidget", "Automatisches Abgleichen"));
    wbImageLabel->setText(QCoreApplication::translate("exposureWidget", "Bild 1"));
    Label2_2->setText(QCoreApplication::translate("exposureWidget", "Blau:"));
    Label2_3->setText(QCoreApplication::translate("exposureWidget", "Rot:"));
    tabWidget->setTabText(tabWidget->indexOf(whiteBalanceTab), QCoreApplication::translate("exposureWidget", "Weißabgleich"));
    exposureNoBandBox->setText(QCoreApplication::translate("exposureWidget", "Bildrahmen ausblenden"));
}
