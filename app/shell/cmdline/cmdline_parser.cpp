/*
 * Turns the program's arguments into a CmdLineRun, without loading or rendering anything itself.
 * CmdLineProcessor::parse takes off the program path, answers a leading help option at once,
 * settles whether the run is a project or an image list, and then hands the remaining arguments to
 * a Reader. The Reader walks them once from left to right, replaces a parameter file option by the
 * entries of that file, and passes the processing options on to readNextProcessParam. All of them
 * share one argument list and one index, which stands on the last argument used, so whoever takes
 * a value moves the index forward. Problems are collected as texts in the run and reading goes on,
 * so one pass can report several.
 */
#include "app/shell/cmdline/cmdline.h"

#include "common/path_utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <set>

namespace {

// Parameter files may name further ones; a cycle, a deep chain or a huge file is refused.
constexpr int kMaxParameterFiles = 8;
// In bytes: 1 << 20 is 1048576, and a file of exactly that size is still accepted.
constexpr qint64 kMaxParameterFileSize = 1 << 20;

// "-" alone, an empty argument or another option where a value belongs: the value is missing.
// A negative number is a value.
bool isValue(const QString& argument)
{
    if (argument.isEmpty() || argument == QLatin1String("-"))
        return false;
    // argument[1] exists here because "-" alone was turned away above. So "-5" and "-.5" are
    // values, while "-x" is an option.
    return !(argument.startsWith(QLatin1Char('-')) && !argument[1].isDigit() && argument[1] != QLatin1Char('.'));
}

// The keyword as it is typed after -pi and the number stored for it in params.interp. The numbers
// have gaps, so a mode cannot be derived from the row's position in the table.
struct Interpolation {
    const char* keyword;
    int mode;
};
const Interpolation kInterpolations[] = {
    {"Lin", 0}, {"CNo", 1}, {"CSh", 3}, {"CSm", 4}, {"La3", 6}, {"La4", 7}, {"La8", 8}, {"Non", 12},
};

// The option's value: the next argument, which is then not read again. Without one the
// option fails and the next argument is read as usual.
bool takeValue(const QStringList& args, int& index, QString& value, QStringList& errors)
{
    if (index + 1 >= args.size() || !isValue(args[index + 1])) {
        errors << QStringLiteral("Option %1 needs a value").arg(args[index]);
        return false;
    }
    // The index now stands on the value, and the caller's loop increment steps past it.
    value = args[++index];
    return true;
}

// Splits a parameter file's text at spaces outside double quotes, then trims the entries and
// strips their quotes; empty entries go.
QStringList parameterEntries(const QString& text)
{
    QStringList entries;
    bool quoted = false;
    int start = 0;
    for (int k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (text[k] == QLatin1Char(' ') && !quoted && k > start) {
            entries << text.mid(start, k - start);
            start = k + 1;
        }
    }
    entries << text.mid(start);
    QStringList out;
    for (QString entry : entries) {
        entry = entry.trimmed();
        // Trimming has to come first, or a leading space would hide the quote. Quotes go only from
        // an entry that begins with one: "a b" in quotes becomes a b, while quotes further inside
        // an entry stay.
        if (entry.startsWith(QLatin1Char('"'))) {
            entry.chop(1);
            entry.remove(0, 1);
        }
        if (!entry.isEmpty())
            out << entry;
    }
    return out;
}

class Reader {
public:
    // The kind of run is copied here once, so parse must have set run.kind and run.projectPath
    // before it builds a Reader.
    Reader(CmdLineRun& run, const CmdLineProcessor::ProjectTest& isProject)
        : run_(run), projectRun_(run.kind == CmdLineRun::Kind::project), isProject_(isProject)
    {
    }

