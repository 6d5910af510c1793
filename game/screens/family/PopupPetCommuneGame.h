// The game with a pet: guess which of three things it wants, then repeat a finger motion. Winning pays gold.
#pragma once

#include <array>

#include "game/data/furniture/FurnitureKind.h"
#include "game/screens/family/SwipeGame.h"

struct CommPetData;

class PopupPetCommuneGame : public SwipeGame {
public:
    PopupPetCommuneGame(int objectNumber, FurnitureKind kind);

    /// The button that carries what the pet wants.
    const Node* correctChoice() const { return m_choices[m_correctChoice]; }

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    static constexpr int kChoices = 3;

    void drawIcons();
    void addPet(int objectNumber);
    void onBtnChoice(int choice);

    void onFingerDown() override;
    void onFingerMoved(Point point) override;
    void onWrong(MotionDir motion) override;
    void onWon() override;
    void onFailed() override;

    const CommPetData* m_quiz;
    int m_correctChoice = 0;
    std::array<int, kChoices> m_icons{};
    std::array<cUIButton*, kChoices> m_choices{};
    cUIButton* m_close = nullptr;
    Sprite* m_stage = nullptr;
    Sprite* m_chosenIcon = nullptr;
    Sprite* m_sadPet = nullptr;
    Label* m_hint = nullptr;
};
