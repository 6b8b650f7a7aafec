/*
 * Runs the consent exchange as a chain of callbacks that ends in one scene load. The status answer
 * either loads the game or opens the form, and the form's dismissal loads the game with or without
 * an error. Each request goes through AwaitAnswer, which starts a timeout beside the callback; the
 * shared question number decides which of the two still counts.
 */
#include "game/services/PrivacyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"

namespace game {

void PrivacyManager::Awake() {
    engine::Behaviour::Awake();
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
}

void PrivacyManager::Start() {
    engine::Log::Info("Atualizando status de consentimento...");
    engine::Services::Consent().RequestConsentInfoUpdate(
        engine::ConsentRequestParameters{.tagForUnderAgeOfConsent = false},
        AwaitAnswer(&PrivacyManager::OnConsentInfoUpdated));
}

void PrivacyManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        engine::Log::Error("Erro ao atualizar o consentimento: {}", *error);
        LoadGame();
        return;
    }
    const engine::ConsentStatus status = engine::Services::Consent().consentStatus();
    engine::Log::Info("Status do Consentimento: {}", engine::ConsentStatusName(status));
    if (status == engine::ConsentStatus::Required) {
        ShowForm();
    } else {
        LoadGame();
    }
}

void PrivacyManager::ShowForm() {
    engine::Log::Info("Exibindo o formulário de consentimento...");
    engine::Services::Consent().LoadAndShowConsentFormIfRequired(
        AwaitAnswer(&PrivacyManager::OnFormDismissed));
}

void PrivacyManager::OnFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        engine::Log::Error("Erro ao carregar formulário: {}", *error);
    } else {
        engine::Log::Info("Formulário de consentimento carregado com sucesso.");
    }
    LoadGame();
}

// Each call takes a new number: the status request runs as 1 and the form as 2, so the first
// timeout wakes up, finds 2 where it expects 1 and does nothing.
engine::ConsentService::Completion PrivacyManager::AwaitAnswer(AnswerHandler handler) {
    ++question_;
    StartSequence(GiveUpAfterTimeout(question_));
    engine::Ref<PrivacyManager> self(this);
    const int question = question_;
    return [self, question, handler](std::optional<std::string> error) {
        if (self && self->question_ == question) {
            (self.get()->*handler)(error);
        }
    };
}

engine::Sequence PrivacyManager::GiveUpAfterTimeout(int question) {
    co_await engine::SecondsRealtime(kAnswerTimeout);
    // An answer that leads straight to LoadGame leaves question_ as it was, so loadingGame_ is
    // what silences the timeout in that case.
    if (question_ == question && !loadingGame_) {
        engine::Log::Warning("The consent service did not answer within {} s; going on without it",
                             kAnswerTimeout);
        // Moving the number on makes the outstanding callback fail its comparison, so a late
        // status answer cannot open the form over a menu that is already loading.
        ++question_;
        LoadGame();
    }
}

void PrivacyManager::LoadGame() {
    if (loadingGame_) {
        return;
    }
    loadingGame_ = true;
    engine::Log::Info("Carregando cena do jogo...");
    engine::SceneManager::LoadScene(kGarageMenuScene);
}

}  // namespace game
