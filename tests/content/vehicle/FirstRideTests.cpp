/*
 * Plays one scripted minute through the whole application, headless and with a fixed seed, and
 * judges the ride from the telemetry it wrote. The suite's setup writes the key script, runs the
 * application once and keeps the exit status, the logged errors and the parsed rows in static
 * members. The tests only read those, each cutting out the time windows that match its part of the
 * script. Changing a key time in the script therefore means checking the windows of the tests as
 * well.
 */
#include "content/scenes/SceneList.h"

#include "engine/app/Application.h"
#include "engine/core/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace content_tests {
namespace {

// A minute on the test track as a player would spend it: accelerate, a wheelie
// held with the accelerator while steering, the brake, a corner, a held lift
// into the tail scrape and the crash, reset, the camera views, the next-car key
// to the car, help, graphs and pause on the way.
constexpr const char* kFirstRide = R"(0.5 key W down
1.0 key F4 down
1.05 key F4 up
2.3 key W up
2.4 key X down
3.3 key X up
3.3 key W down
5.0 key D down
5.6 key D up
6.2 key A down
6.8 key A up
7.5 key W up
7.5 key S down
8.5 key S up
9.0 key W down
11.0 key A down
12.2 key A up
13.0 key W up
13.1 key X down
16.5 key X up
18.0 key R down
18.1 key R up
19.0 key W down
21.0 key C down
21.05 key C up
23.0 key C down
23.05 key C up
25.0 key C down
25.05 key C up
26.0 key W up
26.5 key S down
28.0 key S up
29.0 key Tab down
29.05 key Tab up
30.0 key Tab down
30.05 key Tab up
31.0 key W down
36.0 key D down
37.0 key D up
38.0 key A down
39.0 key A up
41.0 key W up
41.0 key S down
44.0 key S up
45.0 key F1 down
45.05 key F1 up
47.0 key F1 down
47.05 key F1 up
48.0 key Escape down
48.05 key Escape up
50.0 key Escape down
50.05 key Escape up
51.0 key W down
57.0 key W up
57.0 key S down
60.0 key S up
)";

using Row = std::map<std::string, double>;

// Turns the CSV into one map per line, keyed by the header: "t,speed" followed by "0.02,1.5" gives
// t = 0.02 and speed = 1.5. A file that cannot be opened gives no rows.
std::vector<Row> ReadTelemetry(const std::string& file) {
    std::ifstream csv(file);
    std::string line;
    std::getline(csv, line);
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, ',');) {
        names.push_back(name);
    }
    std::vector<Row> rows;
    while (std::getline(csv, line)) {
        std::stringstream cells(line);
        Row row;
        size_t column = 0;
        // Cells beyond the header are dropped. A line with too few cells leaves its last columns
        // out of the map, and at() then throws when a test asks for one.
        for (std::string cell; std::getline(cells, cell, ',') && column < names.size(); ++column) {
            // stod throws on an empty or non-numeric cell, so every column has to hold numbers.
            row[names[column]] = std::stod(cell);
        }
        rows.push_back(row);
    }
    return rows;
}

// The rows whose game time lies in [from, to].
std::vector<Row> Between(const std::vector<Row>& rows, double from, double to) {
    std::vector<Row> picked;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(picked), [&](const Row& row) {
        // The small margin keeps rows at the very ends of the window when their time is a rounding
        // error off, such as 3.9999999 for 4.0.
        return row.at("t") >= from - 1e-6 && row.at("t") <= to + 1e-6;
    });
    return picked;
}

// False for an empty window. Where a test expects no such row, it also uses All on the same window
// or on a part of it, which shows that there were rows to look at.
bool Any(const std::vector<Row>& rows, const std::function<bool(const Row&)>& test) {
    return std::any_of(rows.begin(), rows.end(), test);
}

// Unlike std::all_of, this is false for an empty window, so a ride that ended early or a mistyped
// time fails the test instead of passing it.
bool All(const std::vector<Row>& rows, const std::function<bool(const Row&)>& test) {
    return !rows.empty() && std::all_of(rows.begin(), rows.end(), test);
}

