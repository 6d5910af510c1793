// The bonding panel: the player guesses which of three offers a cat wants, and makes the offer's gesture on it.
#pragma once

#include <array>
#include <optional>

#include "game/screens/family/cats/BondGauge.h"

class CzamCharacter;
struct CommData;

class UIInteraction : public UIBase {
public:
    /// The "type" of an offer.
    enum class Gesture { Give = 1, Tap = 2, Stroke = 3 };

    explicit UIInteraction(int catId);

    /// The button that carries what the cat wants.
    const Node* correctChoice() const { return m_offers[m_answer].unselected; }

    void setInteractionLevel(int level, bool animated);
    /// It is paid when the panel closes.
    void addPendingReward(int gold, int exp);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void ccTouchesBegan(const Touches& touches) override;
    void ccTouchesMoved(const Touches& touches) override;
    void ccTouchesEnded(const Touches& touches) override;

private:
    static constexpr int kOffers = 3;

    struct Offer {
        const CommData* row = nullptr;
        cUIButton* selected = nullptr;
        cUIButton* unselected = nullptr;
    };

    Gesture gestureOf(int offer) const;
    Gesture wantedGesture() const { return gestureOf(m_answer); }
    const CommData& wanted() const { return *m_offers[m_answer].row; }
    /// The chosen offer has that gesture, and the attempt is not won yet.
    bool expects(Gesture gesture) const;
    bool isWon() const;

    /// False when the table lacks one of the gestures.
    bool refreshCommData();
    cUIButton* addChoice(const UIResource& resource, int offer);
    void initCat();
    void onBtnChoice(int offer);
    void changeTip(const std::string& text);
    void createCommObj();
    void showResult();
    void getReward();
    void backToWait();
    void close(Sound sound);

    int m_catId;
    int m_answer = 0;
    int m_successes = 0;
    int m_gold = 0;
    int m_exp = 0;
    std::optional<int> m_chosen;
    std::optional<Point> m_touch;
    std::array<Offer, kOffers> m_offers;
    BondGauge m_gauge;
    CzamCharacter* m_cat = nullptr;
    Sprite* m_catBackground = nullptr;
    Sprite* m_object = nullptr;
    Sprite* m_tipBackground = nullptr;
    Sprite* m_completionEffect = nullptr;
    Sprite* m_bigCompletion = nullptr;
    Sprite* m_completion = nullptr;
    Sprite* m_failure = nullptr;
    Label* m_tip = nullptr;
    std::vector<ZamSpriteTouch*> m_buttons;
};
