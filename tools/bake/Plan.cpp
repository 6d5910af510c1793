/*
 * Collects jobs by path and faults by origin, for the bake to carry out and report later.
 */
#include "tools/bake/Plan.h"

namespace bake {

void Plan::add(const std::string& path, Job job) {
    if (path.find("..") != std::string::npos) throw Error("the path " + path + " leaves its root");
    const auto known = jobs.find(path);
    if (known == jobs.end())
        jobs.emplace(path, std::move(job));
    else if (known->second.recipe != job.recipe)
        warnings.push_back(job.origin + ": " + path + " is already made by " + known->second.origin);
}

// The bytes are their own recipe, so adding equal bytes twice for a path brings no warning.
void Plan::addBytes(const std::string& path, const std::string& origin, const Bytes& bytes) {
    add(path, {origin, bytes, [bytes] { return bytes; }});
}

// Error is std::runtime_error, so filesystem errors are caught too.
void Plan::attempt(const std::string& origin, const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& error) {
        faults.push_back(origin + ": " + error.what());
    }
}

}  // namespace bake
