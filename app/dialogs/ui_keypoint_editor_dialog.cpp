/*
 * Builds the widget tree of the control-point editor and fills in its texts. Small helpers create
 * widgets with the settings they share, and setupUi puts these together from top to bottom,
 * storing the results in the form's public members. It then calls retranslateUi for the texts,
 * chains the tab order and finally connects the dialog's slots by object name. The last step
 * depends on the names given during creation, so a name string is part of the contract with the
 * dialog class and not mere decoration.
 */
#include "app/dialogs/ui_keypoint_editor_dialog.h"

#include "app/shell/docwindow/scroll_canvas_widget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Asks the desktop's icon theme first and falls back to the bundled PNG of the same name: "zoomin"
// gives ":/icons/icons/VexoIcons/png/zoomin.png". An icon in the user's theme with the same name
// therefore wins over the bundled one.
QIcon themedIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name),
                            QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + QLatin1String(name) + ".png"));
}

// The parent owns the new widget through Qt's object tree, so nobody deletes it by hand. The
// object name is what connectSlotsByName looks for at the end of setupUi.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Push buttons in a QDialog are auto-default unless told otherwise, so a focused one would take
// over the Enter key. Turning this off leaves Enter to the one button that setupUi marks as
// default. A null icon name gives a button without an icon.
QPushButton* button(QWidget* parent, const char* name, const char* icon = nullptr)
{
    auto* b = named<QPushButton>(parent, name);
    b->setAutoDefault(false);
    if (icon) {
        b->setIcon(themedIcon(icon));
        b->setIconSize(QSize(16, 16));
    }
    return b;
}

// Sets no text: for these narrow buttons the icon is the face and the tool tip from retranslateUi
// is the only wording.
QPushButton* flatButton(QWidget* parent, const char* name, const char* icon)
{
    QPushButton* b = button(parent, name, icon);
    b->setFlat(true);
    b->setMaximumWidth(25);
    return b;
}

// Makes a table used as a horizontal strip: one row, and no columns yet, so whoever fills it has
// to add a column per image.
QTableWidget* imageRow(QWidget* parent, const char* name)
{
    auto* row = named<QTableWidget>(parent, name);
    row->setRowCount(1);
    row->setIconSize(QSize(80, 76));
    row->horizontalHeader()->hide();
    row->verticalHeader()->hide();
    // Cells are 84 by 80 pixels around icons of 80 by 76, which leaves 4 pixels of room in both
    // directions.
    row->horizontalHeader()->setDefaultSectionSize(84);
    row->verticalHeader()->setDefaultSectionSize(80);
    row->setShowGrid(false);
    row->setEditTriggers(QAbstractItemView::NoEditTriggers);
    row->setSelectionMode(QAbstractItemView::SingleSelection);
    // The bar is shown even for a strip that fits, so the height computed below holds for few and
    // many images alike.
    row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Cell height plus scroll bar plus the frame at top and bottom. With a 15 pixel bar and a 1
    // pixel frame this is 80 + 15 + 2 = 97, so the whole row stays visible without a vertical bar.
    row->setFixedHeight(80 + row->horizontalScrollBar()->sizeHint().height() + 2 * row->frameWidth());
    return row;
}

// Builds one half of the image area. The panel is the return value, while the strip and the canvas
// go out through the two reference parameters, so the caller passes the form's members and they
// are set on return.
QWidget* imageSide(QWidget* parent, const char* name, const char* rowName, const char* canvasName,
                   QTableWidget*& row, ScrollCanvasWidget*& canvas)
{
    auto* side = named<QWidget>(parent, name);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    row = imageRow(side, rowName);
    canvas = named<ScrollCanvasWidget>(side, canvasName);
    // Lets the canvas take the keyboard focus by click as well as by Tab; a plain widget would get
    // no key presses.
    canvas->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(row);
    // The strip has a fixed height, so the stretch factor hands the remaining height to the
    // canvas.
    layout->addWidget(canvas, 1);
    return side;
}

