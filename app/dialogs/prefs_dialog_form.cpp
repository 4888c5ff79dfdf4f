// The preferences form: a category list beside five stacked pages, and the button box.
#include "app/dialogs/clickable_label.h"
#include "app/dialogs/prefs_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// W needs a constructor that takes just the parent, which then owns the widget. The object name is
// what connectSlotsByName looks up at the end of setupUi, so it has to equal the middle part of
// the slot name: "dirButton" for on_dirButton_clicked. The parent alone does not place the widget;
// it still has to go into a layout, a tab or the stack.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Bold page headers in DejaVu Sans: a family every Debian desktop has, so the headers look alike everywhere.
QFont designFont(int pointSize)
{
    // If the family is not installed, Qt substitutes another one. The width of the category list
    // still fits then, because retranslateUi measures with the font the list really uses.
    QFont font(QStringLiteral("DejaVu Sans"), pointSize);
    font.setBold(true);
    return font;
}

// The label has no text yet. retranslateUi sets it, and the font given here survives a change of
// language.
QLabel* header(QWidget* parent, const char* name)
{
    auto* label = named<QLabel>(parent, name);
    label->setFont(designFont(11));
    return label;
}

// A page header inside a widget of its own, at least 34 px high.
QLabel* headerRow(QWidget* page, QBoxLayout* layout, QWidget*& holder, const char* holderName, const char* name)
{
    // holder refers to the caller's member, so this line sets that member. The finished row goes
    // to the end of layout, so a page has to call this before it adds its other widgets if the
    // header is to stand on top.
    holder = named<QWidget>(page, holderName);
    holder->setMinimumHeight(34);
    auto* l = new QVBoxLayout(holder);
    // Without this the default margins of the layout would indent the header and take part of the
    // row's height.
    l->setContentsMargins(0, 0, 0, 0);
    QLabel* label = header(holder, name);
    l->addWidget(label);
    layout->addWidget(holder);
    return label;
}

// A horizontal slider with ticks above it. Both limits can be reached, and pageStep is the jump
// for Page Up, Page Down and a click beside the handle.
QSlider* slider(QWidget* parent, const char* name, int minimum, int maximum, int pageStep)
{
    auto* s = named<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    s->setTickPosition(QSlider::TicksAbove);
    // A new slider stands at 0, and setRange moves a value that lies outside the limits to the
    // nearest one. So minOverlapBar starts at 5, maxOverlapBar at 40 and iterBar at 2 without a
    // setValue of their own.
    s->setRange(minimum, maximum);
    s->setPageStep(pageStep);
    return s;
}

// label, slider and value label in one row of grid.
void sliderRow(QGridLayout* grid, int row, QLabel* label, QSlider* bar, QLabel* value)
{
    // Reserves room for the number, so that the slider keeps its length when the text changes, say
    // from 5% to 95%, as long as it fits into 40 px.
    value->setMinimumWidth(40);
    grid->addWidget(label, row, 0);
    grid->addWidget(bar, row, 1);
    grid->addWidget(value, row, 2);
}

} // namespace

