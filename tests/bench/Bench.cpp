// The speed and memory figures of `./run bench`. Each is measured on the real game against the real local server, and
// said to be within its reach or not; the run fails when one is not. `--briefly` plays each scenario for a few frames
// and checks no figure, so that the tests find a scenario that no longer plays.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "desktop/main/Phone.h"
#include "desktop/main/Program.h"
#include "desktop/script/Finger.h"
#include "desktop/script/GameProbe.h"
#include "desktop/script/Player.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "game/app/patch/cPatchManager.h"
#include "game/character/CzamCharacter.h"
#include "game/character/GCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/data/staff/NpcManager.h"
#include "game/map/CIsometricMap.h"
#include "game/map/LayoutRecords.h"
#include "game/scene/GameScene.h"
#include "server/Server.h"
#include "server/core/ContentFaults.h"

namespace {

namespace fs = std::filesystem;
using desktop::Program;

// How long each scenario plays, in full and briefly.
struct Lengths {
    int timedFrames, drawnFrames, settlingFrames;
    double longestWait;  // seconds of game time
};
constexpr Lengths kInFull{3000, 200, 600, 24 * 60 * 60};
constexpr Lengths kBriefly{10, 5, 10, 1};
Lengths lengths = kInFull;
constexpr int kSalonClerk = 21;
constexpr int kFirstDecoration = 5001;
constexpr int kDecorationKinds = 9;
constexpr int kMapSide = 100;  // more than the map has
constexpr int kAisleEveryRows = 3, kAisleEveryColumns = 6;
constexpr double kMillisecond = 1e-3;
constexpr int kSpellFrames = 100;  // frames a crowd plays in one turn

// The reaches of the figures.
constexpr double kFrameReach = 0.15, kSlowFrameReach = 2, kCrowdReach = 3;  // ms, ms, times the frame of 30
constexpr double kDrawingReach = 1.25;                                      // times SDL's own share
constexpr double kMemoryReach = 140;                                        // MB
constexpr double kPatchReach = 2;                                           // times curl --parallel
constexpr double kLaunchReach = 0.2, kHourReach = 4;                        // s

struct Figure {
    std::string what;
    double value, reach;
    const char* unit;
};
std::vector<Figure> figures;

// Notes the figure, to be judged against its reach once all are in.
double figure(std::string what, double value, double reach, const char* unit) {
    figures.push_back({std::move(what), value, reach, unit});
    return value;
}

std::string scratch(const std::string& name) { return desktop::programDirectory() + "bench/" + name; }

std::string scriptPath(const std::string& name) { return desktop::programDirectory() + "../../tests/bench/" + name; }

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// The game's singletons allow one game a process, so each measurement that looks inside has its own.
template <class Measure>
auto inOwnProcess(Measure measure) {
    using Result = decltype(measure());
    auto* result =
        static_cast<Result*>(mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::fflush(nullptr);
    if (fork() == 0) {
        *result = measure();
        desktop::leave(EXIT_SUCCESS);
    }
    int status = 0;
    wait(&status);
    if (status != 0) throw std::runtime_error("a measurement failed");
    return *result;
}

Program& launch(const std::string& home) {
    return *new Program({.home = scratch(home), .seed = 1, .headless = true}, {});
}

// The scenario with its waits cut to the longest that this run plays.
desktop::Script scenario(const std::string& name) {
    desktop::Script script = desktop::Script::load(scriptPath(name));
    for (desktop::Line& line : script.lines) {
        std::vector<desktop::Word>& words = line.words;
        if (words.size() == 2 && words[0].text == "wait" && std::atof(words[1].text.c_str()) > lengths.longestWait)
            words[1].text = std::to_string(lengths.longestWait);
    }
    return script;
}

// A whole run of the program, from its start to the end of the script.
double secondsToPlay(const std::string& script, const std::string& home) {
    if (lengths.longestWait < kInFull.longestWait) {
        return inOwnProcess([&] {
            return secondsFor([&] {
                Program& program = launch(home);
                if (!desktop::Player(program, scenario(script)).play()) desktop::leave(EXIT_FAILURE);
            });
        });
    }
    return secondsFor([&] {
        shell(format("'%spurrloft' --headless --seed 1 --home '%s' --script '%s'", desktop::programDirectory(),
                     scratch(home), scriptPath(script)));
    });
}

// A copy of the home of a returning player.
std::string copyOfAccount(const std::string& home) {
    if (!fs::exists(scratch("account"))) secondsToPlay("account.play", "account");
    fs::copy(scratch("account"), scratch(home), fs::copy_options::recursive);
    return home;
}

SDL_Renderer* openOffScreenWindow() {
    const Size pixels = kWindowSize * kContentScale;
    SDL_VideoInit("offscreen");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 0);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}

// Nothing shows an off-screen window, so its frames would queue up undrawn; reading a pixel has them drawn.
void finishFrame(SDL_Renderer* device) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The resident share of the graphics driver's own code: the software rasteriser and the compiler behind it.
double driverLibraryMegabytes() {
    std::ifstream maps("/proc/self/smaps");
    double kilobytes = 0;
    bool isDriver = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find(" r") != line.npos && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16)
            isDriver = line.find("/dri/") != line.npos || line.find("libLLVM") != line.npos;
        else if (isDriver && line.starts_with("Rss:"))
            kilobytes += std::stod(line.substr(4));
    }
    return kilobytes / 1024;
}

