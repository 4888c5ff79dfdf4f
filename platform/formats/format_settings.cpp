/*
 * Holds the JPEG quality and TIFF compression for the whole process and keeps them in an ini file.
 * The live values are two atomics, so they can be read while another thread changes them. Loading
 * and the dialog both store through setCurrentSettings, which limits the ranges, and saving writes
 * out whatever is current.
 */
#include "platform/formats/format_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSettings>
#include <QSpinBox>
#include <QString>

#include <algorithm>
#include <atomic>

namespace vxfmt {

namespace {
std::atomic<int> gQuality{90};
// Each value is atomic by itself; the two are not changed together as one unit.
std::atomic<int> gCompression{int(TiffCompression::lzw)};

QString iniPath(const wchar_t* appDataDir)
{
    // No directory gives an empty path, and with that loadSettings and saveSettings do nothing.
    if (!appDataDir || !*appDataDir)
        return {};
    return QString::fromWCharArray(appDataDir) + "/stdformats.ini";
}
} // namespace

FormatSettings currentSettings()
{
    FormatSettings s;
    s.jpegQuality = gQuality.load();
    s.tiffCompression = static_cast<TiffCompression>(gCompression.load());
    return s;
}

void setCurrentSettings(const FormatSettings& s)
{
    // Values outside the range move to its nearest end: quality 150 becomes 100, compression 7
    // becomes 2.
    gQuality = std::clamp(s.jpegQuality, 1, 100);
    gCompression = std::clamp(int(s.tiffCompression), 0, 2);
}

std::string settingsFile(const wchar_t* appDataDir)
{
    return iniPath(appDataDir).toStdString();
}

void loadSettings(const wchar_t* appDataDir)
{
    const QString path = iniPath(appDataDir);
    if (path.isEmpty())
        return;
    QSettings ini(path, QSettings::IniFormat);
    FormatSettings s;
    // A missing key gives 90. Text that is not a number gives 0, which setCurrentSettings raises
    // to 1.
    s.jpegQuality = ini.value("JPEG/Quality", 90).toInt();
    s.tiffCompression = static_cast<TiffCompression>(ini.value("TIFF/Compression", 1).toInt());
    setCurrentSettings(s);
}

void saveSettings(const wchar_t* appDataDir)
{
    const QString path = iniPath(appDataDir);
    if (path.isEmpty())
        return;
    const FormatSettings s = currentSettings();
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("JPEG/Quality", s.jpegQuality);
    ini.setValue("TIFF/Compression", int(s.tiffCompression));
    // Writes the file now instead of leaving it to a later point.
    ini.sync();
}

bool showOptionsDialog(void* parentWidget, const wchar_t* appDataDir, bool jpeg)
{
    // Widgets need the GUI thread of a widget application.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    // Starts from the current values, so the setting without a field in this dialog is stored back
    // unchanged.
    FormatSettings s = currentSettings();
    QDialog dialog(static_cast<QWidget*>(parentWidget));
    dialog.setWindowTitle(jpeg ? QObject::tr("JPEG-Optionen") : QObject::tr("TIFF-Optionen"));
    auto* form = new QFormLayout(&dialog);
    // Only the field of this format: an unplaced second field would sit over the first.
    QSpinBox* quality = nullptr;
    QComboBox* compression = nullptr;
    if (jpeg) {
        // Owned by the dialog on the stack, so the pointer stays usable after exec() returns and
        // nothing needs deleting.
        quality = new QSpinBox(&dialog);
        quality->setObjectName("qualityBox");
        quality->setRange(1, 100);
        quality->setValue(s.jpegQuality);
        form->addRow(QObject::tr("Qualität"), quality);
    } else {
        compression = new QComboBox(&dialog);
        compression->setObjectName("compressionBox");
        // The order must follow the numbers of TiffCompression, because the index is cast to it
        // and back.
        compression->addItems({QObject::tr("Keine"), "LZW", "ZIP"});
        compression->setCurrentIndex(int(s.tiffCompression));
        form->addRow(QObject::tr("Kompression"), compression);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancelling leaves both the live values and the file as they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (quality)
        s.jpegQuality = quality->value();
    else
        s.tiffCompression = static_cast<TiffCompression>(compression->currentIndex());
    // Must come before saveSettings, which writes the current values and not s.
    setCurrentSettings(s);
    saveSettings(appDataDir);
    return true;
}

} // namespace vxfmt
