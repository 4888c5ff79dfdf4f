// Turns a Markdown document with its pictures into a paginated PDF, at build time, with Qt alone.
// Usage: vx_docgen <input.md> <output.pdf> <title>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

// Pictures as wide as the text at most, keeping their proportions; a missing picture fails the
// build rather than leaving an empty frame in the manual.
bool fitImages(QTextDocument& doc, const QDir& base, qreal textWidth)
{
    bool ok = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString path = base.filePath(image.name());
            const QSize size = QImageReader(path).size();
            if (!size.isValid()) {
                std::fprintf(stderr, "vx_docgen: picture missing or unreadable: %s\n", qPrintable(path));
                ok = false;
                continue;
            }
            // Absolute names: printing works on a copy of the document that has no base address.
            image.setName(QFileInfo(path).absoluteFilePath());
            const qreal width = qMin<qreal>(size.width(), textWidth);
            image.setWidth(width);
            image.setHeight(width * size.height() / size.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: vx_docgen <input.md> <output.pdf> <title>\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vx_docgen: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir base = QFileInfo(input).absoluteDir();

    QTextDocument doc;
    doc.setBaseUrl(QUrl::fromLocalFile(base.absolutePath() + QLatin1Char('/')));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral("h1 { color: #1d4f7a; } h2 { color: #1d4f7a; } code { font-family: 'DejaVu Sans Mono'; }"));
    doc.setMarkdown(QString::fromUtf8(file.readAll()));

    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile target(output);
    if (!target.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vx_docgen: cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter pdf(&target);
        pdf.setTitle(QString::fromUtf8(argv[3]));
        pdf.setCreator(QStringLiteral("Vexora"));
        pdf.setResolution(144);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                      QPageLayout::Millimeter));
        // Printing lays the text out in points: that is the width a picture may take.
        const QRectF page = pdf.pageLayout().paintRect(QPageLayout::Point);
        if (!fitImages(doc, base, page.width() - 2 * doc.documentMargin()))
            return 1;
        doc.print(&pdf);
    }
    if (!target.commit()) {
        std::fprintf(stderr, "vx_docgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
