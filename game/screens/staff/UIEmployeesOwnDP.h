// One of the player's clerks: reward, level bonus, the three materials of the next level and the upgrade button.
#pragma once

#include <array>

#include "game/screens/staff/UIEmployeesDP.h"

struct InvenNpcInfo;

class UIEmployeesOwnDP : public UIEmployeesDP {
public:
    explicit UIEmployeesOwnDP(const InvenNpcInfo& owned);

    ZamSpriteTouch* getBtnUpgrade() const { return m_upgrade; }  // the screen polls it
    bool isMaxLevel() const;
    void refresh();  // after a change of level or of the materials held

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    struct MaterialSlot {
        ZamSpriteTouch* button = nullptr;
        Node* icon = nullptr;
        Node* amount = nullptr;
        Node* bubble = nullptr;
        Label* bubbleText = nullptr;
    };

    void setDPBox() override;
    void createMaterialControl(const UIResource& resource);
    void setCatMtrl();
    void setRewardGoldCash();
    int bonusPercent() const;
    void setNpcName();
    void setBonusRate();
    void resetRewardGoldExpForInven();
    void setStateCatMtrl();
    void setBtnUpgrade();
    void onBtnMtrl(Node* button);
    void hideBubbles(float = 0);
    void onBtnQuestion();

    const InvenNpcInfo& m_owned;
    std::array<MaterialSlot, std::tuple_size_v<MaterialIds>> m_materials;
    ZamSpriteTouch* m_question = nullptr;
    ZamSpriteTouch* m_upgrade = nullptr;
    std::vector<Node*> m_upgradeCaptions;
    Label* m_upgradeText = nullptr;
    Label* m_bonus = nullptr;
    Label* m_gold = nullptr;
    Label* m_exp = nullptr;
};
