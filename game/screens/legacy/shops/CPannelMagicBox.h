// The earlier mystery shop: three kinds of box (licences, furniture, staff uniforms) and, for each, a row of boxes.
#pragma once

#include <array>
#include <optional>

#include "game/core/Plist.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIScrollitem.h"

class GameScene;
class cUIButton;
class cUICustomScroll;

/// One box of a kind: its picture, name and new mark.
class CPannelMagicBoxDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 118;

    void initBox(Node* base, Point position, int index);
    void setBox(const PlistRow& record) { m_record = record; }
    int getBoxId() const;
    const PlistRow& record() const { return m_record; }

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void removeSprites() override;
    bool touchEndedWithLocation(Point point) override;

private:
    void generateSprite();
    void GenerateSpriteIcon();

    int m_index = 0;
    PlistRow m_record;
    Weak<Sprite> m_box;
    Weak<Label> m_name;
    Weak<Sprite> m_new;
    Weak<Node> m_picture;
};

class CPannelMagicBox : public ZamBaseLayer {
public:
    enum View { kMain = 0, kLicence = 1, kFurniture = 2, kUniform = 3 };
    static constexpr int kKinds = 3;
    static constexpr int kKeysShown = 3;  // the key count reads "N / 3"

    void initWithScene(GameScene* scene);
    /// Adds the panel to the game layer under the mystery shop's tag; its opener sets that state.
    void ShowMagicBox();

    void onBtnBack(Node* sender = nullptr);
    void onBtnX(Node* = nullptr) { BackToGamePlay(); }
    void BackToGamePlay() override;
    void loopCheckTouched(float) override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    /// The gold keys, "N / 3", and the gems in the head of the panel.
    void LabelTTFWithKey();
    void LabelTTFWithCash();

    View view() const { return m_view; }
    /// The boxes of one kind (1 to 3), in table order.
    const PlistTable& boxesOf(int kind) const { return m_boxes[kind - 1]; }

private:
    void GenerateSpriteState();
    void MagicBoxList();
    void GenerateSpriteUI();
    void GenerateSpriteMBoxMain();
    void GenerateSpriteMBoxShop();
    void GenerateSpritesScroll();
    void resetDPList();
    void setDPList();
    void removeMainSprites();
    void removeAllSprites();
    void openKind(View view);

    Size m_windowSize;
    GameScene* m_scene = nullptr;
    View m_view = kMain;
    std::optional<int> m_savedPage;
    cUICustomScroll* m_list = nullptr;
    Point m_touchStart;
    SharedTable m_boxList;
    SharedTable m_boxContents;
    std::array<PlistTable, kKinds> m_boxes;

    Weak<Sprite> m_base;
    cUIButton* m_close = nullptr;
    cUIButton* m_back = nullptr;
    std::array<Weak<Sprite>, kKinds> m_kindBoxes;
    std::vector<Weak<Node>> m_mainParts;  // what goes when a kind is chosen
    Weak<Label> m_keyLabel;
    Weak<Label> m_gemLabel;
};
