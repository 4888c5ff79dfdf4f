/*
 * Checks the built shared library from outside: nm lists its dynamic symbols, and dlopen calls the
 * entry point as a host program would. Nothing is linked in, so what the library hides stays out
 * of reach here.
 */
#include "common/viewer_export_record.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstring>
#include <dlfcn.h>

namespace {

const char* libraryPath()
{
    return VX_BIN_DIR "/libvexlet.so";
}

TEST(VexletExports, OnlyTheEntryPointIsExported)
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", libraryPath()});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            names << parts.last();
    }
    EXPECT_EQ(names, QStringList{"export_applet"});
}

TEST(VexletExports, EntryPointLoadsAndAnswers)
{
    void* handle = dlopen(libraryPath(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using Entry = long (*)(unsigned, cbl::_VXAQTVRRecord*, unsigned long*);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "export_applet"));
    ASSERT_NE(entry, nullptr);
    // The mangled name of cbl::Settings::aconfig, which must not be found.
    EXPECT_EQ(dlsym(handle, "_ZN3cbl8Settings7aconfigE"), nullptr);

    cbl::_VXAQTVRRecord record{};
    unsigned long io = 77;
    EXPECT_EQ(entry(1000, &record, &io), 0);
    EXPECT_EQ(io, 0u);
    io = 0;
    entry(2, &record, &io); // the library's own blob, freed by the library
    ASSERT_NE(io, 0u);
    int32_t length;
    std::memcpy(&length, reinterpret_cast<void*>(io), 4);
    EXPECT_GE(length, 141);
    // Releases the blob from command 2, so it has to come before dlclose.
    entry(3, &record, nullptr);
    dlclose(handle);
}

} // namespace
