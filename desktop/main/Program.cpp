#include "desktop/main/Program.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "desktop/android/AndroidApp.h"
#include "desktop/main/Phone.h"
#include "desktop/main/Window.h"
#include "engine/Audio.h"
#include "game/core/AppConfig.h"
#include "game/core/Engine.h"
#include "server/Server.h"
#include "server/StoreKeys.h"

namespace desktop {
namespace {

// Real seconds that closing waits for the requests under way.
constexpr double kClosingSeconds = 3;

// A picture is unpacked into a buffer of up to some 30 MB that lives until it is drawn once. The C library's allocator
// raises its threshold for giving such blocks back to the system each time one is freed, so that later ones stay in
// its heap after use, as much or as little as the order of the frees has it: the resident size would be larger and
// differ from run to run. A fixed threshold gives every large block back.
constexpr int kLargeBlock = 256 * 1024;

// The driver bins each frame's drawing into some hundred blocks of 64 KiB at the top of the heap and frees them as it
// bins the next. Were the heap's top handed back to the system whenever 128 KiB lay free there, as by default, a
// frame's blocks would come back as fresh pages, resident only as far as they are written, or as the last frame's
// pages, resident whole, as some small block kept above them happened to be there or not: the resident size would
// differ by 2.4 MB from run to run. Kept up to more than a frame's drawing, the top goes back by the trim after each
// frame that uploaded pictures.
constexpr int kKeptHeapTop = 32 << 20;

// A seeded run always begins on the same Tuesday morning, whatever the date and the time zone.
double seededStartTime() {
    std::tm start{.tm_hour = 10, .tm_mday = 12, .tm_mon = 0, .tm_year = 2027 - 1900, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&start));
}

android::Login loginOf(const std::string& name) {
    return name == "kakao" ? android::Login::Kakao : name == "portal" ? android::Login::Portal : android::Login::Guest;
}

}  // namespace

Program::Program(Options options, std::vector<std::string> commandLine)
    : m_options(std::move(options)), m_commandLine(std::move(commandLine)) {
    std::signal(SIGPIPE, SIG_IGN);
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
    if (!mountHome(m_options.home, m_options.verbose))
        throw std::runtime_error("cannot write to the home " + m_options.home);
    if (!files().exists(files().packagePath()))
        throw std::runtime_error("the content is not baked; ./run build does that");
    lockHome();
    if (m_options.seed) Random::seed(*m_options.seed);
    if (m_options.headless) {
        startClock();
    } else {
        m_window = std::make_unique<Window>();
    }
    startServer();
    // The messenger's photos are served beside the game's own content.
    android::start({.home = m_options.home,
                    .login = loginOf(m_options.login),
                    .photos = appConfig().contentServerUrl + "/patch_new/Photos",
                    .storeKey = storeSigningKey()});
}

Program::~Program() = default;

// The lock goes with the process.
void Program::lockHome() {
    const int descriptor = ::open(m_options.home.c_str(), O_RDONLY | O_CLOEXEC);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another purrloft is using the home " + m_options.home);
    }
}

// Simulated time runs ahead of real time, so a home remembers how far it has come.
void Program::startClock() {
    const std::string path = m_options.home + "/simulated-clock";
    const double reached = std::atof(readFile(path).value_or("0").c_str());
    Clock::simulate(std::max(reached + 1, m_options.seed ? seededStartTime() : Clock::now()));
    writeFile(path, std::to_string(Clock::seconds()));
    m_clockFile.open(path);
}

void Program::saveClock() {
    if (std::exchange(m_savedSecond, Clock::seconds()) != Clock::seconds())
        m_clockFile.seekp(0) << m_savedSecond << std::flush;
}

void Program::startServer() {
    if (m_options.serverUrl.empty() || m_options.contentUrl.empty() || m_options.platformUrl.empty()) {
        m_server = std::make_unique<server::Server>(server::Options{.home = serverHome(),
                                                                    .content = contentDirectory(),
                                                                    .clock = Clock::seconds,
                                                                    .seed = m_options.seed,
                                                                    .keepsReplies = !m_options.script.empty()});
    }
    AppConfig& config = appConfig();
    config.gameServerUrl = m_options.serverUrl.empty() ? m_server->url() : m_options.serverUrl;
    config.contentServerUrl = m_options.contentUrl.empty() ? m_server->contentUrl() : m_options.contentUrl;
    config.platformServerUrl = m_options.platformUrl.empty() ? m_server->url() : m_options.platformUrl;
}

std::string Program::serverHome() const { return m_options.home + "/server"; }

// The key that the game server knows the store by: the embedded server's own, unless another is named.
std::string Program::storeSigningKey() const {
    if (!m_options.storeKey.empty()) return server::store::readKey(m_options.storeKey);
    if (!m_options.serverUrl.empty()) return {};
    return server::store::readKey(std::filesystem::path(serverHome()) / server::store::kSigningKeyFile);
}

void Program::frame() {
    if (m_window) return m_window->frame();
    simulateFrame();
    saveClock();
}

void Program::skip(double seconds) {
    if (!m_options.headless) throw std::runtime_error("only a headless run can skip time");
    // A request still on its way would otherwise reach the server before or after the jump, as its thread happens to
    // be fast or slow: the server's clock is this one.
    waitForTransfers();
    Clock::advance(seconds);
    saveClock();
}

void Program::close() {
    android::stop();
    Clock::waitUntilFree(kClosingSeconds);
    settings().flush();
    audio().close();
}

void Program::relaunch(const std::vector<std::string>& extraOptions) {
    std::vector<std::string> words = m_commandLine;
    words.insert(words.end(), extraOptions.begin(), extraOptions.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::fflush(nullptr);
    ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    ::execv("/proc/self/exe", arguments.data());
    throw std::runtime_error("cannot start the program again");
}

}  // namespace desktop
