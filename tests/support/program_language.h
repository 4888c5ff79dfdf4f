// The program's own translation for a language, as the build made it beside the program,
// installed for as long as the object lives. German is the source language: nothing to load.
#pragma once
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace vxtest {

class ProgramLanguage {
public:
    explicit ProgramLanguage(const char* language)
    {
        const QString name = QString::fromLatin1(language);
        if (name.isEmpty() || name == QLatin1String("de"))
            return;
        file_ = QStringLiteral(VX_BIN_DIR "/vexora_%1.qm").arg(name);
        installed_ = translator_.load(file_) && QCoreApplication::installTranslator(&translator_);
        loaded_ = installed_;
    }
    ~ProgramLanguage()
    {
        if (installed_)
            QCoreApplication::removeTranslator(&translator_);
    }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // False when a translation was asked for and could not be loaded.
    bool loaded() const { return loaded_; }
    const QString& file() const { return file_; }

private:
    QTranslator translator_;
    QString file_;
    bool installed_ = false;
    bool loaded_ = true;
};

} // namespace vxtest
