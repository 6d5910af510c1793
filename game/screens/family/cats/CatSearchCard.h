// What the two popups of a search for a missing cat share: the owner, the cat, and one button.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

struct CatSearchRewardData;

class CatSearchCard : public UIBase {
public:
    void closePopup() { closeTo(GAME_POPUP_STATE::Play); }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::SystemMessage, {m_button}); }

protected:
    static constexpr Color kTextColour{115, 71, 71};

    struct Wording {
        const char* afterNickname;
        const char* secondLine;
        const char* pictureId;  // the script has a picture for each of the two popups
        const char* button;
    };

    void build(const CatSearchRewardData& search, const Wording& wording);
    virtual void onNotify() = 0;

private:
    void initText_UserInfo(const std::string& nickname);
    void initIcon_UserPhoto(const std::string& memberNo);

    Wording m_wording{};
    cUIButton* m_button = nullptr;
};
