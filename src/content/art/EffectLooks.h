#pragma once

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace content {

// The looks of the vehicle effects, each set on a particle system (or trail)
// that only emits when the game asks: sizes in metres, lifetimes in seconds.
// The README's "Effects" section has the table.
class EffectLooks {
public:
    // Brown dust thrown up by a tyre on dirt, sand or gravel; rolling gives a
    // thin haze, slipping the full cloud.
    static void Dust(engine::ParticleSystem& system, bool slipping);
    // Grey tyre smoke of a skid on asphalt.
    static void TyreSmoke(engine::ParticleSystem& system);
    // A burst of orange sparks where the vehicle hits something hard.
    static void ImpactSparks(engine::ParticleSystem& system);
    // A steady stream of sparks from metal scraping the road (the tail in a
    // wheelie, a footpeg in a lean), big enough to read from the chase view.
    static void ScrapeSparks(engine::ParticleSystem& system);
    // A faint puff from the exhaust under load.
    static void ExhaustPuff(engine::ParticleSystem& system);
    // The flame of a backfire or the rev cut: one large, short, hot particle.
    static void BackfireFlame(engine::ParticleSystem& system);
    // The blue flame of the boost, one particle a frame.
    static void BoostFlame(engine::ParticleSystem& system);
    // A dark rubber mark laid flat on the road behind a slipping tyre, that
    // fades out over its time.
    static void SkidMark(engine::TrailRenderer& trail, float width);
};

}  // namespace content
