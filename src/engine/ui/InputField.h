#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Graphic;
class Text;

enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
};

// A one-line text box: a press focuses it, typed characters (SDL text input)
// go in when the content type accepts them, Backspace removes the last one,
// Return or a press elsewhere ends the edit.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    void OnDisable() override;
    void Update() override;

    // Shows the text (masked for passwords and pins) and the caret.
    Ref<Text> textComponent;
    // Shown while the field is empty and not being edited.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    // Characters (not bytes) at most; 0 is no limit.
    int characterLimit = 0;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps the characters the content type accepts, up to the limit.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Whether a character may follow `text` for a content type.
    static bool Accepts(ContentType type, const std::string& text, char32_t character);

private:
    std::string Filter(const std::string& text) const;
    void Assign(std::string text, bool notify);
    void Type(const std::string& typed);
    void RefreshDisplay();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
