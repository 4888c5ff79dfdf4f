#pragma once
// While alive, the reasons an image load gives stay in their English source texts, whatever the
// window's language: the command line adds them to its English lines.
#include <QCoreApplication>
#include <QTranslator>

#include <cstring>

namespace cbl::cmdline {

class EnglishReasons : public QTranslator {
public:
    // Installed last, so asked first.
    EnglishReasons() { QCoreApplication::installTranslator(this); }
    ~EnglishReasons() override { QCoreApplication::removeTranslator(this); }
    EnglishReasons(const EnglishReasons&) = delete;
    EnglishReasons& operator=(const EnglishReasons&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return context && source && std::strcmp(context, "InputImage") == 0 ? QString::fromUtf8(source) : QString();
    }
};

} // namespace cbl::cmdline
