/*
 * Lets the user keep the given lens under a name, or pick or delete a stored one. The state is the
 * entries vector, the lens in current, and selected, which is both an index into entries and a
 * list row, with -1 standing for the new entry. Handlers change this state and then call
 * formUpdate, which redraws buttons, list and summary from it. The list must therefore be refilled
 * in the order of entries whenever they change.
 */
#include "app/dialogs/lens_database_dialog.h"
#include "app/dialogs/shown_values.h"

#include "app/shell/hidpi_tools.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "engine/document/global_config.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

// Gives the free functions here a tr() in the dialog's own translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LensDatabaseDialog)
};

QString typeName(int type)
{
    // Any value other than 1 and 2 is shown as the normal lens.
    return type == 1 ? Texts::tr("Vollbild-Fischauge") : type == 2 ? Texts::tr("Rundbild-Fischauge") : Texts::tr("reguläres Objektiv");
}

QString joined(std::initializer_list<double> values) { return cbl::dialogs::shownValues(values, 4); }

} // namespace

LensDatabaseDialog::LensDatabaseDialog(QWidget* parent, const lensDBEntry& lens) : QDialog(parent)
{
    setupUi(this);
    // Connects the on_object_signal slots by name, so the widgets must exist by now, and renaming
    // a widget or its slot breaks the link.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
    dpiScale(this, false);
    // X11 ignores the fixed-size hint.
    setFixedSize(size());
    updating = false;
    readDB();
    selected = -1;
    current = lens;
    // Installed last, because the filter calls formUpdate, which needs entries, selected and
    // current to be set.
    settingName->installEventFilter(this);
}

LensDatabaseDialog::~LensDatabaseDialog() { settingName->removeEventFilter(this); }

// A set runHook takes the place of the modal loop and supplies the result.
int LensDatabaseDialog::run() { return runHook ? runHook(*this) : exec(); }

// The file name is appended directly, so AppDataDir has to end with a separator.
QString LensDatabaseDialog::databasePath() { return QString::fromStdWString(AppDataDir) + QStringLiteral("lensdb.dat"); }

void LensDatabaseDialog::readDB() { entries = cbl::lensdb::read(databasePath()); }

// A failure is reported to the user here, and the entries in memory keep their changes.
bool LensDatabaseDialog::writeDB()
{
    if (cbl::lensdb::write(databasePath(), entries))
        return true;
    cbl::prompts::box(this, QMessageBox::Critical, Texts::tr("Fehler"),
                      Texts::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"), QMessageBox::Ok,
                      QMessageBox::Ok);
    return false;
}

QString LensDatabaseDialog::summary(const lensDBEntry& lens, bool stored)
{
    const QString name = lens.name.empty() ? Texts::tr("<unbenannt>") : QString::fromStdWString(lens.name);
    QString html = QStringLiteral("<table><tr><td align = \"left\" style=\"color: #303030;\"><b>");
    html += stored ? Texts::tr("Datenbank-Eintrag: ") : Texts::tr("Neuer Eintrag: ");
    // Escaping makes characters such as "<" in a name, or in the unnamed placeholder, appear as
    // text instead of being read as a tag.
    html += name.toHtmlEscaped() + QStringLiteral("</b></td></tr>");
    html += QStringLiteral("<tr><td align=\"left\" style=\"color: #444444;\">") + Texts::tr("Brennweite:") +
            QStringLiteral("<font style=\"color: #303030;\"><b>&nbsp;&nbsp;&nbsp;&nbsp;") +
            cbl::dialogs::shownValues({lens.focalLength}, 3) + Texts::tr(" mm</b>,  (") +
            typeName(lens.lensType) + QStringLiteral(")</font></td></tr>");
    html += QStringLiteral("<tr><td align=\"left\" style=\"color: #444444;\">") +
            Texts::tr("Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:") +
            QStringLiteral("</td></tr><tr><td align=\"left\" style=\"color: #303030;\">&nbsp;&nbsp;&nbsp;&nbsp;") +
            joined({lens.a, lens.b, lens.c, lens.d, lens.xShift, lens.yShift}) + QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td align=\"left\" style=\"color: #444444;\">") + Texts::tr("Vignettierung [v1, v2, v3]:") +
            QStringLiteral("<font style=\"color: #303030;\">&nbsp;&nbsp;&nbsp;&nbsp;") +
            joined({lens.v1, lens.v2, lens.v3}) + QStringLiteral("</font></td></tr></table>");
    // The finished text is recoloured in one go, so a new colour in the markup above needs its own
    // replacement here to suit the dark palette.
    if (cbl::globalConfig.darkPalette) {
        html.replace(QStringLiteral("#303030"), QStringLiteral("#d0d0d0"));
        html.replace(QStringLiteral("#444444"), QStringLiteral("#bbbbbb"));
    }
    return html;
}

