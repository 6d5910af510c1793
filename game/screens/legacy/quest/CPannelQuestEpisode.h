// The earlier story panel of a quest episode: its number, title and story beside a blinking, talking character, and
// its three quests in columns. A column that the player has reached opens the slot's quest menu.
#pragma once

#include "game/ui/UIBase.h"

#include <array>

enum class tQuestEpisode : int { Story = 0 };

class CPannelQuestEpisode : public UIBase {
public:
    static constexpr int kColumns = 3;

    CPannelQuestEpisode(tQuestEpisode, int slot);

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

    void story_Image_Touch(int column);

private:
    struct Column {
        cUIButton* background = nullptr;
        cZamSprite* picture = nullptr;
        cZamSprite* completed = nullptr;
        cZamSprite* question = nullptr;
        cZamSprite* reward = nullptr;
        Sprite* story = nullptr;
    };
    // A looping strip of the character's face, read from a sheet row by row.
    struct Face {
        Sprite* sprite = nullptr;
        int frame = 0;
    };

    void createControlsNoXml();
    void GenerateIcon(int index);
    void setStoryImgGray(int last);
    void initIcon(int index);
    void repeatAniEye() { repeatAni(m_eyes, true); }
    void repeatAniMouth() { repeatAni(m_mouth, false); }
    void repeatAni(Face& face, bool eyes);
    void onBtnX() { BackToGamePlay(); }

    int m_slot;
    std::array<Column, kColumns> m_columns{};
    cUIButtonAction* m_close = nullptr;
    Face m_eyes;
    Face m_mouth;
    int m_character = 0;
};
