/*
 * Lets the user edit one camera record in a form whose middle part changes with the way the focal
 * data are entered. Data take a fixed path: the caller fills the public fields, directly or with
 * setRecord, run shows the dialog, showEvent copies the fields into the widgets, and okQuery
 * checks the widgets and copies them back. The caller then fetches the result with getRecord.
 * Because the fields change only after every check has passed, Cancel or a refused OK leaves them
 * as they were. The entry mode is one number shared by the combo box index, the stacked page and
 * the record.
 */
#include "app/dialogs/cam_edit_dialog.h"

#include "app/dialogs/dialog_fonts.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/prompts.h"
#include "common/widgets/drop_shadow.h"
#include "engine/imaging/metadata/camera_database.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Returns the pointer with its own type, so a widget can be created, named and placed in one
// expression and still be assigned to its member.
template <class W> W* named(W* w, const char* name, QRect geometry)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

QLabel* rightLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* l = named(new QLabel(parent), name, geometry);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QDoubleSpinBox* focalBox(QWidget* parent, const char* name, QRect geometry)
{
    auto* b = named(new QDoubleSpinBox(parent), name, geometry);
    // The lower limit of 1 also catches unset data: a record value of 0.0 is shown as 1.00, and OK
    // would store 1. inputBoxIndexChanged therefore treats 1 as not entered.
    b->setRange(1, 2000);
    // The box rounds what it is given, so 35.678 is shown as 35.68 and that is what OK stores.
    b->setDecimals(2);
    b->setSingleStep(1);
    return b;
}

QFrame* hLine(QWidget* parent, const char* name, QRect geometry)
{
    auto* f = named(new QFrame(parent), name, geometry);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Looks texts up in the "QObject" context, apart from the form's own "CamEditDialog" context.
// Callers wrap the literal in QT_TRANSLATE_NOOP with the same context so that the translation
// tools collect it; a differing context would leave the text untranslated.
QString codeText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Turns each byte into one character, the reverse of storedText, so a text that is not edited
// returns to the record byte for byte unless it contains a tab.
QString fromLatin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str(), int(text.size()));
}

