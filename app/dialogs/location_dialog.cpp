/*
 * Builds the geotagging form and edits a working copy, location, of the active project's position
 * data. showEvent loads the copy and fills the fields. When a field is finished, its slot parses
 * the text, stores the value with its valid and edited flags in location.block or reports an
 * error, and then prints the field again from the block. The project itself is only read here.
 */
#include "app/dialogs/location_dialog.h"

#include "app/dialogs/dialog_fonts.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "common/stream_number.h"
#include "engine/document/panorama_project.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Returns the widget it was given, so that creating, naming and storing it fit in one expression.
// The names of the edit fields are needed by connectSlotsByName.
template <class W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* rowLabel(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// Positions a globe has: a value outside would reach every exported image's GPS data.
bool onEarth(double latitude, double longitude)
{
    // The limits themselves are allowed: 90 and -180 pass, 90.5 and 181 do not.
    return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= -90.0 && latitude <= 90.0 &&
           longitude >= -180.0 && longitude <= 180.0;
}

} // namespace

void Ui_GeotaggingDialog::setupUi(QDialog* dialog)
{
    // LocationDialog sets its name before calling this, so the default name is not used there.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GeotaggingDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setFixedSize(480, 300);
    verticalLayout = named(new QVBoxLayout(dialog), "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(4);

    widget = named(new QWidget(dialog), "widget");
    widget->setFixedHeight(103);
    // The header has no layout: picture and text are placed by coordinates, and the text is
    // created second so that it lies on top of the picture.
    label = named(new QLabel(widget), "label");
    label->setGeometry(0, 0, 480, 103);
    label->setPixmap(QPixmap(QStringLiteral(":/background/BMPS/png/VERLAUF6.png")));
    label->setScaledContents(true);
    textLabel = named(new QLabel(widget), "textLabel");
    textLabel->setGeometry(6, 4, 472, 94);
    textLabel->setFixedSize(472, 94);
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setFocusPolicy(Qt::ClickFocus);
    QPalette head = textLabel->palette();
    // White for both the active and the inactive window, so that the text does not change colour
    // on the picture when the focus goes elsewhere.
    head.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    head.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    head.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    textLabel->setPalette(head);
    textLabel->setFont(smallerFont(textLabel->font()));
    verticalLayout->addWidget(widget);

    groupBox = named(new QGroupBox(dialog), "groupBox");
    groupBox->setMinimumHeight(146);
    gridLayout = named(new QGridLayout(groupBox), "gridLayout");
    gridLayout->setContentsMargins(6, 6, 6, 6);
    gridLayout->setHorizontalSpacing(6);
    // The fields are 130 wide, so the hint column takes the remaining width.
    gridLayout->setColumnStretch(2, 1);
    label_3 = rowLabel(groupBox, "label_3");
    latitudeEdit = named(new QLineEdit(groupBox), "latitudeEdit");
    latitudeLabel = named(new QLabel(groupBox), "latitudeLabel");
    label_2 = rowLabel(groupBox, "label_2");
    longitudeEdit = named(new QLineEdit(groupBox), "longitudeEdit");
    longitudeLabel = named(new QLabel(groupBox), "longitudeLabel");
    label_4 = rowLabel(groupBox, "label_4");
    directionEdit = named(new QLineEdit(groupBox), "directionEdit");
    directionLabel = named(new QLabel(groupBox), "directionLabel");
    label_5 = rowLabel(groupBox, "label_5");
    altitudeEdit = named(new QLineEdit(groupBox), "altitudeEdit");
    altitudeLabel = named(new QLabel(groupBox), "altitudeLabel");
    int row = 0;
    // The rows run latitude, longitude, direction, altitude; the numbers in the label names do not
    // follow that order.
    for (auto [name, edit, hint] : {std::tuple{label_3, latitudeEdit, latitudeLabel},
                                    std::tuple{label_2, longitudeEdit, longitudeLabel},
                                    std::tuple{label_4, directionEdit, directionLabel},
                                    std::tuple{label_5, altitudeEdit, altitudeLabel}}) {
        gridLayout->addWidget(name, row, 0);
        edit->setFixedWidth(130);
        gridLayout->addWidget(edit, row, 1);
        gridLayout->addWidget(hint, row, 2);
        ++row;
    }
    verticalLayout->addWidget(groupBox);

    buttonBox = named(new QDialogButtonBox(dialog), "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(true);
    verticalLayout->addWidget(buttonBox);
    verticalLayout->addSpacing(4);

    // Sets text on labels created above, so it has to come after all of them.
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QWidget::setTabOrder(latitudeEdit, longitudeEdit);
    QWidget::setTabOrder(longitudeEdit, directionEdit);
    QWidget::setTabOrder(directionEdit, altitudeEdit);
}

void Ui_GeotaggingDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("GeotaggingDialog", "Standort bearbeiten (Geotagging)"));
    textLabel->setText(QCoreApplication::translate("GeotaggingDialog", "Hier können Sie dem Panorama Ortsinformation hinzufügen oder bearbeiten.\n\nBreiten- und "
                          "Längengrad können in Dezimalschreibweise (z.B. -74,0445) oder Gradschreibweise (z.B. W74° "
                          "2' 40,2\" oder 74° 2,670' W) angegeben werden. Alternativ können Sie eine Url aus Google "
                          "Maps, Bing Maps oder Yahoo Maps mit Ortsinformation in eines der Felder kopieren."));
    groupBox->setTitle(QCoreApplication::translate("GeotaggingDialog", "GPS-Koordinaten"));
    label_3->setText(QCoreApplication::translate("GeotaggingDialog", "Breitengrad:"));
    label_2->setText(QCoreApplication::translate("GeotaggingDialog", "Längengrad:"));
    label_4->setText(QCoreApplication::translate("GeotaggingDialog", "Richtung Bildmitte (°):"));
    label_5->setText(QCoreApplication::translate("GeotaggingDialog", "Höhe (m):"));
}

