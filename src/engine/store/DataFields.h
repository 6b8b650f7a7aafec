#pragma once

#include "engine/store/JsonRecord.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Reads the fields of one data file (settings, ground types, ...) with their types and ranges
// checked. A field that is absent keeps its value quietly; one that is there but not valid
// logs one line naming the file, the field and the value, and keeps its value too.
class DataFields {
public:
    explicit DataFields(std::string file, std::string section = {});

    // The same file's fields inside the object `section` (named "Section.Field" in the log).
    DataFields In(std::string_view section) const;

    bool Number(const Json& object, std::string_view field, float& value, float low,
                float high) const;
    bool Integer(const Json& object, std::string_view field, int& value, int low, int high) const;
    bool Flag(const Json& object, std::string_view field, bool& value) const;
    bool Text(const Json& object, std::string_view field, std::string& value) const;
    // A text that must be one of `allowed`.
    bool Choice(const Json& object, std::string_view field, std::string& value,
                std::initializer_list<std::string_view> allowed) const;

    // Logs that `field` holds `value` where `expected` was wanted, and keeps its value.
    void Report(std::string_view field, const Json& value, std::string_view expected) const;

private:
    // The member, or null when the object has none (or is no object).
    static const Json* Member(const Json& object, std::string_view field);

    std::string file_;
    std::string section_;
};

}  // namespace engine
