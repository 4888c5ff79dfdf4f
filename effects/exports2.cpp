// Sharpen: entry point "FXEntry".
#include "effects/exports2.h"

#include "effects/entry_protocol.h"

#include <QObject>

int32_t vals2 = 0;
_EffectRecord* gfx2 = nullptr;

namespace {

const QString fxname2 = QObject::tr("Schärfen");
std::wstring fxname2w;
EffectParamInfo ba_sharp;
cbl::RawFilterParams par2;

void reset() { vals2 = 0; }

cbl::RawFilterParams* getParams() { return fx::globalBlock(par2, 13, vals2); }

void setParams(const cbl::RawFilterParams& block) { fx::copyLeading(block, &vals2, sizeof vals2); }

void describe(EffectParamInfo& info)
{
    fx::setHeader(info, 13, 1);
    fx::setItem(info.items[0], 0, 2, 0, QObject::tr("Schärfen (Stärke)"));
}

void applyWithValues(const EffectParamInfo& info)
{
    const int32_t saved = vals2;
    vals2 = info.items[0].value;
    effect2();
    vals2 = saved;
}

const fx::EffectModule module = {13, 2, 0, &fxname2, &fxname2w, &gfx2, reset, effect2, describe, &ba_sharp,
                                 applyWithValues, getParams, setParams};

} // namespace

// The sharpening line function is not built yet: a pass leaves the image as it is.
int effect2() { return 0; }

FX_EXPORT void FXEntry(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
