/*
 * Carries out the numbered commands of an effect through the functions and globals that its
 * EffectModule names. A call first stores the record where the module's functions read it, then
 * runs the command and, if io is given, writes the answer there; command 33 instead reads a block
 * pointer from io. Pointers handed out refer to storage the module keeps, so the caller must not
 * free them.
 */
#include "effects/entry_protocol.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

static_assert(sizeof(wchar_t) == 4, "effect names are handed over as 32-bit characters");

namespace fx {

namespace {

void writeSlot(void* io, int64_t value) { std::memcpy(io, &value, sizeof value); }
void writeSlot(void* io, const void* pointer) { std::memcpy(io, &pointer, sizeof pointer); }

} // namespace

void setItem(EffectParamItem& item, int32_t min, int32_t max, int32_t value, const QString& name)
{
    item.kind = 0;
    item.min = min;
    item.max = max;
    item.value = value;
    const QByteArray utf8 = name.toUtf8();
    // n counts the bytes kept, at most 63. With 62 ASCII bytes and then a two-byte character, n
    // starts at 63, the byte at that index is a continuation byte, and 62 bytes are copied.
    size_t n = std::min(size_t(utf8.size()), sizeof item.name - 1);
    // Never end inside a character: step back over continuation bytes of a cut one.
    if (n < size_t(utf8.size()))
        while (n > 0 && (uint8_t(utf8[int(n)]) & 0xC0) == 0x80)
            --n;
    std::memset(item.name, 0, sizeof item.name);
    std::memcpy(item.name, utf8.constData(), n);
}

void setHeader(EffectParamInfo& info, int32_t id, int itemCount)
{
    // Clears the items too, so setItem has to come after this call.
    std::memset(&info, 0, sizeof info);
    info.size = itemCount > 0 ? int32_t(16 + sizeof(EffectParamItem) * size_t(itemCount)) : 12;
    info.version = 1;
    info.id = id;
    info.count = itemCount;
}

void copyLeading(const cbl::RawFilterParams& block, void* global, size_t bytes)
{
    std::memcpy(global, block.data, std::min(size_t(block.size), bytes));
}

void dispatchCommand(const EffectModule& m, unsigned command, _EffectRecord* record, void* io)
{
    *m.record = record;
    switch (command) {
    case cmdDialog:
        // Without a dialog nothing is accepted, so nothing is applied.
        if (record && io)
            writeSlot(io, int64_t(m.parameters ? m.parameters() : 0));
        return;
    case cmdCanRun:
        if (io)
            writeSlot(io, int64_t(1));
        return;
    case cmdReset:
        m.reset();
        if (io)
            writeSlot(io, m.resetCode);
        return;
    case cmdApply:
        if (!record || !io)
            return;
        m.line();
        writeSlot(io, m.applyCode);
        return;
    case cmdName:
        *m.wideName = m.name->toStdWString();
        // The pointer holds until the next command 5 for this module assigns the string again.
        if (io)
            writeSlot(io, static_cast<const void*>(m.wideName->c_str()));
        return;
    case cmdDescribe:
        // Puts the defaults back into the structure that command 8 reads, so values meant for
        // command 8 are written into it after this.
        m.describe(*m.info);
        if (io)
            writeSlot(io, static_cast<const void*>(m.info));
        return;
    case cmdApplyWithValues:
        if (!m.applyWithValues)
            break;
        if (!record || !io)
            return;
        m.applyWithValues(*m.info);
        writeSlot(io, m.applyCode);
        return;
    case cmdGetParams: {
        cbl::RawFilterParams* p = m.getParams();
        if (io)
            writeSlot(io, static_cast<const void*>(p));
        return;
    }
    case cmdSetParams: {
        if (!io)
            return;
        const cbl::RawFilterParams* p = nullptr;
        std::memcpy(&p, io, sizeof p);
        // A size below 1 must stop here: converted to size_t, -1 would become a huge length.
        if (p && p->data && p->size > 0)
            m.setParams(*p);
        return;
    }
    default:
        break;
    }
    if (io)
        writeSlot(io, int64_t(0));
}

} // namespace fx
