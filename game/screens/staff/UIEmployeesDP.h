// What the two kinds of cell on the employees screen share: one script, a name and a figure.
#pragma once

#include "game/data/staff/NpcData.h"
#include "game/ui/cUIScrollitem.h"

class UIEmployeesDP : public cUIScrollitem {
public:
    explicit UIEmployeesDP(const NpcData& clerk) : m_clerk(clerk) {}

    const NpcData& clerk() const { return m_clerk; }
    int getCatKey() const { return m_clerk.npc_id; }

    int getItemWidth() override;
    void loadSprite() override;
    void removeSprites() override {}  // a cell is built once

protected:
    enum class RewardKind { None, Gold, Exp, Both };

    virtual void setDPBox() = 0;

    RewardKind rewardKind() const;
    void labelSetName(const std::string& name);
    void showCharacter(Point position, float scale);

    const NpcData& m_clerk;

private:
    Label* m_name = nullptr;
};
