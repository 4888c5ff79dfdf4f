#pragma once
// Typed access to one value of one section of an INI settings file. The name on disk is the
// given file name with "q" appended ("Vexora.INI" lives as "Vexora.INIq"). Each call opens,
// touches one key and closes the file; nothing is cached. A missing or unreadable file reads
// as empty (every default) and reading creates no file. A writer returns false when the file
// could not be saved; the old file then stays as it was. Inside an IniWriteBatch on the same
// file, writes are kept and saved together when the batch commits.
// Numbers are stored with "C" rules whatever the locale is.
#include <memory>
#include <string>

// A key that exists with any value gives that value converted (an empty or non-numeric text
// gives false, 0, 0.0 or ""), not the default.
bool iniReadBool(const wchar_t* section, const wchar_t* key, bool defaultValue, const wchar_t* file);
bool iniWriteBool(const wchar_t* section, const wchar_t* key, bool value, const wchar_t* file);
int iniReadInteger(const wchar_t* section, const wchar_t* key, int defaultValue, const wchar_t* file);
bool iniWriteInteger(const wchar_t* section, const wchar_t* key, int value, const wchar_t* file);
double iniReadFloat(const wchar_t* section, const wchar_t* key, double defaultValue,
                    const wchar_t* file);
bool iniWriteFloat(const wchar_t* section, const wchar_t* key, double value, const wchar_t* file);
std::wstring iniReadString(const wchar_t* section, const wchar_t* key, std::wstring defaultValue,
                           const wchar_t* file);
bool iniWriteString(const wchar_t* section, const wchar_t* key, std::wstring value,
                    const wchar_t* file);

// Groups the writes to one file so the file is saved (temporary file, synced, renamed over the
// old one) once instead of once per key. While it lives, every read and write of that file, from
// any thread, goes to its copy; a writer then returns true and the save's outcome comes from
// commit(). A batch on a file that already has one joins it: only the outer one saves.
class IniWriteBatch {
public:
    explicit IniWriteBatch(const wchar_t* file);
    ~IniWriteBatch(); // commits what is still pending
    IniWriteBatch(const IniWriteBatch&) = delete;
    IniWriteBatch& operator=(const IniWriteBatch&) = delete;

    // Saves the pending writes; false when the file could not be saved (the old one then stays
    // as it was). A joined batch saves nothing and gives true. Later writes start a new round.
    bool commit();

    struct Pending;

private:
    std::unique_ptr<Pending> owned_; // null in a joined batch
};
