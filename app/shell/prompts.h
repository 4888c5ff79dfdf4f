#pragma once
// The file dialogs and message boxes the main window's commands ask through. Tests replace
// them; unattended (see cbl::host), the boxes print to stderr and every dialog answers "none".
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace cbl::prompts {

// One file to open; "" when cancelled. selectedFilter may be null.
extern QString (*openFile)(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                           QString* selectedFilter);
// Files to open (one unless multiple); empty when cancelled. selectedFilter (may be null) is
// preselected when not empty and receives the filter in use when files were chosen.
extern QStringList (*openFiles)(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filters, bool multiple, QString* selectedFilter);
// The file to save as; "" when cancelled.
extern QString (*saveFile)(QWidget* parent, const QString& caption, const QString& proposal, const QString& filters,
                           QString* selectedFilter);
// An existing folder, the dialog opened in start; "" when cancelled.
extern QString (*folder)(QWidget* parent, const QString& caption, const QString& start);
// A message box; the button pressed. Unattended: No when offered, else the default button.
extern QMessageBox::StandardButton (*box)(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                          const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton);

// A box with buttons of its own (text and role, in order); the index of the one clicked, -1
// when the box was closed otherwise. Unattended: -1.
struct ChoiceButton {
    QString text;
    QMessageBox::ButtonRole role;
};
extern int (*choice)(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                     const QVector<ChoiceButton>& buttons);

// A one-time hint (NotificationBox); true when the user ticked "do not show again". checkText
// is that box's text as the caller words it, for answers other than Qt's. Unattended: printed,
// false.
extern bool (*note)(QWidget* parent, const QString& title, const QString& text, const QString& checkText);

// A colour chosen starting from initial; an invalid colour when cancelled. Unattended: invalid.
extern QColor (*color)(QWidget* parent, const QColor& initial, const QString& title);

// Puts back the dialogs and boxes of Qt.
void useQtDialogs();

} // namespace cbl::prompts
