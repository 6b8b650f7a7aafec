/*
 * Turns typed text into the content of a one-line field. While the field is focused, Update passes
 * the frame's typed characters to Type, which checks each with Accepts, then handles Backspace and
 * the keys that end the edit. SetText and SetTextWithoutNotify screen a whole string through
 * Filter instead. All of these store their result through Assign, which refreshes the display and
 * reports changes. Focus is held in focused_, switched by ActivateInputField and
 * DeactivateInputField together with SDL's text input.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/Utf8.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace engine {

namespace {

constexpr float kCaretBlinkSeconds = 0.5f;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Letters of the Latin scripts the game is written in, accents included.
bool IsLetter(char32_t c) {
    // The range from 0xC0 also holds the multiplication sign (0xD7) and the division sign (0xF7),
    // which are not letters.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

void SetTextInput(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

bool InputField::Accepts(ContentType type, const std::string& text, char32_t c) {
    // Control characters are refused for every type, so a newline or tab cannot get in.
    if (c < 0x20 || c == 0x7F) {
        return false;
    }
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && text.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && text.empty()) ||
                   (c == U'.' && text.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            // A space needs a non-space before it, so "  Ann  Lee" is filtered to "Ann Lee"; one
            // trailing space can remain.
            return IsLetter(c) || c == U'\'' || (c == U' ' && !text.empty() && text.back() != ' ');
        case ContentType::EmailAddress:
            return IsDigit(c) || (c < 0x80 && IsLetter(c)) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) !=
                       std::u32string_view::npos ||
                   (c == U'@' && text.find('@') == std::string::npos);
    }
    return false;
}

void InputField::OnDisable() {
    // Ending the edit first stops text input and sends onEndEdit for a field disabled while
    // focused.
    DeactivateInputField();
    Selectable::OnDisable();
}

std::string InputField::Filter(const std::string& text) const {
    std::string kept;
    size_t count = 0;
    for (char32_t c : Utf8::Decode(text)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) {
            break;
        }
        // Checks against what was kept, not the input: for IntegerNumber, "a-5-" drops the a,
        // takes the minus while kept is empty, and ends as "-5".
        if (Accepts(contentType, kept, c)) {
            Utf8::Append(kept, c);
            ++count;
        }
    }
    return kept;
}

void InputField::SetText(const std::string& text) {
    Assign(Filter(text), true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Assign(Filter(text), false);
}

void InputField::Assign(std::string text, bool notify) {
    const bool changed = text != text_;
    text_ = std::move(text);
    RefreshDisplay();
    if (changed && notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    SetTextInput(true);
    RefreshDisplay();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the selection is dropped, so an OnDeselect arriving from that call returns
    // early and onEndEdit fires once.
    focused_ = false;
    SetTextInput(false);
    RefreshDisplay();
    if (EventSystem* events = EventSystem::current();
        events && events->currentSelectedGameObject() == gameObject()) {
        events->SetSelectedGameObject(nullptr);
    }
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Type(const std::string& typed) {
    std::string text = text_;
    for (char32_t c : Utf8::Decode(typed)) {
        if (characterLimit > 0 &&
            Utf8::CodePointCount(text) >= static_cast<size_t>(characterLimit)) {
            break;
        }
        if (Accepts(contentType, text, c)) {
            Utf8::Append(text, c);
        }
    }
    // One Assign for the whole batch gives at most one onValueChanged, however many characters
    // came in.
    Assign(std::move(text), true);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        return;
    }
    if (const std::string& typed = UiWorld::Get().typedThisFrame(); !typed.empty()) {
        Type(typed);
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        std::string text = text_;
        Utf8::PopBack(text);
        Assign(std::move(text), true);
    }
    // Comes after typing and Backspace, so onEndEdit carries this frame's changes.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    RefreshDisplay();
}

void InputField::RefreshDisplay() {
    if (Graphic* shown = placeholder.get()) {
        shown->SetEnabled(text_.empty() && !focused_);
    }
    Text* display = textComponent.get();
    if (display == nullptr) {
        return;
    }
    const bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
    display->text = masked ? std::string(Utf8::CodePointCount(text_), '*') : text_;
    // The cycle lasts 1 second: at 3.2 s the remainder 0.2 shows the caret, at 3.7 s the remainder
    // 0.7 hides it.
    const bool caretOn =
        std::fmod(Time::unscaledTime(), 2.0f * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (focused_ && caretOn) {
        display->text += '|';
    }
}

}  // namespace engine
