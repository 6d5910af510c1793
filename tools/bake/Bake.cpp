/*
 * Runs one bake from start to end: the readers fill a shared Plan with jobs and a Gallery with
 * pictures, writeOutput then carries the jobs out, and the plan's faults and warnings end in the
 * Report. The order of the steps matters, since each works on what earlier ones left in the plan
 * and the gallery.
 */
#include "tools/bake/Bake.h"

#include "tools/bake/Output.h"
#include "tools/bake/Preview.h"
#include "tools/bake/characters/Rig.h"
#include "tools/bake/sources/Backdrops.h"
#include "tools/bake/sources/Sounds.h"
#include "tools/bake/sources/Tables.h"

#include <algorithm>

namespace bake {
namespace {

// `root` goes straight before the file's name and so picks the destination: "" puts a file in the
// package, "/" has it served.
void copyFiles(const fs::path& content, const std::string& folder, const std::string& root, Plan& plan) {
    for (const Source& file : sourcesIn(content / folder, "."))
        plan.addBytes(root + file.name, folder + "/" + file.name, file.text);
}

// Sorted first, because std::unique drops only neighbouring repeats.
std::vector<std::string> withoutRepeats(std::vector<std::string> lines) {
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace

Report bakeContent(const fs::path& content, const fs::path& output, const std::string& show) {
    if (!fs::is_directory(content)) throw Error(content.string() + " is not a folder");
    Plan plan;
    Gallery gallery(plan);
    gallery.readManifests(sourcesIn(content, "art", ".art"));
    const auto neededPictures = readTables(sourcesIn(content, "tables", ".csv"), gallery, plan);
    // The characters first, since scripts show some of their portraits.
    readCharacters(sourcesIn(content, "characters", ".rig"), gallery.ownStyles(), plan);
    const auto layouts = readScripts(sourcesIn(content, "ui", ".xml"), gallery, plan);
    readSounds(sourcesIn(content, "sounds", ".snd"), plan);
    copyFiles(content, "files/package", "", plan);
    copyFiles(content, "files/download", "/", plan);
    cutBackdrops(gallery);
    gallery.packSheets();
    checkNeededPictures(neededPictures, plan);

    const int made = writeOutput(plan, sourcesIn(content / "files/server", "."), output);
    // Within attempt, so that a name that draws nothing becomes a fault and the Report is still
    // returned.
    if (!show.empty()) {
        plan.attempt(show, [&] {
            writeFile(output / "preview.png",
                      layouts.contains(show) ? previewScript(layouts.at(show)) : previewPictures(gallery, show));
        });
    }
    return {plan.jobs.size(), made, withoutRepeats(plan.faults), withoutRepeats(plan.warnings)};
}

}  // namespace bake
