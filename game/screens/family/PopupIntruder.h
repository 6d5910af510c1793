// The game in which an intruder is chased away: for four seconds, every tap may shake something out of it.
#pragma once

#include <array>
#include <vector>

#include "game/character/behaviour/IntruderAction.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/ui/UIBase.h"

class CzamCharacter;

class PopupIntruder : public UIBase {
public:
    explicit PopupIntruder(CzamCharacter* intruder);
    ~PopupIntruder() override;

    // The chances of gold, experience and a material in percent, from a rule's text.
    static std::array<int, 3> parseChances(const std::string& rule);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void ccTouchesBegan(const Touches& touches) override;

private:
    void createNpc();
    void createHitAni();
    void addReward();
    void dropMaterial();

    Weak<GCharacter> m_visitor;
    IntruderKind m_kind;
    IntruderTraits m_traits;
    Point m_dropPoint;
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
    bool m_dropsCatMaterial;
    int m_taps = 0;
    int m_gold = 0;
    int m_exp = 0;
    std::vector<MtrlUnit> m_materials;
    Sprite* m_hit = nullptr;
};
