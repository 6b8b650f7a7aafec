#include "PhysicsScene.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace physics_tests {
namespace {

#ifndef NDEBUG
// A body pushed past a float's range goes to infinity; the debug check names it, and only it,
// once, while the step goes on.
TEST(FiniteStateCheck, NamesTheFirstBodyToGoNonFiniteOnce) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    PhysicsScene::SphereBody("Calm", Vector3(-3, 1, 0), 0.5f, 1.0f);
    Rigidbody* rocket = PhysicsScene::SphereBody("Rocket", Vector3(3, 1, 0), 0.5f, 1.0f);
    scene.Steps(5);
    LogCapture log;
    for (int push = 0; push < 4; ++push) {
        rocket->AddForce(Vector3(0, 3e38f, 0), ForceMode::VelocityChange);
        scene.Steps(1);
    }
    scene.Steps(5);
    const auto named = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
        return line.message.find("first to go non-finite") != std::string::npos;
    });
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Rocket'"));
    EXPECT_FALSE(log.Contains("'Calm'"));
}
#endif

TEST(FiniteStateCheck, SaysNothingWhileEverythingIsFinite) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    PhysicsScene::BoxBody("Box", Vector3(0, 3, 0), Vector3(1, 1, 1), 5.0f);
    LogCapture log;
    scene.Seconds(2.0);
    EXPECT_FALSE(log.Contains("non-finite"));
}

}  // namespace
}  // namespace physics_tests