// Aisles every third row and every sixth column, so that each piece stands beside one and every aisle meets the others.
bool isAisle(TilePos tile) { return tile.y % kAisleEveryRows == 0 || tile.x % kAisleEveryColumns == 0; }

// A piece on every free tile of the salon but the aisles.
void furnish(CIsometricMap& map) {
    for (int i = 0; i < kMapSide * kMapSide; ++i) {
        const TilePos tile{i % kMapSide, i / kMapSide};
        if (isAisle(tile) || !map.isRealShopTile2(tile) || map.getIsDoor(tile)) continue;
        const int type = kFirstDecoration + i % kDecorationKinds;
        map.drawFurniture(map.setNewFurnitureByType({tile, type, FurnitureKind::Decoration}, Placement::Loose), tile);
    }
}

// Clerks who walk from spot to spot across the salon and, after each walk, rest and ask for work, added to the people
// already there until there are `characters` in all.
void crowd(GameScene& scene, int characters) {
    const NpcData& look = *NpcManager::getInstance()->getItemByNpcID(kSalonClerk);
    while (std::ssize(scene.getM_charManager()->getM_charInstance()) < characters) {
        const TilePos tile = CIsometricMap::sharedMap()->getRandomShopTilePosForCharac();
        const int slot = scene.addPlayer(PeopleType::Clerk, tile.x, tile.y, look.sex, kSalonClerk, 0);
        GCharacter* clerk = scene.getM_charManager()->getM_character(slot);
        if (!clerk) throw std::runtime_error("the salon took no more people");
        clerk->getM_zamCharacter()->setSetClothes(look.cloth);
        clerk->setCatKey(kSalonClerk);
        clerk->setM_AIState(AIStep::Idle);
    }
    const auto people = std::ssize(scene.getM_charManager()->getM_charInstance());
    if (people != characters) throw std::runtime_error(format("the salon holds %d people, not %d", people, characters));
}

bool isWalking(const GCharacter& character) { return character.getM_state() != MoveState::Standing; }

bool isDoneResting(const GCharacter& character) {
    const AIStep step = character.getM_AIState();
    return character.isClerk() && !isWalking(character) && (step == AIStep::Idle || step == AIStep::NowhereToGo);
}

// Sends each clerk who has rested off to another spot; gives the share of all characters on the move.
double keepWalking(GCharacterManager& characters) {
    int walking = 0;
    for (const Ref<GCharacter>& character : characters.getM_charInstance()) {
        if (isDoneResting(*character)) {
            character->setTarget(CIsometricMap::sharedMap()->getRandomShopTilePosForCharac());
            character->walkThen(AIStep::Rest);
        }
        walking += isWalking(*character);
    }
    return static_cast<double>(walking) / std::max<std::size_t>(characters.getM_charInstance().size(), 1);
}

