#include "app/dialogs/print_poster_dialog.h"

#include "app/shell/host_callbacks.h"

PrintPosterDialog::PrintPosterDialog(QWidget* parent, cbl::PanoImage* img, int v, void* transform, unsigned char* icc,
                                     int iccLength)
    : QDialog(parent), image(img), value(v), displayTransform(transform)
{
    setObjectName(QStringLiteral("PrintPosterDialog"));
    if (icc && iccLength > 0)
        iccProfile = QByteArray(reinterpret_cast<const char*>(icc), iccLength);
}

int PrintPosterDialog::run()
{
    if (runHook)
        return runHook(*this);
    return cbl::host::unattended() ? int(QDialog::Rejected) : exec();
}
