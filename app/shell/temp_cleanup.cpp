/*
 * Removes picture files lying directly in one folder, checking each entry's own type before it
 * deletes.
 */
#include "app/shell/temp_cleanup.h"

#include "common/file_utils.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace cbl {

int clearOldTempFiles(const std::wstring& folder)
{
    const QString base = QString::fromStdWString(folder);
    const QDir dir(base);
    int deleted = 0;
    for (const char* pattern : {"*.bmp", "*.jpg"}) {
        // QDir::System is what lists links whose target is gone; without it they would stay
        // behind.
        const QStringList names =
            dir.entryList({QString::fromLatin1(pattern)}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                          QDir::NoSort);
        for (const QString& name : names) {
            const QString path = base + QDir::toNativeSeparators(name);
            struct stat st {};
            // lstat describes the link itself; stat would follow it, and a link to a folder would
            // then be skipped as a folder.
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
                continue;
            if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
                continue;
            if (tDeleteFileW(path.toStdWString().c_str()))
                ++deleted;
        }
    }
    return deleted;
}

} // namespace cbl
