// What the baby note, the sticker card and the album share: they are three tabs of one book, and replace each other.
#pragma once

#include "game/ui/UIBase.h"

class BabyNotePage : public UIBasePopup {
public:
    void BackToGamePlay() override { closeTo(GAME_POPUP_STATE::Play); }
    void onExit() override;

protected:
    explicit BabyNotePage(GAME_POPUP_STATE state);

    /// The page has the player's input, and waits for no reply.
    bool isListening() const;
    /// The buttons to the neighbouring child, and the arrows on them.
    cUIButtonAction* addTurnButton(const UIResource& resource, const std::string& caption, Handler handler);
    Sprite* addTurnArrow(const UIResource& resource, bool forward);

    void turnToProfile();
    void turnToStamps();
    void turnToAlbum();

private:
    GAME_POPUP_STATE m_state;
};
