/*
 * Lists the properties of the active window's panorama in two columns and copies them as text on
 * request. showEvent builds a new model at each showing, runs the multi-row or the single-row
 * report, then adds the colour profile and the source file names. Both reports append rows through
 * Report, and addLensAndVignetting writes its two rows at the current end, so the order of calls
 * is the order on screen. The clipboard slot reads the model back and so copies what the list
 * holds.
 */
#include "app/dialogs/pano_info_dialog.h"

#include "app/dialogs/info_rows.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "common/pixel_types.h"
#include "common/placeholders.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/imaging/color/color_management.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstdint>

namespace {

// Gives the free functions the "QObject" context. Inside PanoInfoDialog's methods the member tr
// hides this one, so texts there are looked up in a different context.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

template <class... Values>
QString filled(const char* format, const Values&... values)
{
    // Callers wrap the format in QT_TRANSLATE_NOOP because lupdate collects literals and cannot
    // follow one that arrives here as a variable.
    return cbl::fillPlaceholders(tr(format), QString::fromUtf8(format), values...);
}

// Untranslated formats.
template <class... Values>
QString plain(const char* format, const Values&... values)
{
    const QString text = QString::fromUtf8(format);
    return cbl::fillPlaceholders(text, text, values...);
}

// Rows appended one after the other: the model holds exactly what the report fills.
struct Report {
    // Borrowed from the dialog, which creates and deletes it.
    QStandardItemModel* model;
    int add(const QString& label, const QString& value)
    {
        // The count before the insertion is the index of the new row. It is returned so that the
        // caller can format the row later, as showEvent does for the heading.
        const int row = model->rowCount();
        model->insertRow(row);
        cbl::info::setRow(model, row, label, value);
        return row;
    }
};

const QString kDash = QStringLiteral("-");

QString pixelCount(int64_t width, int64_t height)
{
    // The 64-bit parameters keep large products intact: 60000x40000 is 2.4 billion, beyond a
    // 32-bit int. Below a million the plain number is shown; 4000x3000 reads 12.00 Mio.
    const int64_t n = width * height;
    if (n < 1000000)
        return QString::number(n);
    return filled(QT_TRANSLATE_NOOP("QObject", "%.2f Mio"), double(n) / 1000000.0);
}

QString fileSize(const cbl::PanoramaBase& doc)
{
    // Counts three channels without alpha: 8 bytes per pixel in memory mean 6 in the file,
    // anything else 3, also when there is no rendered image yet. 4000x3000 gives 34.33 MB or 68.66
    // MB.
    const double factor = doc.panoImage && doc.panoImage->bytesPerPixel == 8 ? 6.0 : 3.0;
    const double bytes = double(doc.docWidth) * double(doc.docHeight) * factor;
    if (bytes > 1048576.0)
        return filled(QT_TRANSLATE_NOOP("QObject", "%.2f MB"), bytes / 1048576.0);
    return filled(QT_TRANSLATE_NOOP("QObject", "%.2f kB"), bytes / 1024.0);
}

bool floatType(cbl::tPixelType type)
{
    // The cases are the single bits from 2^20 to 2^25. The whole value is compared, so a
    // combination of bits counts as integer.
    switch (int64_t(type)) {
    case 1048576:
    case 2097152:
    case 4194304:
    case 8388608:
    case 16777216:
    case 33554432:
        return true;
    default:
        return false;
    }
}

QString colourDepth(cbl::tPixelType type)
{
    int bytes = 0, channels = 0;
    cbl::getPixelProperties(type, bytes, channels);
    // Bytes are per pixel: 8 bytes in 4 channels make 16 bits. A type that yields no channels is
    // shown with 0 bits instead of dividing by zero.
    const int bits = channels > 0 ? bytes * 8 / channels : 0;
    return filled(QT_TRANSLATE_NOOP("QObject", "%d Bit/Kanal (%s)"), bits, floatType(type) ? "float" : "integer");
}

QString aspectRatio(int width, int height)
{
    // Equal sides come first, which also keeps an empty 0x0 document away from the divisions.
    // 4000x2000 reads 2.00:1.0 and 2000x3000 reads 1.0:1.50.
    if (width == height)
        return QStringLiteral("1:1");
    if (width < height)
        return plain("1.0:%.2f", double(height) / width);
    return plain("%.2f:1.0", double(width) / height);
}

QString panoramaSize(const cbl::PanoramaBase& doc)
{
    return filled(QT_TRANSLATE_NOOP("QObject", "%dx%d"), int(doc.docWidth), int(doc.docHeight));
}

QString hfov(const cbl::_tFOVSection& s)
{
    return filled(QT_TRANSLATE_NOOP("QObject", "%.2f°"), s.panMax - s.panMin);
}

QString vfov(const cbl::_tFOVSection& s)
{
    return filled(QT_TRANSLATE_NOOP("QObject", "%.2f°"), s.tiltMax - s.tiltMin);
}

QString tiltRange(const cbl::_tFOVSection& s)
{
    return filled(QT_TRANSLATE_NOOP("QObject", "%.2f bis %.2f°"), s.tiltMin, s.tiltMax);
}

// Before stitching has finished, the size rows show a dash, while the rows for angles, colour
// depth, projection and aspect ratio are left out. Row numbers therefore differ between the two
// states and must not be hard-coded.
void multiRowReport(Report& r, PanoInfoDialog& dialog, cbl::PanoramaMultiRow& doc, bool finished)
{
    const cbl::_tFOVSection s = cbl::panoramaSection(&doc);
    r.add(QObject::tr("Panorama fertiggestellt"), finished ? QObject::tr("ja") : QObject::tr("nein"));
    r.add(QObject::tr("Größe (Pixel)"), finished ? panoramaSize(doc) : kDash);
    r.add(QObject::tr("Anzahl Pixel"), finished ? pixelCount(doc.docWidth, doc.docHeight) : kDash);
    r.add(QObject::tr("Dateigröße unkomprimiert"), finished ? fileSize(doc) : kDash);
    // Relies on showEvent having turned away documents without options.
    r.add(QObject::tr("Brennweite"), filled(QT_TRANSLATE_NOOP("QObject", "%.2f mm"), doc.options->panoConfig.focalLength));
    if (finished) {
        r.add(QObject::tr("Horizontaler Bildwinkel (HFOV)"), hfov(s));
        r.add(QObject::tr("Vertikaler Bildwinkel (VFOV)"), vfov(s));
        r.add(QObject::tr("Bereich vertikales Sichtfeld"), tiltRange(s));
    }
    // Writes directly into the model from its current end. The next add() reads the row count
    // afresh and so continues below these two rows.
    dialog.addLensAndVignetting(&doc, r.model->rowCount());
    r.add(QObject::tr("Verwendete Bilder"), plain("%d/%d", int(doc.connectedImages.size()), int(doc.images.size())));
    if (finished) {
        r.add(QObject::tr("Farbtiefe"), colourDepth(doc.options->pixelType));
        r.add(QObject::tr("Projektion"), doc.options->cylindricalOutput ? QObject::tr("Zylindrisch") : QObject::tr("Sphärisch"));
        r.add(QObject::tr("Seitenverhältnis"), aspectRatio(doc.docWidth, doc.docHeight));
    }
}

// Single-row documents, documents (kind 1) and imported panoramas.
void singleRowReport(Report& r, PanoInfoDialog& dialog, cbl::PanoramaBase& doc, bool finished)
{
    // Kind 1 has no lens or viewing angles: the angle, focal length and projection rows stay with
    // a dash, and the two lens rows are dropped.
    const bool isDocument = doc.panoramaType == 1;
    const cbl::_tFOVSection s = cbl::panoramaSection(&doc);
    const cbl::_panoconfig& c = doc.options->panoConfig;
    r.add(QObject::tr("Panorama fertiggestellt"), finished ? QObject::tr("ja") : QObject::tr("nein"));
    r.add(QObject::tr("Größe (Pixel)"), panoramaSize(doc));
    r.add(QObject::tr("Anzahl Pixel"), pixelCount(doc.docWidth, doc.docHeight));
    r.add(QObject::tr("Dateigröße unkomprimiert"), fileSize(doc));
    // An imported panorama shows no focal length either, though its angles are listed.
    r.add(QObject::tr("Brennweite"), isDocument || doc.importedPano() ? kDash : filled(QT_TRANSLATE_NOOP("QObject", "%.2f mm"), c.focalLength));
    r.add(QObject::tr("Horizontaler Bildwinkel (HFOV)"), isDocument ? kDash : hfov(s));
    r.add(QObject::tr("Vertikaler Bildwinkel (VFOV)"), isDocument ? kDash : vfov(s));
    r.add(QObject::tr("Bereich vertikales Sichtfeld"), isDocument ? kDash : tiltRange(s));
    if (!isDocument)
        dialog.addLensAndVignetting(&doc, r.model->rowCount());
    // Excluded images stay in the list and are subtracted here: 12 images with 2 excluded show 10.
    r.add(QObject::tr("Verwendete Bilder"), QString::number(int(doc.images.size()) - int(c.excludedImages)));
    // The rendered image decides the depth if there is one. Without it, a single-row document set
    // to work in 16 bit reports that depth, and everything else reports 8 bit.
    cbl::tPixelType depth = cbl::tPixelType::pixRGBA8;
    if (doc.panoImage)
        depth = doc.panoImage->pixelType;
    else if (auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(&doc); single && single->workIn16Bit)
        depth = cbl::tPixelType::pixRGBA16;
    r.add(QObject::tr("Farbtiefe"), colourDepth(depth));
    // Single-row documents keep the projection in horizonFlag, whereas multi-row ones use
    // cylindricalOutput, with the opposite sense.
    r.add(QObject::tr("Projektion"), isDocument ? kDash : c.horizonFlag ? QObject::tr("Sphärisch") : QObject::tr("Zylindrisch"));
    r.add(QObject::tr("Seitenverhältnis"), aspectRatio(doc.docWidth, doc.docHeight));
}

} // namespace

