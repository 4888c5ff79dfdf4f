#pragma once
// The shell's side of the format host: loads report to the shared progress display and
// read the RAW settings of the global configuration, so the RAW dialog's choice reaches them.
#include "engine/imaging/formats/format_host_services.h"

namespace cbl::startup {

class ShellFormatServices : public FormatHostServices {
public:
    void setProgress(int done, int total) override;
    RawSettings rawSettings() const override;
};

// The program's one instance, installed by startEngine.
ShellFormatServices& shellFormatServices();

} // namespace cbl::startup
