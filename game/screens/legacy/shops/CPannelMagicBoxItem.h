// The earlier contents panel of one mystery box: what it may hold, and two buttons that open it, with a gold key
// (or gems without one) or with gems, after a short opening animation.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game/core/Plist.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIScrollitem.h"

class GameScene;
class cUIButton;
class cUICustomScroll;

/// One thing a box may hold. Only furniture boxes show anything.
class CPannelMagicBoxItemDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 112;
    static constexpr float kHintSeconds = 3.0f;

    void initBox(Node* base, Point position, int index);
    void setBox(const PlistRow& record) { m_record = record; }
    int getBoxId() const;

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void removeSprites() override;
    bool touchBeganWithLocation(Point point) override;

    /// The words under the level-up hint; empty for a row without one.
    static std::string hintText(const PlistRow& record);

private:
    void generateSprite();
    void generateSpriteFur(Sprite* box);
    void addHint(Sprite* box, const std::string& text);
    void hideHint(float);

    int m_index = 0;
    PlistRow m_record;
    std::string m_pictureFile;
    Weak<Sprite> m_box;
    Weak<Label> m_name;
    Weak<Sprite> m_lvOn;
    Weak<Sprite> m_lvDown;
    Weak<Sprite> m_lvTalk;
};

class CPannelMagicBoxItem : public ZamBaseLayer {
public:
    enum Kind { kLicence = 1, kFurniture = 2, kUniform = 3 };
    enum Payment { kGoldKey = 1, kGemsForKey = 2, kGems = 3 };
    static constexpr int kAnimationFrames = 16;
    static constexpr float kAnimationFrameSeconds = 0.2f;

    void initWithScene(GameScene* scene, int kind);
    /// Adds the panel to the game layer under the tag of the box list; its opener sets that state.
    void ShowMagicBoxItem(const PlistRow& record);

    // The contents are chosen by steps of the player's level.
    static int stepA(int level);
    static int stepB(int level);
    static int stepLicence(int level);
    static int stepUniform(int level) { return stepLicence(level); }
    /// The contents of a box for a player of that level, in table order.
    static PlistTable MagicBoxItemList(const PlistTable& contents, int boxId, int level);
    /// How a box is paid for when the key button is tapped.
    static Payment keyPayment(long long goldKeys) { return goldKeys > 0 ? kGoldKey : kGemsForKey; }

    void onBtnKey(Node* sender = nullptr);
    void onBtnCash(Node* sender = nullptr);
    void onBtnX(Node* = nullptr) { BackToGamePlay(); }
    void onBtnBack(Node* sender = nullptr);
    void BuyBoxKey();
    void BuyBoxCash();
    void KeyButtonIcon();
    void setEnableBoxAni(bool enabled);
    void removeBoxAnimation();

    void BackToGamePlay() override;
    void loopCheckTouched(float) override;
    void onEnter() override;
    void onExit() override;

    const PlistTable& contents() const { return m_contents; }

private:
    void GenerateSpriteUI();
    void GenerateSpriteOpenUI();
    void GenerateSpritesScroll();
    void GenerateSpriteAnimation();
    void resetDPList();
    void setDPList();
    std::pair<cUIButton*, Sprite*> addOpenButton(const std::string& image, Point position,
                                                 void (CPannelMagicBoxItem::*handler)(Node*), const std::string& icon,
                                                 int price, const std::string& caption, float captionY);

    Size m_windowSize;
    GameScene* m_scene = nullptr;
    PlistRow m_record;
    SharedTable m_contentTable;
    PlistTable m_contents;
    int m_kind = kFurniture;
    std::optional<int> m_savedPage;
    cUICustomScroll* m_list = nullptr;
    Weak<Sprite> m_animation;
    Action m_animationAction;
    void (CPannelMagicBoxItem::*m_purchase)() = nullptr;

    Weak<Sprite> m_base;
    cUIButton* m_keyButton = nullptr;
    cUIButton* m_gemButton = nullptr;
    Weak<Sprite> m_keyIcon;
    cUIButton* m_close = nullptr;
    cUIButton* m_back = nullptr;
};