// Slots are connected by the names setupUi gives the fields, so the connection follows it. The
// three pointers taken last are second names for widgets of the form, not further ones.
LocationDialog::LocationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LocationDialog"));
    ui.setupUi(this);
    QMetaObject::connectSlotsByName(this);
    textLabel = ui.textLabel;
    longitudeEdit = ui.longitudeEdit;
    latitudeEdit = ui.latitudeEdit;
}

// With runHook set, the hook's return value becomes the result and the dialog is not shown from
// here.
int LocationDialog::run()
{
    return runHook ? runHook(*this) : exec();
}

void LocationDialog::showEvent(QShowEvent* event)
{
    MDIChildWin* window = PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
    if (!window || !window->project) {
        // Queued: exec() starts its loop only after the show, and would wait on a hidden dialog.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // Loaded afresh at each show: changes left in location from an earlier one are replaced.
    location = window->project->metadata.location;
    showPosition();
    showAltitude();
    showDirection();
    QDialog::showEvent(event);
}

// Prints both coordinates even when one field was edited, since a pasted link changes both. After
// a rejected input this brings the last accepted value back.
void LocationDialog::showPosition()
{
    ui.longitudeEdit->setText(utf8(location.getLongitude()));
    ui.longitudeLabel->setText(utf8(location.getLongitudeHint()));
    ui.latitudeEdit->setText(utf8(location.getLatitude()));
    ui.latitudeLabel->setText(utf8(location.getLatitudeHint()));
}

void LocationDialog::showDirection()
{
    ui.directionEdit->setText(utf8(location.getDirection()));
    ui.directionLabel->setText(QString::fromStdWString(location.getDirectionHint()));
}

void LocationDialog::showAltitude()
{
    ui.altitudeEdit->setText(utf8(location.getAltitude()));
}

// The message must be marked with QT_TRANSLATE_NOOP in the same "QObject" context, because it is
// translated only here.
void LocationDialog::fail(const char* message)
{
    cbl::prompts::box(this, QMessageBox::Critical, QCoreApplication::translate("QObject", "Fehler!"),
                      QCoreApplication::translate("QObject", message), QMessageBox::Ok, QMessageBox::Ok);
}

// Reads with the number format of location's locale. value is written only on success, so on
// failure the caller's variable keeps its content.
bool LocationDialog::readNumber(const QString& text, double& value) const
{
    std::size_t pos = 0;
    double read = 0.0;
    if (!cbl::readStreamNumber(text.toStdWString(), pos, cbl::numberFormatOf(location.locale), read))
        return false;
    // A single-precision number, as the fields always held.
    const float single = float(read);
    // A number beyond single precision, such as 1e39, has become infinite by now and is refused.
    if (!std::isfinite(single))
        return false;
    value = double(single);
    return true;
}

// Handles both coordinate fields. The block changes only for an empty text or a valid position; a
// rejected one leaves it untouched.
void LocationDialog::coordinateFinished(QLineEdit* edit, bool isLatitude)
{
    const std::wstring text = edit->text().toStdWString();
    cbl::LocationBlock& b = location.block;
    if (text.empty()) {
        if (isLatitude)
            b.latitude = 0.0;
        else
            b.longitude = 0.0;
        // One flag covers both coordinates: clearing the latitude keeps the longitude's number but
        // makes the whole position invalid. It still counts as an edit.
        b.latLonValid = 0;
        b.latLonEdited = 1;
    } else {
        double value = 0.0;
        double latitude = 0.0, longitude = 0.0;
        bool fromLink = false;
        // The first reader that accepts the text wins: sexagesimal before decimal, each with its
        // flag true and then false. Only when all four refuse is the text tried as a link.
        bool read = location.readLLAsSexagesimal(value, text, true, isLatitude) ||
                    location.readLLAsSexagesimal(value, text, false, isLatitude) ||
                    location.readLLAsDecimal(value, text, true) || location.readLLAsDecimal(value, text, false);
        if (!read) {
            // A link gives both coordinates at once, whichever field it was pasted into; fromLink
            // makes both of them be stored.
            read = fromLink = location.readLLAsUrl(latitude, longitude, text);
        } else if (isLatitude) {
            latitude = value;
            // The other coordinate comes from the block, so that onEarth can check a complete
            // pair.
            longitude = b.longitude;
        } else {
            latitude = b.latitude;
            longitude = value;
        }
        if (!read || !onEarth(latitude, longitude)) {
            fail(QT_TRANSLATE_NOOP("QObject", "Kein gültiger Wert für Längen-/Breitengrad."));
        } else {
            // A plain number changes only the coordinate of its own field: 48.1 typed as latitude
            // leaves the longitude alone.
            if (fromLink || isLatitude)
                b.latitude = latitude;
            if (fromLink || !isLatitude)
                b.longitude = longitude;
            b.latLonValid = 1;
            b.latLonEdited = 1;
        }
    }
    showPosition();
}

void LocationDialog::on_latitudeEdit_editingFinished()
{
    coordinateFinished(ui.latitudeEdit, true);
}

void LocationDialog::on_longitudeEdit_editingFinished()
{
    coordinateFinished(ui.longitudeEdit, false);
}

void LocationDialog::on_directionEdit_editingFinished()
{
    const QString text = ui.directionEdit->text();
    cbl::LocationBlock& b = location.block;
    if (text.isEmpty()) {
        b.direction = 0.0;
        b.directionValid = 0;
        b.directionEdited = 1;
    } else if (double x = 0.0; readNumber(text, x)) {
        // 0 to 360 is kept as typed, fractions included. Anything outside is rounded to a whole
        // degree and wrapped: 370.6 becomes 371 and then 11, while -30.4 becomes -30 and then 330.
        if (x < 0.0 || x > 360.0) {
            const double n = x > 0.0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
            double r = std::fmod(n, 360.0);
            // fmod keeps the sign of its first operand, so negative directions need one more turn.
            if (r < 0.0)
                r += 360.0;
            x = r;
        }
        b.direction = x;
        b.directionValid = 1;
        b.directionEdited = 1;
    } else {
        // Reached only for text that is no number, as numbers out of range were wrapped above.
        fail(QT_TRANSLATE_NOOP("QObject", "Die Richtung muss eine Gradzahl zwischen 0 und 360 sein."));
    }
    // Shows the wrapped direction, or the last stored one after an error.
    showDirection();
}

void LocationDialog::on_altitudeEdit_editingFinished()
{
    const QString text = ui.altitudeEdit->text();
    cbl::LocationBlock& b = location.block;
    // An empty field removes the altitude: the valid flag is cleared, while the edited flag
    // records that this was a change.
    if (text.isEmpty()) {
        b.altitude = 0.0;
        b.altitudeValid = 0;
        b.altitudeEdited = 1;
    } else if (double x = 0.0; readNumber(text, x)) {
        // Any finite number is taken, also a negative one for places below sea level.
        b.altitude = x;
        b.altitudeValid = 1;
        b.altitudeEdited = 1;
    } else {
        fail(QT_TRANSLATE_NOOP("QObject", "Die Höhe muss eine Zahl in Metern sein."));
    }
    showAltitude();
}
