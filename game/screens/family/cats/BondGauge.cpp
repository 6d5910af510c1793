/*
 * Collects the bar and the level icons hidden, then reveals what show() picks for a level.
 */
#include "game/screens/family/cats/BondGauge.h"

#include <algorithm>

#include "game/screens/family/FamilyWidgets.h"

void BondGauge::createControl(UIBase& panel, const UIResource& resource) {
    if (resource.id == "sp_gauge" && (m_bar = hidden(panel.addSprite(resource)))) m_fullBar = m_bar->getTextureRect();
    if (const int level = resource.indexIn("sp_icon%d"); level >= 0 && level <= kFullBond)
        m_icons[level] = hidden(centred(panel.addSprite(resource)));
}

Sprite* BondGauge::show(int level) {
    level = std::clamp(level, 0, kFullBond);
    if (m_bar) {
        Rect filled = m_fullBar;
        // Cuts from the stored full width, so repeated calls do not shrink the bar further. A
        // width of 100 gives 49 at level 2, and level 0 would give -1, hence the lower bound.
        if (level < kFullBond) filled.width = std::max(m_fullBar.width * level / kFullBond - 1, 0.0f);
        m_bar->setTextureRect(filled);
        m_bar->setVisible(true);
    }
    for (Sprite* icon : m_icons) setShown(icon, icon == m_icons[level]);
    return m_icons[level];
}
