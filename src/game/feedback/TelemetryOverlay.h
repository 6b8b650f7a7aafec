#pragma once

#include "game/feedback/TelemetryPlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace game {

class TelemetryRecorder;

// The telemetry graphs: speed, RPM, Map and RealWheelie over the recorder's
// window, drawn into one texture shown by a raw image, with a label per graph
// giving the value now and the top of its scale. It sits on the panel it
// draws, so while the panel is hidden it costs nothing; it redraws only when
// the recorder took a new sample.
class TelemetryOverlay : public engine::Behaviour {
public:
    static constexpr int kGraphWidth = 500;
    static constexpr int kBandHeight = 64;

    struct Graph {
        std::string name;
        std::string unit;
        int decimals = 0;
        TelemetryPlot::Channel channel;
    };

    engine::Ref<TelemetryRecorder> Recorder;
    engine::Ref<engine::RawImage> Picture;
    // One per graph, top to bottom; missing ones are skipped.
    std::vector<engine::Ref<engine::Text>> Labels;

    // The graphs, top to bottom.
    static const std::vector<Graph>& Graphs();
    // "speed 42 km/h  (0-120)".
    static std::string LabelText(const Graph& graph, float value, float scaleTop);

    const engine::Texture* texture() const { return texture_.get(); }

    void Awake() override;
    void Update() override;

private:
    void Redraw();
    void UpdateLabels();

    std::shared_ptr<engine::Texture> texture_;
    unsigned long long drawnRevision_ = 0;
    bool drawn_ = false;
};

}  // namespace game
