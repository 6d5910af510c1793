// Runs the cleaning: trash that appears on the floor, and the taps or the collector that take it away.
#pragma once

#include <array>

#include "game/core/Engine.h"
#include "game/scene/CleaningData.h"
#include "game/scene/CleaningView.h"

class CPannelAllClean;
class GameScene;

class CleaningController {
public:
    explicit CleaningController(GameScene& scene);
    ~CleaningController();

    /// Five pieces at once, with a counter and a reward for clearing them all.
    void startCleaningMode();
    /// One piece now and then.
    void startCleaningModeAtGamePlaying();
    void finishCleaningMode();
    void updateFrame(float dt);
    /// True when the tap was on trash.
    bool touchCleanEndedWithLocation(Point point);
    /// Whether a tap there lands on trash, which takes it before anything else on the map.
    bool isTrashAt(Point point) const;

    CleaningView& view() { return m_view; }
    const CleaningData& data() const { return m_data; }
    /// Takes the all-clean celebration off the screen without its closing steps: a level-up takes its place.
    void dropAllCleanPanel();

private:
    enum class Mode { AllClean, Play };

    /// Null when there is no room for it.
    DirtyThing* generateDirtyThingWithKind(int kind);
    bool isCanAddTrash();
    void addTrashByTimer();
    void AutoCleanProc();
    void clean(DirtyThing& piece);
    void celebrate();

    GameScene& m_scene;
    CleaningData m_data;
    CleaningView m_view;
    Weak<CPannelAllClean> m_panel;
    Mode m_mode = Mode::AllClean;
    float m_trashTimer = 0;
    std::array<std::size_t, CleaningData::kMaxTrash> m_lastDraws{};  // by trash number
};
