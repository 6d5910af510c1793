// One cell of the older friend strip: a friend with their photo, name and marks, or the cell that adds a friend.
#pragma once

#include "game/core/Engine.h"
#include "game/core/Plist.h"

#include <string>

class GameScene;

class CPannelFriendListDP : public Object {
public:
    enum class Kind : int { None = 0, Friend = 1, Add = 2 };
    static constexpr float kRightBound = 364;

    void initBox(Node* layer, Point point, int index);
    /// A dictionary without "Name" makes the add cell.
    void setList(const PlistRow& dictionary, bool visiting, const PlistTable& ranking);
    void removeSprites();
    /// The cell's kind when the point is inside its box, else None.
    Kind touchEndedWithLocation(Point point) const;

    // For a strip that scrolls; the older menu pages instead.
    void movePos(float dx);
    bool isEndLeft(float dx) const { return m_basePosition.x + dx > m_position.x; }
    bool isEndRight(float dx) const { return m_position.x + dx < kRightBound; }

    const std::string& memberNo() const { return m_memberNo; }
    Kind kind() const { return m_kind; }

private:
    void addPhoto();
    void addRankMedal(const PlistTable& ranking);

    Node* m_layer = nullptr;
    Point m_position;
    Point m_basePosition;
    Sprite* m_box = nullptr;
    long long m_vdt = 0;
    PlistRow m_friend;
    int m_index = 0;
    Kind m_kind = Kind::None;
    std::string m_memberNo;
};