    // The list is taken by value because parameter files are spliced into it; the caller's list
    // stays as it was.
    void read(QStringList args)
    {
        for (int i = 0; i < args.size(); ++i) {
            // A copy, not a reference: args may be replaced as a whole further down while the
            // option's text is still in use.
            const QString a = args[i];
            if (a.isEmpty() || a == QLatin1String("-"))
                continue;
            if (!a.startsWith(QLatin1Char('-'))) {
                addFile(a);
                continue;
            }
            QString value;
            if (a == QLatin1String("-x")) {
                run_.quit = true;
            } else if (a == QLatin1String("-i")) {
                // The value is taken before the kind of run is looked at. The other way round, a
                // project run would leave the folder in the list, and it would be read as a second
                // file and reported.
                if (takeValue(args, i, value, run_.errors) && !projectRun_)
                    run_.inputDir = value;
            } else if (a == QLatin1String("-P")) {
                // A project run ignores the parameter file, but its path is no image.
                if (!takeValue(args, i, value, run_.errors) || projectRun_)
                    continue;
                QStringList entries;
                if (readParameterFile(value, entries)) {
                    // The file's entries take the place of "-P" and its path; what follows
                    // them on the command line is read after them.
                    args = args.mid(0, i - 1) + entries + args.mid(i + 1);
                    // takeValue left i on the path, so "-P" was at i - 1. For a, -P, f, b that is
                    // i = 2: the list becomes a, the entries, b, and i drops to 0, so that the
                    // loop's increment lands on the first entry at 1. Nested "-P" options are
                    // thereby handled by this same loop.
                    i -= 2;
                }
            } else if (a == QLatin1String("-oi")) {
                if (takeValue(args, i, value, run_.errors))
                    run_.viewerPath = value.toStdWString();
            } else if (a.startsWith(QLatin1String("-o"))) {
                if (takeValue(args, i, value, run_.errors))
                    run_.jpegPath = value.toStdWString();
            } else if (a.size() > 2 && a.startsWith(QLatin1String("-m"))) {
                if (!projectRun_)
                    startMode(a);
            } else if (a.size() > 2 && a.startsWith(QLatin1String("-p"))) {
                CmdLineProcessor::readNextProcessParam(run_.params, a, args, i, run_.errors, &run_.notes);
            } else {
                run_.errors << QStringLiteral("Unknown option %1").arg(a);
            }
        }
    }

private:
    // One project or a list of images: the two are never mixed.
    void addFile(const QString& path)
    {
        const std::wstring file = path.toStdWString();
        if (projectRun_) {
            // parse found the project by looking at the list but left its name there, so it turns
            // up here once more. That first meeting is expected; a second one, or any other file,
            // is an error.
            if (file == run_.projectPath && !projectNamed_)
                projectNamed_ = true;
            else
                run_.errors << QCoreApplication::translate(
                                   "CmdLineProcessor",
                                   "Ein Projekt und Bilder können nicht gemischt werden: %1 neben dem Projekt %2")
                                   .arg(path, QString::fromStdWString(run_.projectPath));
            return;
        }
        // A project gets here when it was neither the first nor the last argument, for example
        // between two images or inside a parameter file.
        if (isProject_ && isProject_(file)) {
            run_.errors << QCoreApplication::translate(
                                   "CmdLineProcessor",
                                   "Ein Projekt und Bilder können nicht gemischt werden: %1 ist ein Projekt")
                                   .arg(path);
            return;
        }
        run_.inputs.push_back(file);
        if (run_.inputs.size() == 1)
            run_.importDir = extractFilePath(run_.inputs.front());
    }

    // Looks at the third character alone and ignores what follows it; read() makes sure that it
    // exists.
    void startMode(const QString& a)
    {
        const QChar mode = a[2];
        if (mode == QLatin1Char('m'))
            run_.startMode = 2;
        else if (mode == QLatin1Char('s'))
            run_.startMode = 0;
        else if (mode == QLatin1Char('d'))
            run_.startMode = 1;
        else
            run_.errors << QStringLiteral("Unknown start mode %1").arg(a);
    }

