// Particle descriptions as a damaged or foreign asset folder might hold them: one that reads runs for a few
// seconds of the clock without breaking, stays within its particle count, and its own XML reads back.
#include <cstdint>
#include <string_view>

#include "Broken.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr int steps = 30;
constexpr double step = 0.1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::particles::ParticleDescription description;
    std::string error;
    if (!engine::particles::ParticleDescription::parse(text, description, error)) {
        if (error.empty()) fuzz::broken("a refused description without a reason");
        return 0;
    }
    engine::particles::ParticleDescription again;
    if (!engine::particles::ParticleDescription::parse(description.toXml(), again, error))
        fuzz::broken("a description's own XML does not read back");
    engine::particles::ParticleSystem system(description, engine::Texture::white());
    system.seed(1);
    system.start();
    for (int i = 0; i < steps; ++i) {
        system.advance(step);
        if (system.numParticles() > description.maxParticles)
            fuzz::broken("more particles than the description allows");
    }
    (void)system.localBounds();
    return 0;
}
