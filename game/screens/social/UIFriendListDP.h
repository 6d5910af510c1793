// One card of the friend list.
#pragma once

#include "game/net/friends/tFriendInfo.h"
#include "game/ui/cUIScrollitem.h"

// The values index kFaces in the .cpp, so a new kind needs a face at the same position there.
enum class FriendBox_TYPE { Normal, Favorite, Recommended };

class UIFriendListDP : public cUIScrollitem {
public:
    static constexpr int kColumnStep = 77;

    UIFriendListDP(tFriendInfo info, FriendBox_TYPE kind) : m_info(std::move(info)), m_kind(kind) {}

    void initDPBox(Point position) { setPosition(position); }
    // Works only after loadSprite(), which creates the mark. Cards of recommended friends and NPCs
    // have none, so a tap on them keeps its usual meaning.
    void setFriendDpEdit(bool deleting) { setShown(m_deleteMark, deleting); }
    void onBtnMainBox();

    void loadSprite() override;
    void createControl(UIResource* resource) override;
    int getItemWidth() override { return kColumnStep; }
    // The point is tested against the face alone, not against the whole column.
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_face, point); }

private:
    bool hasMark(const std::string& id) const;
    void onSelectYesDeletePopup();

    tFriendInfo m_info;  // a copy, since a reply frees the records of requests
    FriendBox_TYPE m_kind;
    Weak<cZamSprite> m_face;
    Weak<cZamSprite> m_deleteMark;
};
