/*
 * Plays a script's lines in order against the running program, parsing each into a command just
 * before running it. Any std::runtime_error ends the play: it is caught in play(), which writes a
 * report with a screenshot and returns false. Commands that wait draw their frames through
 * frame(), which keeps the trail in step with the program. A restart passes the line index and the
 * remembered figures to the next process through an environment variable, which the constructor
 * reads, so play() goes on from there.
 */
#include "desktop/script/Player.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "desktop/main/Phone.h"
#include "desktop/main/Program.h"
#include "desktop/script/GameProbe.h"
#include "desktop/script/Screen.h"
#include "desktop/script/Trail.h"
#include "game/core/Engine.h"
#include "server/Server.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Carries the next line's index and the remembered figures over a restart.
constexpr char kResumeVariable[] = "PURRLOFT_SCRIPT_RESUME";

// Both check() and play() come through here, so a line that passes the check is parsed the same
// way when it is run. Words left over after the body make the line fail.
Command understand(const Line& line) {
    Words words(line.words);
    Command command = parseBody(words);
    words.finish();
    return command;
}

std::string listOf(const std::vector<Sight>& sights) {
    std::string list;
    for (const Sight& sight : sights) {
        // Touch-taking sprites without an id have empty text and would only add noise to the
        // report.
        if (!sight.text.empty())
            list += format(" [%s @%.0f,%.0f]", sight.text, sight.rect.center().x, sight.rect.center().y);
    }
    return list;
}

// A picture that is asked for before its download has arrived is not lacking.
bool isOnContentServer(const std::string& name) {
    // The name may carry the files directory in front or not; only the part after it is looked up
    // among the server's content.
    const std::string& directory = files().filesDirectory();
    const std::string relative = name.starts_with(directory) ? name.substr(directory.size()) : name;
    return fs::exists(contentDirectory() + "public/patch_new/" + relative);
}

}  // namespace

Player::Player(Program& program, const Script& script) : m_program(program), m_script(script) { resume(); }

// The commands are built and thrown away, never run, so this needs no Player. The first bad line
// ends the check.
void Player::check(const Script& script) {
    for (const Line& line : script.lines) {
        try {
            understand(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(line.place + ": " + error.what());
        }
    }
}

bool Player::play() {
    try {
        for (; m_line < m_script.lines.size(); ++m_line) {
            logLine("script %s: %s", m_script.lines[m_line].place, m_script.lines[m_line].text);
            // m_line moves on only after the command has returned, so during a failure or a
            // restart it still names the line being run.
            understand(m_script.lines[m_line])(*this);
        }
        keepTrail();
        checkContent();
    } catch (const std::runtime_error& error) {
        keepTrail();
        // Once the loop is through, m_line equals the number of lines and names none; a failure of
        // checkContent() is then reported as being at the end of the script.
        report(m_line < m_script.lines.size() ? m_script.lines[m_line] : Line{m_program.options().script, "at the end"},
               error.what());
        return false;
    }
    return true;
}

void Player::checkContent() const {
    if (!m_checksContent) return;
    std::string lacking;
    for (const std::string& name : files().missing()) {
        if (!files().exists(name) && !isOnContentServer(name)) lacking += "\n    " + name;
    }
    if (!lacking.empty()) throw std::runtime_error("the game needed what the content lacks:" + lacking);
}

void Player::report(const Line& line, const std::string& reason) const {
    // A script shop.play gives shop-failed.png in the working directory, whatever directory the
    // script is in.
    const fs::path picture = fs::absolute(fs::path(m_program.options().script).stem().string() + "-failed.png");
    screenshot().savePng(picture);
    const Screen screen = Screen::look();
    std::string figures;
    for (const probe::Figure& figure : probe::figures()) figures += format(", %s %lld", figure.name, figure.read());
    std::fputs(
        format("%s: %s\n  %s\n  scene %s%s\n  labels:%s\n  controls:%s\n  screenshot: %s\n", line.place, line.text,
               reason, probe::scene(), figures, listOf(screen.labels), listOf(screen.controls), picture.string())
            .c_str(),
        stderr);
}

server::Server& Player::server() const {
    if (!m_program.server()) throw std::runtime_error("this needs the embedded server");
    return *m_program.server();
}

void Player::frame() {
    m_program.frame();
    trail::frame();
}

void Player::keepTrail() const {
    trail::look();
    if (m_program.server())
        for (const std::string& mode : m_program.server()->modesReceived()) trail::note("mode", mode);
    trail::save();
}

void Player::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Player::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts. The end lies half a frame early so that
    // rounding in the clock cannot add a frame. With 0 seconds the condition is tested once and no
    // frame is drawn.
    for (const double end = Clock::now() + seconds - kFrameSeconds / 2; !condition(); frame()) {
        if (Clock::now() >= end) return false;
        if (director().hasEnded()) throw std::runtime_error("the game has ended");
    }
    return true;
}

std::vector<std::string> Player::modesSent() const {
    if (!m_program.server()) return {};
    waitForTransfers();
    const std::vector<std::string> modes = server().modesReceived();
    // With 5 modes received, forgetSent() sets m_forgotten to 5; after 2 more, only those 2 are
    // returned, and forgetting again makes it 7. This relies on the server's list only growing.
    return {modes.begin() + static_cast<std::ptrdiff_t>(m_forgotten), modes.end()};
}

void Player::restart(const std::vector<std::string>& extraOptions, bool again) {
    // The trail and the missing files are known only to this process, so they are dealt with
    // before it is replaced. Lacking content throws here and fails the line instead of restarting.
    keepTrail();
    checkContent();
    // On line index 11 with gold remembered as 500 the state is "12 gold 500", or "11 gold 500" to
    // run the line again. resume() splits at white space, so a figure's name must not contain any.
    std::string state = std::to_string(again ? m_line : m_line + 1);
    for (const auto& [name, value] : m_remembered) state += format(" %s %lld", name, value);
    ::setenv(kResumeVariable, state.c_str(), 1);
    m_program.relaunch(extraOptions);
}

void Player::resume() {
    const char* state = std::getenv(kResumeVariable);
    if (!state) return;
    std::istringstream stream(state);
    stream >> m_line;
    for (std::string name; stream >> name;) stream >> m_remembered[name];
}

}  // namespace desktop
