// One card of the furniture shop: a piece for sale, or one of the player's own with its upgrade materials.
#pragma once

#include "game/furniture/shop/FurnitureUpgrade.h"
#include "game/ui/cUIScrollitem.h"

#include <array>
#include <optional>

class UIDecoShopDP : public cUIScrollitem {
public:
    /// With `owned` it is a card of the player's own furniture.
    explicit UIDecoShopDP(const FurnitureData& item, const InvenFurnitureInfo* owned = nullptr);

    const FurnitureData& getItem() const { return m_item; }
    /// Marks the card as the one that a quest or a task asks for. Call it before the card is built.
    void setOutlined(bool outlined) { m_outlined = outlined; }
    /// Redraws what changes with the player's level and materials.
    void resetDp();

    /// Groups a sprite and a label in a layer centred on the point, on the card when it has one.
    void setPosCenterByLayer(Sprite* sprite, Label* label, Point point);
    /// The bubble that lists the tasks of the piece; no card makes one of its own.
    void setTaskInfoBubble(Sprite* bubble) { m_taskBubble = bubble; }
    void onBtnQuestion(Object* sender = nullptr);
    /// Writes the task rows into the bubble, once, when the piece serves a task.
    void setTaskInfoBubbleText();

    void createControl(UIResource* resource) override;
    void loadSprite() override;
    void removeSprites() override;
    int getItemWidth() override { return kWidth; }
    int getItemHeight() override { return static_cast<int>(getContentSize().height); }
    bool touchEndedWithLocation(Point point) override;
    void loopCheckTouched(float) override;

private:
    static constexpr int kWidth = 125;

    struct MaterialSlot {
        Sprite* box = nullptr;
        Sprite* balloon = nullptr;
    };
    /// The children that the card goes back to; forgotten together when it is unloaded.
    struct Parts {
        Sprite* background = nullptr;
        Sprite* outline = nullptr;
        Sprite* cannotSell = nullptr;
        cUIButton* sell = nullptr;
        cUIButton* upgrade = nullptr;
        Label* bonus = nullptr;
        Label* reward = nullptr;
        std::array<MaterialSlot, kUpgradeMaterialSlots> materials;
    };

    const char* script() const;
    bool isBabyBox() const { return m_owned && m_item.ObjectNum == kBabyBoxObjectNum; }
    /// Furniture that clerks work at, as opposed to decoration.
    bool earns() const { return m_item.category >= furnitureCategory::kFirstFunctional && !isBabyBox(); }
    bool isLifeGoods() const;
    bool isPlaced() const { return m_owned && isHasDbKey(m_item.Kind) && m_owned->amount == 0; }
    bool isLocked() const;
    bool canSell() const;

    void createShopControl(const UIResource& resource);
    void createOwnedControl(const UIResource& resource);
    void addNames();
    void addValues();
    void addIcon();
    void drawMaterial(int slot);
    void toggleBalloon(int slot);
    void hideBalloons();
    void onBtnSell();
    void onBtnUpgrade();

    const FurnitureData& m_item;
    /// A copy: the server's next list replaces the holdings while the card is still on screen.
    std::optional<InvenFurnitureInfo> m_owned;
    bool m_outlined = false;
    Parts m_parts;
    Weak<Sprite> m_taskBubble;
    std::array<std::array<Label*, 3>, 3> m_taskLabels{};
};
