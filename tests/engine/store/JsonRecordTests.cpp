/*
 * Pins down how records turn into JSON text and back. Sample records define to_json and from_json
 * with one field helper call per member, and the tests run them through ToJsonText and
 * FromJsonText or the value-level functions beneath. Reading is lenient inside an object: a member
 * that is absent or does not fit leaves its field alone, and the call still succeeds. It is strict
 * about the document: text that fails to parse or is no object returns false and changes nothing.
 */
#include "engine/store/JsonRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine_test_records {

using engine::Json;

// Records shaped like the game's: a list of paths, and a layout with nested entries.
struct ImagePathList {
    std::vector<std::string> paths;
    // Equality over all members lets a test compare whole records.
    bool operator==(const ImagePathList&) const = default;
};

void to_json(Json& json, const ImagePathList& list) {
    engine::WriteJsonField(json, "paths", list.paths);
}

void from_json(const Json& json, ImagePathList& list) {
    engine::ReadJsonField(json, "paths", list.paths);
}

struct Control {
    engine::Vector2 position{0.0f, 0.0f};
    float scale = 1.0f;
    bool operator==(const Control&) const = default;
};

void to_json(Json& json, const Control& control) {
    engine::WriteJsonField(json, "position", control.position);
    engine::WriteJsonField(json, "scale", control.scale);
}

void from_json(const Json& json, Control& control) {
    engine::ReadJsonField(json, "position", control.position);
    engine::ReadJsonField(json, "scale", control.scale);
}

// Holds a field of each kind the tests cover. The scalar defaults are not zero, so a field that
// kept its default can be told from one that was cleared.
struct Layout {
    int version = 3;
    float alpha = 0.8f;
    double precise = 0.25;
    bool visible = true;
    std::uint8_t shade = 200;
    std::string name = "default";
    engine::Vector3 offset{1.0f, 2.0f, 3.0f};
    engine::Vector4 tint{0.5f, 0.5f, 0.5f, 1.0f};
    // The constructor takes w first, so this is the identity rotation.
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color paint{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Control> controls;
    bool operator==(const Layout&) const = default;
};

// Keys must match those in from_json. A misspelt one would raise no error on reading, since a
// missing member just keeps its default; the round trip catches it because ChangedLayout alters
// every field.
void to_json(Json& json, const Layout& layout) {
    engine::WriteJsonField(json, "version", layout.version);
    engine::WriteJsonField(json, "alpha", layout.alpha);
    engine::WriteJsonField(json, "precise", layout.precise);
    engine::WriteJsonField(json, "visible", layout.visible);
    engine::WriteJsonField(json, "shade", layout.shade);
    engine::WriteJsonField(json, "name", layout.name);
    engine::WriteJsonField(json, "offset", layout.offset);
    engine::WriteJsonField(json, "tint", layout.tint);
    engine::WriteJsonField(json, "rotation", layout.rotation);
    engine::WriteJsonField(json, "paint", layout.paint);
    engine::WriteJsonField(json, "controls", layout.controls);
}

void from_json(const Json& json, Layout& layout) {
    engine::ReadJsonField(json, "version", layout.version);
    engine::ReadJsonField(json, "alpha", layout.alpha);
    engine::ReadJsonField(json, "precise", layout.precise);
    engine::ReadJsonField(json, "visible", layout.visible);
    engine::ReadJsonField(json, "shade", layout.shade);
    engine::ReadJsonField(json, "name", layout.name);
    engine::ReadJsonField(json, "offset", layout.offset);
    engine::ReadJsonField(json, "tint", layout.tint);
    engine::ReadJsonField(json, "rotation", layout.rotation);
    engine::ReadJsonField(json, "paint", layout.paint);
    engine::ReadJsonField(json, "controls", layout.controls);
}

}  // namespace engine_test_records

