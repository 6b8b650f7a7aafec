/*
 * Copies valid members of a parsed JSON object into the caller's variables. Each typed reader
 * finds its field through Member, converts it with ReadJsonValue, and on a mismatch calls Report
 * and returns false. False therefore covers both an absent field and a rejected one; only the log
 * tells them apart. The instance holds just the names for that log line, so it can serve many JSON
 * objects.
 */
#include "engine/store/DataFields.h"

#include "engine/core/Log.h"
#include "engine/math/JsonNumberError.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

DataFields::DataFields(std::string file, std::string section)
    : file_(std::move(file)), section_(std::move(section)) {}

DataFields DataFields::In(std::string_view section) const {
    // Only the log prefix changes; the caller still passes the nested JSON object itself to the
    // readers. Names join with dots: section "A", then In("B"), gives "A.B".
    return DataFields(
        file_, section_.empty() ? std::string(section) : fmt::format("{}.{}", section_, section));
}

const Json* DataFields::Member(const Json& object, std::string_view field) {
    if (!object.is_object()) {
        return nullptr;
    }
    // The returned pointer refers into `object`, so it must not outlive it.
    auto member = object.find(field);
    return member == object.end() ? nullptr : &*member;
}

bool DataFields::Number(const Json& object, std::string_view field, float& value, float low,
                        float high) const {
    const Json* member = Member(object, field);
    if (member == nullptr) {
        return false;
    }
    float read = value;
    // Both bounds are inclusive. The range test is negated as a whole so that NaN, for which both
    // comparisons are false, is rejected; `read < low || read > high` would let it through.
    if (!ReadJsonValue(*member, read) || !(read >= low && read <= high)) {
        Report(field, *member, fmt::format("a number from {} to {}", low, high));
        return false;
    }
    value = read;
    return true;
}

bool DataFields::Integer(const Json& object, std::string_view field, int& value, int low,
                         int high) const {
    const Json* member = Member(object, field);
    if (member == nullptr) {
        return false;
    }
    // The stored type is tested before converting, so 2.5 is reported rather than cut to 2.
    if (!member->is_number_integer() && !member->is_number_unsigned()) {
        Report(field, *member, fmt::format("a whole number from {} to {}", low, high));
        return false;
    }
    int read = value;
    if (!ReadJsonValue(*member, read) || read < low || read > high) {
        Report(field, *member, fmt::format("a whole number from {} to {}", low, high));
        return false;
    }
    value = read;
    return true;
}

bool DataFields::Flag(const Json& object, std::string_view field, bool& value) const {
    const Json* member = Member(object, field);
    if (member == nullptr) {
        return false;
    }
    if (!ReadJsonValue(*member, value)) {
        Report(field, *member, "true or false");
        return false;
    }
    return true;
}

bool DataFields::Text(const Json& object, std::string_view field, std::string& value) const {
    const Json* member = Member(object, field);
    if (member == nullptr) {
        return false;
    }
    if (!ReadJsonValue(*member, value)) {
        Report(field, *member, "a text");
        return false;
    }
    return true;
}

bool DataFields::Choice(const Json& object, std::string_view field, std::string& value,
                        std::initializer_list<std::string_view> allowed) const {
    const Json* member = Member(object, field);
    if (member == nullptr) {
        return false;
    }
    std::string read;
    if (!ReadJsonValue(*member, read) ||
        std::find(allowed.begin(), allowed.end(), read) == allowed.end()) {
        Report(field, *member, fmt::format("one of {}", fmt::join(allowed, ", ")));
        return false;
    }
    // Assigned only after the list check, so a text outside `allowed` never reaches the caller.
    value = std::move(read);
    return true;
}

void DataFields::Report(std::string_view field, const Json& value,
                        std::string_view expected) const {
    const std::string name =
        section_.empty() ? std::string(field) : fmt::format("{}.{}", section_, field);
    Log::Error("{}: {} is {}, not {}; it keeps its value", file_, name, JsonValueForLog(value),
               expected);
}

}  // namespace engine
