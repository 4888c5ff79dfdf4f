// Records every lookup of one of the program's own contexts that no other translator answered:
// installed before the program's translations, Qt asks it last. Each miss is kept once as
// "context: text". Qt's own contexts (a leading Q that the program's files do not hold) and
// empty texts are left out.
#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include "tests/support/program_language.h"

#include <gtest/gtest.h>

#include <memory>

namespace vxtest {

class MissedLookups : public QTranslator {
public:
    // programContexts: the contexts of the program's translation files.
    explicit MissedLookups(QSet<QString> programContexts) : contexts_(std::move(programContexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MissedLookups() override { QCoreApplication::removeTranslator(this); }
    MissedLookups(const MissedLookups&) = delete;
    MissedLookups& operator=(const MissedLookups&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!context || !source || !*source)
            return QString();
        const QString c = QString::fromUtf8(context);
        if (c.startsWith('Q') && !contexts_.contains(c))
            return QString();
        const QMutexLocker lock(&mutex_);
        const QString miss = c + ": " + QString::fromUtf8(source);
        if (!seen_.contains(miss)) {
            seen_.insert(miss);
            missed_ << miss;
        }
        return QString();
    }

    // The misses in the order first met, without those listed in known.
    QStringList missed(const QSet<QString>& known = {}) const
    {
        const QMutexLocker lock(&mutex_);
        QStringList out;
        for (const QString& m : missed_)
            if (!known.contains(m))
                out << m;
        return out;
    }
    void clear()
    {
        const QMutexLocker lock(&mutex_);
        missed_.clear();
        seen_.clear();
    }

    // The context names of a translation file.
    static QSet<QString> contextsOf(const QString& tsFile)
    {
        QSet<QString> names;
        QFile file(tsFile);
        if (!file.open(QIODevice::ReadOnly))
            return names;
        QXmlStreamReader xml(&file);
        bool inContext = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("context"))
                inContext = true;
            else if (xml.isStartElement() && xml.name() == QLatin1String("name") && inContext) {
                names.insert(xml.readElementText());
                inContext = false;
            }
        }
        return names;
    }

private:
    QSet<QString> contexts_;
    mutable QMutex mutex_;
    mutable QSet<QString> seen_;
    mutable QStringList missed_;
};

// The contexts of the program's own texts, as its source-language file lists them.
inline QSet<QString> programContexts()
{
    return MissedLookups::contextsOf(QStringLiteral(VX_SOURCE_DIR "/resources/translations/vexora_de.ts"));
}

// Success when every lookup the recorder met found its text, else the misses, one a line.
inline ::testing::AssertionResult allFound(const MissedLookups& missed, const QSet<QString>& known = {})
{
    const QStringList misses = missed.missed(known);
    if (misses.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << misses.size() << " texts without a translation:\n  "
                                         << misses.join(QStringLiteral("\n  ")).toStdString();
}

// A language of the program with its misses recorded, for as long as the object lives.
struct LanguageLookups {
    explicit LanguageLookups(const char* language) : missed(programContexts()), language(language) {}
    MissedLookups missed; // first: installed before the language, so asked after it
    ProgramLanguage language;

    ::testing::AssertionResult allFound(const QSet<QString>& known = {}) const { return vxtest::allFound(missed, known); }
};

// Fixture run in the language of the parameter ("en", "fr"), chosen before Fixture sets up, as
// the program chooses it before it builds its windows.
template <class Fixture> class InLanguage : public Fixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        lookups = std::make_unique<LanguageLookups>(this->GetParam());
        ASSERT_TRUE(lookups->language.loaded()) << qPrintable(lookups->language.file());
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        lookups.reset();
    }
    std::unique_ptr<LanguageLookups> lookups;
};

} // namespace vxtest
