#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/main/Phone.h"
#include "desktop/script/Finger.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Settings.h"

namespace sandbox {
namespace {

constexpr double kStartTime = 1'750'000'000;  // a Sunday afternoon in June, far from any change of clocks

void nextFrame() { runFrames(1); }

}  // namespace

const std::string& home() {
    static const auto& path = *new std::string([] {
        std::string pattern = std::filesystem::temp_directory_path() / "purrloft-test-XXXXXX";
        return std::string(mkdtemp(pattern.data())) + '/';
    }());
    return path;
}

std::string programDirectory() { return desktop::programDirectory(); }

std::string contentDirectory() { return desktop::contentDirectory(); }

std::string sourceDirectory() { return std::filesystem::path(programDirectory() + "../../").lexically_normal(); }

engine::Scene* showScene() {
    auto* scene = engine::make<engine::Scene>();
    engine::director().replaceScene(scene);
    engine::director().step(0);
    return scene;
}

void runFrames(int count) {
    for (int i = 0; i < count; ++i) desktop::simulateFrame();
}

void runSeconds(float seconds) { runFrames(desktop::framesIn(seconds)); }

void tap(engine::Point point) { desktop::tap(point, nextFrame); }

void drag(engine::Point from, engine::Point to, int steps) { desktop::drag(from, to, steps, nextFrame); }

void shot(const std::string& name) {
    desktop::screenshot().savePng(sourceDirectory() + "build/shots/" + name + ".png");
}

}  // namespace sandbox

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Clock::simulate(sandbox::kStartTime);
    engine::Random::seed(1);
    desktop::mountHome(sandbox::home(), std::getenv("PURRLOFT_VERBOSE") != nullptr);
    const int status = RUN_ALL_TESTS();
    engine::settings().flush();
    std::error_code ignored;
    std::filesystem::remove_all(sandbox::home(), ignored);
    desktop::leave(status);
}
