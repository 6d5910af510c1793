// The baby note: one growing child at a time, with its three attributes, their rewards and the time to its next step.
#pragma once

#include <array>
#include <string>

#include "game/core/Property.h"
#include "game/screens/family/BabyNotePage.h"

class CzamCharacter;
class UITabControl;
struct babyCharacterData;

class PopupBabynote : public BabyNotePage {
public:
    PopupBabynote();
    ~PopupBabynote() override;
    /// The open note, or null.
    static PopupBabynote* instance();

    /// Whether an attribute of that value has a reward waiting, when that many have been taken.
    static bool activateCheckRewardBtn(int attribute, int taken);

    void switchBaby(int furnitureKey);
    /// True when the slot holds a child. The slot past the last one owned is offered for sale instead.
    bool switchBabyAtIndex(int index);

    // The gauges count from 0: constitution, intelligence, sensibility. Null stands for the child that is shown.
    void initPointMark(const babyCharacterData* baby = nullptr);
    void initRewardState(const babyCharacterData* baby = nullptr);
    void updatePointMark(int gauge, int count);
    void setRewardState(int gauge, int state);
    void showRewardPopup();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

    PROPERTY(std::string, m_NoteTitle, {});
    PROPERTY(std::string, m_NoteComment, {});

private:
    static constexpr int kGauges = 3;

    struct Gauge {
        Sprite* bar = nullptr;
        Rect fullBar;
        Sprite* marker = nullptr;
        std::array<Sprite*, 2> pointMarks{};
        cUIButton* rewardButton = nullptr;
        bool hasReward = false;
    };

    const babyCharacterData* shownBaby() const;
    void createGaugeControl(const UIResource& resource, int index);
    void buildPage();
    void describe(const babyCharacterData& baby);
    void placeFigure(const babyCharacterData& baby);
    void updateGauges();
    void timeTick();
    void showCountdown();

    void onBtnReward(int gauge);
    void onBtnLeft();
    void onBtnRight();
    void onBtnBuyNow();
    void onBtnHelp();
    void popupBuyNewSlot(bool atLimit);
    void onBtnBuyNewSlot();

    int m_index = 0;
    int m_mood;
    long long m_secondsLeft = 0;
    bool m_askedForStats = false;
    std::string m_activeRewardImage;
    std::string m_inactiveRewardImage;
    std::array<Gauge, kGauges> m_gauges;
    Ref<UITabControl> m_tabs;
    Node* m_page = nullptr;  // holds the labels and the figure of the slot
    Label* m_countdown = nullptr;
    Sprite* m_backPanel = nullptr;
    Sprite* m_figurePanel = nullptr;
    Sprite* m_moodPicture = nullptr;
    Sprite* m_babyOnlyPicture = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_left = nullptr;
    cUIButton* m_right = nullptr;
    cUIButton* m_buyNow = nullptr;
    cUIButton* m_help = nullptr;
};
