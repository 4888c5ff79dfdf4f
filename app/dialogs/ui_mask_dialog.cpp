/*
 * Builds the widget tree of the mask editor and fills in its German source texts. setupUi creates
 * the widgets from top to bottom, leaving the two mirrored image panels to panel(), which in turn
 * gets its thumbnail table from strip(). The pointers are stored in the members of Ui_MaskDialog,
 * then chained into a tab order, and retranslateUi comes last because it dereferences them. Texts
 * are set only there, so buttons, combo items and the tab start without a caption. No signal is
 * connected directly here; behaviour has to be attached by whoever uses the form.
 */
#include "app/dialogs/ui_mask_dialog.h"

#include "app/dialogs/form_icons.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>

namespace {

// Makes a one-row table that serves as a horizontal thumbnail strip. It has no columns yet: each
// image needs a column added later, which then takes the default width of 88. Headers, grid and
// editing are off, and one cell at a time can be selected.
QTableWidget* strip(QWidget* parent, const char* objectName)
{
    auto* row = new QTableWidget(parent);
    row->setObjectName(QLatin1String(objectName));
    row->setRowCount(1);
    // The row takes 84 of these 112 pixels; the remaining 28 are for the frame and the horizontal
    // scroll bar, which is always shown so that the space for the row does not change with the
    // number of images.
    row->setFixedHeight(112);
    row->horizontalHeader()->setVisible(false);
    row->verticalHeader()->setVisible(false);
    row->horizontalHeader()->setDefaultSectionSize(88);
    row->verticalHeader()->setDefaultSectionSize(84);
    row->setRowHeight(0, 84);
    // An icon of 80 x 76 in a cell of 88 x 84 leaves 8 pixels over in each direction.
    row->setIconSize(QSize(80, 76));
    row->setSelectionMode(QAbstractItemView::SingleSelection);
    row->setEditTriggers(QAbstractItemView::NoEditTriggers);
    row->setShowGrid(false);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolling by pixel lets the strip stop inside a thumbnail instead of jumping a whole
    // 88-pixel column.
    row->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return row;
}

// Carries the widgets of one side back to setupUi, which copies them into the left or right
// members. It owns nothing; the widgets belong to their Qt parent.
struct PanelWidgets {
    QTableWidget* row;
    ScrollCanvasWidget* canvas;
    QPushButton *copy, *paste, *load, *save, *fill, *erase;
};

// Fills one side of the splitter: strip on top, canvas in the middle, buttons below. The layout is
// installed on owner, and the widgets are created with owner as parent, so they are destroyed with
// it. Both sides go through this function, so a change here affects left and right alike.
PanelWidgets panel(QWidget* owner, const char* side)
{
    // The side is the prefix of the object names: "left" gives leftImgRow, leftImgPanel and
    // leftCopyButton, the same spelling as the members. The joined strings are temporaries, which
    // is enough because setObjectName stores its own QString.
    const QByteArray s(side);
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    PanelWidgets w{};
    w.row = strip(owner, s + "ImgRow");
    layout->addWidget(w.row);
    w.canvas = new ScrollCanvasWidget(owner);
    w.canvas->setObjectName(QLatin1String(s + "ImgPanel"));
    w.canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Stretch 1 gives the canvas the spare height, as the strip is fixed and the button row has no
    // stretch.
    layout->addWidget(w.canvas, 1);
    auto* buttons = new QHBoxLayout();
    w.copy = cbl::forms::iconButton(owner, s + "CopyButton", "copy");
    w.paste = cbl::forms::iconButton(owner, s + "PasteButton", "paste");
    w.load = cbl::forms::iconButton(owner, s + "LoadButton", "open");
    w.save = cbl::forms::iconButton(owner, s + "SaveButton", "save");
    w.fill = cbl::forms::iconButton(owner, s + "FillButton", "monitor_brush");
    w.erase = cbl::forms::iconButton(owner, s + "DeleteButton", "garbage_empty");
    for (QPushButton* b : {w.copy, w.paste, w.load, w.save})
        buttons->addWidget(b);
    // The stretch separates the four buttons on the left from fill and erase, which stay at the
    // right edge.
    buttons->addStretch(1);
    buttons->addWidget(w.fill);
    buttons->addWidget(w.erase);
    layout->addLayout(buttons);
    return w;
}

// Turns a button into an icon-only one, with the description moved to the tool tip and the status
// tip. An existing caption is cleared, so repeated calls give the same result.
void tip(QPushButton* button, const QString& text)
{
    button->setText(QString());
    button->setToolTip(text);
    button->setStatusTip(text);
}

} // namespace