void Ui_PanoInfoDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("PanoInfoDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(580, 301);
    dialog->setMinimumSize(580, 301);
    dialog->setContextMenuPolicy(Qt::PreventContextMenu);

    // The dialog is the parent of this layout and, directly or through widget, of the controls, so
    // Qt frees them with it.
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(4, 4, 4, 4);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout_2->addLayout(verticalLayout);

    treeView = new QTreeView(dialog);
    treeView->setObjectName(QStringLiteral("treeView"));
    cbl::info::setUpList(treeView);
    verticalLayout->addWidget(treeView);

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumHeight(32);
    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(1);
    horizontalLayout->setContentsMargins(4, 4, 4, 4);
    horizontalLayout->addItem(new QSpacerItem(24, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    ClipboardButton = new QPushButton(widget);
    // connectSlotsByName matches on_ClipboardButton_clicked against this object name; renaming one
    // without the other leaves the button without effect. The same holds for OkButton.
    ClipboardButton->setObjectName(QStringLiteral("ClipboardButton"));
    // In a dialog a push button is autoDefault and would take over the Enter key when focused;
    // switching that off leaves Enter to the Ok button.
    ClipboardButton->setAutoDefault(false);
    ClipboardButton->setDefault(false);
    horizontalLayout->addWidget(ClipboardButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    OkButton = new QPushButton(widget);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    horizontalLayout->addWidget(OkButton);
    horizontalLayout->addItem(new QSpacerItem(24, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget);

    // Needs the widgets to exist, so it comes last.
    retranslateUi(dialog);
}

void Ui_PanoInfoDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PanoInfoDialog", "Eigenschaften Panorama"));
    ClipboardButton->setText(QCoreApplication::translate("PanoInfoDialog", "In Zwischenablage kopieren"));
    OkButton->setText(QCoreApplication::translate("PanoInfoDialog", "Ok"));
}

PanoInfoDialog::PanoInfoDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // Looks the children up by object name, so it has to follow setupUi.
    QMetaObject::connectSlotsByName(this);
    dpiScale(this, false);
    // CustomizeWindowHint drops the default title bar buttons, leaving the title and the close
    // button named here.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

PanoInfoDialog::~PanoInfoDialog()
{
    // The view lets go of the model before it is deleted. Deleting it by hand also removes it from
    // the dialog's children, so QObject does not delete it a second time.
    treeView->setModel(nullptr);
    delete model;
}

void PanoInfoDialog::on_OkButton_clicked()
{
    close();
}

// Fills row and row + 1 and returns the row after them: from row 8 the model grows to at least 10
// rows and the result is 10. Existing rows below are kept. Without a model nothing is written and
// row comes back unchanged.
int PanoInfoDialog::addLensAndVignetting(cbl::PanoramaBase* document, int row)
{
    if (!model)
        return row;
    if (model->rowCount() < row + 2)
        model->setRowCount(row + 2);
    // The values come from the first image alone; the dashes remain when it is absent or has no
    // distortion data.
    cbl::InputImage* first = document && !document->images.empty() ? document->images.front() : nullptr;
    QString lens = QStringLiteral("[-,-,-,-,-,-]");
    if (first && first->projection.distortion) {
        const cbl::VXRegistration::ImageDistortion& d = *first->projection.distortion;
        const cbl::PanoImage* source = cbl::info::sourceImage(first);
        // A square image, or one without a source, uses the portrait shift.
        const bool landscape = source && source->width > source->height;
        const cbl::_tpointd& shift = landscape ? d.shiftLandscape : d.shiftPortrait;
        lens = plain("[%.4f, %.4f, %.4f, %.4f, %.4f, %.4f]", d.a, d.b, d.c, d.d, shift.x, shift.y);
    }
    cbl::info::setRow(model, row, tr("Objektiv-Parameter [a,b,c,d,x,y]"), lens);
    QString vignetting = QStringLiteral("[-,-,-]");
    // Stored coefficients are shown only while the correction is switched on.
    if (first && first->projection.exposure && first->projection.exposure->vignettingOn) {
        const cbl::VXRegistration::ExposureCorrection& e = *first->projection.exposure;
        vignetting = plain("[%.4f, %.4f, %.4f]", e.vig1, e.vig2, e.vig3);
    }
    cbl::info::setRow(model, row + 1, tr("Vignettierungsparameter [v1,v2,v3]"), vignetting);
    return row + 2;
}

void PanoInfoDialog::showEvent(QShowEvent* event)
{
    // Remembered beyond this call, since the clipboard slot takes the document name from the same
    // window.
    window = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    if (!doc || !doc->options) {
        close();
        return;
    }
    // Any stitch state from 12 upwards counts as finished.
    const bool finished = window->project->status.stitchState >= 12;
    const bool profile = doc->colorManagement && cbl::ColorManagement::cmsEnabled;

    // A fresh model keeps a second showing from appending to the rows of the first. The view is
    // detached before the old one is deleted.
    treeView->setModel(nullptr);
    delete model;
    model = new QStandardItemModel(0, 2, this);
    treeView->setModel(model);
    Report report{model};
    // Both the class and panoramaType must say multi-row; a document that meets just one of the
    // two goes to the single-row report.
    if (auto* multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(doc); multiRow && doc->panoramaType == 2)
        multiRowReport(report, *this, *multiRow, finished);
    else
        singleRowReport(report, *this, *doc, finished);

    if (profile)
        report.add(tr("Farbprofil"), QString::fromStdWString(cbl::ColorManagement::getProfileInfo(
                                         doc->colorManagement->workingProfile, cmsInfoDescription)));
    const int heading = report.add(tr("Dateinamen Einzelbilder"), QString());
    cbl::info::markHeading(model, heading, true);
    for (size_t i = 0; i < doc->images.size(); ++i) {
        // An image without a source still gets its row, with an empty name, so the numbers
        // starting at 1 stay in step with the document's image list.
        const cbl::PanoImage* source = cbl::info::sourceImage(doc->images[i]);
        const QString file = source ? QString::fromStdWString(source->fileInfo.fileName) : QString();
        report.add(filled(QT_TRANSLATE_NOOP("QObject", "  Bild %d"), int(i) + 1), file);
    }
    // Measures the labels present, hence after the last row has been added.
    treeView->resizeColumnToContents(0);
    QDialog::showEvent(event);
}

void PanoInfoDialog::on_ClipboardButton_clicked()
{
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    QString text;
    if (doc && !doc->name.empty())
        text = tr("Name: ") + QString::fromStdWString(doc->name) + QStringLiteral("\r\n\r\n");
    // Testing model in the condition lets the loop run zero times before a first showing. A row
    // becomes a line such as "Seitenverhältnis: 2.00:1.0"; the file name heading is copied too,
    // with nothing after its colon.
    for (int row = 0; model && row < model->rowCount(); ++row)
        text += model->index(row, 0).data().toString() + QStringLiteral(": ") +
                model->index(row, 1).data().toString() + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
