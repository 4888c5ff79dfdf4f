// The documents the help menu opens exist in the program folder, in every interface language,
// as real PDF files of more than one page.
#include "tests/app/shell/commands/commands_fixture.h"


#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QUrl>

namespace {

// The addresses handed to the desktop's opener.
struct OpenedUrls {
    static inline QList<QUrl> urls;
};

// Empty when the file is a PDF of more than one page, else what is wrong with it.
std::string pdfProblem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
        return "not a PDF file";
    // The whole file: binary streams hold zero bytes, where a plain conversion would stop.
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    const int pages = text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
    if (pages < 2)
        return std::to_string(pages) + " page(s)";
    return {};
}

class HelpDocuments : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        saved = cbl::help::openDocument;
        cbl::help::openDocument = [](const QUrl& url, const std::function<void()>&) { OpenedUrls::urls << url; };
    }
    void TearDown() override
    {
        cbl::help::openDocument = saved;
        MainWindowCommands::TearDown();
    }
    decltype(cbl::help::openDocument) saved = nullptr;
};

TEST_F(HelpDocuments, EveryLanguageOpensItsOwnManualAndViewerDocumentation)
{
    const QString bin = QStringLiteral(VX_BIN_DIR);
    ExeDir = QDir(bin).absolutePath().toStdWString() + L'/';
    // The German sources need no translation file; every other language brings its own.
    QStringList languages{QString()};
    languages += QDir(bin).entryList({QStringLiteral("vexora_*.qm")}, QDir::Files, QDir::Name);
    ASSERT_GE(languages.size(), 3) << "the English and French translations are part of the build";

    QSet<QString> manuals, viewerGuides;
    for (const QString& qm : languages) {
        SCOPED_TRACE(qm.isEmpty() ? QStringLiteral("German sources").toStdString() : qm.toStdString());
        QTranslator translator;
        if (!qm.isEmpty()) {
            ASSERT_TRUE(translator.load(qm, bin));
            QCoreApplication::installTranslator(&translator);
        }
        OpenedUrls opened;
        OpenedUrls::urls.clear();
        window->on_actionOpenManual_triggered();
        window->on_actionOpenViewerDocu_triggered();
        QCoreApplication::removeTranslator(&translator);

        ASSERT_EQ(opened.urls.size(), 2);
        for (const QUrl& url : opened.urls) {
            const QString path = url.toLocalFile();
            EXPECT_TRUE(path.startsWith(bin)) << path.toStdString();
            EXPECT_EQ(pdfProblem(path), "") << path.toStdString();
        }
        manuals.insert(opened.urls[0].toLocalFile());
        viewerGuides.insert(opened.urls[1].toLocalFile());
    }
    // German, English and French each have documents of their own, not a shared file.
    EXPECT_GE(manuals.size(), 3);
    EXPECT_GE(viewerGuides.size(), 3);
}

} // namespace


