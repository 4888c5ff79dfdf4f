#pragma once
// The console speaks English, whatever the window's language: while alive, the command line's
// own texts and the load reasons it adds to its lines are English; in a run that ends by itself
// every other text is too (the engine's messages and boxes that answer on the console, the
// settings' messages at the end of a run). A window left to the user keeps its language.
#include "app/shell/translator.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <cstring>

namespace cbl::cmdline {

class EnglishMessages : public QTranslator {
public:
    // always: every text, for a run in which no one works in the window (it quits when done);
    // ownLines: only the command line's own lines, for a run that leaves the window to the user:
    // the titles, tabs and boxes it makes meanwhile stay in the window's language.
    enum class Scope { ownLines, always };

    // programFolder holds the English translation, ending in a separator. Installed last, so
    // asked first.
    explicit EnglishMessages(const QString& programFolder, Scope scope = Scope::ownLines)
        : scope_(scope), english_(programFolder)
    {
        QCoreApplication::installTranslator(this);
    }
    ~EnglishMessages() override { QCoreApplication::removeTranslator(this); }
    EnglishMessages(const EnglishMessages&) = delete;
    EnglishMessages& operator=(const EnglishMessages&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (!context || !source)
            return QString();
        const bool ownLine =
            std::strcmp(context, "CmdLineProcessor") == 0 || std::strcmp(context, "InputImage") == 0;
        if (!ownLine && scope_ != Scope::always)
            return QString();
        return english_.text(context, source, disambiguation, n);
    }

private:
    Scope scope_;
    tEnglishTexts english_;
};

} // namespace cbl::cmdline