    bool readParameterFile(const QString& path, QStringList& entries)
    {
        // Only a plain file: a pipe or a device would block or never end.
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            run_.errors << QStringLiteral("Cannot open the parameter file %1").arg(path);
            return false;
        }
        // The canonical path resolves links and relative parts, so one file is recognised under
        // different spellings.
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (read_.count(canonical)) {
            run_.errors << QStringLiteral("The parameter file %1 names itself").arg(path);
            return false;
        }
        // read_ counts the files of the whole run, nested or side by side, and nothing is taken
        // out of it: with eight read, a ninth is refused.
        if (static_cast<int>(read_.size()) >= kMaxParameterFiles) {
            run_.errors << QStringLiteral("Too many nested parameter files at %1").arg(path);
            return false;
        }
        const qint64 size = file.size();
        if (size > kMaxParameterFileSize) {
            run_.errors << QStringLiteral("The parameter file %1 is too large").arg(path);
            return false;
        }
        // Noted before its entries are read, so that an entry naming this very file is caught when
        // the loop reaches it.
        read_.insert(canonical);
        // One byte more than the limit is asked for, so a file that grew after size() was taken
        // shows up as too long instead of being cut off silently.
        const QByteArray bytes = size > 0 ? file.read(kMaxParameterFileSize + 1) : QByteArray();
        if (bytes.size() > kMaxParameterFileSize) { // grew while being read
            run_.errors << QStringLiteral("The parameter file %1 is too large").arg(path);
            return false;
        }
        entries = parameterEntries(QString::fromUtf8(bytes));
        return true;
    }

    CmdLineRun& run_;
    const bool projectRun_;
    // Refers to parse's own parameter, which outlives the Reader; the test may be unset and is
    // checked before use.
    const CmdLineProcessor::ProjectTest& isProject_;
    bool projectNamed_ = false;
    std::set<QString> read_;
};

} // namespace

namespace {

// The whole value as a number read by "C" rules; false for text, trailing characters, NaN
// or infinity.
bool numberOf(const QString& value, double& number)
{
    bool ok = false;
    number = value.toDouble(&ok);
    return ok && std::isfinite(number);
}

// Whole decimal numbers only: "2.0" fails, and so does a number too large for int, which is
// therefore reported as not a number rather than as out of range.
bool integerOf(const QString& value, int& number)
{
    bool ok = false;
    number = value.toInt(&ok);
    return ok;
}

QString notANumber(const QString& option, const QString& value, const char* range)
{
    // The German text is also the key under which the translation is looked up, so a change to it
    // needs the same change there. The three-argument arg() fills all places in one pass, so a
    // "%1" typed by the user is not replaced in turn.
    return QCoreApplication::translate("CmdLineProcessor", "Option %1: %2 ist keine Zahl im Bereich %3")
        .arg(option, value, QLatin1String(range));
}

QString outOfRange(const QString& option, const QString& value, const char* range)
{
    return QCoreApplication::translate("CmdLineProcessor", "Option %1: %2 liegt nicht im Bereich %3")
        .arg(option, value, QLatin1String(range));
}

// An integer value within first..last, else the problem goes to errors.
void readInteger(const QString& option, const QString& value, int first, int last, const char* range, int& field,
                 QStringList& errors)
{
    int number = 0;
    if (!integerOf(value, number))
        errors << notANumber(option, value, range);
    else if (number < first || number > last)
        errors << outOfRange(option, value, range);
    else
        field = number;
}

} // namespace

