#pragma once
// Reading the files a viewer export wrote and the golden files they are compared with.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vxtest {

// Empty when the file cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray golden(const char* name)
{
    const QByteArray bytes =
        readAll(QStringLiteral(VX_SOURCE_DIR "/tests/viewerexport/golden/") + QLatin1String(name));
    EXPECT_FALSE(bytes.isEmpty()) << "golden file " << name << " missing";
    return bytes;
}

} // namespace vxtest
