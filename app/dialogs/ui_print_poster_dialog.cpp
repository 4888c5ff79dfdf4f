/*
 * Builds a modal dialog in code: a tool bar strip, a canvas and two tabs of settings, together
 * with the actions that go with them. setupUi creates everything below the passed dialog, calls
 * retranslateUi for the German texts and then lets Qt connect the dialog's slots by object name.
 * The two methods share the public pointer fields of the class, so setupUi has to run before
 * retranslateUi or any use of a field. The local helpers name each control as they create it,
 * because the connection by name relies on those names.
 */
#include "app/dialogs/ui_print_poster_dialog.h"

#include "app/dialogs/dialog_fonts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>

namespace {

// Asks the desktop's icon theme first and falls back to the bundled PNG of the same name: "zoomin"
// gives ":/icons/icons/VexoIcons/png/zoomin.png". The fallback icon is built on each call, even
// when the theme has a match.
QIcon themedIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name),
                            QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + QLatin1String(name) + ".png"));
}

// The dialog owns the action. Creating it does not show it; that takes adding it to a widget or
// menu.
QAction* action(QDialog* dialog, const char* name, const char* icon)
{
    auto* a = new QAction(dialog);
    a->setObjectName(QLatin1String(name));
    // The two page selection actions pass null and stay without an icon. Without this test, a null
    // name would turn into a path ending in "/png/.png".
    if (icon)
        a->setIcon(themedIcon(icon));
    return a;
}

// W needs a constructor that takes just the parent, which then owns the widget. Names have to be
// unique within the dialog, because findChild and the connection by name look widgets up by them.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Values set from code are clamped to 0 to maximum: with a maximum of 2.0, setValue(5.0) leaves
// 2.00. The field starts at 0.00.
QDoubleSpinBox* numberEdit(QWidget* parent, const char* name, double maximum)
{
    auto* e = named<QDoubleSpinBox>(parent, name);
    e->setRange(0.0, maximum);
    e->setDecimals(2);
    return e;
}

} // namespace

