#include "engine/imaging/formats/format_host_services.h"

#include <atomic>

namespace cbl {

namespace {

class StandInServices : public FormatHostServices {
public:
    void setProgress(int, int) override {}
    RawSettings rawSettings() const override { return RawSettings(); }
};

StandInServices standIn;
std::atomic<FormatHostServices*> current{&standIn};

} // namespace

FormatHostServices& formatHostServices()
{
    return *current.load(std::memory_order_acquire);
}

void setFormatHostServices(FormatHostServices* services)
{
    // Release pairs with the acquire load, so a thread that sees the new pointer also sees the
    // object's earlier set-up.
    current.store(services ? services : &standIn, std::memory_order_release);
}

void displayProgress(int done, int total)
{
    try {
        formatHostServices().setProgress(done, total);
    } catch (...) {
        // Progress is advisory; an exception must not cross into a plug-in.
    }
}

void StandInFileTypeList::SetFilter(const QString& text)
{
    text_ = text;
}

QStringList StandInFileTypeList::labels() const
{
    QStringList out;
    const QStringList parts = text_.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); i += 2)
        out << parts[i];
    // Splitting an empty text gives one empty part, which would otherwise appear as a label.
    if (text_.isEmpty())
        out.clear();
    return out;
}

} // namespace cbl
