#pragma once
// The shared open dialogs: what each remembers between uses (folder, title, filters, the files
// chosen). The chooser itself is asked through cbl::prompts (TFileDialog in the program).
#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/formats/image_load_options.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QWidget;

// The labels of a "label|pattern|label|pattern..." text, as Qt name filters: every even part
// that is not empty, its ";" read as a blank.
QStringList nameFiltersOf(const QString& text);
// The other way: every label followed by "|", a further "|" between neighbours (the pattern
// positions stay empty); "" without a label.
QString filterTextOf(const QStringList& nameFilters);

// Opens images: one file or several. When the first one is camera RAW, the RAW settings may
// be changed before anything is loaded.
class IOpenDialog : public QObject, public cbl::FileTypeList {
    Q_OBJECT
public:
    QString directory;
    QString title;
    QStringList nameFilters;
    QStringList fileNames; // as the dialog returned them
    QString selectedFilter;
    bool multiSelect = true;
    cbl::ImageLoadOptions loadOptions; // the header probe of checkRaw

    void SetFilter(const QString& text) override;
    QString GetFilter() const override;
    QStringList labels() const override { return nameFilters; }

    // Asks for files over parent; false when the user cancelled.
    bool Execute(QWidget* parent);
    // Appends the chosen files, sorted, to files; the folder of the first of them ("/" at the
    // end), "" without one.
    std::wstring GetFileNames(std::vector<std::wstring>& files) const;
    // The first chosen file in the dialog's order; "" without one.
    std::wstring GetFileName() const;
    std::wstring GetTitle() const { return title.toStdWString(); }
    // Offers the RAW settings when the first chosen file is camera RAW.
    void checkRaw(QWidget* parent);
};

// Opens a project file.
class IOpenProjectDialog : public cbl::FileTypeList {
public:
    QString directory;
    QString title;
    QStringList nameFilters;
    QStringList fileNames;
    QString selectedFilter;

    void SetFilter(const QString& text) override { nameFilters = nameFiltersOf(text); }
    QString GetFilter() const override { return filterTextOf(nameFilters); }
    QStringList labels() const override { return nameFilters; }

    // The first chosen file; "" without one.
    std::wstring GetFileName() const;
};

// Made at the main window's first show; freed with the main window.
extern IOpenDialog* OpenDialog;
extern IOpenProjectDialog* OpenProjectDialog;