// Must run once per dialog and before any member is used. Widgets get a Qt parent either directly
// or when they are added to a tab widget, so the dialog deletes them and this class does not.
void Ui_MaskDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("MaskDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setSizeGripEnabled(true);
    dialog->setMinimumSize(800, 560);
    // The dialog opens at its minimum height; only the width starts above the minimum of 800.
    dialog->resize(1143, 560);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    infoLabel = new QLabel(dialog);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    // The height is fixed, so the label does not grow when a longer translation wraps into more
    // lines.
    infoLabel->setFixedHeight(68);
    infoLabel->setFrameShape(QFrame::Box);
    infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoLabel->setWordWrap(true);
    infoLabel->setMargin(4);
    verticalLayout->addWidget(infoLabel);

    // This layout and viewLayout are created without a parent and get their place only through the
    // addLayout calls further down.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    viewLayout = new QVBoxLayout();
    viewLayout->setObjectName(QStringLiteral("viewLayout"));
    splitter = new QSplitter(Qt::Horizontal, dialog);
    splitter->setObjectName(QStringLiteral("splitter"));
    // Keeps the user from dragging the handle until one panel disappears.
    splitter->setChildrenCollapsible(false);
    leftPanel = new QWidget(splitter);
    leftPanel->setObjectName(QStringLiteral("leftPanel"));
    rightPanel = new QWidget(splitter);
    rightPanel->setObjectName(QStringLiteral("rightPanel"));
    // Adding the panels explicitly settles their order: left first, then right.
    splitter->addWidget(leftPanel);
    splitter->addWidget(rightPanel);
    const PanelWidgets l = panel(leftPanel, "left");
    // The comma operators make this one chain of assignments. The members must be filled before
    // the tab order and retranslateUi, which both dereference them.
    leftImgRow = l.row, leftImgPanel = l.canvas, leftCopyButton = l.copy, leftPasteButton = l.paste;
    leftLoadButton = l.load, leftSaveButton = l.save, leftFillButton = l.fill, leftDeleteButton = l.erase;
    const PanelWidgets r = panel(rightPanel, "right");
    rightImgRow = r.row, rightImgPanel = r.canvas, rightCopyButton = r.copy, rightPasteButton = r.paste;
    rightLoadButton = r.load, rightSaveButton = r.save, rightFillButton = r.fill, rightDeleteButton = r.erase;
    viewLayout->addWidget(splitter, 1);

    zoomLayout = new QHBoxLayout();
    zoomLayout->setObjectName(QStringLiteral("zoomLayout"));
    fitButton = cbl::forms::iconButton(dialog, "fitButton", "fit_to_size");
    fitButton->setCheckable(true);
    rSizeButton = cbl::forms::iconButton(dialog, "rSizeButton", "zoom11");
    zoomInButton = cbl::forms::iconButton(dialog, "zoomInButton", "zoomin");
    zoomOutButton = cbl::forms::iconButton(dialog, "zoomOutButton", "zoomout");
    zoomLabel = new QLabel(dialog);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setIndent(8);
    singleViewButton = cbl::forms::iconButton(dialog, "singleViewButton", "window");
    // Both view buttons can be checked, but no button group ties them together here, so checking
    // one does not uncheck the other by itself. Code that switches the view has to set both.
    singleViewButton->setCheckable(true);
    dualViewButton = cbl::forms::iconButton(dialog, "dualViewButton", "window_split_hor");
    dualViewButton->setCheckable(true);
    dualViewButton->setChecked(false);
    // The braced list needs a single element type, hence the casts: the buttons and the label
    // share only the QWidget base.
    for (QWidget* w : {static_cast<QWidget*>(fitButton), static_cast<QWidget*>(rSizeButton),
                       static_cast<QWidget*>(zoomInButton), static_cast<QWidget*>(zoomOutButton),
                       static_cast<QWidget*>(zoomLabel)})
        zoomLayout->addWidget(w);
    zoomLayout->addStretch(1);
    zoomLayout->addWidget(singleViewButton);
    zoomLayout->addWidget(dualViewButton);
    viewLayout->addLayout(zoomLayout);
    horizontalLayout->addLayout(viewLayout, 1);

    tabWidget = new QTabWidget(dialog);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setDocumentMode(true);
    // With the width fixed and the stretch given to viewLayout, widening the window enlarges only
    // the image area.
    tabWidget->setFixedWidth(177);
    // Created without a parent; addTab below hands the page over to the tab widget.
    tab_1 = new QWidget();
    tab_1->setObjectName(QStringLiteral("tab_1"));
    auto* grid = new QGridLayout(tab_1);
    grid->setObjectName(QStringLiteral("tabLayout"));
    label_2 = new QLabel(tab_1);
    label_2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label_2, 0, 0, 1, 2);
    brushSizeBar = new QSlider(Qt::Horizontal, tab_1);
    brushSizeBar->setObjectName(QStringLiteral("brushSizeBar"));
    // A new slider stands at 0, so setting this range lifts its value to 1. One page step from
    // there leads to 11.
    brushSizeBar->setRange(1, 100);
    brushSizeBar->setPageStep(10);
    brushSizeBar->setTickPosition(QSlider::TicksBelow);
    brushSizeBar->setTickInterval(10);
    grid->addWidget(brushSizeBar, 1, 0, 1, 2);
    label_3 = new QLabel(tab_1);
    label_3->setObjectName(QStringLiteral("label_3"));
    // Both labels share row 2, one in each column, and so mark the two ends of the slider, which
    // spans both columns above them.
    grid->addWidget(label_3, 2, 0, Qt::AlignLeft);
    label_5 = new QLabel(tab_1);
    label_5->setObjectName(QStringLiteral("label_5"));
    grid->addWidget(label_5, 2, 1, Qt::AlignRight);
    label_4 = new QLabel(tab_1);
    label_4->setObjectName(QStringLiteral("label_4"));
    grid->addWidget(label_4, 3, 0, 1, 2);
    brushShapeBox = new QComboBox(tab_1);
    brushShapeBox->setObjectName(QStringLiteral("brushShapeBox"));
    // The empty items are slots that retranslateUi fills by index. setItemText ignores an index
    // that does not exist, so a new shape needs an entry here as well as a text there.
    brushShapeBox->addItem(QString());
    brushShapeBox->addItem(QString());
    grid->addWidget(brushShapeBox, 4, 0, 1, 2);
    label = new QLabel(tab_1);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 5, 0, 1, 2);
    colorMaskBox = new QComboBox(tab_1);
    colorMaskBox->setObjectName(QStringLiteral("colorMaskBox"));
    // Four slots for the indices 0 to 3 used in retranslateUi; both places must keep the same
    // count and order.
    for (int i = 0; i < 4; ++i)
        colorMaskBox->addItem(QString());
    grid->addWidget(colorMaskBox, 6, 0, 1, 2);
    // Row 7 is empty and takes the surplus height, which keeps rows 0 to 6 together at the top.
    grid->setRowStretch(7, 1);
    tabWidget->addTab(tab_1, QString());
    horizontalLayout->addWidget(tabWidget);
    verticalLayout->addLayout(horizontalLayout, 1);

    bottomLayout = new QHBoxLayout();
    bottomLayout->setObjectName(QStringLiteral("bottomLayout"));
    controlPointsBox = new QCheckBox(dialog);
    controlPointsBox->setObjectName(QStringLiteral("controlPointsBox"));
    bottomLayout->addWidget(controlPointsBox);
    bottomLayout->addStretch(1);
    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    bottomLayout->addWidget(okButton);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a dialog are auto-default unless told otherwise. Switching this off keeps
    // the default role from moving to cancelButton when it gets the focus.
    cancelButton->setAutoDefault(false);
    bottomLayout->addWidget(cancelButton);
    verticalLayout->addLayout(bottomLayout);

    const QList<QWidget*> order = {leftImgRow,       rightImgRow,      tabWidget,       brushSizeBar,
                                   brushShapeBox,    colorMaskBox,     leftCopyButton,  leftPasteButton,
                                   leftLoadButton,   leftSaveButton,   leftFillButton,  leftDeleteButton,
                                   rightCopyButton,  rightPasteButton, rightLoadButton, rightSaveButton,
                                   rightFillButton,  rightDeleteButton, fitButton,      rSizeButton,
                                   zoomInButton,     zoomOutButton,    singleViewButton, dualViewButton,
                                   okButton,         cancelButton};
    // Each call links a widget to its predecessor, so the loop starts at 1: the first call puts
    // rightImgRow after leftImgRow. A new widget only has to be inserted at the right place in the
    // list.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    retranslateUi(dialog);
}

