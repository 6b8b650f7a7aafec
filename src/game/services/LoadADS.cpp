/*
 * Runs the waiting panel for a rewarded advert. Call starts two sequences side by side: FadeIn
 * shows the panel and sets Final, while Countdown takes off a second at a time, retries the load
 * at intervals and watches Load, which ADS sets when an advert is ready. Countdown then hands over
 * to FadeOut, which hides the panel, resets the state for the next request and asks ADS to show
 * the advert. GrantUnlock is the reward and runs only after that advert has closed.
 */
#include "game/services/LoadADS.h"

#include "game/services/ADS.h"
#include "game/shell/MenuRovanta.h"
#include "game/shell/MotorcycleStatus.h"
#include "game/shell/PrefabSpawner.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/Save.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace game {

void LoadADS::Start() {
    engine::Behaviour::Start();
    if (!ADS) {
        ADS = FindObjectOfType<game::ADS>();
    }
    ShowPanel(canvasGroup ? canvasGroup->alpha : 0.0f);
}

void LoadADS::SetLoadADS() {
    if (!ADS) {
        ADS = FindObjectOfType<game::ADS>();
    }
    if (ADS) {
        // This back link is how ADS reaches the panel to set Load; without it the countdown would
        // not hear of a loaded advert.
        ADS->loadADS = this;
        ADS->MenuRovanta = MenuRovanta;
    }
}

void LoadADS::Call() {
    // One request at a time: ii stays set until FadeOut clears it, so repeated presses do not
    // restart the countdown.
    if (ii) {
        return;
    }
    ii = true;
    if (MenuRovanta) {
        Index = MenuRovanta->BikeSelectedIndex;
    }
    // The motorcycle is remembered now, since another may be on show by the time the reward
    // arrives.
    requested_ = MotorcycleStatus;
    CalcularIntervalo();
    StartCountdown();
}

void LoadADS::CalcularIntervalo() {
    if (tentativas <= 0) {
        return;
    }
    // Spreads the attempts evenly over the time left. With 30 s and 3 attempts the interval is 10,
    // so they fall at 20, 10 and 0 s. Zero attempts would divide by zero.
    intervaloTentativa = timeLeft / static_cast<float>(tentativas);
    proximaTentativa = timeLeft - intervaloTentativa;
}

void LoadADS::StartCountdown() {
    // Stopping earlier sequences keeps two countdowns from both taking seconds off timeLeft.
    countdown_.Stop();
    fade_.Stop();
    countdown_ = StartSequence(Countdown());
    fade_ = StartSequence(FadeIn());
}

void LoadADS::ExecuteAttempt() {
    if (ADS) {
        ADS->LoadRewardedAd();
    }
    --tentativas;
    proximaTentativa -= intervaloTentativa;
}

void LoadADS::UpdateUI() {
    if (timerText) {
        timerText->text = std::to_string(static_cast<int>(std::lround(timeLeft))) + "s";
    }
}

void LoadADS::ShowPanel(float alpha) {
    if (!canvasGroup) {
        return;
    }
    canvasGroup->alpha = alpha;
    // A hidden panel takes no presses from the menu under it.
    canvasGroup->blocksRaycasts = alpha > 0.0f;
    // Follows the same test as blocksRaycasts, so the panel's own controls respond from the first
    // visible step of a fade.
    canvasGroup->interactable = alpha > 0.0f;
}

engine::Sequence LoadADS::FadeIn() {
    if (Erro) {
        Erro->SetActive(false);
    }
    if (Progress) {
        Progress->SetActive(true);
    }
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        ShowPanel(engine::Mathf::Clamp01(elapsed / kFadeSeconds));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    ShowPanel(1.0f);
    // Countdown does not start FadeOut before this is set, so the two fades never write the alpha
    // at the same time.
    Final = true;
}

engine::Sequence LoadADS::Countdown() {
    // The first pass takes no second off and only checks Load, so an advert that is already there
    // need not wait for a tick.
    for (bool first = true;; first = false) {
        if (!first) {
            timeLeft -= 1.0f;
            UpdateUI();
            if (timeLeft <= proximaTentativa && tentativas >= 1) {
                ExecuteAttempt();
            }
        }
        // If the panel is still fading in, the loop keeps counting and looks again a second later.
        if (Load) {
            if (Final) {
                co_await FadeOut();
                co_return;
            }
        } else if (timeLeft <= 0.0f) {
            if (Final) {
                co_await FadeOut();
            }
            co_return;
        }
        if (timeLeft <= 0.0f) {
            co_return;
        }
        co_await engine::Seconds(1.0f);
    }
}

engine::Sequence LoadADS::FadeOut() {
    const bool ready = ADS && ADS->CanShowRewardedAd();
    if (timeLeft <= 0.0f || !ready) {
        if (Progress) {
            Progress->SetActive(false);
        }
        if (Erro) {
            Erro->SetActive(true);
        }
        engine::Log::Warning("No rewarded advert could be loaded; nothing is unlocked");
        PrefabSpawner::ShowMessage(kNoAdvertMessage, kCrossIcon);
        co_await engine::Seconds(kFailureSeconds);
    }
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        ShowPanel(1.0f - engine::Mathf::Clamp01(elapsed / kFadeSeconds));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    ShowPanel(0.0f);
    // Everything is reset before the advert is shown, so the panel is ready for a new Call whether
    // or not ShowRewardedAd finds an advert.
    timeLeft = kStartSeconds;
    tentativas = kAttempts;
    Final = false;
    ii = false;
    Load = false;
    UpdateUI();
    if (ADS) {
        engine::Ref<LoadADS> self(this);
        ADS->ShowRewardedAd([self] {
            if (self) {
                self->GrantUnlock();
            } else {
                engine::Log::Warning("An advert's reward came after its garage had closed");
            }
        });
    }
}

void LoadADS::GrantUnlock() {
    game::Save* save = game::Save::Instance();
    game::MotorcycleStatus* entry = requested_.get();
    // The garage or its entry can disappear while the advert plays, so both are checked again
    // here.
    if (save == nullptr || entry == nullptr) {
        engine::Log::Warning("The advert's motorcycle is no longer on show; nothing is unlocked");
        return;
    }
    save->MotorcycleStatusEntry = entry;
    entry->ADS = true;
    entry->Status = 1;
    engine::Prefs::Store().SetInt(PrefsKeys::SelectedMotorcycle, Index);
    save->SaveMotorcycleStatus(entry->ID);
    if (MenuRovanta) {
        MenuRovanta->SetBike();
    }
    if (ADS) {
        // This runs about 0.1 s after the advert closes, so app-open adverts are allowed ahead of
        // ADS::Rearm, which waits 1.5 s.
        ADS->OnOpenApp = true;
    }
}

}  // namespace game
