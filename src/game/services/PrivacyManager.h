#pragma once

#include "engine/core/Behaviour.h"
#include "engine/services/ConsentService.h"

#include <optional>
#include <string>

namespace game {

// The start scene's consent step: asks the consent service whether a privacy form must be
// shown, shows it when it must, then loads the garage menu. A service that never answers does
// not keep the player on a black screen: after kAnswerTimeout the menu loads all the same.
class PrivacyManager : public engine::Behaviour {
public:
    static constexpr int kGarageMenuScene = 1;
    // Seconds of real time the consent service gets for each answer.
    static constexpr float kAnswerTimeout = 10.0f;

    void Awake() override;
    void Start() override;

    bool IsLoadingGame() const { return loadingGame_; }

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void ShowForm();
    void OnFormDismissed(const std::optional<std::string>& error);
    using AnswerHandler = void (PrivacyManager::*)(const std::optional<std::string>& error);
    // The callback for the next answer: it reaches `handler` unless the manager is gone or the
    // answer comes after the question timed out.
    engine::ConsentService::Completion AwaitAnswer(AnswerHandler handler);
    engine::Sequence GiveUpAfterTimeout(int question);
    void LoadGame();

    // Which answer is awaited; a late answer to an earlier question is ignored.
    int question_ = 0;
    bool loadingGame_ = false;
};

}  // namespace game
