/*
 * Copies the leading settings of a configuration to and from a fixed block in the project file.
 * Both directions walk the same field table, which gives offset, width and kind, so a table change
 * alters writing and reading together. Values pass through memcpy at their offsets and are
 * converted by kind.
 */
#include "engine/document/projectfile/parameter_block.h"

#include <cstring>

namespace cbl {

namespace {

unsigned char* at(_panoconfig& c, const ParamBlockField& f) { return reinterpret_cast<unsigned char*>(&c) + f.offset; }
const unsigned char* at(const _panoconfig& c, const ParamBlockField& f)
{
    return reinterpret_cast<const unsigned char*>(&c) + f.offset;
}

// T must be the type the field's kind names, since sizeof(T) bytes are copied whatever the table's
// width says.
template <typename T>
T value(const _panoconfig& c, const ParamBlockField& f)
{
    T v;
    std::memcpy(&v, at(c, f), sizeof v);
    return v;
}

template <typename T>
void assign(_panoconfig& c, const ParamBlockField& f, T v)
{
    std::memcpy(at(c, f), &v, sizeof v);
}

} // namespace

void writeParamBlock(ProjectWriter& out, const _panoconfig& config)
{
    int written = 0;
    for (const ParamBlockField& f : kParamBlockFields) {
        // Fills the gap before the field: after one ending at 10, a field at 12 gets two zeros.
        // The table's ascending order keeps the difference from going negative.
        out.writeZeros(static_cast<size_t>(f.offset - written));
        switch (f.kind) {
        case tParamKind::Bool: out.writeByte(value<bool>(config, f) ? 1 : 0); break;
        case tParamKind::Byte: out.writeByte(value<uint8_t>(config, f)); break;
        case tParamKind::Int16: {
            // Low byte first: -2 becomes 0xFFFE and is stored as FE FF.
            const auto v = static_cast<uint16_t>(value<int16_t>(config, f));
            out.writeByte(static_cast<uint8_t>(v & 0xFF));
            out.writeByte(static_cast<uint8_t>(v >> 8));
            break;
        }
        case tParamKind::Int32: out.writeInt32(value<int32_t>(config, f)); break;
        case tParamKind::Double: out.writeDouble(value<double>(config, f)); break;
        }
        written = f.offset + f.width;
    }
    out.writeZeros(static_cast<size_t>(kParamBlockBytes - written));
}

bool readParamBlock(ProjectReader& in, _panoconfig& config)
{
    unsigned char block[kParamBlockBytes];
    // Everything is read before the first assignment, so a short block cannot leave config half
    // changed.
    if (!in.readBytes(block, sizeof block))
        return false;
    for (const ParamBlockField& f : kParamBlockFields) {
        const unsigned char* b = block + f.offset;
        uint64_t bits = 0;
        for (int i = 0; i < f.width; ++i)
            bits |= static_cast<uint64_t>(b[i]) << (8 * i);
        switch (f.kind) {
        // Any nonzero byte counts as true, so the bool never receives another bit pattern.
        case tParamKind::Bool: assign<bool>(config, f, bits != 0); break;
        case tParamKind::Byte: assign<uint8_t>(config, f, static_cast<uint8_t>(bits)); break;
        case tParamKind::Int16: assign<int16_t>(config, f, static_cast<int16_t>(static_cast<uint16_t>(bits))); break;
        case tParamKind::Int32: assign<int32_t>(config, f, static_cast<int32_t>(static_cast<uint32_t>(bits))); break;
        case tParamKind::Double: {
            double d;
            std::memcpy(&d, &bits, sizeof d);
            assign<double>(config, f, d);
            break;
        }
        }
    }
    return true;
}

} // namespace cbl
