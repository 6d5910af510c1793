// Tells the player that the social account already has a game, and asks whether to go back to that one.
#pragma once

#include "game/ui/UIBase.h"

/// The notice itself, which the alert and the add-friend window both show.
class LinkNotice : public Node {
public:
    enum class Language { Chinese, Japanese };

    /// Sets the popup state Confirm. The handlers run on the host, when it polls.
    static LinkNotice* addTo(Node* host, Language language, const std::string& nickname, int level, Handler confirm,
                             Handler cancel);
    void poll() { pollButtons(std::vector(m_buttons)); }  // an answer may destroy the notice

    /// Whether the id that the social login has produced can be an account of the platform.
    static bool hasPlatformId();
    /// Takes that id on and ends the app, so that the next start continues the earlier game.
    static void switchToEarlierAccount();

private:
    void addAnswer(Node* background, const char* name, const char* image, Point corner, Callback answer);

    std::vector<ZamSpriteTouch*> m_buttons;
};

class PopupLinkPlatformAlert : public UIBase {
public:
    PopupLinkPlatformAlert(const std::string& nickname, const std::string& note, int level);

    void BackToGamePlay() override;
    void loopCheckTouched(float) override { m_notice->poll(); }

private:
    void onBtnLink();
    void onBtnCancel();

    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::Confirm);
    LinkNotice* m_notice = nullptr;
};