// Tabs separate the database file's fields; characters beyond Latin-1 become "?".
std::string storedText(const QLineEdit* edit)
{
    QString text = edit->text();
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace

void Ui_CamEditDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("CamEditDialog"));
    // Every position below is an absolute pixel value for this 440 x 520 area; the constructor
    // scales the finished form afterwards.
    dialog->setFixedSize(440, 520);

    // Created before textLabel so that it lies beneath it: among overlapping siblings the later
    // one is drawn on top. The picture is stretched to the label's size.
    label = named(new QLabel(dialog), "label", QRect(0, 0, 440, 104));
    label->setPixmap(QPixmap(QStringLiteral(":/background/BMPS/png/VERLAUF6.png")));
    label->setScaledContents(true);
    textLabel = named(new QLabel(dialog), "textLabel", QRect(8, 4, 424, 96));
    QPalette head = textLabel->palette();
    // White keeps the text readable on the background picture. It is set for the active and the
    // inactive window, otherwise the text would change colour when the dialog loses focus.
    head.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    head.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    head.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    textLabel->setPalette(head);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setWordWrap(true);
    textLabel->setFont(smallerFont(textLabel->font()));

    groupBox = named(new QGroupBox(dialog), "groupBox", QRect(6, 110, 428, 78));
    label_2 = rightLabel(groupBox, "label_2", QRect(8, 22, 110, 22));
    makeEdit = named(new QLineEdit(groupBox), "makeEdit", QRect(124, 22, 294, 22));
    label_3 = rightLabel(groupBox, "label_3", QRect(8, 48, 110, 22));
    modelEdit = named(new QLineEdit(groupBox), "modelEdit", QRect(124, 48, 294, 22));

    groupBox_2 = named(new QGroupBox(dialog), "groupBox_2", QRect(6, 192, 428, 204));
    label_6 = named(new QLabel(groupBox_2), "label_6", QRect(8, 22, 140, 22));
    inputBox = named(new QComboBox(groupBox_2), "inputBox", QRect(150, 22, 268, 22));
    line = hLine(groupBox_2, "line", QRect(8, 48, 410, 6));
    stackedWidget = named(new QStackedWidget(groupBox_2), "stackedWidget", QRect(4, 56, 420, 144));

    // Created without a parent because addWidget hands the page to the stacked widget, which then
    // owns it. The positions of its children are relative to the page.
    page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    label_8 = named(new QLabel(page), "label_8", QRect(4, 0, 412, 18));
    label_10 = rightLabel(page, "label_10", QRect(4, 20, 150, 22));
    min35Edit = focalBox(page, "min35Edit", QRect(160, 20, 90, 22));
    label_14 = named(new QLabel(page), "label_14", QRect(254, 20, 30, 22));
    label_11 = rightLabel(page, "label_11", QRect(4, 44, 150, 22));
    max35Edit = focalBox(page, "max35Edit", QRect(160, 44, 90, 22));
    label_15 = named(new QLabel(page), "label_15", QRect(254, 44, 30, 22));
    line_2 = hLine(page, "line_2", QRect(4, 68, 412, 6));
    label_18 = named(new QLabel(page), "label_18", QRect(4, 74, 412, 18));
    label_12 = rightLabel(page, "label_12", QRect(4, 94, 150, 22));
    minEdit = focalBox(page, "minEdit", QRect(160, 94, 90, 22));
    label_16 = named(new QLabel(page), "label_16", QRect(254, 94, 30, 22));
    label_13 = rightLabel(page, "label_13", QRect(4, 118, 150, 22));
    maxEdit = focalBox(page, "maxEdit", QRect(160, 118, 90, 22));
    label_17 = named(new QLabel(page), "label_17", QRect(254, 118, 30, 22));
    stackedWidget->addWidget(page);

    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    label_7 = named(new QLabel(page_2), "label_7", QRect(4, 0, 412, 18));
    label_9 = rightLabel(page_2, "label_9", QRect(4, 24, 150, 22));
    factorEdit = named(new QDoubleSpinBox(page_2), "factorEdit", QRect(160, 24, 90, 22));
    // This range also bounds the computed factor: 5 mm equivalent over 50 mm real would be 0.1 and
    // ends up as 0.5.
    factorEdit->setRange(0.5, 100);
    factorEdit->setDecimals(2);
    factorEdit->setSingleStep(0.1);
    factorEdit->setValue(1.0);
    stackedWidget->addWidget(page_2);

    page_3 = new QWidget();
    page_3->setObjectName(QStringLiteral("page_3"));
    label_19 = named(new QLabel(page_3), "label_19", QRect(4, 0, 412, 60));
    label_19->setWordWrap(true);
    label_19->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stackedWidget->addWidget(page_3);
    stackedWidget->setCurrentWidget(page);

    groupBox_3 = named(new QGroupBox(dialog), "groupBox_3", QRect(6, 400, 428, 78));
    label_5 = rightLabel(groupBox_3, "label_5", QRect(8, 22, 110, 22));
    eMakeEdit = named(new QLineEdit(groupBox_3), "eMakeEdit", QRect(124, 22, 294, 22));
    label_4 = rightLabel(groupBox_3, "label_4", QRect(8, 48, 110, 22));
    eModelEdit = named(new QLineEdit(groupBox_3), "eModelEdit", QRect(124, 48, 294, 22));

    buttonBox = named(new QDialogButtonBox(dialog), "buttonBox", QRect(6, 484, 428, 30));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(true);
    // Only Cancel is connected here. OK goes to okQuery in the constructor; connecting it straight
    // to accept would close the dialog without any check.
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    retranslateUi(dialog);

    // Each call links one pair, so the order holds only as an unbroken chain. Fields on a hidden
    // page and disabled fields are skipped when tabbing.
    QWidget::setTabOrder(makeEdit, modelEdit);
    QWidget::setTabOrder(modelEdit, inputBox);
    QWidget::setTabOrder(inputBox, min35Edit);
    QWidget::setTabOrder(min35Edit, max35Edit);
    QWidget::setTabOrder(max35Edit, minEdit);
    QWidget::setTabOrder(minEdit, maxEdit);
    QWidget::setTabOrder(maxEdit, eMakeEdit);
    QWidget::setTabOrder(eMakeEdit, eModelEdit);
    QWidget::setTabOrder(eModelEdit, factorEdit);
}

