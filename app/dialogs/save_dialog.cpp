/*
 * Runs a modal form in which a file name, a file type and the options of the format are chosen;
 * writing the image is left to others. Execute builds the form, blocks until it closes and deletes
 * it, so the widget pointers are valid only in between. Meanwhile path holds the working name,
 * which the type box and the system's save dialog both alter, and fileName receives it only on
 * Save. overwriteConfirmed says that replacing exactly this path has been agreed to, so it is
 * reset whenever the extension logic changes the path.
 */
#include "app/dialogs/save_dialog.h"

#include "app/dialogs/open_dialogs.h"
#include "app/shell/format_plugins.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "common/placeholders.h"
#include "app/shell/prompts.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

ISaveDialog* SaveDialog = nullptr;
ISaveDialog* SaveLayerDialog = nullptr;

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("SaveBoxDialog", text);
}

// The extension a type names: after its first "*" up to a blank, without ")"; "" without "*".
QString extensionOf(const QString& type)
{
    // The dot is kept: "TIFF (*.tif *.tiff)" gives ".tif", which can be appended to a name
    // directly.
    const int star = type.indexOf(QLatin1Char('*'));
    if (star < 0)
        return QString();
    QString ext = type.mid(star + 1);
    const int blank = ext.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        ext.truncate(blank);
    return ext.remove(QLatin1Char(')'));
}

