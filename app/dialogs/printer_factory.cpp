/*
 * Callers reach printers through four function pointers instead of calling Qt's printer classes
 * directly. The pointers start out on the Qt-backed functions of the unnamed namespace, and a
 * replacement stays in force for the whole program until another assignment or
 * useSystemPrinters().
 */
#include "app/dialogs/printer_factory.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace cbl::printers {

namespace {

QStringList systemNames() { return QPrinterInfo::availablePrinterNames(); }

QString systemDefault() { return QPrinterInfo::defaultPrinterName(); }

QPrinter* systemCreate(const QString& name)
{
    if (name.isEmpty()) {
        auto* printer = new QPrinter(QPrinter::HighResolution);
        // No printer installed: Qt's PDF output, to a file the print dialog asks for.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }
    // The output format stays as Qt sets it for the named printer; the PDF fallback belongs to the
    // empty name alone.
    return new QPrinter(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
}

QString systemNameOf(const QPrinter* printer) { return printer ? printer->printerName() : QString(); }

} // namespace

QStringList (*availableNames)() = systemNames;
QString (*defaultName)() = systemDefault;
QPrinter* (*create)(const QString& name) = systemCreate;
QString (*nameOf)(const QPrinter* printer) = systemNameOf;

void useSystemPrinters()
{
    availableNames = systemNames;
    defaultName = systemDefault;
    create = systemCreate;
    nameOf = systemNameOf;
}

} // namespace cbl::printers