// Shared setup for the link list and the point list; they differ only in the selection mode. A
// click selects whole rows where selection is allowed, and cells can't be edited in place.
QTableView* listView(QWidget* parent, const char* name, QAbstractItemView::SelectionMode mode)
{
    auto* view = named<QTableView>(parent, name);
    view->setSelectionMode(mode);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setShowGrid(false);
    view->setGridStyle(Qt::NoPen);
    view->setLineWidth(0);
    // The view does not reorder rows by itself. This call also hides the sort arrow in the header,
    // so it has to come before setSortIndicatorShown(true) below. Header clicks are still
    // reported, and the sorting is left to the code that handles them.
    view->setSortingEnabled(false);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->verticalHeader()->hide();
    // Sets the minimum along with the default, as the style's own minimum can be larger than 16
    // pixels.
    view->verticalHeader()->setMinimumSectionSize(16);
    view->verticalHeader()->setDefaultSectionSize(16);
    return view;
}

QLabel* boldLabel(QWidget* parent, const char* name)
{
    auto* label = named<QLabel>(parent, name);
    // Works on a copy of the label's font, so family and size stay as they were and just the
    // weight changes.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Call it once per dialog: it installs a top-level layout, and Qt refuses a second one on the same
// widget. The form members are valid only after it returns.
void Ui_KeypointEditorDialog::setupUi(QDialog* dialog)
{
    // A name the caller has already given is kept. The translation context is a literal in
    // retranslateUi and does not depend on it.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KeypointEditorDialog"));
    dialog->resize(1200, 760);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setSizeGripEnabled(true);
    dialog->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* outer = new QVBoxLayout(dialog);

    infoLabel = named<QLabel>(dialog, "infoLabel");
    infoLabel->setFrameShape(QFrame::Box);
    infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoLabel->setWordWrap(true);
    infoLabel->setMargin(4);
    outer->addWidget(infoLabel);

    auto* middle = new QHBoxLayout();
    auto* imageArea = new QVBoxLayout();
    splitter_2 = named<QSplitter>(dialog, "splitter_2");
    splitter_2->setOrientation(Qt::Horizontal);
    // The panels are created as children of the splitter, and the strips and canvases land in the
    // form's members through the references.
    leftPanel = imageSide(splitter_2, "leftPanel", "leftImgRow", "leftImgPanel", leftImgRow, leftImgPanel);
    rightPanel = imageSide(splitter_2, "rightPanel", "rightImgRow", "rightImgPanel", rightImgRow, rightImgPanel);
    // The order of these two calls decides which panel is on the left.
    splitter_2->addWidget(leftPanel);
    splitter_2->addWidget(rightPanel);
    imageArea->addWidget(splitter_2, 1);

    auto* bar = new QHBoxLayout();
    fitButton = flatButton(dialog, "fitButton", "fit_to_size");
    fitButton->setCheckable(true);
    rSizeButton = flatButton(dialog, "rSizeButton", "zoom11");
    zoomInButton = flatButton(dialog, "zoomInButton", "zoomin");
    zoomOutButton = flatButton(dialog, "zoomOutButton", "zoomout");
    zoomLabel = named<QLabel>(dialog, "zoomLabel");
    zoomLabel->setIndent(8);
    pointButton = button(dialog, "pointButton", "cpoint");
    // Both tool buttons toggle on their own. No button group ties them together, so switching one
    // off when the other goes on is up to the code that uses the form.
    pointButton->setCheckable(true);
    areaButton = button(dialog, "areaButton", "carea");
    areaButton->setCheckable(true);
    // The casts give the list a single element type, because it mixes buttons with a label. The
    // list order is the order from left to right.
    for (QWidget* w : {static_cast<QWidget*>(fitButton), static_cast<QWidget*>(rSizeButton),
                       static_cast<QWidget*>(zoomInButton), static_cast<QWidget*>(zoomOutButton),
                       static_cast<QWidget*>(zoomLabel)})
        bar->addWidget(w);
    // The stretch takes the free width and so pushes the two tool buttons to the right edge.
    bar->addStretch(1);
    bar->addWidget(pointButton);
    bar->addWidget(areaButton);
    imageArea->addLayout(bar);
    middle->addLayout(imageArea, 1);

    tabWidget = named<QTabWidget>(dialog, "tabWidget");
    // The lists keep 380 pixels; extra width from resizing goes to the image area, which has the
    // stretch factor in the middle row.
    tabWidget->setFixedWidth(380);
    tabWidget->setDocumentMode(true);
    linkSheet = named<QWidget>(tabWidget, "linkSheet");
    auto* links = new QVBoxLayout(linkSheet);
    label_2 = boldLabel(linkSheet, "label_2");
    label_3 = named<QLabel>(linkSheet, "label_3");
    label_3->setWordWrap(true);
    // Rows of this list can't be selected; as the hint in label_3 says, a pair is opened by double
    // click. Code must not look for the current link in the selection.
    linkView = listView(linkSheet, "linkView", QAbstractItemView::NoSelection);
    delLinkButton = button(linkSheet, "delLinkButton", "garbage_empty");
    removeBadButton = button(linkSheet, "removeBadButton");
    newControlPointsButton = button(linkSheet, "newControlPointsButton");
    addImgLinksButton = button(linkSheet, "addImgLinksButton");
    links->addWidget(label_2);
    links->addWidget(label_3);
    links->addWidget(linkView, 1);
    for (QPushButton* b : {delLinkButton, removeBadButton, newControlPointsButton, addImgLinksButton})
        links->addWidget(b);
    // Added first, so this page has index 0. The empty title is filled in by retranslateUi, which
    // addresses the tabs by index; changing the order of the pages means changing it there too.
    tabWidget->addTab(linkSheet, QString());

    keypointSheet = named<QWidget>(tabWidget, "keypointSheet");
    auto* points = new QVBoxLayout(keypointSheet);
    cpInfoLabel = boldLabel(keypointSheet, "cpInfoLabel");
    // Gets no text in retranslateUi and stays empty until other code writes to it.
    keypointNumberLabel = named<QLabel>(keypointSheet, "keypointNumberLabel");
    keypointNumberLabel->setWordWrap(true);
    // Several points can be marked at once with Shift or Ctrl, in contrast to the link list.
    kpView = listView(keypointSheet, "kpView", QAbstractItemView::ExtendedSelection);
    delCPButton = button(keypointSheet, "delCPButton", "garbage_empty");
    points->addWidget(cpInfoLabel);
    points->addWidget(keypointNumberLabel);
    points->addWidget(kpView, 1);
    points->addWidget(delCPButton);
    tabWidget->addTab(keypointSheet, QString());
    middle->addWidget(tabWidget);
    outer->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout();
    alignButton = button(dialog, "alignButton");
    okButton = button(dialog, "okButton");
    // The one default button of the dialog, pressed by Enter when the focused widget does not use
    // that key itself.
    okButton->setDefault(true);
    cancelButton = button(dialog, "cancelButton");
    bottom->addWidget(alignButton);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    outer->addLayout(bottom);

    // Needs the widgets and both tabs to exist, so it runs after the building is done.
    retranslateUi(dialog);
    tabWidget->setCurrentIndex(0);

    // The chain of the Tab key, which differs from the visual order in places: the link buttons
    // after delLinkButton are visited from the bottom up. rightPanel is a plain container that
    // takes no focus, so Tab passes over it. The point list comes last, and widgets on a hidden
    // tab page are skipped.
    QWidget* order[] = {tabWidget,    linkView,      delLinkButton,  addImgLinksButton, newControlPointsButton,
                        removeBadButton, leftImgRow, rightImgRow,    leftImgPanel,      rightImgPanel,
                        rightPanel,   fitButton,     rSizeButton,    zoomInButton,      zoomOutButton,
                        pointButton,  areaButton,    alignButton,    okButton,          cancelButton,
                        kpView,       delCPButton};
    // Each call places the second widget behind the first, so the pairs have to be linked from
    // front to back. The 22 entries give 21 calls.
    for (size_t i = 1; i < sizeof order / sizeof order[0]; ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Has to be last: it searches the existing children and connects slots named
    // on_<objectName>_<signal>, such as on_fitButton_clicked(), if the dialog declares them.
    // Changes made while building do not reach those slots. Renaming an object name without its
    // slot breaks the link at run time, not at compile time.
    QMetaObject::connectSlotsByName(dialog);
}

// Can be called again after a language change, but only once setupUi has set the members. The
// context string must match the one in the translation files, otherwise the German source text
// appears.
void Ui_KeypointEditorDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("KeypointEditorDialog", "Kontrollpunkte bearbeiten"));
    infoLabel->setText(
        QCoreApplication::translate("KeypointEditorDialog", "Es können hier die Kontrollpunkte bearbeitet werden, welche die Bilder verbinden.\n"
           "Markieren Sie gemeinsame Elemente in zwei Bildern, um einen Kontrollpunkt einzufügen. Mit dem "
           "Flächen-Werkzeug können Sie gemeinsame Bereiche markieren, um Kontrollpunkte automatisch zu "
           "ergänzen.\nMit \"Entf\" können bestehende Kontrollpunkte gelöscht werden. Schlecht platzierte "
           "Kontrollpunkte können durch Verschieben mit der Maus korrigiert werden."));
    fitButton->setToolTip(QCoreApplication::translate("KeypointEditorDialog", "Übersicht"));
    rSizeButton->setToolTip(QCoreApplication::translate("KeypointEditorDialog", "Originalgröße"));
    zoomInButton->setToolTip(QCoreApplication::translate("KeypointEditorDialog", "Ansicht vergrößern"));
    zoomOutButton->setToolTip(QCoreApplication::translate("KeypointEditorDialog", "Ansicht verkleinern"));
    // Only a placeholder. A repeated call puts it back, so the current zoom has to be written
    // again afterwards.
    zoomLabel->setText(QCoreApplication::translate("KeypointEditorDialog", "TextLabel"));
    pointButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Punkt-Werkzeug"));
    pointButton->setToolTip(
        QCoreApplication::translate("KeypointEditorDialog", "Punkte markieren, um einen neuen Kontrollpunkt hinzuzufügen oder zu selektieren"));
    areaButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Flächen-Werkzeug"));
    areaButton->setToolTip(QCoreApplication::translate("KeypointEditorDialog", "Bereiche markieren, um Gruppen von Kontrollpunkten hinzuzufügen oder zu entfernen"));
    // The indices follow the order of the addTab calls in setupUi.
    tabWidget->setTabText(0, QCoreApplication::translate("KeypointEditorDialog", "Bild-Verknüpfungen"));
    tabWidget->setTabText(1, QCoreApplication::translate("KeypointEditorDialog", "Kontrollpunkte"));
    label_2->setText(QCoreApplication::translate("KeypointEditorDialog", "Verknüpfungen zwischen den Bildern"));
    label_3->setText(QCoreApplication::translate("KeypointEditorDialog", "Doppelklicken auf ein Bildpaar, um es im Editor zu öffnen"));
    delLinkButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Verknüpfung löschen"));
    removeBadButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Schlechte Kontrollpunkte entfernen"));
    removeBadButton->setToolTip(
        QCoreApplication::translate("KeypointEditorDialog", "Schlechte Kontrollpunkte aus allen Bild-Verknüpfungen entfernen und Ausrichtung optimieren"));
    newControlPointsButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Alle Kontrollpunkte neu verteilen"));
    newControlPointsButton->setToolTip(QCoreApplication::translate("KeypointEditorDialog", "Kontrollpunkte in allen Verknüpfungen neu verteilen"));
    addImgLinksButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Weitere Bild-Verknüpfungen suchen"));
    addImgLinksButton->setToolTip(
        QCoreApplication::translate("KeypointEditorDialog", "Sucht anhand der aktuellen Ausrichtung weitere Bildverknüpfungen und ergänzt diese"));
    cpInfoLabel->setText(QCoreApplication::translate("KeypointEditorDialog", "Kontrollpunkte Bild 1 und 2"));
    delCPButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Löschen"));
    delCPButton->setToolTip(QCoreApplication::translate("KeypointEditorDialog", "Ausgewählte Kontrollpunkte löschen"));
    alignButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Ausrichtung aktualisieren"));
    okButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Ok"));
    cancelButton->setText(QCoreApplication::translate("KeypointEditorDialog", "Abbrechen"));
}
