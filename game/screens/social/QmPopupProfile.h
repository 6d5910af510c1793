// A player's profile.
#pragma once

#include "game/core/Engine.h"

class QmPopupProfile : public Layer {
public:
    void BackToGamePlay();
    void SetDiaryMent(const std::string& text);
    void resetMyProfilePic(Texture* photo);
};