// Redraws the form from the state. refill is false when the call comes from the list's own row
// change, where the items are still right and clearing them would disturb the list during its
// signal.
void LensDatabaseDialog::formUpdate(bool refill)
{
    // Clearing and refilling emit currentRowChanged; without this flag its handler would overwrite
    // selected, for instance with -1 on clear.
    updating = true;
    loadButton->setEnabled(selected >= 0);
    deleteButton->setEnabled(selected >= 0);
    // Saving needs a typed name and no selected entry, since it stores current and not a list row.
    saveButton->setEnabled(selected < 0 && !settingName->text().isEmpty());
    if (refill) {
        settingsList->clear();
        for (const lensDBEntry& e : entries)
            settingsList->addItem(QString::fromStdWString(e.name));
        // Only possible once the items exist; -1 leaves no row current.
        settingsList->setCurrentRow(selected);
    }
    updating = false;
    const bool stored = selected >= 0 && selected < int(entries.size());
    parametersLabel->setText(summary(stored ? entries[size_t(selected)] : current, stored));
}

void LensDatabaseDialog::showEvent(QShowEvent* event)
{
    formUpdate(true);
    QDialog::showEvent(event);
}

// Entering the name field switches back to the new entry and drops the list selection. The event
// is then passed on, so the field still gets its focus.
bool LensDatabaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == settingName && event->type() == QEvent::FocusIn) {
        selected = -1;
        formUpdate(true);
    }
    return QDialog::eventFilter(watched, event);
}

void LensDatabaseDialog::on_closeButton_clicked() { reject(); }

void LensDatabaseDialog::on_loadButton_clicked() { accept(); }

void LensDatabaseDialog::on_saveButton_clicked()
{
    // A tab or line break would split the stored line and lose the entry at the next read.
    current.name = cbl::lensdb::storableName(settingName->text().toStdWString());
    // Blanks count as a name; only empty text ends the save here.
    if (current.name.empty())
        return;
    bool replaced = false;
    for (lensDBEntry& e : entries) {
        // This comparison is exact, so names differing only in case remain separate entries
        // although the sort treats them as equivalent.
        if (e.name != current.name)
            continue;
        const QMessageBox::StandardButton answer = cbl::prompts::box(
            this, QMessageBox::Question, Texts::tr("Eintrag vorhanden"),
            Texts::tr("Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?"), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
        // The name is the same, so the entry keeps its place and no sorting is needed.
        e = current;
        replaced = true;
    }
    if (!replaced) {
        entries.push_back(current);
        std::sort(entries.begin(), entries.end(), _lensDB_cmp());
    }
    writeDB();
    // Sorting may have moved the new entry, so its index is looked up by name before the list is
    // refilled with it selected.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [this](const lensDBEntry& e) { return e.name == current.name; });
    selected = it == entries.end() ? -1 : int(it - entries.begin());
    formUpdate(true);
}

void LensDatabaseDialog::on_deleteButton_clicked()
{
    // The index must fit both the list and the vector, as it is used to erase from the latter.
    if (selected < 0 || selected >= settingsList->count() || selected >= int(entries.size()))
        return;
    const QMessageBox::StandardButton answer =
        cbl::prompts::box(this, QMessageBox::Question, Texts::tr("Eintrag löschen"),
                          Texts::tr("Möchten Sie diesen Eintrag wirklich löschen?"), QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    entries.erase(entries.begin() + selected);
    // After the erase the old index would point at the following entry, or past the end, so it is
    // dropped before the form is redrawn.
    selected = -1;
    writeDB();
    formUpdate(true);
}

void LensDatabaseDialog::on_settingsList_itemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // Set explicitly, so that the accepted index is that of the clicked item.
    selected = settingsList->row(item);
    accept();
}

// textEdited is sent for the user's typing, not for setText. The typed name goes into current as
// it is, so the summary follows each keystroke; on_saveButton_clicked makes it storable.
void LensDatabaseDialog::on_settingName_textEdited(const QString& name)
{
    selected = -1;
    current.name = name.toStdWString();
    formUpdate(true);
}

void LensDatabaseDialog::on_settingsList_currentRowChanged(int currentRow)
{
    // Row changes caused by formUpdate itself are ignored; only those from outside it change
    // selected.
    if (updating)
        return;
    selected = currentRow;
    formUpdate(false);
}