namespace engine {
namespace {

using engine_test_records::Control;
using engine_test_records::ImagePathList;
using engine_test_records::Layout;

// Every field differs from its default, so a member lost in either direction shows up in a
// comparison. One third needs full double precision, the name needs quote escaping and multi-byte
// UTF-8, and the offset spans very small to nearly the largest float.
Layout ChangedLayout() {
    Layout layout;
    layout.version = -7;
    layout.alpha = 0.1f;
    layout.precise = 1.0 / 3.0;
    layout.visible = false;
    layout.shade = 17;
    layout.name = "Visualização \"HUD\" 🏍";
    layout.offset = {-0.5f, 1e-8f, 3.4e38f};
    layout.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    layout.rotation = Quaternion(0.5f, -0.5f, 0.5f, -0.5f);
    layout.paint = {0.9f, 0.1f, 0.0f, 0.5f};
    layout.controls = {{{10.0f, 20.5f}, 1.5f}, {{-3.25f, 0.0f}, 0.75f}};
    return layout;
}

TEST(JsonRecordTest, ARecordRoundTripsThroughText) {
    // Indentation may change the look of the text but not what is read back.
    for (int indent : {-1, 2}) {
        Layout read;
        std::string text = ToJsonText(ChangedLayout(), indent);
        ASSERT_TRUE(FromJsonText(text, read)) << text;
        EXPECT_EQ(read, ChangedLayout()) << text;
    }
}

TEST(JsonRecordTest, MathTypesAreObjectsWithNamedComponents) {
    Json json = ToJsonValue(ChangedLayout());
    EXPECT_EQ(json["offset"], Json::parse(R"({"x":-0.5,"y":1e-08,"z":3.4e+38})"));
    // These comparisons also depend on short floats: 0.2f widened to double is about 0.200000003
    // and would not equal the parsed 0.2.
    EXPECT_EQ(json["tint"], Json::parse(R"({"x":0.2,"y":0.4,"z":0.6,"w":0.8})"));
    // ChangedLayout passes 0.5, -0.5, 0.5, -0.5 as w, x, y, z; the named members show that the
    // order is not mixed up.
    EXPECT_EQ(json["rotation"], Json::parse(R"({"x":-0.5,"y":0.5,"z":-0.5,"w":0.5})"));
    EXPECT_EQ(json["paint"], Json::parse(R"({"r":0.9,"g":0.1,"b":0.0,"a":0.5})"));
    EXPECT_EQ(json["controls"][0]["position"], Json::parse(R"({"x":10.0,"y":20.5})"));
    // nlohmann's own conversions agree with the engine's.
    EXPECT_EQ(Json(Vector3(1.0f, 2.0f, 3.0f)), Json::parse(R"({"x":1.0,"y":2.0,"z":3.0})"));
    // Whole numbers in the text are accepted for float components.
    EXPECT_EQ(Json::parse(R"({"x":4,"y":5,"z":6})").get<Vector3>(), Vector3(4.0f, 5.0f, 6.0f));
}

TEST(JsonRecordTest, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
    // 0.1f widened to double prints as 0.10000000149, so finding those digits would mean the float
    // was not shortened.
    EXPECT_EQ(ToJsonText(ChangedLayout()).find("0.10000000149"), std::string::npos);
    std::mt19937 random(7);
    // Drawing raw bit patterns reaches every exponent, including subnormals and both zeros, which
    // a uniform range of values would hardly touch.
    std::uniform_int_distribution<std::uint32_t> bits;
    int checked = 0;
    while (checked < 30000) {
        float value = std::bit_cast<float>(bits(random));
        // JSON has no form for infinity or NaN; skipped draws do not count towards the 30000.
        if (!std::isfinite(value)) {
            continue;
        }
        // Starting from NaN means a read that stores nothing cannot match the finite value.
        float read = std::nanf("");
        std::optional<Json> parsed = ParseJson(DumpJson(JsonFloat(value)));
        ASSERT_TRUE(parsed && ReadJsonValue(*parsed, read));
        // Comparing bits tells -0.0 from 0.0, which == treats as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value)) << value;
        ++checked;
    }
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownMembersAreIgnored) {
    Layout read;
    ASSERT_TRUE(
        FromJsonText(R"({"name":"only this","future":{"deep":[1,2,3]},"offset":{"y":9}})", read));
    Layout expected;
    expected.name = "only this";
    // Merging reaches into nested values: only y was given, so x and z keep 1 and 3.
    expected.offset = {1.0f, 9.0f, 3.0f};
    EXPECT_EQ(read, expected);
}

// Each member holds something that does not fit its field; every field keeps its default.
TEST(JsonRecordTest, MembersOfTheWrongKindKeepTheirDefaults) {
    // Several numbers would look plausible after a plain narrowing: 4294967296 wraps to 0 in 32
    // bits, and 256 and -1 become 0 and 255 in a byte. 1e39 is a valid double but too large for a
    // float. In the last case one bad element rejects the whole list, so the good control before
    // it is not kept either.
    const char* cases[] = {
        R"({"version":"3"})",
        R"({"version":1e300})",
        R"({"version":4294967296})",
        R"({"version":-9223372036854775808})",
        R"({"version":18446744073709551615})",
        R"({"version":null})",
        R"({"alpha":true})",
        R"({"alpha":1e39})",
        R"({"alpha":[0.5]})",
        R"({"visible":1})",
        R"({"shade":256})",
        R"({"shade":-1})",
        R"({"name":5})",
        R"({"offset":[1,2,3]})",
        R"({"offset":{"x":"1"}})",
        R"({"rotation":"identity"})",
        R"({"paint":{"r":null,"g":"red"}})",
        R"({"controls":{"position":{}}})",
        R"({"controls":[{"scale":2},"not a control"]})",
    };
    for (const char* text : cases) {
        Layout read;
        ASSERT_TRUE(FromJsonText(text, read)) << text;
        EXPECT_EQ(read, Layout{}) << text;
    }
}

TEST(JsonRecordTest, NumbersConvertToTheFieldsTypeWhenTheyFit) {
    Layout read;
    // Fractions are cut towards zero, so -2.9 gives -2. The range applies to the result: 255.5
    // becomes 255 and fits a byte, while 256 above does not.
    ASSERT_TRUE(FromJsonText(R"({"version":-2.9,"alpha":2,"shade":255.5,"precise":1e300})", read));
    EXPECT_EQ(read.version, -2);
    EXPECT_EQ(read.alpha, 2.0f);
    EXPECT_EQ(read.shade, 255);
    EXPECT_EQ(read.precise, 1e300);
    // Infinity cannot come from text, but a document built in code can hold it.
    EXPECT_FALSE(ReadJsonValue(Json(std::numeric_limits<double>::infinity()), read.precise));
    // Still the value from the earlier read, so the refused one stored nothing.
    EXPECT_EQ(read.precise, 1e300);
}

TEST(JsonRecordTest, TextThatIsNotAnObjectLeavesTheRecordAlone) {
    // 1e400 exceeds even a double and fails the parse, so the whole text is rejected although no
    // field uses that member; 1e39 above parses and merely fails to fit. In the last case 0xC3
    // opens a two-byte UTF-8 sequence that 0x28 cannot continue.
    const char* cases[] = {
        "",
        "   ",
        R"({"paths":["a.png")",
        R"({"paths":["a.png"]} trailing)",
        R"({"paths":["a.png"],"overflow":1e400})",
        R"([{"paths":["a.png"]}])",
        R"("paths")",
        "null",
        "\xff\xfe{}",
        "{\"paths\":[\"\xc3\x28\"]}",
    };
    for (const char* text : cases) {
        ImagePathList list{{"kept.png"}};
        EXPECT_FALSE(FromJsonText(text, list)) << text;
        EXPECT_EQ(list.paths, std::vector<std::string>{"kept.png"}) << text;
    }
}

TEST(JsonRecordTest, AListRecordIsAnObjectWithASingleArray) {
    ImagePathList list{
        {"/data/PrivateImages/Folder_1/a.png", "/data/PrivateImages/Folder_1/b.png"}};
    EXPECT_EQ(
        ToJsonText(list),
        R"({"paths":["/data/PrivateImages/Folder_1/a.png","/data/PrivateImages/Folder_1/b.png"]})");
    // Prefilled to show that an empty array replaces the old entries, unlike a missing member.
    ImagePathList empty{{"x"}};
    ASSERT_TRUE(FromJsonText(R"({"paths":[]})", empty));
    EXPECT_TRUE(empty.paths.empty());
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedInsteadOfFailingTheWrite) {
    ImagePathList list{{std::string("bad \xc3\x28 byte")}};
    std::string text = ToJsonText(list);
    ImagePathList read;
    ASSERT_TRUE(FromJsonText(text, read)) << text;
    ASSERT_EQ(read.paths.size(), 1u);
    // Only the broken lead byte turns into U+FFFD, the bytes EF BF BD; the 0x28 after it is a
    // valid "(" and stays.
    EXPECT_EQ(read.paths[0], "bad \xef\xbf\xbd( byte");
}

}  // namespace
}  // namespace engine
