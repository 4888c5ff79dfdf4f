/*
 * Converts between pixel size, percent and print size while the user edits any of them.
 * setPanorama must come first, since its size is the divisor for every percentage and for the
 * aspect. Showing the dialog fills the fields through FormUpdate; after that an edit lands in its
 * slot, which updates width or height, writes the partner field, lets alignX or alignY follow when
 * the lock is on, and ends in DpiUpdate. Fields written by code have their own slot taken off
 * meanwhile, so one edit does not set off another.
 */
#include "app/dialogs/size_dialog.h"

#include "app/shell/hidpi_tools.h"

#include <QLocale>
#include <algorithm>

int SizeDialog::_ratio = 1;
int SizeDialog::_dpi = 100;
int SizeDialog::_unit = 1;

namespace {

// Percent from pixels: the 50 is added in integers before the division by the current side.
int percentOf(int pixels, float side)
{
    // 500 pixels of 2000 give 50050 / 2000 = 25.025, so 25 percent.
    return static_cast<int>(static_cast<float>(pixels * 100 + 50) / side);
}

// Pixels from percent, at least one.
float pixelsOf(int percent, float side)
{
    // Adding 50 before dividing by 100 rounds to the nearest pixel: 50 percent of 1001 is 50100 /
    // 100 = 501. 0 percent would give 0 and is lifted to 1.
    return static_cast<float>(std::max(1, static_cast<int>((static_cast<float>(percent) * side + 50.0f) / 100.0f)));
}

} // namespace

SizeDialog::SizeDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QMetaObject::connectSlotsByName(this);
    dpiScale(this, false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // DpiUpdate tests the index, so the order of these items matters. They must be there before
    // _unit is selected below.
    mBox->addItem(tr("mm"));
    mBox->addItem(tr("cm"));
    mBox->addItem(tr("Zoll"));
    dpiEdit->setValue(_dpi);
    ratioBox->setChecked(_ratio != 0);
    mBox->setCurrentIndex(_unit);
}

SizeDialog::~SizeDialog() = default;

int SizeDialog::run() { return runHook ? runHook(*this) : exec(); }

void SizeDialog::setPanorama(int panoWidth, int panoHeight, double resolution)
{
    // The sizes are set before dpiEdit, whose change runs DpiUpdate at once. The resolution loses
    // its fraction: 299.9 becomes 299.
    origWidth = width = static_cast<float>(panoWidth);
    origHeight = height = static_cast<float>(panoHeight);
    _dpi = static_cast<int>(resolution);
    dpiEdit->setValue(_dpi);
}

// Calls come in pairs, off then on: connecting twice would run the slot twice per change.
void SizeDialog::connectField(QSpinBox* field, bool on)
{
    const char* slot = field == pixelXEdit   ? SLOT(on_pixelXEdit_valueChanged(int))
                       : field == pixelYEdit ? SLOT(on_pixelYEdit_valueChanged(int))
                       : field == prozXEdit  ? SLOT(on_prozXEdit_valueChanged(int))
                                             : SLOT(on_prozYEdit_valueChanged(int));
    if (on)
        connect(field, SIGNAL(valueChanged(int)), this, slot);
    else
        disconnect(field, SIGNAL(valueChanged(int)), this, slot);
}

void SizeDialog::FormUpdate()
{
    QSpinBox* const fields[] = {pixelXEdit, pixelYEdit, prozXEdit, prozYEdit};
    for (QSpinBox* f : fields)
        connectField(f, false);
    pixelXEdit->setValue(static_cast<int>(width));
    pixelYEdit->setValue(static_cast<int>(height));
    prozXEdit->setValue(static_cast<int>((width * 100 + 50) / origWidth));
    prozYEdit->setValue(static_cast<int>((height * 100 + 50) / origHeight));
    dpiEdit->setValue(_dpi);
    for (QSpinBox* f : fields)
        connectField(f, true);
    DpiUpdate();
}

