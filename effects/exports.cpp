// Tone curve: entry point "FXEntry4".
#include "effects/exports.h"

#include "effects/dialogs/tone_curve_dialog.h"
#include "effects/effect_frame.h"
#include "effects/entry_protocol.h"
#include "effects/preview/preview_box_filter.h"

#include <QObject>

#include <algorithm>
#include <cstring>

_CurveStruct tVals{};
_EffectRecord* gfx = nullptr;

namespace {

const QString fxname1 = QObject::tr("Tonkurve");
std::wstring fxname1w;
EffectParamInfo batch1;
cbl::RawFilterParams par1;
std::vector<unsigned char> tValsRaw; // the tagged block of the last command 32

constexpr char kTag[4] = {'N', 'N', 'N', 'N'};
constexpr size_t kTablesEnd = 2060;    // tag, mode, channel and eight tables
constexpr size_t kChannelBytes = 536;  // one channel record of the untagged block
constexpr size_t kUntaggedBytes = 2152;

// Channel records in the order of the tagged block.
_CurveChannel* const taggedOrder[4] = {&tVals.red, &tVals.green, &tVals.blue, &tVals.gray};
// ... and of the untagged one.
_CurveChannel* const untaggedOrder[4] = {&tVals.gray, &tVals.red, &tVals.green, &tVals.blue};

void identityList(std::vector<cbl::tpoint>& points)
{
    points.assign({cbl::tpoint{0, 0}, cbl::tpoint{255, 255}});
}

void reset()
{
    for (_CurveChannel* c : taggedOrder) {
        for (int i = 0; i < 256; ++i)
            c->lut[i] = c->manualLut[i] = uint8_t(i);
        identityList(c->points);
    }
    tVals.channel = 3;
    tVals.mode = 1;
}

void putInt(unsigned char*& at, int32_t v)
{
    std::memcpy(at, &v, 4);
    at += 4;
}

int32_t getInt(const unsigned char* at)
{
    int32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

cbl::RawFilterParams* getParams()
{
    size_t points = 0;
    for (const _CurveChannel* c : taggedOrder)
        points += c->points.size();
    tValsRaw.assign(kTablesEnd + 16 + 8 * points + 4, 0);
    unsigned char* at = tValsRaw.data();
    std::memcpy(at, kTag, 4);
    at += 4;
    putInt(at, tVals.mode);
    putInt(at, tVals.channel);
    for (const _CurveChannel* c : taggedOrder) {
        std::memcpy(at, c->manualLut, 256);
        std::memcpy(at + 256, c->lut, 256);
        at += 512;
    }
    for (const _CurveChannel* c : taggedOrder) {
        putInt(at, int32_t(c->points.size()));
        for (const cbl::tpoint& p : c->points) {
            putInt(at, p.x);
            putInt(at, p.y);
        }
    }
    par1 = {102, int32_t(tValsRaw.size()), tValsRaw.data()};
    return &par1;
}

// The whole block is read before anything is taken over: a count below 0, above the list limit
// or running past the block's end leaves the curve as it was.
void setTagged(const unsigned char* data, size_t size)
{
    if (size < kTablesEnd)
        return;
    std::vector<cbl::tpoint> lists[4];
    size_t at = kTablesEnd;
    for (std::vector<cbl::tpoint>& list : lists) {
        if (size - at < 4)
            return;
        const int32_t n = getInt(data + at);
        at += 4;
        if (n < 0 || n > kMaxCurvePoints || size_t(n) * 8 > size - at)
            return;
        list.resize(size_t(n));
        for (cbl::tpoint& p : list) {
            p.x = getInt(data + at);
            p.y = getInt(data + at + 4);
            at += 8;
        }
    }
    tVals.mode = getInt(data + 4);
    tVals.channel = getInt(data + 8);
    const unsigned char* table = data + 12;
    for (int k = 0; k < 4; ++k) {
        _CurveChannel* c = taggedOrder[k];
        std::memcpy(c->manualLut, table, 256);
        std::memcpy(c->lut, table + 256, 256);
        table += 512;
        c->points = std::move(lists[k]);
    }
}

// A plain image of the curve state: the bytes it brings replace those of the current state.
void setUntagged(const unsigned char* data, size_t size)
{
    unsigned char image[kUntaggedBytes] = {};
    for (int k = 0; k < 4; ++k) {
        std::memcpy(image + kChannelBytes * k + 24, untaggedOrder[k]->lut, 256);
        std::memcpy(image + kChannelBytes * k + 280, untaggedOrder[k]->manualLut, 256);
    }
    std::memcpy(image + 2144, &tVals.channel, 4);
    std::memcpy(image + 2148, &tVals.mode, 4);
    std::memcpy(image, data, std::min(size, kUntaggedBytes));
    for (int k = 0; k < 4; ++k) {
        std::memcpy(untaggedOrder[k]->lut, image + kChannelBytes * k + 24, 256);
        std::memcpy(untaggedOrder[k]->manualLut, image + kChannelBytes * k + 280, 256);
        identityList(untaggedOrder[k]->points);
    }
    tVals.channel = getInt(image + 2144);
    tVals.mode = getInt(image + 2148);
}

void setParams(const cbl::RawFilterParams& block)
{
    const size_t size = size_t(block.size);
    if (size >= 4 && std::memcmp(block.data, kTag, 4) == 0)
        setTagged(block.data, size);
    else
        setUntagged(block.data, size);
}

void describe(EffectParamInfo& info) { fx::setHeader(info, 102, 0); }

int DoParameters()
{
    auto* dialog = new FXDlg(static_cast<QWidget*>(gfx->parent));
    dialog->previewBox->setPic(gfx, effect);
    dialog->previewBox->UpdateBoxes();
    dialog->previewBox->Start();
    const int result = dialog->exec();
    // The worker has ended before the dialog (and with a Cancel the state) goes.
    dialog->previewBox->Stop();
    delete dialog;
    return result;
}

const fx::EffectModule module = {102, 7, 0, &fxname1, &fxname1w, &gfx, reset, effect, describe, &batch1, nullptr,
                                 getParams, setParams, DoParameters};

} // namespace

int effect()
{
    const _EffectRecord* r = gfx;
    fx::PassArea area;
    if (!fx::clipPass(r, area))
        return 0;
    // The tables are read as they stand: the dialog may change them between passes.
    fx::runTablePair(*r, area, tVals.blue.lut, tVals.green.lut, tVals.red.lut, tVals.gray.lut);
    return 0;
}

FX_EXPORT void FXEntry4(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
