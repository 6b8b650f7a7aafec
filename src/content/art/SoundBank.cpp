#include "content/art/SoundBank.h"

#include "content/art/SoundSynthesis.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace content {

namespace {

using S = SoundSynthesis;

constexpr std::array kAll{
    Sound::Horn,   Sound::TyreSqueal,    Sound::TailScrape, Sound::Spring,     Sound::Wind,
    Sound::Click,  Sound::CameraShutter, Sound::DoorOpen,   Sound::DoorClose,  Sound::Siren,
    Sound::Impact, Sound::Fall,          Sound::Backfire,   Sound::ExhaustShot,
    Sound::RollAsphalt, Sound::RollGravel, Sound::RollDirt, Sound::SkidDirt, Sound::EngineStart,
    Sound::EngineStop, Sound::TurboWhistle, Sound::BlowOff, Sound::BrakeSqueal};

std::function<double(double)> Constant(double frequency) {
    return [frequency](double) { return frequency; };
}

// Two reed tones a major third apart, as a car's dual horn; whole cycles in
// one second, so the loop closes by itself.
std::vector<float> Horn() {
    std::vector<float> horn = S::Tone(1.05, Constant(420.0), S::OddHarmonics(12));
    S::Mix(horn, S::Tone(1.05, Constant(525.0), S::OddHarmonics(10)), 0.0, 0.8);
    S::LowPass(horn, 3500.0);
    // Folding the extra 50 ms over the start also hides the filter settling.
    S::MakeLoop(horn, 0.05);
    return horn;
}

// A tyre at the edge of grip sings: a narrow band of noise round 1.3 kHz
// with a wavering tone inside it.
std::vector<float> TyreSqueal() {
    std::vector<float> squeal = S::Noise(2.1, 11);
    S::BandPass(squeal, 1300.0, 12.0);
    S::Normalize(squeal, 0.6);
    const auto wobble = [](double t) {
        return 1250.0 + 60.0 * std::sin(2.0 * std::numbers::pi * 7.0 * t);
    };
    S::Mix(squeal, S::Tone(2.1, wobble, S::Sine), 0.0, 0.35);
    S::MakeLoop(squeal, 0.1);
    return squeal;
}

// Steel on asphalt: bright hiss with a crackle of grit.
std::vector<float> TailScrape() {
    std::vector<float> scrape = S::Noise(2.1, 23);
    S::HighPass(scrape, 2000.0);
    S::LowPass(scrape, 7000.0);
    engine::NoiseGenerator grit(29);
    for (int burst = 0; burst < 40; ++burst) {
        std::vector<float> crackle = S::Noise(0.01, 31 + static_cast<uint32_t>(burst));
        S::Shape(crackle, S::Strike(0.0005, 0.003));
        S::Mix(scrape, crackle, 2.0 * (0.5 + 0.5 * grit.Next()), 0.8);
    }
    scrape.resize(static_cast<size_t>(S::Samples(2.1)));
    S::MakeLoop(scrape, 0.1);
    return scrape;
}

// A fork spring bottoming out: a falling boing with metallic partials.
std::vector<float> Spring() {
    const auto glide = [](double t) { return 120.0 + 80.0 * std::exp(-t / 0.08); };
    std::vector<float> spring = S::Tone(0.6, glide, S::Sine);
    const auto partials = [glide](double t) { return 2.76 * glide(t); };
    S::Mix(spring, S::Tone(0.6, partials, S::Sine), 0.0, 0.4);
    S::Shape(spring, S::Strike(0.003, 0.15));
    return spring;
}

// Rushing air: low noise swelling slowly.
std::vector<float> Wind() {
    std::vector<float> wind = S::Noise(4.2, 37);
    S::LowPass(wind, 500.0);
    S::LowPass(wind, 500.0);
    S::Shape(wind,
             [](double t) { return 0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * 0.5 * t); });
    S::MakeLoop(wind, 0.2);
    return wind;
}

std::vector<float> ClickOf(double pitch, uint32_t seed) {
    std::vector<float> click = S::Tone(0.03, Constant(pitch), S::Sine);
    std::vector<float> tick = S::Noise(0.03, seed);
    S::HighPass(tick, 3000.0);
    S::Mix(click, tick, 0.0, 0.5);
    S::Shape(click, S::Strike(0.0005, 0.004));
    return click;
}

std::vector<float> Click() {
    return ClickOf(2000.0, 41);
}

// The mirror flips up and the curtain runs: two clicks with a brush between.
std::vector<float> CameraShutter() {
    std::vector<float> shutter = ClickOf(1500.0, 43);
    std::vector<float> curtain = S::Noise(0.05, 47);
    S::BandPass(curtain, 4000.0, 2.0);
    S::Shape(curtain, S::Strike(0.005, 0.015));
    S::Mix(shutter, curtain, 0.02, 0.6);
    S::Mix(shutter, ClickOf(1200.0, 53), 0.07, 0.9);
    return shutter;
}

