#pragma once
// Where the poster dialog gets its printers: the installed ones by default; a test puts in
// a list of names and printers of its own (a PDF printer, say).
#include <QString>
#include <QStringList>

class QPrinter;

namespace cbl::printers {

// The installed printers' names, in the system's order.
extern QStringList (*availableNames)();
// The default printer's name; "" when there is none.
extern QString (*defaultName)();
// A new high-resolution printer for that name (the caller owns it); "" gives Qt's default
// destination, its PDF output when no printer is installed.
extern QPrinter* (*create)(const QString& name);
// The name a printer reports.
extern QString (*nameOf)(const QPrinter* printer);

// Puts back the installed printers.
void useSystemPrinters();

} // namespace cbl::printers
