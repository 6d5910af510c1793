// The bubble on the main screen that says how the search for a missing cat stands.
#pragma once

#include "game/scene/ScreenArguments.h"
#include "game/ui/cUIScrollitem.h"

class IconCatSearch : public cUICmdTarget {
public:
    /// While a search runs, the bubble shows the photo of the member.
    IconCatSearch(tStateIconCatSearch state, std::string memberId) : m_state(state), m_memberId(std::move(memberId)) {}

    void initDPBox(Point position);
    void createControl(UIResource* resource) override;
    bool load(const std::string& script) override;
    /// The texts and the icon go in either case.
    void setIsVisibleIcon(bool visible);

    ZamSpriteTouch* bubbleButton() const { return m_bubble; }
    ZamSpriteTouch* helpButton() const { return m_help; }

private:
    void setDPBox();
    void initIcon();

    tStateIconCatSearch m_state;
    std::string m_memberId;
    ZamSpriteTouch* m_bubble = nullptr;
    ZamSpriteTouch* m_help = nullptr;
    Node* m_icon = nullptr;
    Label* m_firstLine = nullptr;
    Label* m_secondLine = nullptr;
};
