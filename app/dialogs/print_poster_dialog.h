#pragma once
// The poster printing dialog for a panorama image. Stand-in: it keeps what the print command
// hands it; the page layout and printing come with the dialog itself.
// run() shows it modally (unattended: rejected at once); a test replaces it through runHook.
#include <QByteArray>
#include <QDialog>

#include <functional>

namespace cbl {
class PanoImage;
}

class PrintPosterDialog : public QDialog {
    Q_OBJECT
public:
    // icc: the document's colour profile (iccLength bytes, copied), or null.
    PrintPosterDialog(QWidget* parent, cbl::PanoImage* image, int value, void* displayTransform,
                      unsigned char* icc, int iccLength);

    cbl::PanoImage* image = nullptr;
    int value = 0;
    void* displayTransform = nullptr;
    QByteArray iccProfile;

    int run();
    static inline std::function<int(PrintPosterDialog&)> runHook;
};
