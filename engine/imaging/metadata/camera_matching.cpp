#include "engine/imaging/metadata/camera_matching.h"
#include <cstddef>

namespace cbl {

namespace {
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameIC(const char* a, const char* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

bool startsWithIC(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && sameIC(text.data(), prefix.data(), prefix.size());
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

constexpr std::size_t kMaxMakeLength = 128;
constexpr std::size_t kCanonSuffixLength = 8; // " DIGITAL"
} // namespace

bool compareStringIC(const std::string& a, const std::string& b)
{
    return !a.empty() && a.size() == b.size() && sameIC(a.data(), b.data(), a.size());
}

bool containsStringIC(const std::string& text, const std::string& part)
{
    if (text.empty() || part.size() > text.size())
        return false;
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (sameIC(text.data() + i, part.data(), part.size()))
            return true;
    }
    return false;
}

std::string removeMakeFromModel(const std::string& model, const std::string& make)
{
    if (make.size() >= kMaxMakeLength)
        return model;
    std::string result = model;
    if (startsWithIC(result, make) && result.size() > make.size() && result[make.size()] == ' ')
        result.erase(0, make.size() + 1);
    if (startsWith(result, "FinePix "))
        result.erase(0, 8);
    if (startsWith(result, "Digital Camera "))
        result.erase(0, 15);
    if (startsWithIC(make, "Canon") && model.find("DIGITAL") != std::string::npos
        && model.find("EOS") != std::string::npos && result.size() >= kCanonSuffixLength)
        result.erase(result.size() - kCanonSuffixLength);
    return result;
}

} // namespace cbl
