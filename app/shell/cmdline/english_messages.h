#pragma once
// While alive, the command line's own texts and the load reasons it adds to its lines are
// English, whatever the window's language: every line it writes is in one language.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <cstring>

namespace cbl::cmdline {

class EnglishMessages : public QTranslator {
public:
    // programFolder holds the English translation, ending in a separator. Installed last, so
    // asked first.
    explicit EnglishMessages(const QString& programFolder)
    {
        english_.load(programFolder + QStringLiteral("vexora_en.qm"));
        QCoreApplication::installTranslator(this);
    }
    ~EnglishMessages() override { QCoreApplication::removeTranslator(this); }
    EnglishMessages(const EnglishMessages&) = delete;
    EnglishMessages& operator=(const EnglishMessages&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (!context || !source ||
            (std::strcmp(context, "CmdLineProcessor") != 0 && std::strcmp(context, "InputImage") != 0))
            return QString();
        // The load reasons' sources are English already.
        const QString text = english_.translate(context, source, disambiguation, n);
        return text.isNull() ? QString::fromUtf8(source) : text;
    }

private:
    QTranslator english_;
};

} // namespace cbl::cmdline
