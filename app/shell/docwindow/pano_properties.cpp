#include "app/shell/docwindow/pano_properties.h"

#include "common/c_number.h"

#include <algorithm>
#include <vector>

namespace cbl {
namespace {

constexpr size_t kMaxContentBytes = 1023;

// The text between the element's tags, or the attribute's quotes; "" without both marks.
std::string propertiesContent(const std::string& xmp)
{
    static const std::string openTag = "<VexoXMP:properties>", closeTag = "</VexoXMP:properties>";
    static const std::string attribute = "VexoXMP:properties=\"";
    size_t begin = xmp.find(openTag);
    size_t end = std::string::npos;
    if (begin != std::string::npos) {
        begin += openTag.size();
        end = xmp.find(closeTag, begin);
    } else {
        begin = xmp.find(attribute);
        if (begin == std::string::npos)
            return std::string();
        begin += attribute.size();
        end = xmp.find('"', begin);
    }
    if (end == std::string::npos)
        return std::string();
    return xmp.substr(begin, std::min(end - begin, kMaxContentBytes));
}

// Blanks outside quotes and line breaks split; a break first or right after a split starts
// the next token instead. Tokens before the last lose one enclosing quote at either end.
std::vector<std::string> tokensOf(const std::string& content)
{
    std::vector<std::string> tokens;
    std::string current;
    bool quoted = false, afterSplit = true;
    for (char c : content) {
        if (c == '"')
            quoted = !quoted;
        const char ch = (c == ' ' && !quoted) ? '\n' : c;
        if (ch == '\n' && !afterSplit) {
            tokens.push_back(current);
            current.clear();
            afterSplit = true;
            continue;
        }
        current += ch;
        afterSplit = false;
    }
    for (std::string& t : tokens) {
        if (!t.empty() && t.back() == '"')
            t.pop_back();
        if (!t.empty() && t.front() == '"')
            t.erase(t.begin());
    }
    tokens.push_back(current);
    return tokens;
}

double number(const std::string& text, double low, double high)
{
    const double v = parseLeadingDouble(text.data(), text.data() + text.size());
    return std::max(low, std::min(high, v));
}

} // namespace

bool readPanoProperties(const std::string& xmp, PanoProperties& out)
{
    const std::string content = propertiesContent(xmp);
    if (content.empty())
        return false;
    const std::vector<std::string> tokens = tokensOf(content);
    const size_t n = tokens.size();
    if (n < 2)
        return false;
    bool minPan = false, maxPan = false, minTilt = false, maxTilt = false, projection = false;
    // Each keyword takes the token after it; the comparisons go on with that token.
    auto take = [&](size_t& i, const char* keyword) {
        if (tokens[i] != keyword || i + 1 >= n)
            return false;
        ++i;
        return true;
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        if (take(i, "-minpan")) {
            out.minPan = number(tokens[i], 0.0, 360.0);
            minPan = true;
        }
        if (take(i, "-maxpan")) {
            out.maxPan = number(tokens[i], 0.0, 360.0);
            maxPan = true;
        }
        if (take(i, "-mintilt")) {
            out.minTilt = number(tokens[i], -90.0, 90.0);
            minTilt = true;
        }
        if (take(i, "-maxtilt")) {
            out.maxTilt = number(tokens[i], -90.0, 90.0);
            maxTilt = true;
        }
        if (take(i, "-projection")) {
            // Another word does not count; it leaves an earlier one as it was.
            if (tokens[i] == "spherical" || tokens[i] == "cylindrical") {
                out.spherical = tokens[i] == "spherical";
                projection = true;
            }
        }
    }
    return minPan && maxPan && minTilt && maxTilt && projection;
}

} // namespace cbl
