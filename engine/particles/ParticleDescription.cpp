/*
 * Reads a particle description from XML and writes it back. Tables pair element names with
 * pointers to members, and parse and toXml both loop over them, so an entry added to a table is
 * read and written without further code. parse fills a local description and hands it over only at
 * the end, so a failure leaves the caller's out untouched.
 */
#include "engine/particles/ParticleDescription.h"

#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/assets/Numbers.h"
#include "engine/xml/Xml.h"

namespace engine::particles {

namespace {

using D = ParticleDescription;

// Entries of one value, of a point (x, y) and of a colour; names as the files write them.
struct Value {
    std::string_view name;
    float D::*member;
};
struct Pair {
    std::string_view name;
    float D::*x;
    float D::*y;
};
struct Colour {
    std::string_view name;
    Color4 D::*member;
};

constexpr std::array values{
    Value{"particleLifeSpan", &D::lifespan},
    Value{"particleLifespanVariance", &D::lifespanVariance},
    Value{"angle", &D::angle},
    Value{"angleVariance", &D::angleVariance},
    Value{"speed", &D::speed},
    Value{"speedVariance", &D::speedVariance},
    Value{"radialAcceleration", &D::radialAcceleration},
    Value{"radialAccelVariance", &D::radialAccelerationVariance},
    Value{"tangentialAcceleration", &D::tangentialAcceleration},
    Value{"tangentialAccelVariance", &D::tangentialAccelerationVariance},
    Value{"startParticleSize", &D::startSize},
    Value{"startParticleSizeVariance", &D::startSizeVariance},
    Value{"finishParticleSize", &D::finishSize},
    Value{"FinishParticleSizeVariance", &D::finishSizeVariance},
    Value{"rotationStart", &D::rotationStart},
    Value{"rotationStartVariance", &D::rotationStartVariance},
    Value{"rotationEnd", &D::rotationEnd},
    Value{"rotationEndVariance", &D::rotationEndVariance},
    Value{"maxRadius", &D::maxRadius},
    Value{"maxRadiusVariance", &D::maxRadiusVariance},
    Value{"minRadius", &D::minRadius},
    Value{"rotatePerSecond", &D::rotatePerSecond},
    Value{"rotatePerSecondVariance", &D::rotatePerSecondVariance},
    Value{"duration", &D::duration},
    Value{"emissionRate", &D::emissionRate},
};
constexpr std::array pairs{
    Pair{"sourcePosition", &D::sourceX, &D::sourceY},
    Pair{"sourcePositionVariance", &D::sourceVarianceX, &D::sourceVarianceY},
    Pair{"gravity", &D::gravityX, &D::gravityY},
};
constexpr std::array colours{
    Colour{"startColor", &D::startColor},
    Colour{"startColorVariance", &D::startColorVariance},
    Colour{"finishColor", &D::finishColor},
    Colour{"finishColorVariance", &D::finishColorVariance},
};
struct Whole {
    std::string_view name;
    int D::*member;
};
constexpr std::array wholes{
    Whole{"emitterType", &D::emitterType},
    Whole{"maxParticles", &D::maxParticles},
    Whole{"blendFuncSource", &D::blendSource},
    Whole{"blendFuncDestination", &D::blendDestination},
};

// Tools disagree on the case of the first letter ("FinishParticleSizeVariance").
bool sameName(std::string_view a, std::string_view b) {
    // Only the first letter may differ in case: finishColor matches FinishColor but not
    // finishcolor. The check for empty names protects a[0].
    if (a.size() != b.size() || a.empty()) return false;
    return std::tolower(static_cast<unsigned char>(a[0])) == std::tolower(static_cast<unsigned char>(b[0])) &&
           a.substr(1) == b.substr(1);
}

// Limits that keep a broken file from asking for millions of particles.
constexpr int mostParticles = 10000;
// Whole values beyond this do not fit an int.
constexpr float wholeLimit = 2e9f;

}  // namespace

float ParticleDescription::rate() const {
    // 0 is a rate of its own; only a negative one is derived. 200 particles that live 10 s give 20
    // per second, and a lifespan of 0 gives 0 rather than a division by zero.
    if (emissionRate >= 0) return emissionRate;
    return lifespan > 0 ? float(maxParticles) / lifespan : 0;
}

bool ParticleDescription::parse(std::string_view text, ParticleDescription& out, std::string& error) {
    auto doc = xml::parse(text);
    if (!doc.ok()) {
        error = doc.error;
        return false;
    }
    if (doc.root->name != "particles") {
        error = "the root is <" + doc.root->name + ">, not <particles>";
        return false;
    }
    // Starts from the defaults of the struct, which stand for whatever the file leaves out.
    ParticleDescription d;
    // True for a missing or empty attribute too, leaving into as it is; false only for text that
    // parseFloat rejects, with error set.
    auto read = [&](const xml::Element& e, std::string_view key, float& into) {
        std::string v = e.attribute(key);
        if (v.empty()) return true;  // absent: as it was
        if (parseFloat(v, into)) return true;
        error = "<" + e.name + "> has no number " + std::string(key) + ": \"" + v + "\"";
        return false;
    };
    // Elements that match no name are passed over without an error, and a repeated one overwrites
    // the values before it.
    for (const xml::Element& e : doc.root->children) {
        bool ok = true;
        for (auto& v : values)
            if (sameName(e.name, v.name)) ok = read(e, "value", d.*v.member);
        for (auto& w : wholes) {
            if (!sameName(e.name, w.name)) continue;
            // Read by way of a float that starts at the present value, so a missing attribute
            // changes nothing. A fraction is cut towards zero: 10.9 becomes 10.
            float f = float(d.*w.member);
            ok = read(e, "value", f);
            // Written as a negated range so that NaN, which fails every such comparison, is
            // refused as well; converting it or a value too large to int would be undefined.
            if (ok && !(f > -wholeLimit && f < wholeLimit)) {
                error = "<" + e.name + "> has no whole number value: \"" + e.attribute("value") + "\"";
                ok = false;
            }
            if (ok) d.*w.member = int(f);
        }
        for (auto& p : pairs)
            if (sameName(e.name, p.name)) ok = read(e, "x", d.*p.x) && read(e, "y", d.*p.y);
        for (auto& c : colours) {
            if (!sameName(e.name, c.name)) continue;
            // A channel left out keeps its default: 1 in the colours, 0 in their variances.
            Color4& col = d.*c.member;
            ok = read(e, "red", col.red) && read(e, "green", col.green) && read(e, "blue", col.blue) &&
                 read(e, "alpha", col.alpha);
        }
        if (sameName(e.name, "texture")) d.texture = e.attribute("name");
        if (!ok) return false;
    }
    // Checked after the loop, when the last maxParticles has won; 0 and 10000 both pass.
    if (d.maxParticles < 0 || d.maxParticles > mostParticles) {
        error = "maxParticles must lie between 0 and " + std::to_string(mostParticles);
        return false;
    }
    out = std::move(d);
    return true;
}

std::string ParticleDescription::toXml() const {
    std::string xml = "<particles>\n";
    for (auto& w : wholes) xml += fmt::format("  <{} value=\"{}\"/>\n", w.name, this->*w.member);
    // Six significant digits at most: 0.1234567 is written as 0.123457.
    for (auto& v : values) xml += fmt::format("  <{} value=\"{:g}\"/>\n", v.name, this->*v.member);
    for (auto& p : pairs) xml += fmt::format("  <{} x=\"{:g}\" y=\"{:g}\"/>\n", p.name, this->*p.x, this->*p.y);
    for (auto& c : colours) {
        const Color4& col = this->*c.member;
        xml += fmt::format("  <{} red=\"{:g}\" green=\"{:g}\" blue=\"{:g}\" alpha=\"{:g}\"/>\n", c.name, col.red,
                           col.green, col.blue, col.alpha);
    }
    // The name is free text inside an attribute, hence the escaping.
    if (!texture.empty()) xml += fmt::format("  <texture name=\"{}\"/>\n", xml::escape(texture));
    return xml + "</particles>\n";
}

}  // namespace engine::particles
