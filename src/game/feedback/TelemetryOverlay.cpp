/*
 * Keeps a graph picture and its text labels in step with a telemetry recorder. One table of graphs
 * drives both: its order gives the bands of the texture and the index of the label each graph
 * writes to. Awake has to create the texture before Update can do anything, and Update compares
 * the history's revision with the one last drawn, so a frame without new data ends at that
 * comparison.
 */
#include "game/feedback/TelemetryOverlay.h"

#include "game/feedback/TelemetryRecorder.h"

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {

std::vector<TelemetryPlot::Channel> PlotChannels() {
    std::vector<TelemetryPlot::Channel> channels;
    for (const TelemetryOverlay::Graph& graph : TelemetryOverlay::Graphs()) {
        channels.push_back(graph.channel);
    }
    return channels;
}

}  // namespace

const std::vector<TelemetryOverlay::Graph>& TelemetryOverlay::Graphs() {
    static const std::vector<Graph> graphs = {
        {"speed", " km/h", 0, {&TelemetrySample::speedKmh, 50.0f, {255, 170, 40, 255}}},
        {"rpm", "", 0, {&TelemetrySample::rpm, 1000.0f, {240, 70, 60, 255}}},
        {"Map", "", 2, {&TelemetrySample::map, 1.0f, {60, 200, 250, 255}}},
        {"RealWheelie", "°", 1, {&TelemetrySample::realWheelie, 30.0f, {120, 230, 90, 255}}},
    };
    return graphs;
}

std::string TelemetryOverlay::LabelText(const Graph& graph, float value, float scaleTop) {
    return fmt::format("{} {:.{}f}{}  (0-{:.{}f})", graph.name, value, graph.decimals, graph.unit,
                       scaleTop, graph.decimals);
}

void TelemetryOverlay::Awake() {
    engine::Behaviour::Awake();
    const int bands = static_cast<int>(Graphs().size());
    // The height follows the table: four graphs of 64 rows make 256.
    texture_ = std::make_shared<engine::Texture>(kGraphWidth, kBandHeight * bands, false);
    texture_->filterMode = engine::FilterMode::Bilinear;
    texture_->wrapMode = engine::TextureWrapMode::Clamp;
    if (Picture) {
        Picture->texture = texture_;
    }
}

void TelemetryOverlay::Update() {
    if (!Recorder || !texture_) {
        return;
    }
    const unsigned long long revision = Recorder->history().revision();
    // drawnRevision_ starts at 0, which a history may also report, so the separate flag makes sure
    // the first pass draws.
    if (drawn_ && revision == drawnRevision_) {
        return;
    }
    Redraw();
    drawnRevision_ = revision;
    drawn_ = true;
}

void TelemetryOverlay::Redraw() {
    // Built once, which holds only because the graph table never changes after its first use.
    static const std::vector<TelemetryPlot::Channel> channels = PlotChannels();
    TelemetryPlot::Draw(Recorder->history(), channels, *texture_);
    UpdateLabels();
}

void TelemetryOverlay::UpdateLabels() {
    const TelemetryHistory& history = Recorder->history();
    // Without a sample there is no newest value to print, so the labels keep the text they had.
    if (history.empty()) {
        return;
    }
    const std::vector<Graph>& graphs = Graphs();
    for (size_t i = 0; i < graphs.size() && i < Labels.size(); ++i) {
        engine::Text* label = Labels[i].get();
        if (label == nullptr) {
            continue;
        }
        const Graph& graph = graphs[i];
        std::string text = LabelText(graph, history.newest().*graph.channel.value,
                                     TelemetryPlot::ScaleTop(history, graph.channel));
        if (label->text != text) {
            label->text = std::move(text);
        }
    }
}

}  // namespace game