// Works in one pass: the list and the stack, the five pages, the button row, the tab order, then
// the texts and at last the connections. As the slots are connected at the very end, the items,
// ranges and values set on the way call none of them. A second call on the same dialog would
// create a second set of controls, while Qt would keep the first layout.
void Ui_PrefsDialog::setupUi(QDialog* dialog)
{
    // A name that the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PrefsDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    // Equal minimum and maximum fix the window at 640 x 604. Whatever is added to a page or grows
    // in translation has to fit into that space or wrap.
    dialog->setMinimumSize(640, 604);
    dialog->setMaximumSize(640, 604);
    dialog->resize(640, 604);
    // The right click stays with the dialog as an ordinary mouse event and is not passed on to the
    // parent for a context menu.
    dialog->setContextMenuPolicy(Qt::PreventContextMenu);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(9, 0, 9, 0);

    widget_6 = named<QWidget>(dialog, "widget_6");
    widget_6->setMinimumHeight(100);
    horizontalLayout = new QHBoxLayout(widget_6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 8, 0, 6);

    widget_8 = named<QWidget>(widget_6, "widget_8");
    // A first limit for the list column. retranslateUi raises it when a category name needs more
    // than 164 px.
    widget_8->setMaximumWidth(164);
    verticalLayout_9 = new QVBoxLayout(widget_8);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    verticalLayout_9->setSpacing(6);
    verticalLayout_9->setContentsMargins(0, 4, 0, 0);
    headerLabel = header(widget_8, "headerLabel");
    verticalLayout_9->addWidget(headerLabel);
    catList = named<QListWidget>(widget_8, "catList");
    catList->setFont(designFont(10));
    catList->setDropIndicatorShown(false);
    // Five empty rows, one for each page added to tabWidget below and in the same order.
    // retranslateUi fills them by index, so a new page needs a row here, an entry there and the
    // same position in all three places.
    for (int i = 0; i < 5; ++i)
        catList->addItem(QString());
    verticalLayout_9->addWidget(catList);
    horizontalLayout->addWidget(widget_8);

    groupBox_8 = named<QGroupBox>(widget_6, "groupBox_8");
    verticalLayout_10 = new QVBoxLayout(groupBox_8);
    verticalLayout_10->setObjectName(QStringLiteral("verticalLayout_10"));
    verticalLayout_10->setSpacing(4);
    verticalLayout_10->setContentsMargins(9, 9, 9, 9);
    // Shows one page at a time. Naming it as the parent of a page does not make the page part of
    // the stack; the addWidget at the end of each page section does, and the order of those calls
    // gives the page numbers 0 to 4.
    tabWidget = named<QStackedWidget>(groupBox_8, "tabWidget");
    verticalLayout_10->addWidget(tabWidget);
    horizontalLayout->addWidget(groupBox_8);
    verticalLayout->addWidget(widget_6);

    // Page 0: temporary folder and the general switches.
    tempSheet = named<QWidget>(tabWidget, "tempSheet");
    verticalLayout_2 = new QVBoxLayout(tempSheet);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(8, 8, 8, 8);
    headerLabel1 = headerRow(tempSheet, verticalLayout_2, widget_7, "widget_7", "headerLabel1");
    widget_7->setFixedHeight(34);
    groupBox = named<QGroupBox>(tempSheet, "groupBox");
    // Minimum and maximum are the same, so the group keeps its height and spare space on the page
    // goes to the stretch at its end.
    groupBox->setMinimumHeight(154);
    groupBox->setMaximumHeight(154);
    auto* tempGrid = new QGridLayout(groupBox);
    // Both radio buttons have groupBox as their parent, and that alone makes them exclude each
    // other. Given different parents, both could be on at once.
    winTempRadio = named<QRadioButton>(groupBox, "winTempRadio");
    userTempRadio = named<QRadioButton>(groupBox, "userTempRadio");
    dirEdit = named<QLineEdit>(groupBox, "dirEdit");
    dirButton = named<QPushButton>(groupBox, "dirButton");
    memLabel = named<QLabel>(groupBox, "memLabel");
    // Leaves room for more than one line of text. With the alignment to the top, a single line
    // stays in place when a second one appears under it.
    memLabel->setMinimumSize(297, 33);
    memLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tempGrid->addWidget(winTempRadio, 0, 0, 1, 2);
    tempGrid->addWidget(userTempRadio, 1, 0, 1, 2);
    tempGrid->addWidget(dirEdit, 2, 0);
    tempGrid->addWidget(dirButton, 2, 1);
    tempGrid->addWidget(memLabel, 3, 0, 1, 2);
    verticalLayout_2->addWidget(groupBox);

    groupBox_7 = named<QGroupBox>(tempSheet, "groupBox_7");
    auto* otherGrid = new QGridLayout(groupBox_7);
    themeLabel = named<QLabel>(groupBox_7, "themeLabel");
    themeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    themeBox = named<QComboBox>(groupBox_7, "themeBox");
    // Two empty entries whose texts retranslateUi sets: index 0 is the system scheme, index 1 the
    // dark one. The meaning hangs on the index, not on the text.
    themeBox->addItem(QString());
    themeBox->addItem(QString());
    projectDialogBox = named<QCheckBox>(groupBox_7, "projectDialogBox");
    updateNotice = named<QCheckBox>(groupBox_7, "updateNotice");
    label_12 = named<QLabel>(groupBox_7, "label_12");
    label_12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    langBox = named<QComboBox>(groupBox_7, "langBox");
    // Four empty entries, in the order of the languages array in retranslateUi: 0 automatic, 1
    // English, 2 German, 3 French.
    for (int i = 0; i < 4; ++i)
        langBox->addItem(QString());
    showDialogsBox = named<QGroupBox>(groupBox_7, "showDialogsBox");
    showDialogsBox->setFlat(true);
    // Puts a check box into the title and starts it checked. When it is unchecked, Qt disables the
    // notices inside, but each of them keeps its own check mark.
    showDialogsBox->setCheckable(true);
    // Both limits are pinned to 129 px. Folding the group has to lower the minimum as well, since
    // Qt lets the minimum win over a smaller maximum.
    showDialogsBox->setMinimumHeight(129);
    showDialogsBox->setMaximumHeight(129);
    // The notices start below the title line, so that the folded group (25 px) shows none of them.
    auto* noticesLayout = new QVBoxLayout(showDialogsBox);
    noticesLayout->setContentsMargins(20, 28, 0, 4);
    noticesLayout->setSpacing(4);
    viewpointNotice = named<QCheckBox>(showDialogsBox, "viewpointNotice");
    polygonNotice = named<QCheckBox>(showDialogsBox, "polygonNotice");
    imageSizeNotice = named<QCheckBox>(showDialogsBox, "imageSizeNotice");
    fisheyeNotice = named<QCheckBox>(showDialogsBox, "fisheyeNotice");
    for (QCheckBox* box : {viewpointNotice, polygonNotice, imageSizeNotice, fisheyeNotice})
        noticesLayout->addWidget(box);
    // Takes up the spare height below the last notice, so that the four stay together at the top.
    noticesLayout->addStretch(1);
    otherGrid->addWidget(projectDialogBox, 0, 0, 1, 2);
    otherGrid->addWidget(updateNotice, 1, 0, 1, 2);
    otherGrid->addWidget(label_12, 2, 0);
    otherGrid->addWidget(langBox, 2, 1);
    otherGrid->addWidget(themeLabel, 3, 0);
    otherGrid->addWidget(themeBox, 3, 1);
    otherGrid->addWidget(showDialogsBox, 4, 0, 1, 2);
    otherGrid->setColumnStretch(1, 1);
    verticalLayout_2->addWidget(groupBox_7);
    verticalLayout_2->addStretch(1);
    tabWidget->addWidget(tempSheet);

    // Page 1: import and export switches, one under the other, as wide as their texts.
    importExportSheet = named<QWidget>(tabWidget, "importExportSheet");
    auto* importLayout = new QVBoxLayout(importExportSheet);
    importLayout->setContentsMargins(8, 8, 8, 8);
    importLayout->setSpacing(6);
    headerLabel1_2 = header(importExportSheet, "headerLabel1_2");
    headerLabel1_2->setMinimumHeight(34);
    importLayout->addWidget(headerLabel1_2);
    exifRotateBox = named<QCheckBox>(importExportSheet, "exifRotateBox");
    keepExifBox = named<QCheckBox>(importExportSheet, "keepExifBox");
    exportAsImportDirBox = named<QCheckBox>(importExportSheet, "exportAsImportDirBox");
    saveImportNameBox = named<QCheckBox>(importExportSheet, "saveImportNameBox");
    photosphereBox = named<QCheckBox>(importExportSheet, "photosphereBox");
    // The order in the braces is the order on the page. Each box gets a row layout of its own,
    // whose left margin sets it 8 px in from the header.
    for (QCheckBox* box : {exifRotateBox, keepExifBox, exportAsImportDirBox, saveImportNameBox, photosphereBox}) {
        box->setMinimumHeight(24);
        auto* row = new QHBoxLayout();
        row->setContentsMargins(8, 0, 0, 0);
        row->addWidget(box);
        importLayout->addLayout(row);
    }
    importLayout->addStretch(1);
    tabWidget->addWidget(importExportSheet);

    // Page 2: stitch parameters, one tab per panorama kind.
    renderSheet = named<QWidget>(tabWidget, "renderSheet");
    verticalLayout_5 = new QVBoxLayout(renderSheet);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(2);
    verticalLayout_5->setContentsMargins(2, 2, 2, 2);
    headerLabel1_3 = headerRow(renderSheet, verticalLayout_5, widget_9, "widget_9", "headerLabel1_3");
    stitchTab = named<QTabWidget>(renderSheet, "stitchTab");
    // Document mode draws the tab widget without its frame, which suits a page that already lies
    // inside groupBox_8.
    stitchTab->setDocumentMode(true);
    QFont tabFont = stitchTab->font();
    tabFont.setBold(false);
    stitchTab->setFont(tabFont);

    multiRowSheet = named<QWidget>(stitchTab, "multiRowSheet");
    auto* multiGrid = new QGridLayout(multiRowSheet);
    multiGrid->setVerticalSpacing(3);
    detectionLabel = named<QLabel>(multiRowSheet, "detectionLabel");
    detectionBox = named<QComboBox>(multiRowSheet, "detectionBox");
    autoOptimizeBox = named<QCheckBox>(multiRowSheet, "autoOptimizeBox");
    label_9 = named<QLabel>(multiRowSheet, "label_9");
    optimizeBoxRegular = named<QComboBox>(multiRowSheet, "optimizeBoxRegular");
    label_10 = named<QLabel>(multiRowSheet, "label_10");
    optimizeBoxFisheye = named<QComboBox>(multiRowSheet, "optimizeBoxFisheye");
    // Both boxes get the same two entries, filled by index in retranslateUi: 0 removes bad control
    // points, 1 redistributes them first and then removes the bad ones.
    for (QComboBox* box : {optimizeBoxRegular, optimizeBoxFisheye}) {
        box->addItem(QString());
        box->addItem(QString());
    }
    // The check box has no text, because a QCheckBox cannot wrap its own. The label beside it
    // carries the wrapped text, and as a click on a separate label does not reach the box, the
    // label has a clicked slot of its own in the dialog.
    autoStrongDistortionBox = named<QCheckBox>(multiRowSheet, "autoStrongDistortionBox");
    autoStrongDistortionLabel = new ClickableLabel(multiRowSheet);
    autoStrongDistortionLabel->setObjectName(QStringLiteral("autoStrongDistortionLabel"));
    autoStrongDistortionLabel->setWordWrap(true);
    auto* strongRow = new QHBoxLayout();
    strongRow->setSpacing(6);
    strongRow->addWidget(autoStrongDistortionBox);
    // The stretch gives the label the rest of the row, so the text wraps at the edge of the page
    // and not earlier.
    strongRow->addWidget(autoStrongDistortionLabel, 1);
    label_11 = named<QLabel>(multiRowSheet, "label_11");
    // The three blend buttons are children of multiRowSheet and so exclude each other, although
    // the second one sits in a row layout of its own. A container widget around that row would
    // take it out of the group.
    mrBlendAdaptiveBox = named<QRadioButton>(multiRowSheet, "mrBlendAdaptiveBox");
    mrBlendAdaptiveMPBox = named<QRadioButton>(multiRowSheet, "mrBlendAdaptiveMPBox");
    blendMPEdit = named<QSpinBox>(multiRowSheet, "blendMPEdit");
    // The range has to come before the value. A new QSpinBox ends at 99, so a 100 set first would
    // be cut to 99 and stay there.
    blendMPEdit->setRange(10, 1000000);
    blendMPEdit->setValue(100);
    blendPixelLabel = named<QLabel>(multiRowSheet, "blendPixelLabel");
    auto* mpRow = new QHBoxLayout();
    mpRow->setSpacing(6);
    mpRow->addWidget(mrBlendAdaptiveMPBox);
    mpRow->addWidget(blendMPEdit);
    mpRow->addWidget(blendPixelLabel);
    mpRow->addStretch(1);
    mrBlendStaticBox = named<QRadioButton>(multiRowSheet, "mrBlendStaticBox");
    multiGrid->addWidget(detectionLabel, 0, 0);
    multiGrid->addWidget(detectionBox, 0, 1);
    multiGrid->addWidget(autoOptimizeBox, 1, 0, 1, 2);
    multiGrid->addWidget(label_9, 2, 0, 1, 2);
    multiGrid->addWidget(optimizeBoxRegular, 3, 0, 1, 2);
    multiGrid->addWidget(label_10, 4, 0, 1, 2);
    multiGrid->addWidget(optimizeBoxFisheye, 5, 0, 1, 2);
    multiGrid->addLayout(strongRow, 6, 0, 1, 2);
    multiGrid->addWidget(label_11, 7, 0, 1, 2);
    multiGrid->addWidget(mrBlendAdaptiveBox, 8, 0, 1, 2);
    multiGrid->addLayout(mpRow, 9, 0, 1, 2);
    multiGrid->addWidget(mrBlendStaticBox, 10, 0, 1, 2);
    // Row 11 is empty and takes the spare height, which keeps rows 0 to 10 close together. If a
    // row is added to the grid, the stretch has to move down with it.
    multiGrid->setRowStretch(11, 1);
    multiGrid->setColumnStretch(1, 1);
    // The title is empty for now. retranslateUi names the tabs by number, so this one has to be
    // added first to be tab 0, with the single-row tab following as 1.
    stitchTab->addTab(multiRowSheet, QString());

    singleRowSheet = named<QWidget>(stitchTab, "singleRowSheet");
    auto* singleLayout = new QVBoxLayout(singleRowSheet);
    singleLayout->setSpacing(4);
    groupBox_5 = named<QGroupBox>(singleRowSheet, "groupBox_5");
    groupBox_5->setMinimumHeight(113);
    auto* overlapGrid = new QGridLayout(groupBox_5);
    label_4 = named<QLabel>(groupBox_5, "label_4");
    minOverlapBar = slider(groupBox_5, "minOverlapBar", 5, 40, 5);
    minOverlapLabel = named<QLabel>(groupBox_5, "minOverlapLabel");
    label_5 = named<QLabel>(groupBox_5, "label_5");
    // The two overlap ranges meet at 40: the minimum runs from 5 to 40 and the maximum from 40 to
    // 95. So the minimum can never be set above the maximum, and the sliders need no check against
    // each other. Widening either range past 40 would end that.
    maxOverlapBar = slider(groupBox_5, "maxOverlapBar", 40, 95, 5);
    maxOverlapLabel = named<QLabel>(groupBox_5, "maxOverlapLabel");
    label_6 = named<QLabel>(groupBox_5, "label_6");
    vertOffsetBar = slider(groupBox_5, "vertOffsetBar", 0, 30, 5);
    vertOffsetBar->setSingleStep(1);
    // Ticks at 0, 3, 6 and so on up to 30, eleven in all, with the last one exactly at the end. A
    // single step of 1 still reaches the values between them.
    vertOffsetBar->setTickInterval(3);
    vertOffsetBar->setValue(20);
    vertOffsetLabel = named<QLabel>(groupBox_5, "vertOffsetLabel");
    sliderRow(overlapGrid, 0, label_4, minOverlapBar, minOverlapLabel);
    sliderRow(overlapGrid, 1, label_5, maxOverlapBar, maxOverlapLabel);
    sliderRow(overlapGrid, 2, label_6, vertOffsetBar, vertOffsetLabel);
    singleLayout->addWidget(groupBox_5);
    groupBox_6 = named<QGroupBox>(singleRowSheet, "groupBox_6");
    groupBox_6->setMinimumHeight(82);
    auto* detailGrid = new QGridLayout(groupBox_6);
    label_7 = named<QLabel>(groupBox_6, "label_7");
    // Seven positions, 2 to 8. With a page step of 1, Page Up and the arrow keys move by the same
    // amount.
    iterBar = slider(groupBox_6, "iterBar", 2, 8, 1);
    iterLabel = named<QLabel>(groupBox_6, "iterLabel");
    label_8 = named<QLabel>(groupBox_6, "label_8");
    // Page Up goes from the starting value 16 to 20, and after three more steps the slider stands
    // at its limit 32. Single steps still give the values in between, so the value need not be a
    // multiple of 4.
    minTileBar = slider(groupBox_6, "minTileBar", 8, 32, 4);
    minTileBar->setValue(16);
    minTileLabel = named<QLabel>(groupBox_6, "minTileLabel");
    sliderRow(detailGrid, 0, label_7, iterBar, iterLabel);
    sliderRow(detailGrid, 1, label_8, minTileBar, minTileLabel);
    singleLayout->addWidget(groupBox_6);
    auto* choiceGrid = new QGridLayout();
    label_2 = named<QLabel>(singleRowSheet, "label_2");
    // Created without entries, as are detectionBox and srPreviewSizeBox. retranslateUi does not
    // touch the items of these three, so the code that fills them is also responsible for their
    // language.
    blendingBox = named<QComboBox>(singleRowSheet, "blendingBox");
    label_3 = named<QLabel>(singleRowSheet, "label_3");
    label_3->setWordWrap(true);
    srPreviewSizeBox = named<QComboBox>(singleRowSheet, "srPreviewSizeBox");
    choiceGrid->addWidget(label_2, 0, 0);
    choiceGrid->addWidget(blendingBox, 0, 1);
    choiceGrid->addWidget(label_3, 1, 0);
    choiceGrid->addWidget(srPreviewSizeBox, 1, 1);
    choiceGrid->setColumnStretch(1, 1);
    singleLayout->addLayout(choiceGrid);
    singleLayout->addStretch(1);
    stitchTab->addTab(singleRowSheet, QString());
    // The tabs take the spare height of the page. The exposure group and the EXIF switch below are
    // children of the page and not of a tab, so they stay visible whichever tab is open.
    verticalLayout_5->addWidget(stitchTab, 1);

    exposureBox = named<QGroupBox>(renderSheet, "exposureBox");
    exposureBox->setMinimumHeight(99);
    auto* exposureLayout = new QVBoxLayout(exposureBox);
    exposureLayout->setSpacing(2);
    expCorrectBox = named<QCheckBox>(exposureBox, "expCorrectBox");
    expMatchBox = named<QCheckBox>(exposureBox, "expMatchBox");
    wbMatchBox = named<QCheckBox>(exposureBox, "wbMatchBox");
    exposureLayout->addWidget(expCorrectBox);
    exposureLayout->addWidget(expMatchBox);
    exposureLayout->addWidget(wbMatchBox);
    exposureLayout->addStretch(1);
    verticalLayout_5->addWidget(exposureBox);
    widget_4 = named<QWidget>(renderSheet, "widget_4");
    widget_4->setMinimumHeight(33);
    auto* exifLayout = new QVBoxLayout(widget_4);
    // The left margin of 9 px brings the lone check box roughly under those inside the group
    // above, which are inset by their frame.
    exifLayout->setContentsMargins(9, 0, 0, 0);
    useExifBox = named<QCheckBox>(widget_4, "useExifBox");
    exifLayout->addWidget(useExifBox);
    verticalLayout_5->addWidget(widget_4);
    tabWidget->addWidget(renderSheet);

    // Page 3: the camera database.
    dbSheet = named<QWidget>(tabWidget, "dbSheet");
    verticalLayout_3 = new QVBoxLayout(dbSheet);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(4);
    headerLabel1_4 = headerRow(dbSheet, verticalLayout_3, widget_10, "widget_10", "headerLabel1_4");
    // This layout has no parent at first. It can take widgets all the same, because they are
    // already children of dbSheet, and the addLayout at the end of this section puts it into the
    // page and hands over its ownership.
    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(4);
    camGrid = named<QTreeView>(dbSheet, "camGrid");
    // The tree view is set up to look and act like a plain list: no header, no branch marks, no
    // indentation. With expanding switched off for the user, child rows of the model would show
    // only if code expands them.
    camGrid->setHeaderHidden(true);
    // Neither a double click nor a key opens an editor in a row, so the view itself does not write
    // to the model.
    camGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    camGrid->setAlternatingRowColors(true);
    camGrid->setRootIsDecorated(false);
    camGrid->setIndentation(0);
    camGrid->setItemsExpandable(false);
    camGrid->setExpandsOnDoubleClick(false);
    verticalLayout_4->addWidget(camGrid, 1);
    widget_2 = named<QWidget>(dbSheet, "widget_2");
    widget_2->setMinimumHeight(40);
    auto* camButtons = new QHBoxLayout(widget_2);
    camButtons->setContentsMargins(0, 0, 0, 0);
    addCamButton = named<QPushButton>(widget_2, "addCamButton");
    editCamButton = named<QPushButton>(widget_2, "editCamButton");
    deleteCamButton = named<QPushButton>(widget_2, "deleteCamButton");
    camButtons->addWidget(addCamButton);
    camButtons->addWidget(editCamButton);
    camButtons->addWidget(deleteCamButton);
    camButtons->addStretch(1);
    verticalLayout_4->addWidget(widget_2);
    trademarkWidget = named<QWidget>(dbSheet, "trademarkWidget");
    trademarkWidget->setMinimumHeight(50);
    auto* trademarkLayout = new QHBoxLayout(trademarkWidget);
    trademarkLayout->setContentsMargins(0, 0, 0, 0);
    label = named<QLabel>(trademarkWidget, "label");
    label->setWordWrap(true);
    // With word wrap on, the fixed width decides where the lines break. A longer translation grows
    // downwards and leaves the width of the page alone.
    label->setFixedWidth(335);
    trademarkLayout->addWidget(label);
    trademarkLayout->addStretch(1);
    verticalLayout_4->addWidget(trademarkWidget);
    verticalLayout_3->addLayout(verticalLayout_4, 1);
    tabWidget->addWidget(dbSheet);

    // Page 4: colour management.
    cmsSheet = named<QWidget>(tabWidget, "cmsSheet");
    verticalLayout_7 = new QVBoxLayout(cmsSheet);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(4);
    verticalLayout_7->setContentsMargins(8, 8, 8, 8);
    // This page puts its header into the grid with the controls, across both columns, so it does
    // without headerRow and sets the height of 34 px itself.
    widget_11 = named<QWidget>(cmsSheet, "widget_11");
    auto* cmsGrid = new QGridLayout(widget_11);
    cmsGrid->setContentsMargins(0, 0, 0, 0);
    cmsGrid->setVerticalSpacing(8);
    headerLabel1_5 = header(widget_11, "headerLabel1_5");
    headerLabel1_5->setMinimumHeight(34);
    CMSBox = named<QCheckBox>(widget_11, "CMSBox");
    monitorCMSLabel = named<QLabel>(widget_11, "monitorCMSLabel");
    monitorCMSBox = named<QComboBox>(widget_11, "monitorCMSBox");
    // Index 0 is no correction, index 1 the colour-corrected display; the texts follow in
    // retranslateUi.
    monitorCMSBox->addItem(QString());
    monitorCMSBox->addItem(QString());
    monitorProfileLabel = named<QLabel>(widget_11, "monitorProfileLabel");
    monitorProfileLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    monitorProfileLabel_2 = named<QLabel>(widget_11, "monitorProfileLabel_2");
    // A long profile name runs on to further lines here. On one line it would ask for more width
    // than the fixed window can give.
    monitorProfileLabel_2->setWordWrap(true);
    cmsGrid->addWidget(headerLabel1_5, 0, 0, 1, 2);
    cmsGrid->addWidget(CMSBox, 1, 0, 1, 2);
    cmsGrid->addWidget(monitorCMSLabel, 2, 0);
    cmsGrid->addWidget(monitorCMSBox, 2, 1);
    cmsGrid->addWidget(monitorProfileLabel, 3, 0);
    cmsGrid->addWidget(monitorProfileLabel_2, 3, 1);
    cmsGrid->setColumnStretch(1, 1);
    verticalLayout_7->addWidget(widget_11);
    verticalLayout_7->addStretch(1);
    tabWidget->addWidget(cmsSheet);

    widget = named<QWidget>(dialog, "widget");
    verticalLayout_8 = new QVBoxLayout(widget);
    verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
    verticalLayout_8->setContentsMargins(0, 0, 0, 9);
    buttonBox = named<QDialogButtonBox>(widget, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setCenterButtons(false);
    // OK and Cancel have the accept and reject roles and so emit accepted and rejected.
    // RestoreDefaults has the reset role and reports through clicked alone. The texts of these
    // buttons come from Qt, so retranslateUi has no line for them.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::RestoreDefaults);
    verticalLayout_8->addWidget(buttonBox);
    verticalLayout->addWidget(widget);

    // The order in which Tab visits the controls. It is independent of the layout and of the order
    // of creation, so a new control has to be entered here too if it is to have a set place.
    QWidget* order[] = {catList, winTempRadio, userTempRadio, dirEdit, dirButton, projectDialogBox, updateNotice,
                        langBox, themeBox, showDialogsBox, polygonNotice, imageSizeNotice, viewpointNotice,
                        fisheyeNotice, exifRotateBox, keepExifBox, exportAsImportDirBox, saveImportNameBox,
                        photosphereBox, stitchTab, detectionBox, autoOptimizeBox, optimizeBoxRegular,
                        optimizeBoxFisheye, autoStrongDistortionBox, mrBlendAdaptiveBox, mrBlendAdaptiveMPBox,
                        blendMPEdit, mrBlendStaticBox, expCorrectBox, expMatchBox, wbMatchBox, useExifBox,
                        minOverlapBar, maxOverlapBar, vertOffsetBar, iterBar, minTileBar, blendingBox,
                        srPreviewSizeBox, camGrid, addCamButton, editCamButton, deleteCamButton, CMSBox,
                        monitorCMSBox};
    // Starts at 1 because each call links an entry to the one before it: first catList to
    // winTempRadio, then winTempRadio to userTempRadio. The calls have to run from front to back,
    // as each puts its second widget right behind the first.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Has to wait until every control, list row, combo entry and tab exists, since it goes through
    // the pointers and indices without testing them.
    retranslateUi(dialog);
    // These run before the slots that the next step connects to the same signals, because Qt calls
    // direct connections in the order they were made. The dialog is closed first and
    // on_buttonBox_accepted follows; a nested event loop returns only after both.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Walks through the children that exist at this moment, so a control created later is not
    // connected. It reads the slots from the dialog's own meta object, so the PrefsDialog
    // constructor must have been reached by then. A slot named on_... without a matching child
    // only brings a warning at run time, and showDialogsBox_toggled, which lacks the prefix, needs
    // a connect of its own.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the texts for the language in force and can be called again after it changes. Combo entries
// are renamed in place and not added anew, so the user's choices survive. The source texts are
// German, so German also appears where a translation is missing. Labels that show a current value
// fall back to their starting text and have to be refreshed after a call.
void Ui_PrefsDialog::retranslateUi(QDialog* dialog)
{
    // Gives the tool tip and the status tip the same text. expMatchBox and wbMatchBox below set a
    // tool tip alone.
    auto tips = [](QWidget* w, const QString& text) {
        w->setToolTip(text);
        w->setStatusTip(text);
    };
    dialog->setWindowTitle(QCoreApplication::translate("PrefsDialog", "Einstellungen"));
    headerLabel->setText(QCoreApplication::translate("PrefsDialog", "Einstellungen"));
    // QT_TRANSLATE_NOOP only marks a text so that lupdate collects it; the array holds the German
    // source, and tr() translates it in the loop below. The order has to match the pages of the
    // stack.
    const char* categories[] = {QT_TRANSLATE_NOOP("PrefsDialog", "Allgemein"), QT_TRANSLATE_NOOP("PrefsDialog", "Import/Export"), QT_TRANSLATE_NOOP("PrefsDialog", "Stitch-Parameter"), QT_TRANSLATE_NOOP("PrefsDialog", "Kameras"), QT_TRANSLATE_NOOP("PrefsDialog", "Farbverwaltung")};
    // item(i) is null beyond the last row, so the 5 here, the array and the rows made in setupUi
    // have to stay the same in number.
    for (int i = 0; i < 5; ++i)
        catList->item(i)->setText(tr(categories[i]));
    // The category list as wide as its longest entry in this language.
    int widest = 0;
    // Has to run after the new texts are set. It measures with the list's own bold font, so a
    // change of that font needs no change here.
    for (int i = 0; i < catList->count(); ++i)
        widest = std::max(widest, catList->fontMetrics().horizontalAdvance(catList->item(i)->text()));
    // The frame counts on both sides, and 16 px are left as space around the text. With a widest
    // entry of 150 px and a frame of 1 px this gives 150 + 2 + 16 = 168.
    const int listWidth = widest + 2 * catList->frameWidth() + 16;
    catList->setMinimumWidth(listWidth);
    // Without this the column would stay at 164 px and a list of 168 could not fit. The limit
    // starts again from 164 on each call, so a list of 138 px in another language brings it back
    // down.
    widget_8->setMaximumWidth(std::max(164, listWidth));

    headerLabel1->setText(QCoreApplication::translate("PrefsDialog", "Allgemein"));
    groupBox->setTitle(QCoreApplication::translate("PrefsDialog", "Ordner zum Speichern temporärer Daten"));
    winTempRadio->setText(QCoreApplication::translate("PrefsDialog", "Temp-Ordner des Systems verwenden"));
    userTempRadio->setText(QCoreApplication::translate("PrefsDialog", "Anderen Ordner verwenden"));
    dirButton->setText(QCoreApplication::translate("PrefsDialog", "Ordner..."));
    // Replaces whatever the label said about the folder before, so UpdateMemLabel has to follow
    // when the dialog is already in use.
    memLabel->setText(QCoreApplication::translate("PrefsDialog", "Ordner:"));
    groupBox_7->setTitle(QCoreApplication::translate("PrefsDialog", "Sonstiges"));
    themeLabel->setText(QCoreApplication::translate("PrefsDialog", "Farbschema:"));
    themeBox->setItemText(0, QCoreApplication::translate("PrefsDialog", "System"));
    themeBox->setItemText(1, QCoreApplication::translate("PrefsDialog", "Dunkel"));
    projectDialogBox->setText(QCoreApplication::translate("PrefsDialog", "Projektauswahl-Fenster anzeigen"));
    tips(projectDialogBox, QCoreApplication::translate("PrefsDialog", "Projektauswahl-Fenster beim Erstellen eines neuen Projekts anzeigen"));
    label_12->setText(QCoreApplication::translate("PrefsDialog", "Sprache:"));
    const char* languages[] = {QT_TRANSLATE_NOOP("PrefsDialog", "Automatisch"), QT_TRANSLATE_NOOP("PrefsDialog", "Englisch"), QT_TRANSLATE_NOOP("PrefsDialog", "Deutsch"), QT_TRANSLATE_NOOP("PrefsDialog", "Französisch")};
    // The second condition keeps the loop inside a list with fewer than four entries. Entries
    // after the fourth would keep the text they have.
    for (int i = 0; i < 4 && i < langBox->count(); ++i)
        langBox->setItemText(i, tr(languages[i]));
    showDialogsBox->setTitle(QCoreApplication::translate("PrefsDialog", "Zeige Hinweis, wenn:"));
    viewpointNotice->setText(QCoreApplication::translate("PrefsDialog", "Die Viewpoint-Korrektur aktiviert wird"));
    polygonNotice->setText(QCoreApplication::translate("PrefsDialog", "Das Projekt Polygon-Hotspots enthält"));
    imageSizeNotice->setText(QCoreApplication::translate("PrefsDialog", "Das Panorama die Maximalgröße für manche Bildformate überschreitet"));
    fisheyeNotice->setText(QCoreApplication::translate("PrefsDialog", "In den kontrollpunktgestützten Modus umgeschaltet wird"));
    updateNotice->setText(QCoreApplication::translate("PrefsDialog", "Automatisch auf Updates prüfen"));

    headerLabel1_2->setText(QCoreApplication::translate("PrefsDialog", "Einzelbilder-Import / Panorama-Export"));
    exifRotateBox->setText(QCoreApplication::translate("PrefsDialog", "Bilder anhand EXIF-Daten automatisch drehen"));
    tips(exifRotateBox, QCoreApplication::translate("PrefsDialog", "Orientierung der Bilder (Hoch-/Querformat) erkennen und verarbeiten"));
    keepExifBox->setText(QCoreApplication::translate("PrefsDialog", "EXIF-Daten in Panorama übernehmen"));
    exportAsImportDirBox->setText(QCoreApplication::translate("PrefsDialog", "Quellverzeichnis beim Speichern vorschlagen"));
    saveImportNameBox->setText(QCoreApplication::translate("PrefsDialog", "Namensvorschlag aus Einzelbild beim Speichern"));
    photosphereBox->setText(QCoreApplication::translate("PrefsDialog", "Metadaten für Google+™/Google Maps™ Views hinzufügen"));
    tips(photosphereBox, QCoreApplication::translate("PrefsDialog", "Fügt bei sphärischen (equirectanglar) Panoramen Metadaten für die Erkennung als "
                            "Panorama in Google+/Google Maps Views hinzu."));

    // One text for the three blend buttons of the multi-row tab and for blendingBox on the
    // single-row tab.
    const QString blendTip = QCoreApplication::translate("PrefsDialog", "Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das "
                                "adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten "
                                "Objekten (Geisterbilder)");
    headerLabel1_3->setText(QCoreApplication::translate("PrefsDialog", "Stitch-Parameter"));
    // The numbers follow the order of the addTab calls in setupUi.
    stitchTab->setTabText(0, QCoreApplication::translate("PrefsDialog", "Mehrreihige Panoramen"));
    stitchTab->setTabText(1, QCoreApplication::translate("PrefsDialog", "Einreihige Panoramen"));
    detectionLabel->setText(QCoreApplication::translate("PrefsDialog", "Qualität der Bilderkennung:"));
    tips(detectionBox, QCoreApplication::translate("PrefsDialog", "Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen."));
    autoOptimizeBox->setText(QCoreApplication::translate("PrefsDialog", "Kontrollpunkte automatisch optimieren"));
    tips(autoOptimizeBox, QCoreApplication::translate("PrefsDialog", "Schlechte Kontrollpunkte nach dem Ausrichten automatisch optimieren"));
    label_9->setText(QCoreApplication::translate("PrefsDialog", "Aktion beim Optimieren für reguläre Objektive:"));
    label_10->setText(QCoreApplication::translate("PrefsDialog", "Aktion beim Optimieren für Fischaugen-Objektive:"));
    // Only the texts change, so each box keeps its current index, and with it the setting, in the
    // new language.
    for (QComboBox* box : {optimizeBoxRegular, optimizeBoxFisheye}) {
        box->setItemText(0, QCoreApplication::translate("PrefsDialog", "Schlechte Kontrollpunkte entfernen"));
        box->setItemText(1, QCoreApplication::translate("PrefsDialog", "Neuverteilung + schlechte Kontrollpunkte entfernen"));
    }
    tips(autoStrongDistortionBox, QCoreApplication::translate("PrefsDialog", "Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (<= 18mm)"));
    const QString strong = QCoreApplication::translate("PrefsDialog", "Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (< 16mm)");
    autoStrongDistortionLabel->setText(strong);
    tips(autoStrongDistortionLabel, strong);
    label_11->setText(QCoreApplication::translate("PrefsDialog", "Überblend-Verfahren:"));
    mrBlendAdaptiveBox->setText(QCoreApplication::translate("PrefsDialog", "Adaptives Multiband-Blending (Anti-Ghost)"));
    mrBlendAdaptiveMPBox->setText(QCoreApplication::translate("PrefsDialog", "Adaptives Multiband bei Panoramen bis"));
    blendPixelLabel->setText(QCoreApplication::translate("PrefsDialog", "Megapixel"));
    mrBlendStaticBox->setText(QCoreApplication::translate("PrefsDialog", "Statisches Multiband-Blending (Standard)"));
    // The casts give the list one element type. Without them the compiler could not deduce it from
    // QRadioButton* and QComboBox* together.
    for (QWidget* w : {static_cast<QWidget*>(mrBlendAdaptiveBox), static_cast<QWidget*>(mrBlendAdaptiveMPBox),
                       static_cast<QWidget*>(mrBlendStaticBox), static_cast<QWidget*>(blendingBox)})
        tips(w, blendTip);
    groupBox_5->setTitle(QCoreApplication::translate("PrefsDialog", "Überlappungen der Einzelbilder"));
    label_4->setText(QCoreApplication::translate("PrefsDialog", "Minimale Überlappung:"));
    label_5->setText(QCoreApplication::translate("PrefsDialog", "Maximale Überlappung:"));
    label_6->setText(QCoreApplication::translate("PrefsDialog", "Max. vertikaler Versatz:"));
    groupBox_6->setTitle(QCoreApplication::translate("PrefsDialog", "Detailanpassungen zwischen den Bildern"));
    label_7->setText(QCoreApplication::translate("PrefsDialog", "Iterationstiefe:"));
    label_8->setText(QCoreApplication::translate("PrefsDialog", "Minimale Kachelgröße:"));
    // The same starting text for all five, whatever the sliders stand at. As a slider emits
    // valueChanged only when it moves, these labels have to be written again from the slider
    // values after a change of language.
    for (QLabel* value : {minOverlapLabel, maxOverlapLabel, vertOffsetLabel, iterLabel, minTileLabel})
        value->setText(QCoreApplication::translate("PrefsDialog", "20%"));
    label_2->setText(QCoreApplication::translate("PrefsDialog", "Überblend-Verfahren:"));
    label_3->setText(QCoreApplication::translate("PrefsDialog", "Größe der Einzelbilder in Vorschau reduzieren auf:"));
    exposureBox->setTitle(QCoreApplication::translate("PrefsDialog", "Belichtungskorrektur"));
    expCorrectBox->setText(QCoreApplication::translate("PrefsDialog", "Belichtungskorrektur des Panoramas"));
    tips(expCorrectBox, QCoreApplication::translate("PrefsDialog", "Gesamthelligkeit verbessern"));
    expMatchBox->setText(QCoreApplication::translate("PrefsDialog", "Belichtung der Einzelbilder angleichen"));
    expMatchBox->setToolTip(QCoreApplication::translate("PrefsDialog", "Helligkeit der Einzelbilder einander angleichen"));
    wbMatchBox->setText(QCoreApplication::translate("PrefsDialog", "Weißabgleich der Einzelbilder angleichen"));
    wbMatchBox->setToolTip(QCoreApplication::translate("PrefsDialog", "Farbtemperatur der Einzelbilder einander angleichen"));
    useExifBox->setText(QCoreApplication::translate("PrefsDialog", "\"Exif-Brennweite verwenden\" voreinstellen"));

    headerLabel1_4->setText(QCoreApplication::translate("PrefsDialog", "Digitalkameras in Datenbank"));
    addCamButton->setText(QCoreApplication::translate("PrefsDialog", "Hinzufügen..."));
    editCamButton->setText(QCoreApplication::translate("PrefsDialog", "Bearbeiten..."));
    deleteCamButton->setText(QCoreApplication::translate("PrefsDialog", "Löschen"));
    label->setText(QCoreApplication::translate("PrefsDialog", "Hinweis: Die Produkt- und Markennamen der Kameras sind eingetragene Warenzeichen Ihrer "
                      "jeweiligen Eigentümer."));

    headerLabel1_5->setText(QCoreApplication::translate("PrefsDialog", "Farbverwaltung"));
    CMSBox->setText(QCoreApplication::translate("PrefsDialog", "Farbverwaltung aktiv (ICC-Farbprofile nutzen und übertragen)"));
    monitorCMSLabel->setText(QCoreApplication::translate("PrefsDialog", "Darstellung auf dem Bildschirm:"));
    monitorCMSBox->setItemText(0, QCoreApplication::translate("PrefsDialog", "Keine Farbkorrektur"));
    monitorCMSBox->setItemText(1, QCoreApplication::translate("PrefsDialog", "Farbkorrigierte Darstellung"));
    monitorProfileLabel->setText(QCoreApplication::translate("PrefsDialog", "System-Bildschirmprofil:"));
    // The starting text for a screen without a profile. It also overwrites the name of a profile
    // shown before, which then has to be set again.
    monitorProfileLabel_2->setText(QCoreApplication::translate("PrefsDialog", "keines (sRGB)"));
}