void Ui_CamEditDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CamEditDialog", "Kameradaten bearbeiten"));
    textLabel->setText(QCoreApplication::translate("CamEditDialog", "TextLabel"));
    groupBox->setTitle(QCoreApplication::translate("CamEditDialog", "Bezeichnung"));
    label_2->setText(QCoreApplication::translate("CamEditDialog", "Hersteller:"));
    label_3->setText(QCoreApplication::translate("CamEditDialog", "Modell:"));
    groupBox_2->setTitle(QCoreApplication::translate("CamEditDialog", "Kameradaten"));
    label_6->setText(QCoreApplication::translate("CamEditDialog", "Eingabe mittels:"));
    label_8->setText(QCoreApplication::translate("CamEditDialog", "Äquivalente Brennweite bei 35mm Kleinbild-Kamera"));
    label_10->setText(QCoreApplication::translate("CamEditDialog", "Min. Brennweite:"));
    label_14->setText(QCoreApplication::translate("CamEditDialog", "mm"));
    label_11->setText(QCoreApplication::translate("CamEditDialog", "Max. Brennweite:"));
    label_15->setText(QCoreApplication::translate("CamEditDialog", "mm"));
    label_18->setText(QCoreApplication::translate("CamEditDialog", "Tatsächliche Brennweite der Digitalkamera"));
    label_12->setText(QCoreApplication::translate("CamEditDialog", "Min. Brennweite:"));
    label_16->setText(QCoreApplication::translate("CamEditDialog", "mm"));
    label_13->setText(QCoreApplication::translate("CamEditDialog", "Max. Brennweite:"));
    label_17->setText(QCoreApplication::translate("CamEditDialog", "mm"));
    label_7->setText(QCoreApplication::translate("CamEditDialog", "Brennweitenverlängerungsfaktor der Kamera"));
    label_9->setText(QCoreApplication::translate("CamEditDialog", "Verlängerungsfaktor:"));
    label_19->setText(QCoreApplication::translate("CamEditDialog", "Den Wert für das 35mm-Brennweiten-Äquivalent aus den Exif-Daten verwenden, falls vorhanden."));
    groupBox_3->setTitle(QCoreApplication::translate("CamEditDialog", "EXIF-Kennung der Kamera"));
    label_5->setText(QCoreApplication::translate("CamEditDialog", "MAKE:"));
    label_4->setText(QCoreApplication::translate("CamEditDialog", "MODEL:"));
}

CamEditDialog::CamEditDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags())
{
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The order of these three entries is the meaning of inputMode: 0 takes the equivalent focal
    // lengths, 1 the factor, 2 the Exif value. Changing it would make stored records open in the
    // wrong mode.
    inputBox->addItem(codeText(QT_TRANSLATE_NOOP("QObject", "Brennweiten-Äquivalent")));
    inputBox->addItem(codeText(QT_TRANSLATE_NOOP("QObject", "Brennweiten-Verlängerungsfaktor")));
    inputBox->addItem(codeText(QT_TRANSLATE_NOOP("QObject", "35mm-Brennweite aus Exif-Daten")));
    // Connected after the entries are added, because the first addItem moves the index from -1 to
    // 0 and would already call the slot. The combo box therefore stands at 0 when the dialog is
    // first shown.
    connect(inputBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CamEditDialog::inputBoxIndexChanged);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &CamEditDialog::okQuery);
    dpiScale(this, false);
    addDropShadow(textLabel);
}