// path without the text after its last dot, and without that dot.
QString withoutExtension(const QString& path)
{
    // The search covers the whole path, so a dot in a folder name counts as well. Callers first
    // make sure that the file name itself has an extension.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

// Whether the file's extension is one of the type's patterns ("*.tif *.tiff"), case aside.
bool typeNamesFile(const QString& type, const QString& file)
{
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.isEmpty())
        return false;
    // Patterns start after the last "(", so earlier brackets in the description do no harm.
    // "photo.TIFF" fits "TIFF (*.tif *.tiff)" through the second pattern.
    const int open = type.lastIndexOf(QLatin1Char('('));
    const QString patterns = open < 0 ? type : type.mid(open + 1);
    for (QString pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        pattern.remove(QLatin1Char(')'));
        if (pattern.startsWith(QLatin1String("*.")) && pattern.mid(2).compare(suffix, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

ISaveDialog::ISaveDialog(bool fixed)
    : fixedFormat(fixed), title(QCoreApplication::translate("QObject", "Als Bild speichern unter...")),
      parent(PanoMain)
{
}

void ISaveDialog::SetFilter(const QString& text)
{
    nameFilters = nameFiltersOf(text);
}

QString ISaveDialog::GetFilter() const
{
    return filterTextOf(nameFilters);
}

void ISaveDialog::SetFilterIndex(int index)
{
    // Filter indexes count from 1, and anything lower is taken as 1. An index past the end of the
    // list leaves the selection unchanged.
    index = std::max(index, 1);
    if (nameFilters.size() >= index)
        selectedFilter = nameFilters[index - 1];
}

int ISaveDialog::GetFilterIndex() const
{
    // Gives 0 when the selected filter is not in the list, because indexOf then returns -1.
    return nameFilters.indexOf(selectedFilter) + 1;
}

std::wstring ISaveDialog::GetFileName() const
{
    // Paths use "/" internally, which Execute depends on to recognise a folder; separators are
    // converted only on the way out.
    return fileName.isEmpty() ? std::wstring() : QDir::toNativeSeparators(fileName).toStdWString();
}

void ISaveDialog::buildForm()
{
    dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("SaveBoxDialog"));
    dialog->resize(585, 208);
    dialog->setMinimumSize(585, 208);
    dialog->setWindowTitle(formText(QT_TRANSLATE_NOOP("SaveBoxDialog", "Als Bild speichern...")));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(9);
    verticalLayout->setContentsMargins(6, 6, 6, 6);

    groupBox = new QGroupBox(formText(QT_TRANSLATE_NOOP("SaveBoxDialog", "Ausgabe")), dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    label = new QLabel(formText(QT_TRANSLATE_NOOP("SaveBoxDialog", "Dateiname:")), groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(12, 24, 540, 18);
    filenameEdit = new QLineEdit(groupBox);
    filenameEdit->setObjectName(QStringLiteral("filenameEdit"));
    // The name cannot be typed here; a click on the field opens the system dialog instead.
    filenameEdit->setReadOnly(true);
    filenameEdit->setGeometry(12, 44, 512, 24);
    saveFileButton = new QPushButton(groupBox);
    saveFileButton->setObjectName(QStringLiteral("saveFileButton"));
    saveFileButton->setIcon(
        QIcon::fromTheme(QStringLiteral("save"), QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/save.png"))));
    saveFileButton->setIconSize(QSize(16, 16));
    QFont normal = saveFileButton->font();
    normal.setWeight(QFont::Normal);
    saveFileButton->setFont(normal);
    saveFileButton->setGeometry(530, 43, 30, 26);
    label_2 = new QLabel(formText(QT_TRANSLATE_NOOP("SaveBoxDialog", "Dateityp:")), groupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(12, 78, 540, 18);
    typeBox = new QComboBox(groupBox);
    typeBox->setObjectName(QStringLiteral("typeBox"));
    typeBox->setGeometry(12, 98, 420, 24);
    optionsButton = new QPushButton(formText(QT_TRANSLATE_NOOP("SaveBoxDialog", "Optionen")), groupBox);
    optionsButton->setObjectName(QStringLiteral("optionsButton"));
    optionsButton->setGeometry(440, 97, 120, 26);
    verticalLayout->addWidget(groupBox);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);

    QWidget::setTabOrder(filenameEdit, saveFileButton);
    QWidget::setTabOrder(saveFileButton, typeBox);
    QWidget::setTabOrder(typeBox, optionsButton);
    connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Save is deliberately not wired to accept: the clicked handler has to ask about an existing
    // file first and may keep the form open.
    connect(buttonBox, &QDialogButtonBox::clicked, this, &ISaveDialog::onButtonBox_clicked);
    connect(saveFileButton, &QPushButton::clicked, this, &ISaveDialog::onSaveFileButton_clicked);
    connect(optionsButton, &QPushButton::clicked, this, &ISaveDialog::onOptions_clicked);
}

bool ISaveDialog::Execute()
{
    overwriteConfirmed = false;
    buildForm();
    dpiScale(dialog, false);
    dialog->setWindowTitle(title);
    filenameEdit->installEventFilter(this);
    typeBox->addItems(nameFilters);
    // Connected after the items are added. Filling an empty box makes its first entry current, and
    // the handler would then overwrite selectedFilter before it is used below.
    connect(typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ISaveDialog::onTypeBox_currentIndexChanged);

    // A bare name is placed in directory: "D:/pics" and "a.tif" give "D:/pics/a.tif". A name with
    // a "/" is taken as it stands.
    if (!fileName.contains(QLatin1Char('/'))) {
        path = directory;
        if (!directory.isEmpty() && !directory.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += fileName;
    } else {
        path = fileName;
    }
    filenameEdit->setText(path);
    typeBox->setCurrentIndex(GetFilterIndex() - 1);
    // setCurrentIndex emits nothing if the entry is already current, so the handler is called
    // directly to bring the extension and the options button into line.
    onTypeBox_currentIndexChanged(typeBox->currentIndex());

    const int result = dialog->exec();
    filenameEdit->removeEventFilter(this);
    // Deleting the dialog deletes its child widgets too. The pointers are cleared because the
    // handlers test them for null.
    delete dialog;
    dialog = nullptr;
    verticalLayout = nullptr;
    groupBox = nullptr;
    label = label_2 = nullptr;
    filenameEdit = nullptr;
    saveFileButton = optionsButton = nullptr;
    typeBox = nullptr;
    buttonBox = nullptr;
    if (result != QDialog::Accepted)
        return false;
    // Reached only after Save; on cancel fileName keeps its earlier value.
    fileName = path;
    return true;
}

void ISaveDialog::onTypeBox_currentIndexChanged(int)
{
    if (!typeBox)
        return;
    selectedFilter = typeBox->currentText();
    const QString old = path;
    const QString ext = extensionOf(selectedFilter);
    // A type without a pattern names no extension, and a path named for the type keeps its
    // own: the path stays as it is.
    if (!ext.isEmpty() && !typeNamesFile(selectedFilter, path)) {
        // With "JPEG (*.jpg)" chosen, "a.tif" becomes "a.jpg" and "a" becomes "a.jpg" as well.
        // Checking the file name alone keeps a dot in a folder name from being cut at.
        const QFileInfo info(path);
        const bool hasExtension = info.fileName().contains(QLatin1Char('.'));
        path = (hasExtension ? withoutExtension(path) : path) + ext;
    }
    // Consent to replace the old name does not extend to the new one.
    if (path != old)
        overwriteConfirmed = false;
    filenameEdit->setText(path);
    const int id = optionsFormat();
    optionsButton->setEnabled(id >= 0 && formatHasOptions(id));
}

int ISaveDialog::optionsFormat() const
{
    // With a fixed format the type box has no say in whose options are shown. Otherwise -1 stands
    // for no known format, while 0 passes as a valid id.
    if (fixedFormat)
        return formatId;
    if (!Formats || !Saving)
        return -1;
    return Saving->saveIndexToID(*Formats, Formats->saveWidth, Formats->saveHeight, Formats->saveBytesPerPixel,
                                 GetFilterIndex());
}

bool ISaveDialog::formatHasOptions(int id) const
{
    if (!Formats)
        return false;
    const auto it = Formats->formats.find(id);
    // An unknown id, or a format without an entry function, counts as having no options.
    if (it == Formats->formats.end() || !it->second || !it->second->entry)
        return false;
    cbl::_FormatRecord record;
    Formats->defaultRecord(record); // zeroed, the host's callbacks and the RAW settings
    uint64_t answer = 0;            // a plug-in that does not answer has no options
    it->second->entry(cbl::format::kHasOptions, &record, &answer);
    // Only the low 32 bits decide: an answer of 0x100000000 means no options.
    return static_cast<int32_t>(answer) != 0;
}

void ISaveDialog::onButtonBox_clicked(QAbstractButton* button)
{
    // clicked is emitted for Cancel too, which is handled by the rejected connection.
    if (!buttonBox || buttonBox->standardButton(button) != QDialogButtonBox::Save)
        return;
    // The question is skipped when the system dialog has already settled it for this path. Any
    // answer but Yes returns to the open form.
    if (!overwriteConfirmed && QFileInfo::exists(path)) {
        const QString source = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "%ls besteht bereits.\nMöchten Sie sie ersetzen?"));
        const QString text = cbl::fillPlaceholders(
            QCoreApplication::translate("QObject", "%ls besteht bereits.\nMöchten Sie sie ersetzen?"), source, path);
        const QMessageBox::StandardButton answer =
            cbl::prompts::box(dialog, QMessageBox::Warning, QCoreApplication::translate("QObject", "Hinweis"), text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    fileName = path;
    dialog->accept();
}

bool ISaveDialog::NativeExecute(QWidget* parentWidget)
{
    const QString filters = nameFilters.join(QStringLiteral(";;"));
    // The name is proposed without its extension: "D:/a.tif" is offered as "D:/a".
    const QString proposal = QFileInfo(path).suffix().isEmpty() ? path : withoutExtension(path);
    QString chosenFilter = selectedFilter;
    const QString chosen = cbl::prompts::saveFile(parentWidget, title, proposal, filters, &chosenFilter);
    // Cancelling leaves path, type and an earlier confirmation untouched.
    if (chosen.isEmpty())
        return false;
    selectedFilter = chosenFilter;
    // Replacing is taken as settled in the system dialog, so Save does not ask again for this
    // path.
    overwriteConfirmed = true;
    path = chosen;
    return true;
}

void ISaveDialog::chooseInSystemDialog()
{
    if (!NativeExecute(dialog) || !filenameEdit)
        return;
    filenameEdit->setText(path);
    // The data written must be what the name says: a name typed with the extension of another
    // type chooses that type; one that fits none gets the chosen type's extension.
    for (const QString& type : nameFilters)
        if (typeNamesFile(type, path)) {
            // The first fitting type in list order wins. If none fits, the type picked in the
            // system dialog stays.
            selectedFilter = type;
            break;
        }
    const int before = typeBox->currentIndex();
    typeBox->setCurrentIndex(GetFilterIndex() - 1);
    // An unchanged index emits no signal, yet the new path still needs its extension. If "photo"
    // is entered with TIFF already chosen, the handler makes it "photo.tif" and drops the
    // confirmation, which was given for "photo".
    if (typeBox->currentIndex() == before)
        onTypeBox_currentIndexChanged(before);
}

bool ISaveDialog::eventFilter(QObject* object, QEvent* event)
{
    if (object == filenameEdit && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        chooseInSystemDialog();
    // Returning false lets the field still receive the click, and all other events, as usual.
    return false;
}

void ISaveDialog::onSaveFileButton_clicked()
{
    chooseInSystemDialog();
}

void ISaveDialog::onOptions_clicked()
{
    // The id is worked out anew on each click, so it follows the type chosen at that moment.
    const int id = optionsFormat();
    if (Formats && id >= 0)
        Formats->ShowOptions(id, dialog);
}
