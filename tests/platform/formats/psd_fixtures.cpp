#include "psd_fixtures.h"

#include <cstring>

namespace vxtest {

namespace {

void be(std::vector<uint8_t>& out, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// Reference PackBits: runs of two or more, literals otherwise.
std::vector<uint8_t> pack(const uint8_t* p, size_t n)
{
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        while (i + run < n && run < 128 && p[i + run] == p[i])
            ++run;
        if (run >= 2) {
            out.push_back(uint8_t(257 - run));
            out.push_back(p[i]);
            i += run;
        } else {
            size_t j = i + 1;
            while (j < n && j - i < 128 && !(j + 1 < n && p[j] == p[j + 1]))
                ++j;
            out.push_back(uint8_t(j - i - 1));
            out.insert(out.end(), p + i, p + j);
            i = j;
        }
    }
    return out;
}

struct Reader {
    const std::vector<uint8_t>& f;
    size_t pos;
    bool ok = true;
    uint64_t get(int bytes)
    {
        uint64_t v = 0;
        if (pos + size_t(bytes) > f.size()) {
            ok = false;
            return 0;
        }
        for (int i = 0; i < bytes; ++i)
            v = v << 8 | f[pos++];
        return v;
    }
};

} // namespace

PsdSpec smallPsdSpec(bool big, uint32_t channels)
{
    PsdSpec s;
    s.big = big;
    for (uint32_t c = 0; c < channels; ++c) {
        std::vector<uint8_t> plane;
        for (uint32_t i = 0; i < s.width * s.height; ++i)
            plane.push_back(uint8_t(c * 60 + (i < 5 ? 7 : i * 3))); // the first row packs as a run
        s.planes.push_back(plane);
    }
    return s;
}

std::vector<uint8_t> psdResource(uint16_t id, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out{'8', 'B', 'I', 'M'};
    be(out, id, 2);
    be(out, 0, 2);
    be(out, data.size(), 4);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1)
        out.push_back(0);
    return out;
}

std::vector<uint8_t> buildPsd(const PsdSpec& s)
{
    std::vector<uint8_t> out{'8', 'B', 'P', 'S'};
    be(out, s.big ? 2 : 1, 2);
    be(out, 0, 6);
    be(out, s.planes.size(), 2);
    be(out, s.height, 4);
    be(out, s.width, 4);
    be(out, s.depth, 2);
    be(out, s.mode, 2);
    be(out, 0, 4);
    be(out, s.resources.size(), 4);
    out.insert(out.end(), s.resources.begin(), s.resources.end());
    be(out, 0, s.big ? 8 : 4);
    be(out, s.compression, 2);
    const size_t rowBytes = s.width * (s.depth / 8);
    if (s.compression != 1) {
        for (const auto& p : s.planes)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    std::vector<std::vector<uint8_t>> rows;
    for (const auto& p : s.planes)
        for (uint32_t y = 0; y < s.height; ++y)
            rows.push_back(pack(p.data() + y * rowBytes, rowBytes));
    for (const auto& r : rows)
        be(out, r.size(), s.big ? 4 : 2);
    for (const auto& r : rows)
        out.insert(out.end(), r.begin(), r.end());
    return out;
}

PsdOffsets psdOffsets(const PsdSpec& s)
{
    PsdOffsets o;
    o.compression = 26 + 4 + 4 + s.resources.size() + (s.big ? 8 : 4);
    o.firstCount = o.compression + 2;
    o.firstData = o.firstCount + s.planes.size() * s.height * (s.big ? 4 : 2);
    return o;
}

bool readPsdLayers(const std::vector<uint8_t>& file, std::vector<PsdLayer>& layers, int& signedCount)
{
    if (file.size() < 26)
        return false;
    const bool big = file[5] == 2;
    const int lb = big ? 8 : 4, cb = big ? 4 : 2;
    Reader r{file, 26};
    r.pos += size_t(r.get(4));
    r.pos += size_t(r.get(4));
    const uint64_t layerAndMask = r.get(lb);
    const size_t sectionEnd = r.pos + size_t(layerAndMask);
    signedCount = 0;
    if (layerAndMask == 0)
        return r.ok; // no layers
    if (r.get(lb) % 2 != 0) // the layer info length is even
        return false;
    signedCount = int16_t(uint16_t(r.get(2)));
    const int count = signedCount < 0 ? -signedCount : signedCount;
    std::vector<std::vector<uint64_t>> lengths;
    for (int i = 0; i < count && r.ok; ++i) {
        PsdLayer l;
        l.top = int32_t(r.get(4));
        l.left = int32_t(r.get(4));
        l.bottom = int32_t(r.get(4));
        l.right = int32_t(r.get(4));
        const int channels = int(r.get(2));
        std::vector<uint64_t> len;
        for (int c = 0; c < channels; ++c) {
            l.ids.push_back(int16_t(uint16_t(r.get(2))));
            len.push_back(r.get(lb));
        }
        if (r.get(4) != 0x3842494d || r.get(4) != 0x6e6f726d) // "8BIM" "norm"
            return false;
        r.get(4);
        const size_t extra = size_t(r.get(4));
        const size_t extraEnd = r.pos + extra;
        r.pos += size_t(r.get(4)); // mask
        r.pos += size_t(r.get(4)); // blending ranges
        const size_t nameLen = size_t(r.get(1));
        if (r.pos + nameLen > file.size())
            return false;
        l.name.assign(reinterpret_cast<const char*>(file.data() + r.pos), nameLen);
        r.pos = extraEnd;
        layers.push_back(l);
        lengths.push_back(len);
    }
    for (int i = 0; i < count && r.ok; ++i) {
        PsdLayer& l = layers[size_t(i)];
        const size_t h = size_t(l.bottom - l.top), w = size_t(l.right - l.left);
        for (size_t c = 0; c < l.ids.size(); ++c) {
            const size_t start = r.pos;
            const uint64_t compression = r.get(2);
            std::vector<uint8_t> plane;
            const size_t rowBytes = w * (file[23] == 16 ? 2 : 1);
            if (compression != 1)
                return false;
            std::vector<size_t> counts;
            for (size_t y = 0; y < h; ++y)
                counts.push_back(size_t(r.get(cb)));
            for (size_t y = 0; y < h && r.ok; ++y) {
                const size_t end = r.pos + counts[y];
                const size_t before = plane.size();
                while (r.pos < end && r.ok) {
                    const int head = int8_t(uint8_t(r.get(1)));
                    if (head >= 0)
                        for (int k = 0; k <= head; ++k)
                            plane.push_back(uint8_t(r.get(1)));
                    else if (head != -128)
                        plane.insert(plane.end(), size_t(1 - head), uint8_t(r.get(1)));
                }
                if (plane.size() - before != rowBytes)
                    return false;
            }
            if (r.pos - start != lengths[size_t(i)][c])
                return false;
            l.planes.push_back(plane);
        }
    }
    return r.ok && r.pos <= sectionEnd;
}

} // namespace vxtest
