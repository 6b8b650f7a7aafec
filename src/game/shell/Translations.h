#pragma once

#include <string>
#include <vector>

namespace game {

// One language's texts of a translator: entry i is the text of the translator's element i.
struct Translations {
    std::vector<std::string> names;
};

}  // namespace game
