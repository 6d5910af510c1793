#include "tools/bake/Output.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace bake {
namespace {

constexpr const char* kPackageFolder = "assets/Resources/";
constexpr const char* kServedFolder = "patch_new";
constexpr const char* kListFile = "patch/downloadlist.zip";
constexpr const char* kVersionFile = "patch/patchversion.txt";

using Files = std::map<std::string, Bytes>;

void removeAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !kept.contains(entry.path())) stale.push_back(entry.path());
    for (const fs::path& path : stale) fs::remove(path);
}

// Each baker keeps its own folder of the cache, named by where it lies: the bakers of a release and of a checked
// build bake the same content into one output, and were they to share a folder, each would throw out the other's
// files as unused and make them all again.
class Cache {
public:
    // A changed baker may draw anything differently, so its own code is part of every recipe.
    explicit Cache(const fs::path& folder)
        : m_root(folder),
          m_folder(folder / digestOf(fs::canonical("/proc/self/exe").string())),
          m_baker(digestOf(readFile("/proc/self/exe"))) {
        fs::create_directories(m_folder);
    }

    Bytes get(const Job& job) {
        const fs::path path = m_folder / digestOf(m_baker + job.recipe);
        {
            const std::lock_guard lock(m_mutex);
            m_used.insert(path);
        }
        if (fs::exists(path)) return readFile(path);
        Bytes bytes = job.make();
        writeFile(path, bytes);
        ++m_made;
        return bytes;
    }

    // Files loose in the cache's root belong to no baker.
    void dropUnused() const {
        removeAllBut(m_folder, m_used);
        std::vector<fs::path> loose;
        for (const auto& entry : fs::directory_iterator(m_root))
            if (entry.is_regular_file()) loose.push_back(entry.path());
        for (const fs::path& path : loose) fs::remove(path);
    }
    int made() const { return m_made; }

private:
    const fs::path m_root, m_folder;
    const std::string m_baker;
    std::mutex m_mutex;
    std::set<fs::path> m_used;
    std::atomic<int> m_made = 0;
};

Files makeFiles(Plan& plan, Cache& cache) {
    Files files;
    std::mutex mutex;
    auto next = plan.jobs.begin();
    const auto work = [&] {
        for (std::unique_lock lock(mutex); next != plan.jobs.end();) {
            const auto& [path, job] = *next++;
            lock.unlock();
            try {
                Bytes bytes = cache.get(job);
                lock.lock();
                files[path] = std::move(bytes);
            } catch (const std::exception& error) {
                lock.lock();
                plan.faults.push_back(job.origin + ": " + error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) workers.emplace_back(work);
    workers.clear();
    return files;
}

Bytes packageOf(const Files& files, Cache& cache) {
    std::map<std::string, std::string_view> entries;
    std::string recipe;
    for (const auto& [path, bytes] : files) {
        if (isServed(path) || isServerOnly(path)) continue;
        entries[kPackageFolder + path] = bytes;
        recipe += path + digestOf(bytes);
    }
    return cache.get({"package.zip", recipe, [&] { return zipOf(entries); }});
}

// A device keeps its download list until the version rises, so the version rises whenever the list changes.
// It follows the clock, which keeps it rising even when the output folder is made anew.
Bytes versionFor(const Bytes& list, const fs::path& root) {
    using namespace std::chrono;
    const bool baked = fs::exists(root / kListFile) && fs::exists(root / kVersionFile);
    const Bytes last = baked ? readFile(root / kVersionFile) : "0";
    if (baked && readFile(root / kListFile) == list) return last;
    const long now = duration_cast<seconds>(system_clock::now() - sys_days(2020y / 1 / 1)).count();
    return std::to_string(std::max(now, std::atol(last.c_str()) + 1)) + "\n";
}

void writeServerRoot(const Files& files, const std::vector<Source>& serverFiles, const fs::path& root) {
    std::set<fs::path> written;
    const auto write = [&](const std::string& name, std::string_view bytes) {
        writeFileIfChanged(root / name, bytes);
        written.insert(root / name);
    };
    std::string list;
    for (const auto& [path, bytes] : files) {
        if (!isServed(path)) continue;
        write(kServedFolder + path, bytes);
        const size_t name = path.rfind('/') + 1;
        list += path.substr(0, name) + "\t" + path.substr(name) + "\t" + std::to_string(crc32Of(bytes)) + "\n";
    }
    for (const Source& file : serverFiles) write(file.name, file.text);
    const Bytes zippedList = zipOf({{"downloadlist.txt", list}});
    write(kVersionFile, versionFor(zippedList, root));
    write(kListFile, zippedList);
    removeAllBut(root, written);
}

void writeServerOnly(const Files& files, const fs::path& root) {
    std::set<fs::path> written;
    fs::create_directories(root);
    for (const auto& [path, bytes] : files) {
        if (!isServerOnly(path)) continue;
        const fs::path file = root / fs::path(path.substr(kServerOnly.size())).relative_path();
        writeFileIfChanged(file, bytes);
        written.insert(file);
    }
    removeAllBut(root, written);
}

}  // namespace

int writeOutput(Plan& plan, const std::vector<Source>& serverFiles, const fs::path& output) {
    Cache cache(output / "cache");
    const Files files = makeFiles(plan, cache);
    writeFileIfChanged(output / "package.zip", packageOf(files, cache));
    writeServerRoot(files, serverFiles, output / "public");
    writeServerOnly(files, output / "server");
    cache.dropUnused();
    return cache.made();
}

}  // namespace bake
