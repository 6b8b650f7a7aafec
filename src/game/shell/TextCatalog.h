#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Every text the game shows, per language, read from data/lang/<code>.json: one object of
// key to text per language, the keys shared by all three. Each file is read once per process.
class TextCatalog {
public:
    static const std::string& Get(int language, std::string_view key);
    static bool Has(int language, std::string_view key);
    static std::vector<std::string> Keys(int language);
    // Reads the files again (after a test replaced the data folder).
    static void Reload();

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    static const Texts& TextsOf(int language);
};

}  // namespace game
