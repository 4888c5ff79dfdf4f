// The XMP packet written into rendered panoramas.
#include "common/c_number.h"
#include "common/version.h"
#include "engine/imaging/metadata/panorama_metadata.h"
#include <algorithm>
#include <cmath>

namespace cbl {

// Both packet forms bind this to the VexoXMP prefix that carries the properties attribute.
const char* const kVexoXmpNamespace = "http://ns.vexora.app/xmp/1.0/";

namespace {
// Length in bytes of the finished packet, end marker included. The marker takes 19 bytes, so 600
// bytes of content get 405 spaces: 600 + 405 + 19 = 1024.
constexpr std::size_t kPacketSize = 1024;
const char* const kPacketBegin = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>";
// The "w" declares the packet writable, so another program may edit it in place and use the filler
// as room to grow.
const char* const kPacketEnd = "<?xpacket end=\"w\"?>";
const char* const kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const char* const kGPanoNamespace = "http://ns.google.com/photos/1.0/panorama/";

// Truncates towards zero; false when the value has no int (infinite, NaN, too large).
bool wholeInt(double v, int& out)
{
    // Converting a double outside the int range is undefined, so it is ruled out first. The lower
    // bound is one below the smallest int because -2147483648.9 still truncates to a valid one.
    if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Pixel size of the whole sphere and the offset of the crop's upper left corner in it.
struct FullPano {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// The whole sphere that the output is a crop of; false when the section cannot give one.
bool fullPanoOf(int width, int height, const _tFOVSection& s, FullPano& out)
{
    // Example: a crop of 3000 x 1000 pixels with pan -60 to 60 and tilt -30 to 30 gives a sphere
    // of 9000 x 3000, left 3000 and top 1000.
    const double panWidth = s.panMax - s.panMin;
    const double tiltSpan = s.tiltMax - s.tiltMin;
    // Written as a negated comparison so that a NaN span fails as well as a zero or negative one.
    if (!(panWidth > 0.0) || !(tiltSpan > 0.0))
        return false;
    if (!wholeInt(width * 360.0 / panWidth + 0.5, out.width)
        || !wholeInt(height * 180.0 / tiltSpan + 0.5, out.height))
        return false;
    // A span above the full circle would make the sphere smaller than its crop: 4000 pixels over
    // 400 degrees give 3600, raised here to 4000. This also keeps the left offset from going
    // negative.
    out.width = std::max(out.width, width);
    out.height = std::max(out.height, height);
    // The crop is centred horizontally whatever panMin is; only the width of the pan range counts.
    out.left = int((static_cast<long long>(out.width) - width) / 2);
    // Tilt is counted from -90, so a section starting there has top 0.
    return wholeInt((s.tiltMin + 90.0) * out.height / 180.0, out.top);
}

// The value goes in as it is, without XML escaping.
std::string attribute(const char* name, const std::string& value)
{
    return std::string(name) + "=\"" + value + "\"";
}

std::string longForm(const std::string& properties, int width, int height, const FullPano& f,
                     double heading)
{
    const std::string in4 = "    ";
    const std::string in6 = "      ";
    std::string x;
    x += std::string(kPacketBegin) + "\n";
    x += "<x:xmpmeta " + attribute("xmlns:x", "adobe:ns:meta/") + " "
        + attribute("x:xmptk", "Adobe XMP Core 5.1.0-jc003") + ">\n";
    x += "  <rdf:RDF " + attribute("xmlns:rdf", kRdfNamespace) + ">\n";
    x += in4 + "<rdf:Description " + attribute("rdf:about", "") + "\n";
    x += in6 + attribute("xmlns:VexoXMP", kVexoXmpNamespace) + "\n";
    x += in6 + attribute("xmlns:GPano", kGPanoNamespace) + "\n";
    x += in4 + attribute("VexoXMP:properties", properties) + "\n";
    x += in4 + attribute("GPano:ProjectionType", "equirectangular") + "\n";
    x += in4 + attribute("GPano:UsePanoramaViewer", "True") + "\n";
    x += in4 + attribute("GPano:StitchingSoftware", version::programName) + "\n";
    x += in4 + attribute("GPano:CroppedAreaImageWidthPixels", std::to_string(width)) + "\n";
    x += in4 + attribute("GPano:CroppedAreaImageHeightPixels", std::to_string(height)) + "\n";
    x += in4 + attribute("GPano:FullPanoWidthPixels", std::to_string(f.width)) + "\n";
    x += in4 + attribute("GPano:FullPanoHeightPixels", std::to_string(f.height)) + "\n";
    x += in4 + attribute("GPano:CroppedAreaLeftPixels", std::to_string(f.left)) + "\n";
    x += in4 + attribute("GPano:CroppedAreaTopPixels", std::to_string(f.top)) + "\n";
    // The element closes itself here, since everything it holds is written as attributes.
    x += in4 + attribute("GPano:PoseHeadingDegrees", formatFixed(heading, 1)) + "/>\n";
    x += "  </rdf:RDF>\n";
    x += "</x:xmpmeta>";
    return x;
}

// Carries the properties alone, on one line. Without GPano attributes it makes no claim about a
// projection or a place in the sphere.
std::string shortForm(const std::string& properties)
{
    std::string x = kPacketBegin;
    x += "<x:xmpmeta " + attribute("xmlns:x", "adobe:ns:meta/") + ">";
    x += "<rdf:RDF " + attribute("xmlns:rdf", kRdfNamespace) + ">";
    x += "<rdf:Description " + attribute("rdf:about", "") + " "
        + attribute("xmlns:VexoXMP", kVexoXmpNamespace) + " "
        + attribute("VexoXMP:properties", properties) + " />";
    x += "</rdf:RDF></x:xmpmeta>";
    return x;
}
} // namespace

std::string PanoramaMetadata::createXMPVexoProperties(bool full, tTransformType kind, int width,
                                                      int height, const _tFOVSection& section,
                                                      double heading)
{
    // Other projections have no packet; the caller gets an empty string, not an empty packet.
    if (kind != transSpherical && kind != transCylindrical)
        return std::string();

    // Pan is shifted to start at zero while tilt stays absolute: pan -60 to 60 is written as
    // 0.0000 to 120.0000.
    const std::string properties = "-minpan " + formatFixed(0.0, 4) + " -maxpan "
        + formatFixed(section.panMax - section.panMin, 4) + " -mintilt "
        + formatFixed(section.tiltMin, 4) + " -maxtilt " + formatFixed(section.tiltMax, 4)
        + " -projection " + (kind == transSpherical ? "spherical" : "cylindrical");

    FullPano f;
    // The order of the conditions matters: fullPanoOf fills f before longForm reads it, and a
    // section it rejects falls back to the short form.
    std::string packet = kind == transSpherical && full && fullPanoOf(width, height, section, f)
        ? longForm(properties, width, height, f, heading)
        : shortForm(properties);
    // Filler up to the fixed size; content that is already longer is never cut.
    if (packet.size() + std::char_traits<char>::length(kPacketEnd) < kPacketSize)
        packet.append(kPacketSize - packet.size() - std::char_traits<char>::length(kPacketEnd), ' ');
    packet += kPacketEnd;
    return packet;
}

} // namespace cbl