class FirstRide : public testing::Test {
protected:
    // googletest calls this once before the first test of the suite, so all tests share a single
    // ride.
    static void SetUpTestSuite() {
        testing_support::TempFolder folder;
        const std::string script = (folder / "ride.txt").string();
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the application reads it.
        std::ofstream(script) << kFirstRide;
        const std::string telemetry = (folder / "ride.csv").string();
        const std::string data = (folder / "data").string();
        // The array holds bare pointers into data, script and telemetry, so these strings must
        // stay alive and unchanged until Run returns.
        const std::vector<const char*> argv{"empina",         "--headless",
                                            "--scene",        "test-track",
                                            "--seconds",      "60",
                                            "--seed",         "1",
                                            "--data-dir",     data.c_str(),
                                            "--input-script", script.c_str(),
                                            "--telemetry",    telemetry.c_str()};
        content::RegisterScenes();
        // Capturing starts before the application is built, so errors logged while it starts up
        // are caught too.
        engine::LogCapture log;
        engine::Application application;
        status_ = application.Run(static_cast<int>(argv.size()), argv.data());
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error) {
                errors_ += line.message + "\n";
            }
        }
        rows_ = ReadTelemetry(telemetry);
    }

    // Static because googletest builds a new fixture object for each test. The -1 stands until Run
    // has returned a status.
    static inline int status_ = -1;
    static inline std::string errors_;
    static inline std::vector<Row> rows_;
};

TEST_F(FirstRide, CompletesWithoutErrorsAndPauseStopsTheClock) {
    EXPECT_EQ(status_, 0);
    EXPECT_TRUE(errors_.empty()) << errors_;
    ASSERT_FALSE(rows_.empty());
    // Two seconds of pause run no fixed steps: the last step is near 58 s of game time.
    EXPECT_NEAR(rows_.back().at("t"), 58.0, 0.1);
}

TEST_F(FirstRide, TheHeldWheelieKeepsItsAngleWhileSteeringAndTheBrakeEndsIt) {
    // The script lets X go and presses W at 3.3 s and holds W until 7.5 s, so this window lies
    // inside the hold and spans both steering presses.
    const auto held = Between(rows_, 4.0, 7.4);
    EXPECT_TRUE(All(held, [](const Row& r) { return r.at("stabilization") == 1.0; }));
    EXPECT_TRUE(All(held, [](const Row& r) {
        return r.at("debug_wheeli") > 15.0 && r.at("debug_wheeli") < 38.0;
    })) << "the front stays up, below the tail scrape";
    EXPECT_FALSE(Any(held, [](const Row& r) { return r.at("raspagem") == 1.0; }));
    EXPECT_GT(std::abs(held.back().at("pos_x") - held.front().at("pos_x")), 1.0)
        << "the wheelie was steered";
    // The brake is held from 7.5 to 8.5 s and the accelerator comes back at 9.0 s; the window lies
    // between the two.
    EXPECT_TRUE(All(Between(rows_, 8.8, 9.0), [](const Row& r) {
        return r.at("debug_wheeli") < 5.0;
    })) << "the brake brought the front down";
}

TEST_F(FirstRide, AHeldLiftScrapesTheTailThrowsTheRiderAndResetStandsTheBikeUp) {
    // X goes down at 13.1 s and R at 18.0 s, so the window ends just before the reset.
    const auto lift = Between(rows_, 13.1, 17.9);
    const auto scrape = std::find_if(lift.begin(), lift.end(),
                                     [](const Row& r) { return r.at("raspagem") == 1.0; });
    ASSERT_NE(scrape, lift.end()) << "the tail scraped";
    // Searches only from the first scraping row onwards, so a crash before the scrape would not
    // satisfy it.
    EXPECT_TRUE(Any({scrape, lift.end()}, [](const Row& r) { return r.at("in_crash") == 1.0; }))
        << "the rider was thrown after the scrape";
    // By now R has been let go, and W is pressed again only at 19.0 s.
    EXPECT_TRUE(All(Between(rows_, 18.5, 19.0), [](const Row& r) {
        return r.at("in_crash") == 0.0 && std::abs(r.at("roll")) < 10.0;
    })) << "R stood the motorcycle up";
}

TEST_F(FirstRide, TheNextCarKeyHandsThePlayerTheCarWhichDrivesAway) {
    // The car stands at the origin of the track: the rows jump there after the second N.
    const auto taken = Between(rows_, 30.2, 30.9);
    EXPECT_TRUE(All(taken, [](const Row& r) {
        return std::abs(r.at("pos_x")) < 1.0 && std::abs(r.at("pos_z")) < 1.0;
    }));
    // W is held from 31 to 41 s, so the car has had seven seconds to gather speed.
    const auto driven = Between(rows_, 38.0, 41.0);
    EXPECT_TRUE(All(driven, [](const Row& r) { return r.at("speed") > 15.0; }));
    EXPECT_FALSE(Any(Between(rows_, 30.2, 58.0), [](const Row& r) { return r.at("map") > 0.0; }))
        << "a car never wheelies";
}

}  // namespace
}  // namespace content_tests
