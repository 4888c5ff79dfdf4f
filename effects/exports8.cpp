// Unsharp mask: entry point "FXEntry2".
#include "effects/exports8.h"

#include "effects/entry_protocol.h"

#include <QObject>

UnsharpMaskValues vals8{};
_EffectRecord* gfx8 = nullptr;

namespace {

const QString fxname8 = QObject::tr("Unscharfmaske");
std::wstring fxname8w;
EffectParamInfo ba_usm;
cbl::RawFilterParams par8;

void reset() { vals8 = {2.0f, 0}; }

cbl::RawFilterParams* getParams() { return fx::globalBlock(par8, 12, vals8); }

void setParams(const cbl::RawFilterParams& block) { fx::copyLeading(block, &vals8, sizeof vals8); }

void describe(EffectParamInfo& info)
{
    fx::setHeader(info, 12, 2);
    fx::setItem(info.items[0], 1, 30, 2, QObject::tr("Radius"));
    fx::setItem(info.items[1], 0, 255, 0, QObject::tr("Grenzwert"));
}

void applyWithValues(const EffectParamInfo& info)
{
    const UnsharpMaskValues saved = vals8;
    vals8.radius = float(info.items[0].value);
    vals8.threshold = info.items[1].value;
    effect8();
    vals8 = saved;
}

const fx::EffectModule module = {12, 0, 1, &fxname8, &fxname8w, &gfx8, reset, effect8, describe, &ba_usm,
                                 applyWithValues, getParams, setParams};

} // namespace

// The unsharp-mask line function is not built yet: a pass leaves the image as it is.
int effect8() { return 1; }

FX_EXPORT void FXEntry2(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
