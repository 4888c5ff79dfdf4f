#pragma once
// What the command-line tests of hostile input share: file bytes, JPEG fixtures, and copies of
// the weir photographs in the start folder that a faulty run could overwrite.
#include "tests/app/shell/cmdline/cmdline_program_harness.h"
#include "tests/support/jpeg_frame_claim.h"

#include <QColor>
#include <QImage>

namespace vxtest::cmdline {

inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline void makeJpeg(const QString& path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    ASSERT_TRUE(image.save(path, "JPG", 90));
}

using vxtest::claimSize;

// A JPEG of a few hundred bytes whose frame header claims width x height.
inline void makeClaimingJpeg(const QString& path, int width, int height)
{
    makeJpeg(path, 8, 8);
    QByteArray bytes = contents(path);
    ASSERT_TRUE(claimSize(bytes, width, height));
    writeFile(path, bytes);
}

class CmdLineCopiedInputs : public CmdLineProgram {
protected:
    void SetUp() override
    {
        CmdLineProgram::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(QDir(folder("start")).mkpath("in"));
    }
    // Copies of the weir photographs in start/in.
    QStringList copiedWeir()
    {
        QStringList files;
        for (const QString& source : weir()) {
            const QString copy = start("in/" + QFileInfo(source).fileName());
            QFile::remove(copy);
            EXPECT_TRUE(QFile::copy(source, copy));
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            files << copy;
        }
        return files;
    }
    static void expectUnchanged(const QStringList& files)
    {
        for (const QString& file : files)
            EXPECT_EQ(contents(file), contents(data("real/weir/" + QFileInfo(file).fileName())))
                << file.toStdString();
    }
};

} // namespace vxtest::cmdline