// The print size with the unit's decimals, in the user's number format; the unit itself is
// shown by mBox beside it.
void SizeDialog::DpiUpdate()
{
    // Pixels divided by dots per inch give inches: 3000 pixels at 300 are 10.00 inches, 25.40 cm
    // or 254.0 mm.
    const double d = dpiEdit->value();
    double w = width / d, h = height / d;
    int decimals = 2;
    if (mBox->currentIndex() == 0) {
        w *= 25.4;
        h *= 25.4;
        decimals = 1;
    } else if (mBox->currentIndex() == 1) {
        w *= 2.54;
        h *= 2.54;
    }
    const QLocale locale;
    sizeLabel->setText(locale.toString(w, 'f', decimals) + QStringLiteral(" x ") + locale.toString(h, 'f', decimals)
                       + QLatin1Char(' '));
}

// Height from width by the panorama's own aspect, so rounding does not add up over several edits:
// for 4000 x 2000 a width of 1001 gives 501. The percentage is copied from prozXEdit, which
// therefore has to be current before the call.
void SizeDialog::alignY()
{
    height = std::max(1.0f, static_cast<float>(static_cast<int>(width / (origWidth / origHeight) + 0.5f)));
    connectField(pixelYEdit, false);
    connectField(prozYEdit, false);
    pixelYEdit->setValue(static_cast<int>(height));
    prozYEdit->setValue(prozXEdit->value());
    connectField(pixelYEdit, true);
    connectField(prozYEdit, true);
}

void SizeDialog::alignX()
{
    width = std::max(1.0f, static_cast<float>(static_cast<int>(height / (origHeight / origWidth) + 0.5f)));
    connectField(pixelXEdit, false);
    connectField(prozXEdit, false);
    pixelXEdit->setValue(static_cast<int>(width));
    prozXEdit->setValue(prozYEdit->value());
    connectField(pixelXEdit, true);
    connectField(prozXEdit, true);
}

void SizeDialog::on_pixelXEdit_valueChanged(int value)
{
    width = static_cast<float>(value);
    // With its slot on, the rounded percentage would overwrite the typed width: 333 of 1000 shows
    // 33 percent, which would come back as 330.
    connectField(prozXEdit, false);
    prozXEdit->setValue(percentOf(value, origWidth));
    connectField(prozXEdit, true);
    if (ratioBox->isChecked())
        alignY();
    DpiUpdate();
}

void SizeDialog::on_pixelYEdit_valueChanged(int value)
{
    height = static_cast<float>(value);
    connectField(prozYEdit, false);
    prozYEdit->setValue(percentOf(value, origHeight));
    connectField(prozYEdit, true);
    if (ratioBox->isChecked())
        alignX();
    DpiUpdate();
}

void SizeDialog::on_prozXEdit_valueChanged(int value)
{
    width = pixelsOf(value, origWidth);
    connectField(pixelXEdit, false);
    pixelXEdit->setValue(static_cast<int>(width));
    connectField(pixelXEdit, true);
    if (ratioBox->isChecked())
        alignY();
    DpiUpdate();
}

void SizeDialog::on_prozYEdit_valueChanged(int value)
{
    height = pixelsOf(value, origHeight);
    connectField(pixelYEdit, false);
    pixelYEdit->setValue(static_cast<int>(height));
    connectField(pixelYEdit, true);
    if (ratioBox->isChecked())
        alignX();
    DpiUpdate();
}

void SizeDialog::on_dpiEdit_valueChanged(int)
{
    DpiUpdate();
}

void SizeDialog::on_ratioBox_stateChanged(int)
{
    // The width wins.
    if (ratioBox->isChecked())
        alignY();
    DpiUpdate();
}

void SizeDialog::on_mBox_currentIndexChanged(int)
{
    DpiUpdate();
}

void SizeDialog::on_buttonBox_accepted()
{
    // Lock and unit are stored here alone, so a cancelled run leaves them as they were. The caller
    // finds the new size in width and height.
    _ratio = ratioBox->isChecked() ? 1 : 0;
    _unit = mBox->currentIndex();
    _dpi = dpiEdit->value();
    accept();
}

void SizeDialog::showEvent(QShowEvent* event)
{
    FormUpdate();
    QDialog::showEvent(event);
}
