/*
 * Shows a two-column list of labels and values and refills it on each show. The caller sets image,
 * and document if there is one, before the dialog is shown; showEvent() then passes control to
 * fill(). One model serves the dialog from construction to destruction, so fill() overwrites the
 * four fixed rows and rebuilds the variable rows behind them.
 */
#include "app/dialogs/pic_info_dialog.h"

#include "app/dialogs/info_rows.h"
#include "app/shell/hidpi_tools.h"
#include "common/placeholders.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/formats/image_formats.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString tr(const char* text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks in fill(), or the lookup
    // falls back to the German source text.
    return QCoreApplication::translate("PicInfoDialog", text);
}

QString filled(const char* format, int first)
{
    return cbl::fillPlaceholders(tr(format), QString::fromUtf8(format), first);
}

QString filled(const char* format, int first, int second)
{
    return cbl::fillPlaceholders(tr(format), QString::fromUtf8(format), first, second);
}

QString latin1(const std::string& text)
{
    // The length is passed along, so a zero byte inside a tag does not cut the text short.
    return QString::fromLatin1(text.data(), int(text.size()));
}

} // namespace

PicInfoDialog::PicInfoDialog(QWidget* parent) : QDialog(parent)
{
    setupUi();
    model = new QStandardItemModel(4, 2, this);
    // Matches slots such as on_OkButton_clicked() to children by object name, so it has to follow
    // setupUi(), which creates and names them.
    QMetaObject::connectSlotsByName(this);
    dpiScale(this, false);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

PicInfoDialog::~PicInfoDialog()
{
    // The view lets go of the model before it is deleted. Deleting it here also takes it off the
    // dialog's child list, so it is not deleted twice.
    treeView->setModel(nullptr);
    delete model;
}

void PicInfoDialog::setupUi()
{
    setObjectName(QStringLiteral("PicInfoDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(535, 300);
    setMinimumSize(341, 277);
    setContextMenuPolicy(Qt::PreventContextMenu);

    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(4, 4, 4, 4);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout_2->addLayout(verticalLayout);

    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setAutoScroll(true);
    treeView->setAlternatingRowColors(false);
    treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    cbl::info::setUpList(treeView);
    verticalLayout->addWidget(treeView);

    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(1);
    horizontalLayout->setContentsMargins(4, 4, 4, 4);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    OkButton = new QPushButton(widget);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    horizontalLayout->addWidget(OkButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget);

    setWindowTitle(tr("Bildinformation"));
    OkButton->setText(tr("Ok"));
}

void PicInfoDialog::on_OkButton_clicked()
{
    close();
}

void PicInfoDialog::showEvent(QShowEvent* event)
{
    // fill() reads image->metadata without a check of its own, so a show without an image has to
    // end here.
    if (!image) {
        close();
        return;
    }
    fill();
    QDialog::showEvent(event);
}

void PicInfoDialog::fill()
{
    treeView->setModel(model);
    // Rows past the first four are the profile and EXIF rows of an earlier show.
    if (model->rowCount() > 4)
        model->removeRows(4, model->rowCount() - 4);
    const cbl::PanoImage* source = cbl::info::sourceImage(image);
    const cbl::PanoImage* pixels = source;
    using cbl::info::setRow;
    setRow(model, 0, tr("Dateiname"), source ? QString::fromStdWString(source->fileInfo.fileName) : QString());
    // -1 stands for a missing source image; it gives the same "n\a" as a missing format table.
    const int format = source ? source->fileInfo.options.formatId : -1;
    setRow(model, 1, tr("Dateityp"),
           format == -1 || !Formats ? QStringLiteral("n\\a") : QString::fromStdString(Formats->getFileFormatName(format)));
    setRow(model, 2, tr("Bildgröße"),
           filled(QT_TRANSLATE_NOOP("PicInfoDialog", "%dx%d Pixel"), pixels ? pixels->width : 0, pixels ? pixels->height : 0));
    // 8 bytes per pixel are shown as 16 bit per channel; any other size, and a missing image, as
    // 8.
    setRow(model, 3, tr("Farbtiefe"), filled(QT_TRANSLATE_NOOP("PicInfoDialog", "%d Bit/Kanal"), pixels && pixels->bytesPerPixel == 8 ? 16 : 8));
    // The next free row. With a profile row at 4 the EXIF heading lands at 5, without one at 4.
    int next = 4;
    if (document && document->colorManagement && cbl::ColorManagement::cmsEnabled) {
        model->insertRow(next);
        setRow(model, next, tr("Farbprofil"),
               QString::fromStdWString(cbl::ColorManagement::getProfileInfo(
                   document->colorManagement->workingProfile, cmsInfoDescription)));
        ++next;
    }
    const cbl::ExifInfo* exif = image->metadata.exif;
    if (exif && !exif->tags.empty()) {
        model->insertRow(next);
        setRow(model, next, tr("EXIF Daten"), QString());
        cbl::info::markHeading(model, next, false);
        // Each tag is inserted below the one before, which keeps the order of the tag list.
        int row = next + 1;
        for (const cbl::_exif_tag_info& tag : exif->tags) {
            model->insertRow(row);
            setRow(model, row, latin1(tag.name), latin1(tag.value));
            ++row;
        }
    }
    // Measured last, so that the width also fits the tag names just added.
    treeView->resizeColumnToContents(0);
}