// Call it once, for a dialog that has no layout yet. A second call would create a second set of
// children and point the fields at that set.
void Ui_PrintPosterDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("PrintPosterDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->resize(680, 480);
    dialog->setMinimumSize(680, 480);

    printAction = action(dialog, "printAction", "printer2");
    printerSetupAction = action(dialog, "printerSetupAction", "document_gear");
    pageSizeAction = action(dialog, "pageSizeAction", "pagesize");
    zoomInAction = action(dialog, "zoomInAction", "zoomin");
    zoomOutAction = action(dialog, "zoomOutAction", "zoomout");
    cancelAction = action(dialog, "cancelAction", "exit");
    selectAllPagesAction = action(dialog, "selectAllPagesAction", nullptr);
    deselectPagesAction = action(dialog, "deselectPagesAction", nullptr);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    topToolbarWidget = named<QWidget>(dialog, "topToolbarWidget");
    topToolbarWidget->setFixedHeight(42);
    // A small font family that Linux has, so the tool bar's texts fit under their icons.
    topToolbarWidget->setFont(dialogFont(topToolbarWidget->font(), DesignFont::Tahoma, 9));
    verticalLayout->addWidget(topToolbarWidget);

    previewArea = named<ScrollCanvasWidget>(dialog, "previewArea");
    previewArea->setMinimumSize(320, 256);
    previewArea->setContextMenuPolicy(Qt::CustomContextMenu);
    // This is the only row with a stretch factor, so extra height goes to the canvas. At the
    // starting height of 480 it gets 480 - 42 - 107 = 331 pixels, above its minimum of 256.
    verticalLayout->addWidget(previewArea, 1);

    pageControl1 = named<QTabWidget>(dialog, "pageControl1");
    pageControl1->setFixedHeight(107);
    verticalLayout->addWidget(pageControl1);

    tabSheet1 = named<QWidget>(pageControl1, "tabSheet1");
    auto* tab1Layout = new QVBoxLayout(tabSheet1);
    tab1Layout->setSpacing(0);
    tab1Layout->setContentsMargins(4, 2, 4, 2);
    sizeBox = named<QGroupBox>(tabSheet1, "sizeBox");
    sizeBox->setMinimumWidth(660);
    auto* sizeGrid = new QGridLayout(sizeBox);
    sizeGrid->setContentsMargins(6, 2, 6, 2);
    sizeGrid->setVerticalSpacing(2);
    widthLabel = named<QLabel>(sizeBox, "widthLabel");
    // Zero is a valid width and height here, so code that divides by these values has to handle
    // it. The limit of 19999 applies to the bare number, whichever unit is chosen.
    widthEdit = numberEdit(sizeBox, "widthEdit", 19999.0);
    heightLabel = named<QLabel>(sizeBox, "heightLabel");
    heightEdit = numberEdit(sizeBox, "heightEdit", 19999.0);
    // The unit box gets no entries here or in retranslateUi, and the same holds for positionBox
    // and borderUnitBox. Until they are filled, their currentIndex is -1.
    unitBox = named<QComboBox>(sizeBox, "unitBox");
    bigger10Button = named<QPushButton>(sizeBox, "bigger10Button");
    smaller10Button = named<QPushButton>(sizeBox, "smaller10Button");
    pageWidthButton = named<QPushButton>(sizeBox, "pageWidthButton");
    pageHeightButton = named<QPushButton>(sizeBox, "pageHeightButton");
    positionLabel = named<QLabel>(sizeBox, "positionLabel");
    positionBox = named<QComboBox>(sizeBox, "positionBox");
    pagesLabel = named<QLabel>(sizeBox, "pagesLabel");
    selectedLabel = named<QLabel>(sizeBox, "selectedLabel");
    sizeGrid->addWidget(widthLabel, 0, 0);
    sizeGrid->addWidget(widthEdit, 0, 1);
    sizeGrid->addWidget(heightLabel, 0, 2);
    sizeGrid->addWidget(heightEdit, 0, 3);
    sizeGrid->addWidget(unitBox, 0, 4);
    sizeGrid->addWidget(positionLabel, 0, 5);
    sizeGrid->addWidget(positionBox, 0, 6);
    sizeGrid->addWidget(bigger10Button, 1, 0, 1, 1);
    sizeGrid->addWidget(smaller10Button, 1, 1, 1, 1);
    sizeGrid->addWidget(pageWidthButton, 1, 2, 1, 2);
    sizeGrid->addWidget(pageHeightButton, 1, 4, 1, 1);
    sizeGrid->addWidget(pagesLabel, 1, 5, 1, 1);
    sizeGrid->addWidget(selectedLabel, 1, 6, 1, 1);
    tab1Layout->addWidget(sizeBox);
    pageControl1->addTab(tabSheet1, QString());

    tabSheet2 = named<QWidget>(pageControl1, "tabSheet2");
    auto* tab2Layout = new QHBoxLayout(tabSheet2);
    tab2Layout->setSpacing(6);
    tab2Layout->setContentsMargins(4, 2, 4, 2);
    borderBox = named<QGroupBox>(tabSheet2, "borderBox");
    borderBox->setMinimumWidth(320);
    auto* borderGrid = new QGridLayout(borderBox);
    borderGrid->setContentsMargins(6, 2, 6, 2);
    borderGrid->setVerticalSpacing(2);
    borderUnitBox = named<QComboBox>(borderBox, "borderUnitBox");
    // The numbered labels follow the reading order of the grid: label is left, label_2 right,
    // label_3 top and label_4 bottom.
    label = named<QLabel>(borderBox, "label");
    label_2 = named<QLabel>(borderBox, "label_2");
    label_3 = named<QLabel>(borderBox, "label_3");
    label_4 = named<QLabel>(borderBox, "label_4");
    leftBorderEdit = numberEdit(borderBox, "leftBorderEdit", 1000.0);
    rightBorderEdit = numberEdit(borderBox, "rightBorderEdit", 1000.0);
    topBorderEdit = numberEdit(borderBox, "topBorderEdit", 1000.0);
    bottomBorderEdit = numberEdit(borderBox, "bottomBorderEdit", 1000.0);
    borderGrid->addWidget(label, 0, 0);
    borderGrid->addWidget(leftBorderEdit, 0, 1);
    borderGrid->addWidget(label_2, 0, 2);
    borderGrid->addWidget(rightBorderEdit, 0, 3);
    borderGrid->addWidget(borderUnitBox, 0, 4);
    borderGrid->addWidget(label_3, 1, 0);
    borderGrid->addWidget(topBorderEdit, 1, 1);
    borderGrid->addWidget(label_4, 1, 2);
    borderGrid->addWidget(bottomBorderEdit, 1, 3);
    tab2Layout->addWidget(borderBox);

    markersBox = named<QGroupBox>(tabSheet2, "markersBox");
    auto* markersLayout = new QVBoxLayout(markersBox);
    markersLayout->setContentsMargins(6, 2, 6, 2);
    cutMarkersBox = named<QCheckBox>(markersBox, "cutMarkersBox");
    glueStripsBox = named<QCheckBox>(markersBox, "glueStripsBox");
    markersLayout->addWidget(cutMarkersBox);
    markersLayout->addWidget(glueStripsBox);
    tab2Layout->addWidget(markersBox);

    fillerBox = named<QGroupBox>(tabSheet2, "fillerBox");
    auto* fillerLayout = new QHBoxLayout(fillerBox);
    fillerLayout->setContentsMargins(6, 2, 6, 2);
    label_5 = named<QLabel>(fillerBox, "label_5");
    // The overlap ends at 2.00 and has no unit box of its own; label_6 beside it reads "mm".
    fillEdit = numberEdit(fillerBox, "fillEdit", 2.0);
    label_6 = named<QLabel>(fillerBox, "label_6");
    fillerLayout->addWidget(label_5);
    fillerLayout->addWidget(fillEdit);
    fillerLayout->addWidget(label_6);
    tab2Layout->addWidget(fillerBox);
    tab2Layout->addStretch(1);
    pageControl1->addTab(tabSheet2, QString());

    // Each call puts the second widget right after the first, so the links have to be made in this
    // order. A new control needs a link from its predecessor and one to its successor.
    QWidget::setTabOrder(pageControl1, widthEdit);
    QWidget::setTabOrder(widthEdit, heightEdit);
    QWidget::setTabOrder(heightEdit, unitBox);
    QWidget::setTabOrder(unitBox, bigger10Button);
    QWidget::setTabOrder(bigger10Button, smaller10Button);
    QWidget::setTabOrder(smaller10Button, pageWidthButton);
    QWidget::setTabOrder(pageWidthButton, pageHeightButton);
    QWidget::setTabOrder(pageHeightButton, positionBox);
    // Here the chain passes from the first tab to the second; Qt skips widgets on the hidden page.
    // The border unit comes before the four border fields, although it stands at the right end of
    // their first row.
    QWidget::setTabOrder(positionBox, borderUnitBox);
    QWidget::setTabOrder(borderUnitBox, leftBorderEdit);
    QWidget::setTabOrder(leftBorderEdit, rightBorderEdit);
    QWidget::setTabOrder(rightBorderEdit, topBorderEdit);
    QWidget::setTabOrder(topBorderEdit, bottomBorderEdit);
    QWidget::setTabOrder(bottomBorderEdit, cutMarkersBox);
    QWidget::setTabOrder(cutMarkersBox, glueStripsBox);
    QWidget::setTabOrder(glueStripsBox, fillEdit);

    // The controls must exist by now, as retranslateUi dereferences the fields without checking
    // them.
    retranslateUi(dialog);
    pageControl1->setCurrentIndex(0);
    // Connects slots of the dialog that are named after a child and its signal, such as
    // on_printAction_triggered. It comes after the children are named, and after setCurrentIndex,
    // so that a slot connected here is not called by that selection.
    QMetaObject::connectSlotsByName(dialog);
}

