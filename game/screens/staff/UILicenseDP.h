// One licence in the licence screen's list, with its cost or its level, and the materials for the next level.
#pragma once

#include <array>
#include <optional>

#include "game/data/items/MtrlManager.h"
#include "game/data/licence/LicenseInven.h"
#include "game/ui/cUIScrollitem.h"

// Worked out by stateOf; it picks the parts setDPBox draws and the request a tap sends. None is
// for an unowned licence above the base grade, which gets just its name, count and icon.
enum class LICESNE_DP_STATE { None = -1, Locked = 0, Learnable = 1, Raisable = 2, Finished = 3 };

// A cell is made empty: initDPBox has to come first, as licence() and loadSprite follow m_licence
// without a check.
class UILicenseDP : public cUIScrollitem {
public:
    // Also the distance between neighbouring cells in the licence list.
    static constexpr int kWidth = 124;
    static constexpr int kMaterialSlots = 3;
    using Materials = std::array<const MtrlData*, kMaterialSlots>;  // null for an empty slot

    struct Cost {
        int amount;
        bool inGems;
    };
    /// None for a licence that is free.
    static std::optional<Cost> costOf(const LicenseData& licence);
    static LICESNE_DP_STATE stateOf(const LicenseData& licence, const InvenLicenseInfo* owned, int playerLevel);

    void initDPBox(const LicenseData& licence, Point position);
    void setMtrlIcon();

    const LicenseData& licence() const { return *m_licence; }
    LICESNE_DP_STATE state() const { return m_state; }
    const Materials& getLevelupMtrl() const { return m_materials; }
    /// The panel polls it; null while the cell shows none.
    cUIButton* actionButton() const { return m_action; }

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchBeganWithLocation(Point point) override;
    bool touchEndedWithLocation(Point) override;

private:
    // A slot without a material has a box but neither bubble nor icon.
    struct Slot {
        Weak<Node> box;
        Weak<Node> bubble;
        Weak<Node> icon;
    };

    cZamSprite* addPart(const std::string& id, int z = 0);
    void addActionButton(const char* caption);
    void setDPBox();
    void setLockDP();
    void setLearnDP();
    void setLevelupDP();
    void setAcquiredDP();
    void setCostPart();
    void setLevelPart();
    void setMaterialsDP();
    void addServiceBubble();
    void selectMtrlDP(int slot) { setShown(m_slots[slot].bubble, true); }
    void deselectMtrlDP(int slot) { setShown(m_slots[slot].bubble, false); }

    // Not owned. Its address also identifies the cell when setDPStartedByItem looks for a licence.
    const LicenseData* m_licence = nullptr;
    // Null while the player does not own the licence.
    const InvenLicenseInfo* m_owned = nullptr;
    // Stays as initDPBox found it; a change of level shows only in a new cell.
    LICESNE_DP_STATE m_state = LICESNE_DP_STATE::None;
    Materials m_materials{};
    std::array<Slot, kMaterialSlots> m_slots;
    Weak<cUIButton> m_action;
    Weak<Node> m_readyMark;
};