// Changes texts only, so it can run again after a language change without touching selections or
// checked states. When no translation is found, translate returns the German source text. The
// context "MaskDialog" is part of the lookup and has to match the translation files.
void Ui_MaskDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("MaskDialog", "Maskierung bearbeiten"));
    infoLabel->setText(QCoreApplication::translate("MaskDialog", "Mit einer Maske können Sie unerwünschte Bereiche von der Verwendung im Panorama "
                          "ausschließen.\nSo lassen sich z.B. ein Stativ oder Personen und Objekte, die in einem Bild "
                          "in den Überlappungsbereich ragen aus dem Panorama entfernen.\nSie können die Maske mit der "
                          "Maus auftragen. Die linke Maustaste fügt Bereiche zur Maske hinzu, die rechte dient zum "
                          "Löschen.\nÄndern Sie die Pinselgröße mit [Alt]+[Linke Maustaste nach links/rechts]."));
    for (QPushButton* b : {leftCopyButton, rightCopyButton})
        tip(b, QCoreApplication::translate("MaskDialog", "Kopieren"));
    for (QPushButton* b : {leftPasteButton, rightPasteButton})
        tip(b, QCoreApplication::translate("MaskDialog", "Einfügen"));
    for (QPushButton* b : {leftLoadButton, rightLoadButton})
        tip(b, QCoreApplication::translate("MaskDialog", "Maske laden"));
    for (QPushButton* b : {leftSaveButton, rightSaveButton})
        tip(b, QCoreApplication::translate("MaskDialog", "Maske speichern"));
    for (QPushButton* b : {leftFillButton, rightFillButton})
        tip(b, QCoreApplication::translate("MaskDialog", "Alles maskieren"));
    for (QPushButton* b : {leftDeleteButton, rightDeleteButton})
        tip(b, QCoreApplication::translate("MaskDialog", "Maske löschen"));
    tip(fitButton, QCoreApplication::translate("MaskDialog", "Übersicht"));
    tip(rSizeButton, QCoreApplication::translate("MaskDialog", "Originalgröße"));
    tip(zoomInButton, QCoreApplication::translate("MaskDialog", "Ansicht vergrößern"));
    tip(zoomOutButton, QCoreApplication::translate("MaskDialog", "Ansicht verkleinern"));
    // Each call writes this text again and replaces whatever zoomLabel showed before.
    zoomLabel->setText(QCoreApplication::translate("MaskDialog", "TextLabel"));
    tip(singleViewButton, QCoreApplication::translate("MaskDialog", "Eine Ansicht"));
    tip(dualViewButton, QCoreApplication::translate("MaskDialog", "Geteilte Ansicht"));
    // The tab is looked up through its page, so the text stays right if other tabs are placed
    // before it.
    tabWidget->setTabText(tabWidget->indexOf(tab_1), QCoreApplication::translate("MaskDialog", "Maskierungs-Werkzeug"));
    label_2->setText(QCoreApplication::translate("MaskDialog", "Pinselgröße:"));
    label_3->setText(QCoreApplication::translate("MaskDialog", "klein"));
    label_5->setText(QCoreApplication::translate("MaskDialog", "groß"));
    label_4->setText(QCoreApplication::translate("MaskDialog", "Form:"));
    brushShapeBox->setItemText(0, QCoreApplication::translate("MaskDialog", "Rund"));
    brushShapeBox->setItemText(1, QCoreApplication::translate("MaskDialog", "Quadratisch"));
    label->setText(QCoreApplication::translate("MaskDialog", "Vorschaufarbe:"));
    colorMaskBox->setItemText(0, QCoreApplication::translate("MaskDialog", "Magenta"));
    colorMaskBox->setItemText(1, QCoreApplication::translate("MaskDialog", "Rot"));
    colorMaskBox->setItemText(2, QCoreApplication::translate("MaskDialog", "Grün"));
    colorMaskBox->setItemText(3, QCoreApplication::translate("MaskDialog", "Blau"));
    controlPointsBox->setText(QCoreApplication::translate("MaskDialog", "Keine Kontrollpunkte in maskierten Bereichen"));
    controlPointsBox->setToolTip(QCoreApplication::translate("MaskDialog", "Es werden keine Kontrollpunkte in maskierten Bereichen angelegt. Vorhandene "
                                    "Kontrollpunkte werden gelöscht."));
    okButton->setText(QCoreApplication::translate("MaskDialog", "Ok"));
    cancelButton->setText(QCoreApplication::translate("MaskDialog", "Abbrechen"));
}
