// Feeds arbitrary text to the JSON reader. Besides not crashing or throwing, parsed JSON must
// survive writing and reading back, and a record read from it must survive the same round
// trip field for field.
#include "FuzzCheck.h"

#include "engine/store/JsonRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using fuzz_check::Require;

namespace fuzz_records {

// Nested element type, so a Record covers reading objects inside an object and inside a list.
// std::int8_t holds only -128 to 127, so the text can easily carry a number that does not fit
// small.
struct Item {
    std::string name;
    std::int8_t small = 0;
    engine::Vector2 position{0.0f, 0.0f};
    bool operator==(const Item&) const = default;
};

// The keys must match those in from_json below. A key spelled differently on one side would leave
// the reread field at its default, and the comparison fails once the value differs from it.
void to_json(engine::Json& json, const Item& item) {
    engine::WriteJsonField(json, "name", item.name);
    engine::WriteJsonField(json, "small", item.small);
    engine::WriteJsonField(json, "position", item.position);
}

void from_json(const engine::Json& json, Item& item) {
    engine::ReadJsonField(json, "name", item.name);
    engine::ReadJsonField(json, "small", item.small);
    engine::ReadJsonField(json, "position", item.position);
}

// One field of every kind the reader knows.
struct Record {
    bool flag = false;
    int count = 0;
    std::uint64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    engine::Vector4 tint{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> samples;
    std::vector<std::string> paths;
    std::vector<Item> items;
    Item main;
    // Compares member by member, which makes the round trip a check of each field. A NaN in a
    // float or double field equals nothing, itself included, so a record holding one fails the
    // check.
    bool operator==(const Record&) const = default;
};

void to_json(engine::Json& json, const Record& record) {
    engine::WriteJsonField(json, "flag", record.flag);
    engine::WriteJsonField(json, "count", record.count);
    engine::WriteJsonField(json, "big", record.big);
    engine::WriteJsonField(json, "ratio", record.ratio);
    engine::WriteJsonField(json, "precise", record.precise);
    engine::WriteJsonField(json, "text", record.text);
    engine::WriteJsonField(json, "offset", record.offset);
    engine::WriteJsonField(json, "tint", record.tint);
    engine::WriteJsonField(json, "rotation", record.rotation);
    engine::WriteJsonField(json, "samples", record.samples);
    engine::WriteJsonField(json, "paths", record.paths);
    engine::WriteJsonField(json, "items", record.items);
    engine::WriteJsonField(json, "main", record.main);
}

void from_json(const engine::Json& json, Record& record) {
    engine::ReadJsonField(json, "flag", record.flag);
    engine::ReadJsonField(json, "count", record.count);
    engine::ReadJsonField(json, "big", record.big);
    engine::ReadJsonField(json, "ratio", record.ratio);
    engine::ReadJsonField(json, "precise", record.precise);
    engine::ReadJsonField(json, "text", record.text);
    engine::ReadJsonField(json, "offset", record.offset);
    engine::ReadJsonField(json, "tint", record.tint);
    engine::ReadJsonField(json, "rotation", record.rotation);
    engine::ReadJsonField(json, "samples", record.samples);
    engine::ReadJsonField(json, "paths", record.paths);
    engine::ReadJsonField(json, "items", record.items);
    engine::ReadJsonField(json, "main", record.main);
}

}  // namespace fuzz_records

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input has no terminating zero and may contain zero bytes, so the length has to travel
    // with the pointer.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<engine::Json> json = engine::ParseJson(text);
    // Text that is no JSON is an ordinary input, not a failure.
    if (!json) {
        return 0;
    }
    // Testing again first turns output that does not parse into a failed check instead of a read
    // of an empty optional.
    std::optional<engine::Json> again = engine::ParseJson(engine::DumpJson(*json));
    Require(again && *again == *json);

    fuzz_records::Record record;
    // Reading may fail only when the top value is no object: [1] may be refused, but {} or an
    // object with fields of the wrong type must still give a record.
    if (!engine::FromJsonText(text, record)) {
        Require(!json->is_object());
        return 0;
    }
    fuzz_records::Record reread;
    // The comparison is with the record, not with the input, since the input may hold unknown keys
    // or values a field cannot take.
    Require(engine::FromJsonText(engine::ToJsonText(record), reread));
    Require(reread == record);
    return 0;
}
