#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "desktop/main/Phone.h"
#include "desktop/script/Finger.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Settings.h"
#include "game/core/AppConfig.h"

namespace sandbox {
namespace {

constexpr double kStartTime = 1'750'000'000;  // a Sunday afternoon in June, far from any change of clocks

void nextFrame() { runFrames(1); }

// Set in the processes that a whole run starts, one for each test.
constexpr const char* kAloneVariable = "PURRLOFT_TEST_ALONE";

// Runs this program again with `extra` after its own arguments, and gives its exit status; its output goes to
// `output` when that is given, and to ours otherwise.
int runAgain(const std::vector<std::string>& arguments, const std::string& extra, std::string* output = nullptr) {
    int pipe[2] = {-1, -1};
    if (output && ::pipe(pipe) != 0) return EXIT_FAILURE;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (output) {
            dup2(pipe[1], STDOUT_FILENO);
            close(pipe[0]);
            close(pipe[1]);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(const_cast<char*>(extra.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        std::_Exit(127);
    }
    if (output) {
        close(pipe[1]);
        char buffer[4096];
        for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
        close(pipe[0]);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return EXIT_FAILURE;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The full names of the tests that these arguments select, as --gtest_list_tests prints them.
std::vector<std::string> selectedTests(const std::vector<std::string>& arguments) {
    std::string listing;
    if (runAgain(arguments, "--gtest_list_tests", &listing) != 0) return {};
    std::vector<std::string> names;
    std::string suite;
    for (std::size_t start = 0, end; start < listing.size(); start = end + 1) {
        end = std::min(listing.find('\n', start), listing.size());
        std::string line = listing.substr(start, end - start);
        line = line.substr(0, line.find("  #"));  // the parameter of a parameterised test
        if (line.empty()) continue;
        if (line[0] != ' ')
            suite = line;
        else
            names.push_back(suite + line.substr(line.find_first_not_of(' ')));
    }
    return names;
}

// The catalogues and holdings are singletons, loaded once in a process, so a test's tables are its own only in a
// process of its own. ctest gives it one; a run of the whole program does the same.
int runEachAlone(const std::vector<std::string>& arguments, const std::vector<std::string>& tests) {
    setenv(kAloneVariable, "1", 1);
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        if (runAgain(arguments, "--gtest_filter=" + test) != 0) failed.push_back(test);
    }
    std::printf("[==========] %zu tests ran, each in a process of its own.\n", tests.size());
    std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
    for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    if (!failed.empty()) std::printf("%zu FAILED TESTS\n", failed.size());
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// An address on loopback that refuses every connection for as long as the process lives: a port that a socket of ours
// holds without listening. The game's own addresses are those of a local server on a fixed port, which a developer may
// be running beside the tests; a test that reached it by chance would meet another game's server and its pictures.
std::string refusingAddress() {
    const int held = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (held < 0 || bind(held, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(held, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::fprintf(stderr, "no port on loopback to hold\n");
        std::exit(EXIT_FAILURE);
    }
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// A test talks only to servers it starts itself (see ScriptedServer), which set the address they serve.
void keepToOurOwnServers() {
    const std::string nowhere = refusingAddress();
    appConfig().gameServerUrl = nowhere;
    appConfig().contentServerUrl = nowhere + "/content";
    appConfig().platformServerUrl = nowhere;
}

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
    const std::string folder = sourceDirectory() + "build/shots/unit/";
    std::filesystem::create_directories(folder);
    desktop::screenshot().savePng(folder + name + ".png");
}

}  // namespace sandbox

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv(sandbox::kAloneVariable) && !testing::GTEST_FLAG(list_tests)) {
        const std::vector<std::string> tests = sandbox::selectedTests(arguments);
        if (tests.size() > 1) desktop::leave(sandbox::runEachAlone(arguments, tests));
    }
    engine::Clock::simulate(sandbox::kStartTime);
    engine::Random::seed(1);
    sandbox::keepToOurOwnServers();
    desktop::mountHome(sandbox::home(), std::getenv("PURRLOFT_VERBOSE") != nullptr);
    const int status = RUN_ALL_TESTS();
    engine::settings().flush();
    std::error_code ignored;
    std::filesystem::remove_all(sandbox::home(), ignored);
    desktop::leave(status);
}
