#include "desktop/main/Phone.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/Clock.h"
#include "engine/Credentials.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kFramesPerSecond = 60;
// A transfer that ends within this many real seconds costs no game time at all, however busy the machine is. Past it
// the clock runs on, so that the game itself can see a transfer that hangs and give up on it.
constexpr double kPatienceSeconds = 60;
constexpr std::uintmax_t kLongestLogBytes = 8 << 20;
// Once a transfer has outlasted the patience, each frame waits no longer than a frame lasts.
bool g_stalled = false;

// The log of earlier runs moves aside once it is long.
void rotate(const fs::path& log) {
    std::error_code error;
    if (fs::file_size(log, error) > kLongestLogBytes && !error) fs::rename(log, log.string() + ".old", error);
}

// The home holds the guest's key to the account and the embedded server's database, so a folder made for it is
// its owner's alone. One that exists already keeps its mode.
void makePrivateFolder(const fs::path& folder, std::error_code& error) {
    if (error || fs::is_directory(folder, error)) return;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
}

}  // namespace

std::string programDirectory() { return fs::read_symlink("/proc/self/exe").parent_path() / ""; }

std::string contentDirectory() { return fs::path(programDirectory() + "../content/").lexically_normal(); }

bool mountHome(const std::string& home, bool verbose) {
    const fs::path root = fs::absolute(home);
    std::error_code error;
    makePrivateFolder(root, error);
    makePrivateFolder(root / "files", error);
    rotate(root / "purrloft.log");
    if (error || !openLog(root / "purrloft.log", verbose)) return false;
    files().setFilesDirectory(root / "files");
    files().setPackage(contentDirectory() + "package.zip");
    settings().open(root / "settings.xml");
    credentials().open(root / "credentials");
    return true;
}

void waitForTransfers() { g_stalled = !Clock::waitUntilFree(g_stalled ? kFrameSeconds : kPatienceSeconds); }

void simulateFrame() {
    waitForTransfers();
    Clock::advance(1.0 / kFramesPerSecond);
    Clock::deliverResults();
    director().step(kFrameSeconds);
}

int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

Image screenshot() {
    return renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
}

void leave(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace desktop
