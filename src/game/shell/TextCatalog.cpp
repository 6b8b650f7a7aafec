/*
 * Keeps one slot per language in a table shared by the whole process. A lookup turns the language
 * into a slot, reads that language's JSON file if the slot is still empty, and searches the
 * resulting map. Get returns references into that map, so Reload, which empties the slots,
 * invalidates the texts handed out before.
 */
#include "game/shell/TextCatalog.h"

#include "game/shell/Language.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/store/JsonFile.h"

#include <array>
#include <optional>

namespace game {

namespace {

constexpr size_t kMaxTextLength = 1024;

std::array<std::optional<std::map<std::string, std::string, std::less<>>>, Language::kCount>&
Loaded() {
    static std::array<std::optional<std::map<std::string, std::string, std::less<>>>,
                      Language::kCount>
        loaded;
    return loaded;
}

std::map<std::string, std::string, std::less<>> Read(int language) {
    std::map<std::string, std::string, std::less<>> texts;
    const std::filesystem::path file = engine::AssetFolder::Resolve(
        std::filesystem::path("lang") / (std::string(Language::CodeOf(language)) + ".json"));
    engine::ReadResult<engine::Json> json = engine::JsonFile::Read(file);
    // A failed read returns an empty map, which still fills the slot, so the file is not tried
    // again until Reload.
    if (!json.Ok() || !json.value.is_object()) {
        engine::Log::Error("The texts of {} could not be read from {}", Language::CodeOf(language),
                           file.string());
        return texts;
    }
    for (const auto& [key, value] : json.value.items()) {
        // The limit counts bytes, not letters: in UTF-8 an accented letter such as ã takes two.
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxTextLength) {
            engine::Log::Warning("{}: the text '{}' is not a string of at most {} bytes; skipped",
                                 file.string(), key, kMaxTextLength);
            continue;
        }
        texts.emplace(key, value.get<std::string>());
    }
    return texts;
}

}  // namespace

const TextCatalog::Texts& TextCatalog::TextsOf(int language) {
    // A language number that is not valid is served the Portuguese texts.
    const int index = Language::IsValid(language) ? language : Language::kPortuguese;
    auto& slot = Loaded()[static_cast<size_t>(index)];
    if (!slot) {
        slot = Read(index);
    }
    return *slot;
}

const std::string& TextCatalog::Get(int language, std::string_view key) {
    // Static, because a reference to it leaves the function.
    static const std::string kMissing;
    const Texts& texts = TextsOf(language);
    // The map's std::less<> lets find compare a string_view directly, without building a string.
    auto found = texts.find(key);
    if (found == texts.end()) {
        engine::Log::Warning("No {} text for '{}'", Language::CodeOf(language), key);
        return kMissing;
    }
    return found->second;
}

bool TextCatalog::Has(int language, std::string_view key) {
    const Texts& texts = TextsOf(language);
    return texts.find(key) != texts.end();
}

std::vector<std::string> TextCatalog::Keys(int language) {
    std::vector<std::string> keys;
    for (const auto& entry : TextsOf(language)) {
        keys.push_back(entry.first);
    }
    return keys;
}

void TextCatalog::Reload() {
    for (auto& slot : Loaded()) {
        slot.reset();
    }
}

}  // namespace game