// Fills the fields only. The widgets take them over in showEvent, so this has to be called before
// run; on a visible dialog nothing would change on screen.
void CamEditDialog::setRecord(const cbl::_digicam& camera)
{
    make = camera.make;
    model = camera.model;
    eMake = camera.exifMake;
    eModel = camera.exifModel;
    minFocal = camera.minFocal;
    maxFocal = camera.maxFocal;
    min35 = camera.minFocal35;
    max35 = camera.maxFocal35;
    factor = camera.cropFactor;
    inputMode = camera.inputMode;
}

// Overwrites just the members the dialog knows and leaves anything else in camera alone. After
// Cancel it gives back the values that were put in.
void CamEditDialog::getRecord(cbl::_digicam& camera) const
{
    camera.make = make;
    camera.model = model;
    camera.exifMake = eMake;
    camera.exifModel = eModel;
    camera.minFocal = minFocal;
    camera.maxFocal = maxFocal;
    camera.minFocal35 = min35;
    camera.maxFocal35 = max35;
    camera.cropFactor = factor;
    camera.inputMode = inputMode;
}

int CamEditDialog::run()
{
    // An empty hook counts as false and leads to exec. The hook is static, so once set it applies
    // to every instance until it is cleared.
    return runHook ? runHook(*this) : exec();
}

void CamEditDialog::showEvent(QShowEvent* event)
{
    // A make or model the record already has is locked, and only a missing one can be typed in.
    // The test uses the record's fields, so a record with a make but no model opens with just the
    // model editable.
    eMakeEdit->setEnabled(eMake.empty());
    eModelEdit->setEnabled(eModel.empty());
    makeEdit->setText(fromLatin1(make));
    modelEdit->setText(fromLatin1(model));
    eMakeEdit->setText(fromLatin1(eMake));
    eModelEdit->setText(fromLatin1(eModel));
    // Both pairs of focal lengths must be in their boxes before the mode is set below, because
    // mode 1 computes the factor from them.
    minEdit->setValue(minFocal);
    maxEdit->setValue(maxFocal);
    min35Edit->setValue(min35);
    max35Edit->setValue(max35);
    factorEdit->setValue(factor);
    // A mode outside 0 to 2 is not applied, and the combo box keeps its present entry.
    if (inputMode >= 0 && inputMode <= 2) {
        // setCurrentIndex emits no signal when the index stays the same. Without the direct call,
        // a record whose mode is already selected could open on the page used last.
        if (inputBox->currentIndex() == inputMode)
            inputBoxIndexChanged(inputMode); // the page and factor as a change would set them
        else
            inputBox->setCurrentIndex(inputMode);
    }
    textLabel->setText(codeText(
        QT_TRANSLATE_NOOP("QObject", "Mit der EXIF-Kennung im Bild kann die verwendete Kamera erkannt werden. Mittels der "
        "Brennweiteninformation kann die Qualität und Geschwindigkeit bei der Berechnung eines Panoramas "
        "verbessert werden.\nInformation über die tatsächliche Brennweite und dem 35mm Kleinbild-Äquivalent "
        "bzw. dem Brennweitenverlängerungsfaktor können Sie meist dem Handbuch zur Kamera entnehmen.")));
    QDialog::showEvent(event);
}

