// Every file that the content asks for, with how to make it, and the faults found on the way.
#pragma once

#include "tools/bake/Files.h"

#include <functional>
#include <vector>

namespace bake {

struct Job {
    std::string origin;           // "art/title.art:12"
    std::string recipe;           // all that the bytes depend on: a job whose recipe is unchanged comes from the cache
    std::function<Bytes()> make;  // runs on any thread
};

class Plan {
public:
    // A path with a leading slash is served by the content server, and one after kServerOnly is the game server's
    // alone; any other is in the package.
    // The first job for a path holds; a later, different one is a warning.
    void add(const std::string& path, Job job);
    void addBytes(const std::string& path, const std::string& origin, const Bytes& bytes);

    // Runs `step`, and records an Error that it throws as a fault at `origin`.
    void attempt(const std::string& origin, const std::function<void()>& step);

    std::map<std::string, Job> jobs;
    std::vector<std::string> faults;
    std::vector<std::string> warnings;
};

// What the game server keeps from every player, such as the codes of its coupons: written under `server/` of the
// output, and neither served nor packaged.
inline constexpr std::string_view kServerOnly = "server:";

inline bool isServed(std::string_view path) { return path.starts_with('/'); }
inline bool isServerOnly(std::string_view path) { return path.starts_with(kServerOnly); }

}  // namespace bake
