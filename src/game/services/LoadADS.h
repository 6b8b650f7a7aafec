#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ADS;
class MenuRovanta;
class MotorcycleStatus;

// The garage's advert panel: between the player's request and a ready rewarded advert it fades
// in, counts ten seconds down and tries to load an advert three times on the way; then it fades
// out and shows the advert. Without an advert it shows the failure for two seconds, says why in
// a pop-up, and nothing is granted. The reward (the shown motorcycle for this run) is bound to
// this request: it reaches this menu or nobody.
class LoadADS : public engine::Behaviour {
public:
    static constexpr float kStartSeconds = 10.0f;
    static constexpr int kAttempts = 3;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kFailureSeconds = 2.0f;
    static constexpr int kNoAdvertMessage = 10;
    static constexpr int kCrossIcon = 3;

    float timeLeft = kStartSeconds;
    int tentativas = kAttempts;
    float intervaloTentativa = 0.0f;
    float proximaTentativa = 0.0f;
    bool Load = false;
    bool Final = false;
    bool ii = false;
    int Index = 0;
    engine::Ref<game::MotorcycleStatus> MotorcycleStatus;
    engine::Ref<game::MenuRovanta> MenuRovanta;
    engine::Ref<game::ADS> ADS;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> Progress;
    engine::Ref<engine::GameObject> Erro;

    void Start() override;
    void SetLoadADS();
    // The garage's unlock button: one countdown at a time.
    void Call();
    void StartCountdown();
    void CalcularIntervalo();
    void ExecuteAttempt();
    void UpdateUI();
    bool Running() const { return countdown_.IsRunning(); }

private:
    engine::Sequence Countdown();
    engine::Sequence FadeIn();
    engine::Sequence FadeOut();
    void ShowPanel(float alpha);
    void GrantUnlock();

    // The entry the running request unlocks, fixed when the player asked.
    engine::Ref<game::MotorcycleStatus> requested_;
    engine::SequenceHandle countdown_;
    engine::SequenceHandle fade_;
};

}  // namespace game