std::vector<float> Thud(double pitch, double decay, uint32_t seed) {
    const auto drop = [pitch](double t) { return pitch * (1.0 + 0.8 * std::exp(-t / 0.02)); };
    std::vector<float> thud = S::Tone(decay * 6.0, drop, S::Sine);
    std::vector<float> knock = S::Noise(decay * 6.0, seed);
    S::LowPass(knock, 600.0);
    S::Mix(thud, knock, 0.0, 1.5);
    S::Shape(thud, S::Strike(0.002, decay));
    return thud;
}

// The latch lets go, then the door swings free with a short hinge creak.
std::vector<float> DoorOpen() {
    std::vector<float> door = ClickOf(900.0, 59);
    std::vector<float> creak = S::Tone(
        0.25, [](double t) { return 300.0 + 200.0 * t; }, S::OddHarmonics(6));
    S::Shape(creak, [](double t) { return std::sin(std::numbers::pi * t / 0.25); });
    S::Mix(door, creak, 0.05, 0.25);
    S::Mix(door, Thud(90.0, 0.03, 61), 0.02, 0.3);
    return door;
}

// The door slams into its frame and the latch catches.
std::vector<float> DoorClose() {
    std::vector<float> door = Thud(70.0, 0.06, 67);
    S::Mix(door, ClickOf(1100.0, 71), 0.03, 0.6);
    return door;
}

// A wail sweeping up and down; the sweep is rounded to whole cycles so the
// loop closes.
std::vector<float> Siren() {
    constexpr double kPeriod = 4.0;
    constexpr double kLow = 650.0;
    constexpr double kHigh = 1500.0;
    const double centre = std::round((kLow + kHigh) / 2.0 * kPeriod) / kPeriod;
    const auto sweep = [centre](double t) {
        return centre + (kHigh - kLow) / 2.0 * std::sin(2.0 * std::numbers::pi * t / kPeriod);
    };
    std::vector<float> siren = S::Tone(kPeriod + 0.05, sweep, S::OddHarmonics(5));
    S::LowPass(siren, 4000.0);
    S::MakeLoop(siren, 0.05);
    return siren;
}

std::vector<float> Impact() {
    std::vector<float> impact = Thud(60.0, 0.08, 73);
    std::vector<float> debris = S::Noise(0.4, 79);
    S::BandPass(debris, 2500.0, 1.0);
    S::Shape(debris, S::Strike(0.001, 0.06));
    S::Mix(impact, debris, 0.0, 0.5);
    return impact;
}

// A body and its gear hitting the road: a heavy thud, bounces, a slide.
std::vector<float> Fall() {
    std::vector<float> fall = Thud(55.0, 0.1, 83);
    S::Mix(fall, Thud(75.0, 0.05, 89), 0.28, 0.5);
    S::Mix(fall, Thud(90.0, 0.03, 97), 0.45, 0.3);
    std::vector<float> slide = S::Noise(0.6, 101);
    S::BandPass(slide, 1500.0, 0.8);
    S::Shape(slide, [](double t) { return 0.4 * std::exp(-t / 0.25); });
    S::Mix(fall, slide, 0.5, 1.0);
    return fall;
}

// Unburnt fuel lighting up in the silencer: a deep thump with a sharp crack on top.
std::vector<float> Bang(double pitch, double decay, uint32_t seed) {
    std::vector<float> bang = Thud(pitch, decay, seed);
    std::vector<float> crack = S::Noise(decay * 3.0, seed + 1);
    S::HighPass(crack, 1500.0);
    S::Shape(crack, S::Strike(0.0003, decay / 5.0));
    S::Mix(bang, crack, 0.0, 1.2);
    return bang;
}

std::vector<float> Backfire() {
    return Bang(65.0, 0.05, 103);
}

// The ignition cut as the front lifts: a short, uneven volley of smaller pops.
std::vector<float> ExhaustShot() {
    std::vector<float> volley = Bang(90.0, 0.025, 107);
    S::Mix(volley, Bang(80.0, 0.02, 109), 0.07, 0.7);
    S::Mix(volley, Bang(100.0, 0.02, 113), 0.12, 0.55);
    S::Mix(volley, Bang(85.0, 0.015, 127), 0.21, 0.35);
    return volley;
}

// Rubber rolling on asphalt: a low roar with a little hiss of the tread.
std::vector<float> RollAsphalt() {
    std::vector<float> roar = S::Noise(3.1, 131);
    S::BandPass(roar, 380.0, 0.9);
    std::vector<float> tread = S::Noise(3.1, 137);
    S::BandPass(tread, 1600.0, 1.5);
    S::Mix(roar, tread, 0.0, 0.25);
    S::MakeLoop(roar, 0.1);
    return roar;
}

