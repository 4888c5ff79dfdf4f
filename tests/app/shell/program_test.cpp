// The vexora program as a command: help on stdout, errors on stderr, exit statuses, and the
// settings folder it makes, with and without a display.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(program()).isExecutable()) {
            GTEST_SKIP() << "build/bin/vexora is not built";
        }
    }
    static QString program() { return QStringLiteral(VX_BIN_DIR "/vexora"); }

    Result run(const QStringList& args, bool withDisplayVariables, const QString& tmpdir = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("TMPDIR", tmpdir.isEmpty() ? temp.path() : tmpdir);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (withDisplayVariables)
            env.insert("QT_QPA_PLATFORM", "offscreen");
        else {
            env.remove("QT_QPA_PLATFORM");
            env.remove("XDG_RUNTIME_DIR"); // as on a bare server, where Qt would warn about it
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(temp.path());
        p.start(program(), args);
        Result r;
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    QTemporaryDir config;
    QTemporaryDir temp;
};

TEST_F(Program, CommandLineAnswers)
{
    for (const bool display : {true, false}) {
        SCOPED_TRACE(display ? "QT_QPA_PLATFORM=offscreen" : "no display variables");
        const Result help = run({"-h"}, display);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith("\nVexora command-line options:\n")) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("Usage: " + QFile::encodeName(program()) + " [option]"));
        EXPECT_FALSE(help.err.contains("Vexora command-line options")) << help.err.toStdString();

        const Result quit = run({"-x"}, display);
        EXPECT_EQ(quit.status, 0) << quit.err.toStdString();
        EXPECT_TRUE(QFileInfo(QDir(config.path()).filePath("Corbelle/Vexora3Zel")).isDir());
        if (!display) {
            // The offscreen platform's own notices are no news to a command-line user.
            EXPECT_TRUE(quit.err.isEmpty()) << quit.err.toStdString();
            continue; // other runs need a display, or QT_QPA_PLATFORM, as any window does
        }

        const Result unknown = run({"-q"}, display);
        EXPECT_EQ(unknown.status, 1);
        EXPECT_TRUE(unknown.err.contains("-q")) << unknown.err.toStdString();
        EXPECT_TRUE(unknown.out.isEmpty());

        // An image list shows the splash for its usual moment: it closes by itself, and the
        // run goes on to its own end.
        const Result work = run({"a.jpg", "-x"}, display);
        EXPECT_EQ(work.status, 3);
        EXPECT_TRUE(work.err.contains("Error loading images")) << work.err.toStdString();
    }
}

TEST_F(Program, NoUsableTemporaryFolderEndsWithItsStatus)
{
    const QString file = QDir(temp.path()).filePath("plain-file");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString open = QDir(temp.path()).filePath("open");
    const QString privateName = QStringLiteral("pano_temp-%1").arg(::geteuid());
    ASSERT_TRUE(QDir().mkpath(open + "/" + privateName));
    ASSERT_TRUE(QFile::setPermissions(open + "/" + privateName, QFileDevice::Permissions(0x7777)));
    for (const QString& tmpdir : {file, open}) {
        SCOPED_TRACE(tmpdir.toStdString());
        const Result r = run({"-x"}, true, tmpdir);
        EXPECT_EQ(r.status, 6) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QFile::encodeName(tmpdir + "/" + privateName))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(config.path()).filePath("Corbelle/Vexora3Zel/Vexora.INIq")));
    }
}

} // namespace
