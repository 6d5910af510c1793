// Keeps one of a panel's tabs selected, and calls the owner back when the player picks one. Poll it every frame.
#pragma once

#include "game/ui/cUIButton.h"

#include <vector>

class UITabControl : public Object {
public:
    /// The tab's index; -1 for a null tab. The handler may take the tab as its argument.
    int addTab(cUIButtonTab* tab, Object* target, Handler handler);
    /// The silent first choice.
    void initTab(int index);
    /// These select as a tap does: the owner's handler runs at the next poll.
    void setTab(int index);
    void setTabShowSelected(int index);
    /// The poll; true when a tab was picked.
    bool isSelected();
    void setEnable(bool enabled);

    int getCurrentTab() const { return m_nCurTab; }
    int size() const { return static_cast<int>(m_tabs.size()); }
    void removeTab(const cUIButtonTab* tab) { removeTab(indexOf(tab)); }
    void removeTab(int index);
    void removeAllTab() { m_tabs.clear(); }

private:
    struct Tab {
        Ref<cUIButtonTab> button;
        Callback picked;
    };

    void onTabButton(cUIButtonTab* sender);
    int indexOf(const cUIButtonTab* tab) const;
    bool has(int index) const { return index >= 0 && index < size(); }

    std::vector<Tab> m_tabs;
    int m_nCurTab = 0;
    bool m_bCallTab = false;
};