// Stones spitting from under the tread: a dense crackle over a dull rumble.
std::vector<float> Crunch(double seconds, int grains, double grainGain, uint32_t seed) {
    std::vector<float> crunch = S::Noise(seconds + 0.1, seed);
    S::LowPass(crunch, 250.0);
    S::Normalize(crunch, 0.4);
    engine::NoiseGenerator scatter(seed + 1);
    for (int grain = 0; grain < grains; ++grain) {
        std::vector<float> stone = S::Noise(0.006, seed + 2 + static_cast<uint32_t>(grain % 64));
        S::HighPass(stone, 1200.0);
        S::Shape(stone, S::Strike(0.0003, 0.0015));
        const double at = seconds * (0.5 + 0.5 * scatter.Next());
        S::Mix(crunch, stone, at, grainGain * (0.6 + 0.4 * scatter.Next()));
    }
    crunch.resize(static_cast<size_t>(S::Samples(seconds + 0.1)));
    S::MakeLoop(crunch, 0.1);
    return crunch;
}

std::vector<float> RollGravel() {
    return Crunch(2.0, 700, 1.0, 139);
}

// Packed earth, sand and grass: a softer rumble with only a little grit.
std::vector<float> RollDirt() {
    std::vector<float> dirt = Crunch(2.0, 160, 0.5, 149);
    S::LowPass(dirt, 2500.0);
    return dirt;
}

// A tyre sliding over loose ground: a broad hiss of scattered grit.
std::vector<float> SkidDirt() {
    std::vector<float> skid = S::Noise(2.1, 151);
    S::BandPass(skid, 1400.0, 0.7);
    std::vector<float> grit = Crunch(2.0, 900, 0.6, 157);
    skid.resize(grit.size());
    S::Mix(skid, grit, 0.0, 0.8);
    S::MakeLoop(skid, 0.1);
    return skid;
}

// A combustion's thump for the start and stop: a short low knock.
std::vector<float> Firing(double pitch, uint32_t seed) {
    std::vector<float> firing = Thud(pitch, 0.025, seed);
    std::vector<float> bark = S::Noise(0.1, seed + 1);
    S::BandPass(bark, 400.0, 1.5);
    S::Shape(bark, S::Strike(0.001, 0.02));
    S::Mix(firing, bark, 0.0, 0.6);
    return firing;
}

// The starter motor whirrs, turning the engine over in uneven heaves, until
// it catches: a run of firings that quicken as it comes to idle.
std::vector<float> EngineStart() {
    constexpr double kCranking = 0.55;
    const auto heave = [](double t) { return 160.0 + 25.0 * std::sin(2.0 * std::numbers::pi * 7.0 * t); };
    std::vector<float> start = S::Tone(kCranking, heave, S::OddHarmonics(6));
    S::LowPass(start, 1800.0);
    S::Shape(start, [](double t) {
        const double heaves = 0.6 + 0.4 * std::abs(std::sin(std::numbers::pi * 7.0 * t));
        return 0.35 * heaves * std::min(t / 0.03, 1.0);
    });
    double at = kCranking - 0.1;
    double gap = 0.09;
    for (int firing = 0; firing < 12; ++firing) {
        S::Mix(start, Firing(70.0 + 3.0 * firing, 163 + static_cast<uint32_t>(firing)), at, 0.9);
        at += gap;
        gap = std::max(0.035, gap * 0.85);
    }
    return start;
}

// The ignition off: the last firings slow and weaken, then the crank rocks back.
std::vector<float> EngineStop() {
    std::vector<float> stop(static_cast<size_t>(S::Samples(0.9)), 0.0f);
    double at = 0.0;
    double gap = 0.04;
    double gain = 0.9;
    for (int firing = 0; firing < 8; ++firing) {
        S::Mix(stop, Firing(75.0 - 3.0 * firing, 181 + static_cast<uint32_t>(firing)), at, gain);
        at += gap;
        gap *= 1.3;
        gain *= 0.75;
    }
    S::Mix(stop, Thud(50.0, 0.05, 191), at, 0.5);
    return stop;
}

// The turbine spinning up: a pure high whistle with a breath of air; whole
// cycles in the loop, so it closes by itself.
std::vector<float> TurboWhistle() {
    std::vector<float> whistle = S::Tone(1.05, Constant(2600.0), S::Sine);
    S::Mix(whistle, S::Tone(1.05, Constant(5200.0), S::Sine), 0.0, 0.2);
    std::vector<float> air = S::Noise(1.05, 193);
    S::BandPass(air, 2600.0, 6.0);
    S::Mix(whistle, air, 0.0, 0.5);
    S::MakeLoop(whistle, 0.05);
    return whistle;
}

