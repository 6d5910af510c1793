#include "game/ui/UITabControl.h"

#include <algorithm>

int UITabControl::addTab(cUIButtonTab* tab, Object* target, Handler handler) {
    if (!tab) return -1;
    m_tabs.push_back({tab, {target, std::move(handler)}});
    tab->setCallback(this, &UITabControl::onTabButton);
    tab->unselected();
    return size() - 1;
}

void UITabControl::initTab(int index) {
    setTabShowSelected(index);
    if (has(index)) m_tabs[index].button->setUnselected();
}

void UITabControl::setTab(int index) {
    if (!has(index)) return;
    setTabShowSelected(index);
    if (std::exchange(m_bCallTab, false)) m_tabs[index].picked(m_tabs[index].button);
}

void UITabControl::setTabShowSelected(int index) {
    if (!has(index)) return;
    m_nCurTab = index;
    for (const Tab& tab : m_tabs) tab.button->unselected();
    m_tabs[index].button->selected();
}

void UITabControl::onTabButton(cUIButtonTab* sender) {
    const int index = indexOf(sender);
    m_bCallTab = has(index);
    setTab(index);
}

bool UITabControl::isSelected() {
    return std::ranges::any_of(m_tabs, [](const Tab& tab) { return tab.button->isSelected(); });
}

void UITabControl::setEnable(bool enabled) {
    for (const Tab& tab : m_tabs) tab.button->setEnable(enabled);
}

void UITabControl::removeTab(int index) {
    if (has(index)) m_tabs.erase(m_tabs.begin() + index);
}

int UITabControl::indexOf(const cUIButtonTab* button) const {
    const auto found = std::ranges::find_if(m_tabs, [button](const Tab& tab) { return tab.button.get() == button; });
    return static_cast<int>(found - m_tabs.begin());
}
