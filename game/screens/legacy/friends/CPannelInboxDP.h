// One letter of the older letters panel: who cleaned the shop, and the reward that confirming the letter books.
#pragma once

#include "game/core/Plist.h"
#include "game/ui/cUIScrollitem.h"

#include <string>

enum class LetterReward : int { Gold = 0, Exp = 1, Material = 2 };

class CPannelInboxDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 158;
    /// "gold,120", "exp,30" or "mtrl,4"; any other kind pays gold.
    static LetterReward rewardTypeOf(const std::string& message);
    static int rewardValueOf(const std::string& message);

    void initBox(Node* parent, Point position, int index);
    void setLetter(const PlistRow& letter) { m_letter = letter; }

    LetterReward getRewardType() const { return rewardTypeOf(field("msg")); }
    int getRewardValue() const { return rewardValueOf(field("msg")); }
    int getLetterIdx() const;
    std::string getLetterMemberNo() const { return field("wid"); }

    int getItemWidth() override { return kWidth; }
    bool touchEndedWithLocation(Point point) override;
    void loadSprite() override;
    void removeSprites() override;

private:
    std::string field(const char* key) const;
    void addReward();
    void addPhoto();

    PlistRow m_letter;
    Sprite* m_box = nullptr;
    Sprite* m_confirm = nullptr;
    int m_index = 0;
};
