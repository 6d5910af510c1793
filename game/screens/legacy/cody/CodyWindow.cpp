/*
 * Gives the windows of the game their common shade, touch handling, mannequin and row of level
 * bars. Touches go to the controller first, which passes them back to whichever window is current.
 */
#include "game/screens/legacy/cody/CodyWindow.h"

#include "game/data/player/FixedTables.h"
#include "game/data/player/ZamGameData.h"

CodyWindow::CodyWindow(GAME_POPUP_STATE state) : m_state(state) {
    setPosition(hand_built::kOrigin);
    hand_built::addShade(this);
    takePanelTouches(PanelTouches::Swallow);
}

void CodyWindow::initWithScene(GameScene* scene, CmainProccess* game) {
    m_scene = scene;
    m_game = game;
}

void CodyWindow::updateFrame() {
    if (m_mannequin) m_mannequin->updateFrame();
}

void CodyWindow::ccTouchEnded(const Touch& touch) { m_game->touchEndedWithLocation(touch.location); }

// Needs initWithScene() to have run. The figure is only created here; the calling window puts it
// on a node.
void CodyWindow::makeMannequin(Point position, int animation) {
    m_mannequin = make<CoodiGameCharac>();
    m_mannequin->initWithScene(m_scene);
    m_mannequin->showCharacter(vars().getUser().characterIndex, position, animation);
}

void CodyWindow::addLevelSteps(Node* parent, const LevelSteps& steps) {
    const ZamGameData& player = *ZamGameData::sharedData();
    const int level = player.getm_nDPGameLevel();
    // Levels up to 5 show the steps 1 to 5, higher ones 6 to 10. At level 7 the bars of 6 and 7
    // are lit and those of 8 to 10 are hidden.
    const int firstLevel = level > kLevelSteps ? kLevelSteps + 1 : 1;
    for (int i = 0; i < kLevelSteps; ++i) {
        const Point corner{steps.x[i], steps.y};
        const bool reached = firstLevel + i <= level;
        Sprite* bar = addImage(parent, format(steps.picture, i + 1), corner, kAnchorBottomLeft);
        Label* name = addLabel(parent, format("Lv.%d", firstLevel + i), steps.label, corner + steps.labelOffset, 1);
        setShown(bar, reached);
        setShown(name, reached || steps.showsLevelsAhead);
        if (reached && name) name->setColor(kWhite);

        const int threshold = FixedTables::getDPGameLevelExpTable(level);
        // Only the bar of the current level is cut, to its share of experience: 30 of 120 leaves a
        // quarter. A threshold of 0 leaves the bar whole and avoids the division.
        if (firstLevel + i == level && threshold > 0) {
            hand_built::cutWidth(bar, static_cast<float>(player.m_nDPGameExp) / threshold);
        }
    }
}
