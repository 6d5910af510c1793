// One run of the program: the home, the embedded server, the window or the simulated clock, and the app in them.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/main/Options.h"

namespace server {
class Server;
}

namespace desktop {

class Window;

class Program {
public:
    // Throws std::runtime_error, with one sentence for the user, when the run cannot begin.
    Program(Options options, std::vector<std::string> commandLine);
    ~Program();

    const Options& options() const { return m_options; }
    // Null when every address points elsewhere.
    server::Server* server() const { return m_server.get(); }

    void frame();
    // Moves the simulated clock on without playing the frames between.
    void skip(double seconds);
    // What closing the window does: the game's last requests go out and everything reaches the disk.
    void close();
    // Replaces this process with a new run on the same home.
    [[noreturn]] void relaunch(const std::vector<std::string>& extraOptions);

private:
    void lockHome();
    void startClock();
    void saveClock();
    void startServer();
    std::string serverHome() const;
    std::string storeSigningKey() const;

    Options m_options;
    std::vector<std::string> m_commandLine;
    std::unique_ptr<server::Server> m_server;
    std::unique_ptr<Window> m_window;
    std::fstream m_clockFile;
    long long m_savedSecond = 0;
};

}  // namespace desktop
