// One stretch of the class road: the two to four levels of a step, or the picture of the salon that follows it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/ui/cUIScrollitem.h"

struct ShopClassData;
struct tFriendInfo;

// One level: its number, and up to three friends who are at it.
class UIShopClassDPInside : public UIBase {
public:
    static constexpr int kPhotoWidth = 43;
    static constexpr int kSlots = 3;

    // The more friends the whole step shows, the more often each keeps quiet.
    UIShopClassDPInside(int level, int friendViewCount);

    static std::vector<const tFriendInfo*> friendsAt(int level);  // at most kSlots
    void addBubble(int z);  // moves the bubbles into the cell, so that the next level does not cover them
    void showBubble();

    void createControl(UIResource* resource) override;

private:
    struct Bubble {
        Node* picture = nullptr;
        Label* text = nullptr;
    };

    void addFriend(Node* frame, const tFriendInfo& who);
    void speak(const Bubble& bubble) const;

    int m_level;
    int m_friendViewCount;
    std::vector<const tFriendInfo*> m_vecFriend;
    std::array<Bubble, kSlots> m_bubbles;
};

class UIShopClassDP : public cUIScrollitem {
public:
    enum class Shows { Levels, Picture };

    UIShopClassDP(const ShopClassData& step, Shows shows);

    std::optional<Point> markPosition(int level) const;  // none for a level of another step
    void showInsideBubble();

    void createControl(UIResource* resource) override;
    int getItemWidth() override;
    void loadSprite() override;
    void removeSprites() override;

private:
    int countDP_cntFriendView() const;
    void addLevels();

    const ShopClassData& m_step;
    int m_layout;  // 0 for the picture, else the number of levels less one
    std::vector<UIShopClassDPInside*> m_vecInside;
};
