// Plays a script against the running program.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/script/Script.h"
#include "engine/Geometry.h"

namespace server {
class Server;
}

namespace desktop {

class Program;

class Player {
public:
    Player(Program& program, const Script& script);

    // Throws std::runtime_error, naming the place, for the first line that makes no sense.
    static void check(const Script& script);
    // False, after a report on stderr, when a line failed or the game needed content that does not exist.
    bool play();

    // What follows is for the words. A word fails by throwing std::runtime_error.

    Program& program() const { return m_program; }
    server::Server& server() const;
    void frame();
    std::function<void()> nextFrame() {
        return [this] { frame(); };
    }
    void wait(double seconds);
    // False when the game seconds ran out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    // The modes that the embedded server was asked for since the start or since `forgetSent`.
    std::vector<std::string> modesSent() const;
    void forgetSent() { m_forgotten += modesSent().size(); }
    void forgiveMissingContent() { m_checksContent = false; }
    // Figures put aside by `remember`; they outlive a restart.
    std::map<std::string, long long>& remembered() { return m_remembered; }
    // Goes on with the next line in a new process, or with this line again.
    [[noreturn]] void restart(const std::vector<std::string>& extraOptions, bool again = false);

private:
    void resume();
    void report(const Line& line, const std::string& reason) const;
    void checkContent() const;
    void keepTrail() const;

    Program& m_program;
    const Script& m_script;
    std::size_t m_line = 0;
    std::size_t m_forgotten = 0;
    bool m_checksContent = true;
    std::map<std::string, long long> m_remembered;
};

// A line is first understood, without a game, and what that gives is run later.
using Command = std::function<void(Player&)>;
using Condition = std::function<bool(Player&)>;
using Target = std::function<std::optional<engine::Point>()>;

Command parseCommand(Words& words);
// "COMMAND then COMMAND ...", to the end of the line.
Command parseBody(Words& words);
Condition parseCondition(Words& words);
Target parseTarget(Words& words);

// What `spoil` leaves in a file.
inline constexpr const char* kSpoiledBytes = "spoiled";

// Words with a file of their own.
Command parseServerCommand(Words& words);
Command parseOpenCommand(Words& words);
Command parseOrders(Words& words);
Command parseMonkey(Words& words);
Command parseRequest(Words& words);
Command parseFuzz(Words& words);
std::string dumpState(const Player& player);

}  // namespace desktop
