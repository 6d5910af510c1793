// A notice picture, downloaded on demand, in one of four places along a row. The game layer's list of notice
// pictures learns when it has arrived. Nothing in the game shows one yet.
#pragma once

#include "game/core/Engine.h"

#include <string>
#include <vector>

class GameScene;
class cZamIcon;

class MenuSceneNoticeImg : public Node {
public:
    static constexpr float kShownScale = 1.2f;

    void initImage(int index);
    void setImage(std::vector<std::string> names);
    void GenerateSpriteIcon();
    // The download has arrived.
    void finishDownloadIconResource();
    // The picture, or null while there is none.
    Sprite* Image_Icon() const;
    // Drops the pending download's callback; call it before the node goes.
    void removeSprites();
    Point iconPosition() const;

private:
    void ImageIcon();
    void removeIcon();

    GameScene* m_gameLayer = nullptr;
    std::vector<std::string> m_names;
    cZamIcon* m_icon = nullptr;
    int m_index = 0;
    int m_flag = 0;
};
