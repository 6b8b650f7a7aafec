// Scripts are files from outside: they load in time that grows with their length, have a
// stated size limit, and garbage in them is reported briefly and printably.
#include "engine/input/InputScript.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using engine::InputScript;
using testing_support::TempFolder;

namespace {

TEST(InputScriptLimits, ALongScriptInReverseTimeOrderLoadsQuicklyAndInOrder) {
    constexpr int kLines = 200000;
    std::string text;
    for (int i = kLines; i > 0; --i) {
        text += std::to_string(i) + " key W " + (i % 2 == 0 ? "down" : "up") + "\n";
    }
    const auto start = std::chrono::steady_clock::now();
    auto parsed = InputScript::Parse(text);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(parsed.script);
    ASSERT_EQ(parsed.script->events().size(), static_cast<size_t>(kLines));
    EXPECT_EQ(parsed.script->events().front().time, 1.0);
    EXPECT_EQ(parsed.script->events().back().time, double(kLines));
    // Inserting each line in order took half a minute; one sort takes well under a second.
    EXPECT_LT(seconds, 5.0);
}

TEST(InputScriptLimits, EventsAtTheSameTimeKeepTheirFileOrder) {
    auto parsed = InputScript::Parse("2 key A down\n1 key B down\n2 key C down\n1 key D down\n");
    ASSERT_TRUE(parsed.script);
    std::string order;
    for (const auto& event : parsed.script->events()) {
        order += std::to_string(static_cast<int>(event.time));
    }
    EXPECT_EQ(order, "1122");
    EXPECT_EQ(parsed.script->ToText(), "1 key B down\n1 key D down\n2 key A down\n2 key C down\n");
}

TEST(InputScriptLimits, AFolderOrAFileOverTheLimitIsNoScript) {
    TempFolder folder;
    auto fromFolder = InputScript::Load(folder.Path().string());
    ASSERT_FALSE(fromFolder.script);
    EXPECT_NE(fromFolder.errors.front().message.find("not a file"), std::string::npos);

    const std::filesystem::path big = folder / "big.txt";
    std::ofstream(big) << "0 key W down\n";
    std::filesystem::resize_file(big, InputScript::kMaxBytes + 1);
    auto fromBig = InputScript::Load(big.string());
    ASSERT_FALSE(fromBig.script);
    EXPECT_NE(fromBig.errors.front().message.find("limit of 32 MiB"), std::string::npos)
        << fromBig.errors.front().message;
}

// A megabyte of random bytes: a few short, printable errors, not the bytes themselves.
TEST(InputScriptLimits, GarbageIsReportedBrieflyAndPrintably) {
    std::mt19937 random(7);
    std::string garbage(1 << 20, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random() & 0xff);
    }
    auto parsed = InputScript::Parse(garbage);
    ASSERT_FALSE(parsed.script);
    EXPECT_LE(parsed.errors.size(), static_cast<size_t>(InputScript::kMaxReportedErrors) + 1);
    EXPECT_NE(parsed.errors.back().message.find("more lines"), std::string::npos);
    size_t total = 0;
    for (const auto& error : parsed.errors) {
        total += error.message.size();
        for (char c : error.message) {
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "unprintable byte " << int(c);
        }
    }
    EXPECT_LT(total, 4096u);
}

}  // namespace
