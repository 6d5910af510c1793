// Shows what an invitation has earned.
#pragma once

#include "game/ui/UIBase.h"

struct CatMtrlData;

enum class TYPE_INVITE_REWARD { Gems = 1, Material, CatMaterial, Gold };

class PopupInviteReward : public UIBase {
public:
    /// A material has an id; gems and gold have an amount.
    PopupInviteReward(TYPE_INVITE_REWARD kind, int id, int amount);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CatSearchReward, {m_ok}); }

private:
    void addReward(const std::string& icon, const std::string& text);
    void addMaterial(const CatMtrlData* material);
    void onBtnOK();

    cZamSprite* m_background = nullptr;
    cZamSprite* m_notice = nullptr;
    cUIButton* m_ok = nullptr;
};
