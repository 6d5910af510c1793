// The salon's mini-game: copy the left car's stack of boxes onto the right car, stage after stage, against the clock.
#pragma once

#include <array>
#include <vector>

#include "game/data/minigame/BoxStackDataManager.h"
#include "game/scene/MiniGameOffer.h"
#include "game/ui/UIBase.h"

class UIClippingPanel;

class PopupGameBoxStack : public UIBasePopup {
public:
    static constexpr int kBoxKinds = 3;

    /// Opens a game, for one of today's plays and one saved play.
    static void start();

    PopupGameBoxStack();

    void onBtnMtrl(Node* button);
    void onBtnPopupYes();
    void onBtnPopupNo();

    /// Claims every game won since the player started, and closes.
    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::BoxStackGame, m_buttons); }

private:
    struct Car {
        Node* body = nullptr;
        Sprite* face = nullptr;
        Point home = {};
        float outwards = 0;             // the direction in which it leaves
        std::vector<Node*> boxes = {};  // bottom first

        Point away(float distance) const { return home + Point(outwards * distance, 0); }
    };

    // Building
    void addPlayArea(const UIResource& resource);
    Node* addToPlayArea(const UIResource& resource);
    void addMarkers();
    Node* addEffect(const char* name);
    static Node* addBox(Car& car, int kind, Point position);
    static void unload(Car& car);
    void showFaces(int mood);

    // The clock
    void startClock();
    void stopClock();
    void TimeSpend();
    void TimerSet();

    // A stage
    void CreateTargetBoxes();
    void nameNextBox();
    void MoveBox(int kind);
    void BoxFallComplete();
    void CheckBoxMovingCompleted();
    void showCrane(bool dropping);
    void ResetCrane(float dt);
    void flash(Node* effect, Sound sound);
    void ResetStage(bool cleared);
    void actionsWasDone();

    // The end
    void GameEnded(bool won);
    void showRetryPopup();

    const MiniGameOffer m_offer{Place::Salon};
    BoxStackData m_rules;
    int m_stage = 0;
    int m_secondsLeft = 0;
    std::vector<int> m_target;  // the kinds, from 1, in the order in which they are to be dropped
    int m_placed = 0;
    int m_landed = 0;
    bool m_timerRunning = false;  // presses count only meanwhile
    bool m_ended = false;
    bool m_craneBusy = false;
    float m_craneDelay = 0;

    UIClippingPanel* m_playArea = nullptr;
    Rect m_playRect;
    Car m_left{.outwards = -1};
    Car m_right{.outwards = 1};
    std::array<Node*, 2> m_cranes{};  // idle, dropping
    std::array<Node*, 4> m_digits{};
    std::array<ZamSpriteTouch*, kBoxKinds> m_buttons{};
    std::vector<Sprite*> m_markers;
    Node* m_good = nullptr;
    Node* m_perfect = nullptr;
    Node* m_miss = nullptr;
    Node* m_success = nullptr;
    Node* m_failure = nullptr;
};
