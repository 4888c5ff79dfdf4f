/*
 * Titles the main window and defines its global pointer, initially null.
 */
#include "app/shell/vexoraqt.h"

#include "common/version.h"

VexoraQT* PanoMain = nullptr;

VexoraQT::VexoraQT(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(cbl::version::programName));
}