Program& standInBusySalon(const std::string& home, int characters) {
    Program& program = launch(home);
    if (!desktop::Player(program, scenario("salon.play")).play()) desktop::leave(EXIT_FAILURE);
    furnish(*CIsometricMap::sharedMap());
    crowd(*GameScene::sInstance, characters);
    desktop::pinch(0.1f, [&] { program.frame(); });
    for (int i = 0; i < lengths.settlingFrames; ++i) {
        keepWalking(*GameScene::sInstance->getM_charManager());
        program.frame();
    }
    desktop::screenshot().savePng(scratch(home + ".png"));
    return program;
}

void visitStage() { director().visit(); }

// The frames of one crowd, in the order they were timed, with the share of its characters on the move.
struct Crowd {
    std::vector<double> times;  // ms
    double walking = 0;
};

// A pipe whose ends are closed where they are not used, so that a reader learns of a writer that died.
class Pipe {
public:
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    Pipe() {
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    }
    ~Pipe() {
        for (int end : ends)
            if (end >= 0) close(end);
    }
    void send() const {
        const char token = 0;
        if (write(ends[1], &token, 1) != 1) desktop::leave(EXIT_FAILURE);
    }
    bool receive() const {
        char token = 0;
        return read(ends[0], &token, 1) == 1;
    }
    void keepReading() { closeEnd(1); }
    void keepWriting() { closeEnd(0); }

private:
    void closeEnd(int end) {
        close(ends[end]);
        ends[end] = -1;
    }
    int ends[2];
};

// The game's work for one frame, without drawing its pixels.
void playFrame() {
    director().step(kFrameSeconds);
    renderer().rehearse(visitStage);
}

