#pragma once
// The shared open dialogs: what each remembers between uses (folder, title, filters, the files
// chosen). Stand-ins with the fields and calls the main window uses; they ask through
// cbl::prompts until the dialogs' own windows are built.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QWidget;

// Opens images: one file or several.
class IOpenDialog {
public:
    QString folder;
    QString title;
    QString filter;         // "label|pattern|label|pattern..."
    QString selectedFilter;
    bool multiSelect = true;

    // Asks for files; false when the user cancelled. The chosen ones are kept.
    bool Execute(QWidget* parent);
    // The chosen files ("/" separators) and their folder.
    void GetFileNames(std::vector<std::wstring>& files, std::wstring& fileFolder) const;
    // The first chosen file; "" without one.
    std::wstring GetFileName() const;
    // The filter text as a file dialog takes it ("label;;label").
    static QString dialogFilters(const QString& filter);

private:
    QStringList chosen;
};

// Opens a project file.
class IOpenProjectDialog {
public:
    QString folder;
    QString caption;
    QStringList filters;
    QString selectedFilter;
    QStringList files;

    // The labels of "label|pattern|label|pattern...": every even part that is not empty, ';'
    // read as a blank.
    void setFilters(const QString& text);
    // The first selected file; "" without one.
    std::wstring GetFileName() const;
};

// Made at the main window's first show; freed with the main window.
extern IOpenDialog* OpenDialog;
extern IOpenProjectDialog* OpenProjectDialog;