// Can be called again after a language change, as it replaces texts and leaves entered values
// alone. The German strings are the lookup keys in the context PrintPosterDialog: editing one
// detaches it from its translation, and without a translation the German text is shown.
void Ui_PrintPosterDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PrintPosterDialog", "Druckvorschau"));
    printAction->setText(QCoreApplication::translate("PrintPosterDialog", "Drucken"));
    printerSetupAction->setText(QCoreApplication::translate("PrintPosterDialog", "Einrichten..."));
    pageSizeAction->setText(QCoreApplication::translate("PrintPosterDialog", "Ganzes Poster anzeigen"));
    zoomInAction->setText(QCoreApplication::translate("PrintPosterDialog", "zoomIn"));
    // translate reads its key as UTF-8, so the umlauts need this file to be saved in that
    // encoding.
    zoomInAction->setToolTip(QCoreApplication::translate("PrintPosterDialog", "Ansicht vergrößern"));
    zoomOutAction->setText(QCoreApplication::translate("PrintPosterDialog", "zoomOut"));
    zoomOutAction->setToolTip(QCoreApplication::translate("PrintPosterDialog", "Ansicht verkleinern"));
    cancelAction->setText(QCoreApplication::translate("PrintPosterDialog", "Schließen"));
    selectAllPagesAction->setText(QCoreApplication::translate("PrintPosterDialog", "Alle Seiten zum Drucken auswählen"));
    deselectPagesAction->setText(QCoreApplication::translate("PrintPosterDialog", "Auswahl aufheben"));
    // Looks the tab up by its page, so the titles stay right if the tabs are reordered.
    pageControl1->setTabText(pageControl1->indexOf(tabSheet1), QCoreApplication::translate("PrintPosterDialog", "Bild"));
    pageControl1->setTabText(pageControl1->indexOf(tabSheet2), QCoreApplication::translate("PrintPosterDialog", "Einstellungen"));
    sizeBox->setTitle(QCoreApplication::translate("PrintPosterDialog", "Größe"));
    widthLabel->setText(QCoreApplication::translate("PrintPosterDialog", "Breite:"));
    heightLabel->setText(QCoreApplication::translate("PrintPosterDialog", "Höhe:"));
    bigger10Button->setText(QCoreApplication::translate("PrintPosterDialog", "+10 %"));
    bigger10Button->setToolTip(QCoreApplication::translate("PrintPosterDialog", "Bild 10% vergrößern"));
    bigger10Button->setStatusTip(QCoreApplication::translate("PrintPosterDialog", "Bild 10% vergrößern"));
    smaller10Button->setText(QCoreApplication::translate("PrintPosterDialog", "-10 %"));
    smaller10Button->setToolTip(QCoreApplication::translate("PrintPosterDialog", "Bild 10% verkleinern"));
    smaller10Button->setStatusTip(QCoreApplication::translate("PrintPosterDialog", "Bild 10% verkleinern"));
    pageWidthButton->setText(QCoreApplication::translate("PrintPosterDialog", "Auf Seitenbreite"));
    pageWidthButton->setToolTip(QCoreApplication::translate("PrintPosterDialog", "Seitenbreite komplett ausfüllen"));
    pageWidthButton->setStatusTip(QCoreApplication::translate("PrintPosterDialog", "Seitenbreite komplett ausfüllen"));
    pageHeightButton->setText(QCoreApplication::translate("PrintPosterDialog", "Auf Seitenhöhe"));
    pageHeightButton->setToolTip(QCoreApplication::translate("PrintPosterDialog", "Seitenhöhe komplett ausfüllen"));
    pageHeightButton->setStatusTip(QCoreApplication::translate("PrintPosterDialog", "Seitenhöhe komplett ausfüllen"));
    positionLabel->setText(QCoreApplication::translate("PrintPosterDialog", "Position:"));
    // These two labels show counts. Calling the method again writes the literal texts back, so the
    // caller has to update both labels afterwards.
    pagesLabel->setText(QCoreApplication::translate("PrintPosterDialog", "Seitenzahl: 99 x 99 Seiten"));
    selectedLabel->setText(QCoreApplication::translate("PrintPosterDialog", "0 Seite(n) ausgewählt"));
    borderBox->setTitle(QCoreApplication::translate("PrintPosterDialog", "Seitenränder"));
    label->setText(QCoreApplication::translate("PrintPosterDialog", "links:"));
    label_2->setText(QCoreApplication::translate("PrintPosterDialog", "rechts:"));
    label_3->setText(QCoreApplication::translate("PrintPosterDialog", "oben:"));
    label_4->setText(QCoreApplication::translate("PrintPosterDialog", "unten:"));
    markersBox->setTitle(QCoreApplication::translate("PrintPosterDialog", "Markierungen"));
    cutMarkersBox->setText(QCoreApplication::translate("PrintPosterDialog", "Schnittmarken"));
    glueStripsBox->setText(QCoreApplication::translate("PrintPosterDialog", "Kleberänder"));
    fillerBox->setTitle(QCoreApplication::translate("PrintPosterDialog", "Überfüllung"));
    label_5->setText(QCoreApplication::translate("PrintPosterDialog", "links und oben:"));
    // The adjacent literals join into a single key, and one lookup serves both the tool tip and
    // the status tip.
    const QString fillTip = QCoreApplication::translate("PrintPosterDialog", "Mit überlappenden Bereichen an den Klebestellen drucken, um weiße Ränder nach "
                               "Schneiden und Kleben zu vermeiden.");
    fillEdit->setToolTip(fillTip);
    fillEdit->setStatusTip(fillTip);
    label_6->setText(QCoreApplication::translate("PrintPosterDialog", "mm"));
}
