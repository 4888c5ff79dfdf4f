// What the command line asks for: options, values, the kind of run and the problems found.
#include "app/shell/cmdline/cmdline.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

namespace {

// Projects are the names ending in ".pano" in these tests.
bool fakeProject(const std::wstring& path)
{
    // The size test comes first because size() - 5 would wrap around for a shorter path. With ">
    // 5" a bare ".pano" is no project. Only the text is looked at, so paths such as "/p/a.pano"
    // need not exist, and the ending must be in lower case.
    return path.size() > 5 && path.compare(path.size() - 5, 5, L".pano") == 0;
}

// The list is taken by value, so the prepend leaves the caller's table row as it was. The parser
// takes entry 0 as the program path, hence a test that forgot it would lose its first option.
CmdLineRun parse(QStringList args)
{
    args.prepend(QStringLiteral("./vexora"));
    return CmdLineProcessor::parse(args, fakeProject);
}

struct ParseCase {
    QStringList args;
    // Rows pass lambdas with an auto& parameter; it deduces to const CmdLineRun, so a check can
    // read the result but not change it.
    std::function<void(const CmdLineRun&)> check;
    // Counts r.errors only. A clamped value goes to r.notes, so a row with "-ps", "2" expects 0
    // here.
    int errors; // how many problems are reported
};

std::vector<std::wstring> wide(std::initializer_list<const wchar_t*> list)
{
    return std::vector<std::wstring>(list.begin(), list.end());
}

TEST(CmdLineParser, TableOfCases)
{
    using Kind = CmdLineRun::Kind;
    // A refused value leaves the default standing: focal 0, quality 1, lens 0, scale 1.0, interp
    // 1. Where the accepted value equals the default, as with "-pf", "0", the error count alone
    // tells acceptance from refusal.
    const std::vector<ParseCase> cases = {
        // Values that are no number, or outside the option's range, are refused.
        {{"-pf", "5"}, [](auto& r) { EXPECT_EQ(r.params.focal, 0); }, 1},
        {{"-pf", "0"}, [](auto& r) { EXPECT_EQ(r.params.focal, 0); }, 0},
        {{"-pf", "8"}, [](auto& r) { EXPECT_EQ(r.params.focal, 8); }, 0},
        {{"-pf", "1200"}, [](auto& r) { EXPECT_EQ(r.params.focal, 1200); }, 0},
        {{"-pf", "1500"}, [](auto& r) { EXPECT_EQ(r.params.focal, 0); }, 1},
        {{"-pf", "12mm"}, [](auto& r) { EXPECT_EQ(r.params.focal, 0); }, 1},
        {{"-pf", "10.5"}, [](auto& r) { EXPECT_EQ(r.params.focal, 10.5); }, 0},
        {{"-pq", "7"}, [](auto& r) { EXPECT_EQ(r.params.quality, 1); }, 1},
        {{"-pq", "abc"}, [](auto& r) { EXPECT_EQ(r.params.quality, 1); }, 1},
        {{"-pq", "0"}, [](auto& r) { EXPECT_EQ(r.params.quality, 0); }, 0},
        {{"-pq", "2.0"}, [](auto& r) { EXPECT_EQ(r.params.quality, 1); }, 1},
        {{"-pq", "3"}, [](auto& r) { EXPECT_EQ(r.params.quality, 3); }, 0},
        {{"-pl", "3"}, [](auto& r) { EXPECT_EQ(r.params.lens, 0); }, 1},
        {{"-pl", "-1"}, [](auto& r) { EXPECT_EQ(r.params.lens, 0); }, 1},
        {{"-pl", "2"}, [](auto& r) { EXPECT_EQ(r.params.lens, 2); }, 0},
        // The scale is clamped (a note, no error); a word is no scale.
        {{"-ps", "0"}, [](auto& r) { EXPECT_EQ(r.params.scale, 1.0); EXPECT_EQ(r.notes.size(), 1); }, 0},
        {{"-ps", "2"}, [](auto& r) { EXPECT_EQ(r.params.scale, 1.0); EXPECT_EQ(r.notes.size(), 1); }, 0},
        {{"-ps", "word"}, [](auto& r) { EXPECT_EQ(r.params.scale, 1.0); }, 1},
        {{"-ps", "nan"}, [](auto& r) { EXPECT_EQ(r.params.scale, 1.0); }, 1},
        {{"-ps", "0.05"}, [](auto& r) { EXPECT_EQ(r.params.scale, 0.1); EXPECT_EQ(r.notes.size(), 1); }, 0},
        {{"-ps", "-1"}, [](auto& r) { EXPECT_EQ(r.params.scale, 0.1); EXPECT_EQ(r.notes.size(), 1); }, 0},
        {{"-ps", "0.5"}, [](auto& r) { EXPECT_EQ(r.params.scale, 0.5); EXPECT_TRUE(r.notes.isEmpty()); }, 0},
        // An option where a value belongs: the value is missing, the option is read.
        {{"-pA", "-pR", "-o", "-x", "a.jpg"},
         [](auto& r) {
             // "-o" finds "-x" where its path belongs, which costs one error. "-x" is not used up
             // by that: it still sets quit, and "a.jpg" after it is an input.
             EXPECT_TRUE(r.jpegPath.empty());
             EXPECT_TRUE(r.quit);
             EXPECT_EQ(r.inputs, wide({L"a.jpg"}));
         },
         1},
        {{"-oi", "-x"}, [](auto& r) { EXPECT_TRUE(r.viewerPath.empty()); EXPECT_TRUE(r.quit); }, 1},
        {{"-pf", "-x"}, [](auto& r) { EXPECT_EQ(r.params.focal, 0); EXPECT_TRUE(r.quit); }, 1},
        {{"-i", "-pA"}, [](auto& r) { EXPECT_TRUE(r.inputDir.isEmpty()); EXPECT_TRUE(r.params.align); }, 1},
        {{"-o", "-"}, [](auto& r) { EXPECT_TRUE(r.jpegPath.empty()); }, 1},
        {{"-o", ""}, [](auto& r) { EXPECT_TRUE(r.jpegPath.empty()); }, 1},
        {{"-pi", "La4"}, [](auto& r) { EXPECT_EQ(r.params.interp, 7); }, 0},
        {{"-pi", "Non"}, [](auto& r) { EXPECT_EQ(r.params.interp, 12); }, 0},
        {{"-pi", "Xyz", "a.jpg"},
         [](auto& r) {
             // Unlike an option in the value's place, a refused word is used up together with its
             // option. Otherwise "Xyz" would turn up in front of "a.jpg" in the inputs.
             EXPECT_EQ(r.params.interp, 1);
             EXPECT_EQ(r.inputs, wide({L"a.jpg"})); // Xyz was the value, not an input
         },
         1},
        {{"-pi"}, [](auto& r) { EXPECT_EQ(r.params.interp, 1); }, 1},
        {{"a.jpg", "-o"}, [](auto& r) { EXPECT_TRUE(r.jpegPath.empty()); }, 1},
        {{"-o", "out.jpg", "-x"},
         [](auto& r) {
             EXPECT_EQ(r.jpegPath, L"out.jpg");
             EXPECT_TRUE(r.quit);
             EXPECT_EQ(r.kind, Kind::imageList);
         },
         0},
        {{"-oi", "v.html", "-ox", "p.jpg"},
         [](auto& r) {
             EXPECT_EQ(r.viewerPath, L"v.html");
             // "-ox" fills the same field as "-o", while "-oi" has a path of its own, so both
             // outputs can be asked for in one run.
             EXPECT_EQ(r.jpegPath, L"p.jpg");
         },
         0},
        {{"-hfoo", "-q"}, [](auto& r) { EXPECT_EQ(r.kind, Kind::help); EXPECT_TRUE(r.quit); }, 0},
        {{"-h"}, [](auto& r) { EXPECT_EQ(r.kind, Kind::help); }, 0},
        {{"-x", "-h"}, [](auto& r) { EXPECT_EQ(r.kind, Kind::imageList); EXPECT_TRUE(r.quit); }, 1},
        {{"-pA", "-pR", "/p/a.pano"},
         [](auto& r) {
             EXPECT_EQ(r.kind, Kind::project);
             EXPECT_EQ(r.projectPath, L"/p/a.pano");
             EXPECT_TRUE(r.params.align && r.params.render);
             EXPECT_TRUE(r.inputs.empty());
         },
         0},
        {{"/p/a.pano", "-ms", "-P", "missing.txt", "-i", "dir"},
         [](auto& r) {
             EXPECT_EQ(r.kind, Kind::project);
             // 2 is also what remains when no mode is given, so "-ms" has no effect once a project
             // is named. "-P" and "-i" are passed over with their values too: the missing file
             // raises no error and "dir" becomes neither folder nor input.
             EXPECT_EQ(r.startMode, 2);
             EXPECT_TRUE(r.inputDir.isEmpty());
             EXPECT_TRUE(r.inputs.empty());
         },
         0},
        // One project or a list of images, never both.
        {{"/p/a.pano", "-x", "x.jpg"}, [](auto& r) { EXPECT_EQ(r.kind, Kind::project); }, 1},
        {{"/p/a.pano", "/p/b.pano"}, [](auto& r) { EXPECT_EQ(r.kind, Kind::project); }, 1},
        {{"/i/b.jpg", "a.pano", "c.jpg"},
         [](auto& r) {
             EXPECT_EQ(r.kind, Kind::imageList);
             // The first path settles the kind of run. The later "a.pano" is the one error and is
             // left out, yet reading goes on to "c.jpg".
             EXPECT_EQ(r.inputs, wide({L"/i/b.jpg", L"c.jpg"}));
             // Taken from "/i/b.jpg" with its closing slash; "c.jpg", which has no folder, does
             // not replace it.
             EXPECT_EQ(r.importDir, L"/i/");
         },
         1},
        {{"-pAR"}, [](auto& r) { EXPECT_TRUE(r.params.align); EXPECT_FALSE(r.params.render); }, 0},
        {{"-pa", "-pF", "-ph", "-pE"},
         [](auto& r) {
             EXPECT_TRUE(r.params.adaptive && r.params.fill);
             EXPECT_TRUE(r.params.fixedOrientation && r.params.full360);
         },
         0},
        {{"-q", "-mz", "-pz", "--x", "-m", "-p"}, [](auto& r) { EXPECT_EQ(r.startMode, 2); }, 6},
        {{"", "-", "-ms"}, [](auto& r) { EXPECT_EQ(r.startMode, 0); }, 0},
        {{"-md"}, [](auto& r) { EXPECT_EQ(r.startMode, 1); }, 0},
        {{"-ms", "-mm"}, [](auto& r) { EXPECT_EQ(r.startMode, 2); }, 0},
        {{"-i", "/in", "b.jpg"},
         [](auto& r) {
             EXPECT_EQ(r.inputDir, QStringLiteral("/in"));
             EXPECT_EQ(r.importDir, L""); // a bare name has no folder
         },
         0},
        {{}, [](auto& r) { EXPECT_EQ(r.kind, Kind::imageList); EXPECT_TRUE(r.inputs.empty()); }, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index is traced as well because the joined text hides empty arguments: {"-o", ""}
        // prints almost like "-o" alone.
        SCOPED_TRACE(i);
        SCOPED_TRACE(cases[i].args.join(' ').toStdString());
        const CmdLineRun r = parse(cases[i].args);
        EXPECT_EQ(r.programPath, QStringLiteral("./vexora"));
        cases[i].check(r);
        // On failure the messages themselves are printed, since the bare count would not show
        // which argument was refused.
        EXPECT_EQ(r.errors.size(), cases[i].errors) << r.errors.join('\n').toStdString();
    }
}

TEST(CmdLineParser, NumbersIgnoreAGermanLocale)
{
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale changes.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale returns null and changes nothing, so skipping here needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    // German uses a decimal comma. A conversion that followed the locale would stop at the point,
    // reading "0.5" as 0 with ".5" left over.
    const CmdLineRun r = parse({"-ps", "0.5", "-pf", "10.5"});
    // The locale belongs to the whole process, so it is put back at once, before later tests can
    // run under it.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(r.params.scale, 0.5);
    EXPECT_EQ(r.params.focal, 10.5);
}

class ParameterFiles : public ::testing::Test {
protected:
    // Returns the path so that a call can stand right inside an argument list. The QFile closes on
    // leaving the function, so the bytes are on disk before the parser opens the file.
    QString write(const char* name, const QByteArray& text)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // Each test gets a new fixture and so its own folder, removed with its contents at the end;
    // names can repeat between tests.
    QTemporaryDir dir;
};

TEST_F(ParameterFiles, EntriesSplitAtSpacesOutsideQuotes)
{
    const CmdLineRun oneLine = parse({"-P", write("one", "-pA -pR")});
    EXPECT_TRUE(oneLine.params.align && oneLine.params.render);

    const CmdLineRun twoLines = parse({"-P", write("two", "-pA\n-pR\n")});
    EXPECT_TRUE(twoLines.params.align);
    // Only the first line counts: "-pR" on the second is dropped without an error.
    EXPECT_FALSE(twoLines.params.render);

    const CmdLineRun quoted =
        parse({"-P", write("q", "  \"/my photos/a b.jpg\"   -ps 0.5 \xC3\xA4.jpg \"\" ")});
    // The quotes are stripped and keep the inner space, runs of spaces make no empty entries, and
    // the pair "" adds nothing. The bytes C3 A4 are read as UTF-8 and give U+00E4.
    EXPECT_EQ(quoted.inputs, wide({L"/my photos/a b.jpg", L"\u00E4.jpg"}));
    EXPECT_EQ(quoted.params.scale, 0.5);
    EXPECT_TRUE(quoted.errors.isEmpty()) << quoted.errors.join('\n').toStdString();

    // An empty file adds nothing; the arguments after it are still read.
    const CmdLineRun empty = parse({"a.jpg", "-P", write("empty", ""), "b.jpg"});
    EXPECT_EQ(empty.inputs, wide({L"a.jpg", L"b.jpg"}));
    EXPECT_TRUE(empty.errors.isEmpty());
}

// The file's entries stand where "-P" and its path stood: what came before and what follows
// are read too.
TEST_F(ParameterFiles, EntriesStandInPlaceOfTheOption)
{
    const QString file = write("p", "-x c.jpg");
    const CmdLineRun r = parse({"a.jpg", "-ms", "-P", file, "b.jpg", "-pA"});
    EXPECT_EQ(r.inputs, wide({L"a.jpg", L"c.jpg", L"b.jpg"}));
    EXPECT_EQ(r.startMode, 0);
    EXPECT_TRUE(r.quit);
    EXPECT_TRUE(r.params.align);
    EXPECT_TRUE(r.errors.isEmpty());

    const CmdLineRun quitAfter = parse({"-P", write("ms", "-ms"), "-x"});
    EXPECT_TRUE(quitAfter.quit);
    // What a file sets outlasts it: the mode from inside stays in force while "-x" behind the file
    // is read.
    EXPECT_EQ(quitAfter.startMode, 0);

    // A parameter file without its path: the option after it is read as an option.
    const CmdLineRun missing = parse({"-P", "-x"});
    EXPECT_TRUE(missing.quit);
    EXPECT_EQ(missing.errors.size(), 1);
}

TEST_F(ParameterFiles, ProblemsAreReportedAndReadingGoesOn)
{
    const CmdLineRun missing = parse({"-P", dir.filePath("nope"), "b.jpg"});
    EXPECT_EQ(missing.inputs, wide({L"b.jpg"})); // the path is not an input
    EXPECT_EQ(missing.errors.size(), 1);

    const CmdLineRun folder = parse({"-P", dir.path()});
    // A folder exists but cannot be read as a parameter file, so it counts as one problem like a
    // missing path.
    EXPECT_EQ(folder.errors.size(), 1);

    // a -> b -> a: the second visit of a is refused, what follows it in b is read.
    const QString a = dir.filePath("a");
    // The two files name each other, so the path of a is worked out before a is written.
    // encodeName turns a path into the bytes that the file text needs.
    const QString b = write("b", "-P " + QFile::encodeName(a) + " -pR");
    write("a", "-pA -P " + QFile::encodeName(b));
    // Trace: a sets align and opens b; b asks for a again, which is the one error; then "-pR" in b
    // sets render.
    const CmdLineRun cycle = parse({"-P", a});
    EXPECT_TRUE(cycle.params.align && cycle.params.render);
    EXPECT_EQ(cycle.errors.size(), 1) << cycle.errors.join('\n').toStdString();

    // A chain longer than eight files.
    QString next;
    // Counting down lets each file name the one written just before it. "chain12" holds "-pA",
    // "chain11" points to it, and so on, until next ends as the path of "chain1".
    for (int i = 12; i >= 1; --i)
        next = write(("chain" + std::to_string(i)).c_str(),
                     next.isEmpty() ? QByteArray("-pA") : "-P " + QFile::encodeName(next));
    const CmdLineRun deep = parse({"-P", next});
    // "-pA" stands only in the innermost of the twelve files, so a false align shows that reading
    // stopped before it. The chain is reported once, not once per level.
    EXPECT_FALSE(deep.params.align);
    EXPECT_EQ(deep.errors.size(), 1);

    // 1048577 bytes, one more than 1 MiB. Blanks alone hold no entry that could be refused, so the
    // error must come from the size.
    const CmdLineRun huge = parse({"-P", write("huge", QByteArray((1 << 20) + 1, ' '))});
    EXPECT_EQ(huge.errors.size(), 1);
}

} // namespace
