// The translation files agree with the sources: lupdate over the source folders into copies of
// them finds no text that is new or unfinished, and drops none that no source uses any more.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Runs lupdate on copies of the committed translation files and compares the two sets, so the
// source tree itself is never written. readEntries turns each file into a flat list of entries; an
// unfinished entry in the refreshed copy means a text without translation, and a committed entry
// absent from the copy means a text no source uses. Entries are matched by context and source text
// together. Without lupdate on the machine the test is skipped.
const QString kSource = QStringLiteral(VX_SOURCE_DIR);
// Each code stands for one file, vexora_<code>.ts, which must exist in resources/translations or
// the copy step fails.
const char* const kLanguages[] = {"de", "en", "fr"};

struct Entry {
    QString context, source, location;
    bool unfinished = false;
};

// Context is kept across messages, because a file names it once for the whole group. An entry is
// stored when its translation element starts, which relies on location and source coming before
// it. A file that cannot be opened gives an empty list.
QList<Entry> readEntries(const QString& path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh empties the location, which is how the next branch keeps just the
            // first of several.
            entry = Entry{context, QString(), QString(), false};
        } else if (name == QLatin1String("location") && entry.location.isEmpty()) {
            entry.location = xml.attributes().value("filename").toString() + ":" +
                             xml.attributes().value("line").toString();
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            entries.append(entry);
        }
    }
    return entries;
}

QString describe(const Entry& e)
{
    // The three-argument arg() replaces in one pass, so a "%1" inside the source text is shown as
    // it is and not filled in.
    return QStringLiteral("[%1] \"%2\" (%3)").arg(e.context, e.source.left(80), e.location);
}

TEST(TranslationFiles, AgreeWithTheSources)
{
    const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        GTEST_SKIP() << "lupdate (qttools5-dev-tools) is not installed";
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    // No include path: a text's context must show in the file that translates it, so that
    // lupdate run plainly over the sources files it where the program looks it up.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("relative"),
                          QStringLiteral("-no-obsolete")};
    // The folder names are relative and resolve against the working directory set below. What
    // follows -ts is taken as a file to update, so the copies have to come last.
    arguments << QStringList{"app", "common", "engine", "effects", "viewerexport", "platform"} << QStringLiteral("-ts");
    for (const char* language : kLanguages) {
        const QString name = QStringLiteral("vexora_%1.ts").arg(QLatin1String(language));
        const QString copy = copies.filePath(name);
        ASSERT_TRUE(QFile::copy(kSource + "/resources/translations/" + name, copy)) << qPrintable(name);
        arguments << copy;
    }
    QProcess run;
    run.setWorkingDirectory(kSource);
    run.start(lupdate, arguments);
    // Waits up to five minutes; a program that could not be started also ends here with false.
    ASSERT_TRUE(run.waitForFinished(300000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();

    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const QString name = QStringLiteral("vexora_%1.ts").arg(QLatin1String(language));
        const QList<Entry> committed = readEntries(kSource + "/resources/translations/" + name);
        const QList<Entry> refreshed = readEntries(copies.filePath(name));
        // An empty list would hold no unfinished entry and so pass that check without having
        // tested anything.
        ASSERT_FALSE(refreshed.isEmpty());
        QStringList unfinished, stale;
        for (const Entry& e : refreshed) {
            if (e.unfinished)
                unfinished << describe(e);
        }
        // The context is part of the key, so a text still used in one context does not hide its
        // stale entry in another.
        QSet<QString> found;
        for (const Entry& e : refreshed)
            found.insert(e.context + '\n' + e.source);
        for (const Entry& e : committed) {
            if (!found.contains(e.context + '\n' + e.source))
                stale << describe(e);
        }
        EXPECT_TRUE(unfinished.isEmpty())
            << unfinished.size() << " new or unfinished texts (run the vx_translations_update target, then "
            << "tools/translations/apply.py), the first:\n  " << qPrintable(unfinished.mid(0, 5).join("\n  "));
        EXPECT_TRUE(stale.isEmpty()) << stale.size() << " entries no source uses, the first:\n  "
                                     << qPrintable(stale.mid(0, 5).join("\n  "));
    }
}

} // namespace