// Doubles that a forked child writes and its parent reads.
class SharedArray {
public:
    explicit SharedArray(std::size_t count)
        : count(count),
          cells(static_cast<double*>(
              mmap(nullptr, count * sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        if (cells == MAP_FAILED) throw std::runtime_error("no shared memory");
    }
    SharedArray(const SharedArray&) = delete;
    SharedArray& operator=(const SharedArray&) = delete;
    ~SharedArray() { munmap(cells, count * sizeof(double)); }
    double* data() { return cells; }
    double* begin() { return cells; }
    double* end() { return cells + count; }

private:
    std::size_t count;
    double* cells;
};

// A crowd in a process of its own: stands in a busy salon, says so, then times a spell of frames each time it is told
// to and says when the spell is over.
class TimedCrowd {
public:
    TimedCrowd(int characters, int spellFrames) : frames(lengths.timedFrames + 1) {
        const std::string home = copyOfAccount(format("salon-%d", characters));
        double* const shared = frames.data();
        std::fflush(nullptr);
        child = fork();
        if (child != 0) {
            go.keepWriting();
            done.keepReading();
            if (!done.receive()) throw std::runtime_error("a crowd did not stand in its salon");
            return;
        }
        go.keepReading();
        done.keepWriting();
        standInBusySalon(home, characters);
        done.send();
        double walking = 0;
        for (int frame = 0; frame < lengths.timedFrames; ++frame) {
            if (frame % spellFrames == 0) {
                if (!go.receive()) desktop::leave(EXIT_FAILURE);
                // The other crowd's spell left the caches full of its own game: one frame untimed brings ours back,
                // as a player's frames follow one another.
                Clock::advance(kFrameSeconds);
                playFrame();
            }
            walking += keepWalking(*GameScene::sInstance->getM_charManager());
            Clock::advance(kFrameSeconds);
            shared[frame] = secondsFor(playFrame) / kMillisecond;
            if ((frame + 1) % spellFrames == 0 || frame + 1 == lengths.timedFrames) done.send();
        }
        shared[lengths.timedFrames] = walking / lengths.timedFrames;
        desktop::leave(EXIT_SUCCESS);
    }

    void timeSpell() const {
        go.send();
        if (!done.receive()) throw std::runtime_error("a crowd stopped in the middle of a spell");
    }

    Crowd results() {
        int status = 0;
        waitpid(child, &status, 0);
        if (status != 0) throw std::runtime_error("a crowd failed");
        return {{frames.begin(), frames.end() - 1}, *(frames.end() - 1)};
    }

private:
    SharedArray frames;
    Pipe go, done;
    pid_t child = 0;
};

// Times two crowds in alternate spells on the same cores. The cores of a shared host run the same work up to half
// as fast again from one second to the next; two crowds timed one after the other met different machines, and their
// ratio said more of the host than of the game.
std::array<Crowd, 2> timedInTurns(int few, int many) {
    const int spellFrames = std::min(lengths.timedFrames, kSpellFrames);
    TimedCrowd first(few, spellFrames), second(many, spellFrames);
    for (int frame = 0; frame < lengths.timedFrames; frame += spellFrames) {
        first.timeSpell();
        second.timeSpell();
    }
    return {first.results(), second.results()};
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

std::vector<double> spellMedians(const std::vector<double>& times) {
    std::vector<double> medians;
    for (std::size_t first = 0; first < times.size(); first += kSpellFrames) {
        const std::size_t last = std::min(times.size(), first + kSpellFrames);
        medians.push_back(median({times.begin() + static_cast<long>(first), times.begin() + static_cast<long>(last)}));
    }
    return medians;
}

std::string frame() {
    const auto [few, many] = timedInTurns(30, GCharacterManager::kMaxCharacters);
    const std::vector<double> fewSpells = spellMedians(few.times), manySpells = spellMedians(many.times);
    std::vector<double> ratios;
    for (std::size_t spell = 0; spell < fewSpells.size(); ++spell)
        ratios.push_back(manySpells[spell] / fewSpells[spell]);
    const double fewMedian = median(few.times), slow = percentile(few.times, 99), ratio = median(ratios);
    figure("a frame of 30 characters, median", fewMedian, kFrameReach, "ms");
    figure("a frame of 30 characters, 99th percentile", slow, kSlowFrameReach, "ms");
    figure("a frame of 300 characters over one of 30", ratio, kCrowdReach, "times");
    return format(
        "30 characters: median %.3f ms (reach %g), 99th percentile %.3f ms (%g); 300: median %.3f ms, %.1f times (%g); "
        "on the move: %.0f%% and %.0f%%",
        fewMedian, kFrameReach, slow, kSlowFrameReach, median(many.times), ratio, kCrowdReach, few.walking * 100,
        many.walking * 100);
}

std::string drawing() {
    const std::string home = copyOfAccount("drawing");
    // The software driver draws in the calling thread where only one core is free to the process, and elsewhere hands
    // each frame to threads of its own, keeping the frames in flight. Its threads are set here so that the figure is
    // the same on a machine of any size, as long as nobody chose them for this run.
    setenv("LP_NUM_THREADS", "4", 0);
    const auto [emptyWindow, emptyDriver] = inOwnProcess([] {
        SDL_Renderer* device = openOffScreenWindow();
        SDL_RenderClear(device);
        SDL_RenderPresent(device);
        // Drawn as the game's frames are below, so that the window's own buffers count on both sides.
        finishFrame(device);
        return std::array{residentMegabytes(), driverLibraryMegabytes()};
    });
    const auto [whole, inDevice, resident, pictures, driver, batches] = inOwnProcess([&] {
        SDL_Renderer* device = openOffScreenWindow();
        renderer().attach(device);
        double finishing = 0;
        Program& program = standInBusySalon(home, 30);
        const double before = renderer().deviceSeconds();
        const std::size_t batchesBefore = renderer().deviceBatches();
        const double seconds = secondsFor([&] {
            for (int i = 0; i < lengths.drawnFrames; ++i) {
                program.frame();
                renderer().paintWindow(visitStage);
                finishing += secondsFor([device] { finishFrame(device); });
            }
        });
        const double uploaded = static_cast<double>(textureCache().footprint().uploadedBytes) / (1 << 20);
        const double batches = static_cast<double>(renderer().deviceBatches() - batchesBefore) / lengths.drawnFrames;
        return std::array{seconds,
                          renderer().deviceSeconds() - before + finishing,
                          residentMegabytes(),
                          uploaded,
                          driverLibraryMegabytes(),
                          batches};
    });
    const double above = resident - emptyWindow, driverCode = driver - emptyDriver;
    figure("drawing over SDL's own share", whole / inDevice, kDrawingReach, "times");
    figure("resident above an empty window", above, kMemoryReach, "MB");
    return format(
        "%.1f ms a frame in %.0f batches, %.2f times SDL's share (reach %g); %.0f MB resident above an empty window "
        "(%g): %.0f MB the pictures' copies in the driver, %.0f MB more of the driver's code, %.0f MB the rest",
        whole / lengths.drawnFrames / kMillisecond, batches, whole / inDevice, kDrawingReach, above, kMemoryReach,
        pictures, driverCode, above - pictures - driverCode);
}

std::string firstPatch() {
    const auto [game, curl, count] = inOwnProcess([] {
        Program& program = launch("patch");
        const auto playUntil = [&](auto isDone) {
            while (!isDone()) program.frame();
        };
        const auto patchState = [] { return cPatchManager::GetInstance()->currentState(); };
        playUntil([] { return desktop::probe::scene() == "title"; });
        while (patchState() == ePatchState_None) desktop::tap(kWindowSize.center(), [&] { program.frame(); });
        const double patching = secondsFor([&] { playUntil([&] { return patchState() == ePatchState_PatchDone; }); });

        const std::vector<std::string> paths = program.server()->content().requests();
        std::string list;
        for (const std::string& path : paths) {
            list += format("url = \"%s%s\"\noutput = \"%s%s\"\n", program.server()->contentUrl(), path, scratch("curl"),
                           path);
        }
        writeFile(scratch("curl.txt"), list);
        const std::string command = format(
            "curl --silent --no-progress-meter --noproxy '*' --parallel --parallel-immediate --header 'Connection: "
            "close' --create-dirs --config '%s'",
            scratch("curl.txt"));
        return std::array{patching, secondsFor([&] { shell(command); }), static_cast<double>(paths.size())};
    });
    figure("first patch over curl --parallel", game / curl, kPatchReach, "times");
    return format("%.0f files in %.2f s, %.1f times curl --parallel (reach %g)", count, game, game / curl, kPatchReach);
}

std::string launchToPlay() {
    const double seconds =
        figure("launch to play", secondsToPlay("launch.play", copyOfAccount("launch")), kLaunchReach, "s");
    return format("%.2f s (reach %g)", seconds, kLaunchReach);
}

std::string anHourOfPlay() {
    const double seconds =
        figure("an hour of play", secondsToPlay("hour.play", copyOfAccount("hour")), kHourReach, "s");
    return format("%.1f s (reach %g)", seconds, kHourReach);
}

class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& said = run.error_occurred ? "failed: " + run.error_message : run.report_label;
            GetOutputStream() << format("%-16s %s", run.run_name.function_name, said) << std::endl;
            failed = failed || run.error_occurred;
        }
    }
    bool failed = false;
};

