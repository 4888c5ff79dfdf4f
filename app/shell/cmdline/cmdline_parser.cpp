#include "app/shell/cmdline/cmdline.h"

#include "common/c_number.h"
#include "common/path_utils.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <set>

namespace {

// Parameter files may name further ones; a cycle, a deep chain or a huge file is refused.
constexpr int kMaxParameterFiles = 8;
constexpr qint64 kMaxParameterFileSize = 1 << 20;

double numberOf(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    return cbl::parseLeadingDouble(utf8.constData(), utf8.constData() + utf8.size());
}

int integerOf(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    return cbl::parseLeadingInt(utf8.constData(), utf8.constData() + utf8.size());
}

struct Interpolation {
    const char* keyword;
    int mode;
};
const Interpolation kInterpolations[] = {
    {"Lin", 0}, {"CNo", 1}, {"CSh", 3}, {"CSm", 4}, {"La3", 6}, {"La4", 7}, {"La8", 8}, {"Non", 12},
};

// The option's value: the next argument, which is then not read again.
bool takeValue(const QStringList& args, int& index, QString& value, QStringList& errors)
{
    if (index + 1 >= args.size()) {
        errors << QStringLiteral("Option %1 needs a value").arg(args[index]);
        return false;
    }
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
    Reader(CmdLineRun& run, bool projectRun) : run_(run), projectRun_(projectRun) {}

    void read(QStringList args)
    {
        for (int i = 0; i < args.size(); ++i) {
            const QString a = args[i];
            if (a.isEmpty() || a == QLatin1String("-"))
                continue;
            if (!a.startsWith(QLatin1Char('-'))) {
                if (!projectRun_)
                    addInput(a);
                continue;
            }
            QString value;
            if (a == QLatin1String("-x")) {
                run_.quit = true;
            } else if (a == QLatin1String("-i")) {
                if (takeValue(args, i, value, run_.errors) && !projectRun_)
                    run_.inputDir = value;
            } else if (a == QLatin1String("-P")) {
                if (projectRun_ || !takeValue(args, i, value, run_.errors))
                    continue;
                QStringList entries;
                if (readParameterFile(value, entries)) {
                    args = entries; // what follows "-P" on the command line is dropped
                    i = -1;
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
                CmdLineProcessor::readNextProcessParam(run_.params, a, args, i, run_.errors);
            } else {
                run_.errors << QStringLiteral("Unknown option %1").arg(a);
            }
        }
    }

private:
    void addInput(const QString& path)
    {
        run_.inputs.push_back(path.toStdWString());
        if (run_.inputs.size() == 1)
            run_.importDir = extractFilePath(run_.inputs.front());
    }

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
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (read_.count(canonical)) {
            run_.errors << QStringLiteral("The parameter file %1 names itself").arg(path);
            return false;
        }
        if (static_cast<int>(read_.size()) >= kMaxParameterFiles) {
            run_.errors << QStringLiteral("Too many nested parameter files at %1").arg(path);
            return false;
        }
        const qint64 size = file.size();
        if (size > kMaxParameterFileSize) {
            run_.errors << QStringLiteral("The parameter file %1 is too large").arg(path);
            return false;
        }
        read_.insert(canonical);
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
    std::set<QString> read_;
};

} // namespace

void CmdLineProcessor::readNextProcessParam(cmdParameters& params, QString option, QStringList& args,
                                            int& index, QStringList& errors)
{
    if (option.size() < 3) {
        errors << QStringLiteral("Unknown option %1").arg(option);
        return;
    }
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
            const double focal = numberOf(value);
            params.focal = focal >= 8 && focal <= 1200 ? focal : 0;
        }
        break;
    case 'l':
        if (takeValue(args, index, value, errors)) {
            const int lens = integerOf(value);
            params.lens = lens >= 0 && lens <= 2 ? lens : 0;
        }
        break;
    case 'q':
        if (takeValue(args, index, value, errors)) {
            const int quality = integerOf(value);
            params.quality = quality >= 0 && quality <= 3 ? quality : 1;
        }
        break;
    case 's':
        if (takeValue(args, index, value, errors)) {
            double scale = numberOf(value);
            if (std::isnan(scale) || scale == 0 || scale > 1)
                scale = 1.0;
            if (scale < 0.1)
                scale = 0.1;
            params.scale = scale;
        }
        break;
    case 'i':
        if (takeValue(args, index, value, errors)) {
            bool known = false;
            for (const Interpolation& i : kInterpolations) {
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
    if (!rest.isEmpty() && rest.first().size() >= 2 && rest.first().startsWith(QLatin1String("-h"))) {
        run.kind = CmdLineRun::Kind::help;
        run.quit = true;
        return run;
    }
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
    Reader(run, run.kind == CmdLineRun::Kind::project).read(rest);
    return run;
}