// Runs on a change of the combo box and directly from showEvent. The argument is ignored in favour
// of the current index; an index of -1 changes nothing.
void CamEditDialog::inputBoxIndexChanged(int)
{
    switch (inputBox->currentIndex()) {
    case 0:
        stackedWidget->setCurrentWidget(page);
        break;
    case 1: {
        stackedWidget->setCurrentWidget(page_2);
        // The factor is equivalent over real length, taken from the two minimum boxes: 10 mm real
        // and 16 mm equivalent give 1.6. This replaces a factor loaded from the record or typed
        // earlier. If either length is missing, the present factor stays.
        const double real = minEdit->value();
        const double equivalent = min35Edit->value();
        // 1 is the boxes' minimum and stands for a value never entered.
        if (real != 0.0 && real != 1.0 && equivalent != 0.0 && equivalent != 1.0)
            factorEdit->setValue(equivalent / real);
        break;
    }
    case 2:
        stackedWidget->setCurrentWidget(page_3);
        break;
    default:
        break;
    }
}

// Checks in order and stops at the first problem, so the user sees one message at a time. accept
// is reached only at the end, which keeps the dialog open after a failure with the record's fields
// untouched.
void CamEditDialog::okQuery()
{
    // Returns nothing, so "return fail(...)" both reports the problem and leaves okQuery. The
    // message arrives untranslated and is translated here; the focus then moves to the field at
    // fault.
    auto fail = [this](const char* message, QWidget* field) {
        cbl::prompts::box(this, QMessageBox::Critical, codeText(QT_TRANSLATE_NOOP("QObject", "Fehler")), codeText(message), QMessageBox::Ok,
                          QMessageBox::Ok);
        field->setFocus(Qt::OtherFocusReason);
    };
    if (makeEdit->text().isEmpty())
        return fail(QT_TRANSLATE_NOOP("QObject", "Das Feld für die Herstellerbezeichnung darf nicht leer sein!"), makeEdit);
    if (modelEdit->text().isEmpty())
        return fail(QT_TRANSLATE_NOOP("QObject", "Das Feld für die Modellbezeichnung darf nicht leer sein!"), modelEdit);
    // Focal lengths are checked only in the mode that asks for them. A min35Edit left at 1.00 is
    // refused here but accepted in modes 1 and 2, where its page is hidden.
    if (inputBox->currentIndex() == 0) {
        const char* equivalentRange =
            QT_TRANSLATE_NOOP("QObject", "Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!");
        const char* realRange = QT_TRANSLATE_NOOP("QObject", "Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!");
        // The boxes accept values from 1, so the lower limit of 10 has to be enforced here: 8 mm
        // can be typed and is then refused.
        for (QDoubleSpinBox* box : {min35Edit, max35Edit})
            if (box->value() < 10.0 || box->value() > 2000.0)
                return fail(equivalentRange, box);
        // The box allows up to 2000, so it is the upper limit that matters here: 600 mm is
        // refused.
        for (QDoubleSpinBox* box : {minEdit, maxEdit})
            if (box->value() < 1.0 || box->value() > 500.0)
                return fail(realRange, box);
    }
    // If both are empty, the focus goes to the make. A locked field passes, since it is locked
    // only when it holds text.
    if (eMakeEdit->text().isEmpty() || eModelEdit->text().isEmpty())
        return fail(QT_TRANSLATE_NOOP("QObject", "Die Felder für die EXIF-Kennung dürfen nicht leer sein!"),
                    eMakeEdit->text().isEmpty() ? eMakeEdit : eModelEdit);
    // From here on nothing can fail, so the record changes as a whole. The values of hidden pages
    // are stored too, which keeps them for a later change of mode.
    make = storedText(makeEdit);
    model = storedText(modelEdit);
    eMake = storedText(eMakeEdit);
    eModel = storedText(eModelEdit);
    minFocal = minEdit->value();
    maxFocal = maxEdit->value();
    min35 = min35Edit->value();
    max35 = max35Edit->value();
    const int index = inputBox->currentIndex();
    // Any index other than 0 or 1 is stored as 2.
    inputMode = index == 0 ? 0 : index == 1 ? 1 : 2;
    factor = factorEdit->value();
    // Last, so the fields already hold the new values when exec returns to the caller.
    accept();
}