// Says of each figure whether it is within its reach; false when one is not.
bool judge() {
    bool allWithin = true;
    std::cout << "\n";
    for (const Figure& figure : figures) {
        const bool within = figure.value <= figure.reach;
        allWithin = allWithin && within;
        std::cout << format("%-12s %-44s %8.3f %-5s reach %g\n", within ? "within reach" : "OUT OF REACH", figure.what,
                            figure.value, figure.unit, figure.reach);
    }
    return allWithin;
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, std::string (*)()> kMeasures[] = {{"frame", frame},
                                                                   {"drawing", drawing},
                                                                   {"first patch", firstPatch},
                                                                   {"launch to play", launchToPlay},
                                                                   {"an hour of play", anHourOfPlay}};
    for (const auto& [name, measure] : kMeasures) {
        benchmark::RegisterBenchmark(name, [run = measure](benchmark::State& state) {
            for ([[maybe_unused]] auto once : state) {
                try {
                    state.SetLabel(run());
                } catch (const std::exception& error) {
                    state.SkipWithError(error.what());
                }
            }
        })->Iterations(1);
    }
    char** const end = std::remove(argv + 1, argv + argc, std::string_view("--briefly"));
    const bool briefly = end != argv + argc;
    argc = static_cast<int>(end - argv);
    if (briefly) lengths = kBriefly;
    fs::remove_all(scratch(""));
    fs::create_directories(scratch(""));
    benchmark::Initialize(&argc, argv);
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    if (table.failed) return EXIT_FAILURE;
    // A brief run measures nothing worth judging.
    return briefly || judge() ? EXIT_SUCCESS : EXIT_FAILURE;
}