// The blow-off valve dumping boost: a sharp hiss falling away.
std::vector<float> BlowOff() {
    std::vector<float> hiss = S::Noise(0.5, 197);
    S::HighPass(hiss, 1500.0);
    S::BandPass(hiss, 3500.0, 1.2);
    S::Shape(hiss, S::Strike(0.004, 0.12));
    return hiss;
}

// Pads chattering on the disc at walking pace: a shrill, wavering squeal.
std::vector<float> BrakeSqueal() {
    const auto waver = [](double t) {
        return 3200.0 + 40.0 * std::sin(2.0 * std::numbers::pi * 5.0 * t);
    };
    std::vector<float> squeal = S::Tone(2.1, waver, S::Sine);
    S::Mix(squeal, S::Tone(2.1, [waver](double t) { return 2.0 * waver(t); }, S::Sine), 0.0, 0.25);
    std::vector<float> chatter = S::Noise(2.1, 199);
    S::BandPass(chatter, 3200.0, 8.0);
    S::Mix(squeal, chatter, 0.0, 0.6);
    S::MakeLoop(squeal, 0.1);
    return squeal;
}

std::vector<float> Make(Sound sound) {
    switch (sound) {
        case Sound::Horn:
            return Horn();
        case Sound::TyreSqueal:
            return TyreSqueal();
        case Sound::TailScrape:
            return TailScrape();
        case Sound::Spring:
            return Spring();
        case Sound::Wind:
            return Wind();
        case Sound::Click:
            return Click();
        case Sound::CameraShutter:
            return CameraShutter();
        case Sound::DoorOpen:
            return DoorOpen();
        case Sound::DoorClose:
            return DoorClose();
        case Sound::Siren:
            return Siren();
        case Sound::Impact:
            return Impact();
        case Sound::Fall:
            return Fall();
        case Sound::Backfire:
            return Backfire();
        case Sound::ExhaustShot:
            return ExhaustShot();
        case Sound::RollAsphalt:
            return RollAsphalt();
        case Sound::RollGravel:
            return RollGravel();
        case Sound::RollDirt:
            return RollDirt();
        case Sound::SkidDirt:
            return SkidDirt();
        case Sound::EngineStart:
            return EngineStart();
        case Sound::EngineStop:
            return EngineStop();
        case Sound::TurboWhistle:
            return TurboWhistle();
        case Sound::BlowOff:
            return BlowOff();
        case Sound::BrakeSqueal:
            return BrakeSqueal();
    }
    return {};
}

// How loud each sound is left, as a mix engineer would balance them.
double PeakOf(Sound sound) {
    switch (sound) {
        case Sound::Click:
        case Sound::CameraShutter:
            return 0.5;
        case Sound::Wind:
        case Sound::TailScrape:
        case Sound::RollAsphalt:
        case Sound::RollGravel:
        case Sound::RollDirt:
        case Sound::SkidDirt:
            return 0.6;
        case Sound::TurboWhistle:
        case Sound::BrakeSqueal:
            return 0.5;
        default:
            return 0.8;
    }
}

}  // namespace

std::span<const Sound> SoundBank::All() {
    return kAll;
}

std::string_view SoundBank::NameOf(Sound sound) {
    static constexpr std::array<std::string_view, kAll.size()> kNames{
        "Horn",     "TyreSqueal", "TailScrape", "Spring", "Wind", "Click",    "CameraShutter",
        "DoorOpen", "DoorClose",  "Siren",      "Impact", "Fall", "Backfire", "ExhaustShot",
        "RollAsphalt", "RollGravel", "RollDirt", "SkidDirt", "EngineStart", "EngineStop",
        "TurboWhistle", "BlowOff", "BrakeSqueal"};
    return kNames[static_cast<size_t>(sound)];
}

bool SoundBank::IsLoop(Sound sound) {
    return sound == Sound::Horn || sound == Sound::TyreSqueal || sound == Sound::TailScrape ||
           sound == Sound::Wind || sound == Sound::Siren || sound == Sound::RollAsphalt ||
           sound == Sound::RollGravel || sound == Sound::RollDirt || sound == Sound::SkidDirt ||
           sound == Sound::TurboWhistle || sound == Sound::BrakeSqueal;
}

std::shared_ptr<engine::AudioClip> SoundBank::Get(Sound sound) {
    static std::map<Sound, std::shared_ptr<engine::AudioClip>> made;
    auto& clip = made[sound];
    if (!clip) {
        std::vector<float> samples = Make(sound);
        if (!IsLoop(sound)) {
            // Whatever rings on is cut with a short fade, never a click.
            S::FadeOut(samples, 0.01);
        }
        S::Normalize(samples, PeakOf(sound));
        clip = engine::AudioClip::FromSamples(std::string(NameOf(sound)), std::move(samples), 1,
                                              S::kRate);
    }
    return clip;
}

}  // namespace content