void CmdLineProcessor::readNextProcessParam(cmdParameters& params, QString option, QStringList& args,
                                            int& index, QStringList& errors, QStringList* notes)
{
    if (option.size() < 3) {
        errors << QStringLiteral("Unknown option %1").arg(option);
        return;
    }
    // The third character alone selects the setting, and its case matters: 'A' and 'a' are
    // different options. A character outside Latin-1 becomes 0 and ends in the default branch.
    const char which = option[2].toLatin1();
    QString value;
    switch (which) {
    case 'A': params.align = true; break;
    case 'R': params.render = true; break;
    case 'a': params.adaptive = true; break;
    case 'F': params.fill = true; break;
    case 'h': params.fixedOrientation = true; break;
    case 'E': params.full360 = true; break;
    case 'f':
        if (takeValue(args, index, value, errors)) {
            // 0 asks for the EXIF focal length, as when the option is not given.
            constexpr const char* range = "[8;1200]";
            double focal = 0;
            if (!numberOf(value, focal))
                errors << notANumber(option, value, range);
            else if (focal != 0 && (focal < 8 || focal > 1200))
                errors << outOfRange(option, value, range);
            else
                params.focal = focal;
        }
        break;
    case 'l':
        if (takeValue(args, index, value, errors))
            readInteger(option, value, 0, 2, "[0-2]", params.lens, errors);
        break;
    case 'q':
        if (takeValue(args, index, value, errors))
            readInteger(option, value, 0, 3, "[0-3]", params.quality, errors);
        break;
    case 's':
        if (takeValue(args, index, value, errors)) {
            // The scale is clamped into its range, as the help says, and the run is told.
            constexpr const char* range = "[0.1;1.0]";
            double scale = 0;
            if (!numberOf(value, scale)) {
                errors << notANumber(option, value, range);
                // Leaves the switch, so the scale set so far is kept.
                break;
            }
            const double asked = scale;
            // Zero must be handled before the lower limit, or it would end as 0.1. Thus 0 and 2
            // give 1, while 0.05 and -3 give 0.1.
            if (scale == 0 || scale > 1)
                scale = 1.0;
            if (scale < 0.1)
                scale = 0.1;
            // The two differ only if a limit was applied, so the exact comparison is enough. A
            // caller may pass no notes and is then not told.
            if (scale != asked && notes)
                *notes << QCoreApplication::translate("CmdLineProcessor",
                                                      "Option %1: %2 liegt nicht im Bereich %3, verwendet wird %4")
                              .arg(option, value, QLatin1String(range), QString::number(scale));
            params.scale = scale;
        }
        break;
    case 'i':
        if (takeValue(args, index, value, errors)) {
            bool known = false;
            for (const Interpolation& i : kInterpolations) {
                // The comparison is exact and case-sensitive: "Lin" is known, "lin" is not.
                if (value == QLatin1String(i.keyword)) {
                    params.interp = i.mode;
                    known = true;
                }
            }
            if (!known)
                errors << QStringLiteral("Unknown interpolation type %1").arg(value);
        }
        break;
    default:
        errors << QStringLiteral("Unknown option %1").arg(option);
        break;
    }
}

CmdLineRun CmdLineProcessor::parse(const QStringList& args, const ProjectTest& isProject)
{
    CmdLineRun run;
    QStringList rest = args;
    if (!rest.isEmpty())
        run.programPath = rest.takeFirst();
    // Only the first argument is looked at, and anything beginning with "-h" will do; the rest is
    // then left unread. Further back, "-h" is an unknown option.
    if (!rest.isEmpty() && rest.first().size() >= 2 && rest.first().startsWith(QLatin1String("-h"))) {
        run.kind = CmdLineRun::Kind::help;
        run.quit = true;
        return run;
    }
    // The project may stand before or after the options. If both ends are projects the first one
    // is used, and the Reader reports the other.
    if (!rest.isEmpty() && isProject) {
        const std::wstring first = rest.first().toStdWString();
        const std::wstring last = rest.last().toStdWString();
        if (isProject(first))
            run.projectPath = first;
        else if (isProject(last))
            run.projectPath = last;
    }
    if (!run.projectPath.empty())
        run.kind = CmdLineRun::Kind::project;
    Reader(run, isProject).read(rest);
    return run;
}
