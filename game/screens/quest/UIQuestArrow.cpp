/*
 * Builds the two paging arrows and the page number, and passes presses on to the quest book. The
 * press handlers leave the number alone; it changes through SetPageNum. Arrows and number are
 * entered in m_parts with their resting positions, and showing, hiding and sliding walk that list,
 * so a piece left out of it would stay behind.
 */
#include "game/screens/quest/UIQuestArrow.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/scene/GameScene.h"

namespace {

constexpr Point kUpPosition{35, 289};
constexpr Point kDownPosition{35, 78};
constexpr Point kPagePosition{14, 285};

// How much of its own size each arrow adds to its touch area.
constexpr float kUpTouchWidth = 0.5f, kDownTouchWidth = 1, kTouchHeight = 0.6f;

std::string pageImageOf(int page) { return format("UI_Resources/Image_Main/text_main_%d.png", page + 1); }

// The plate under the page number, its child: it goes wherever the number goes, and shows while the number shows.
void addPagePlate(cZamSprite* number) {
    constexpr int kUnderTheNumber = -1;
    if (number)
        addImage(number, "UI_Resources/Image_Main/bk_main_page.png", number->getContentSize().center(), kAnchorCenter,
                 kUnderTheNumber);
}

}  // namespace

UIQuestArrow::UIQuestArrow() {
    sInstance = this;
    m_up = addArrow("btn_main_up", kUpPosition, kUpTouchWidth, &UIQuestArrow::onBtnArrowTop);
    m_down = addArrow("btn_main_down", kDownPosition, kDownTouchWidth, &UIQuestArrow::onBtnArrowDown);
    m_pageImage = addImage(this, pageImageOf(m_page), kPagePosition);
    addPagePlate(m_pageImage);
    if (m_pageImage) m_parts.push_back({m_pageImage, kPagePosition});
    startPolling();
}

UIQuestArrow::~UIQuestArrow() {
    // A newer control may already have entered itself in sInstance, and its entry must survive the
    // end of this one.
    if (sInstance == this) sInstance = nullptr;
}

cUIButtonAction* UIQuestArrow::addArrow(const char* name, Point position, float touchWidthShare, Handler handler) {
    auto* arrow = cUIButtonAction::createButton(format("UI_Resources/Image_Main/%s.png", name));
    const Size size = arrow->getContentSize();
    arrow->setName(name);
    arrow->setAnchorPoint(kAnchorCenter);
    arrow->setPosition(position);
    // An arrow image of 40 by 20 gives 20 by 12 for the up arrow and 40 by 12 for the down arrow.
    arrow->setMinTouchSizeWH(static_cast<int>(size.width * touchWidthShare),
                             static_cast<int>(size.height * kTouchHeight));
    arrow->setCallback(this, std::move(handler));
    addChild(arrow);
    m_parts.push_back({arrow, position});
    return arrow;
}

void UIQuestArrow::SetPageNum(int page) {
    // m_page starts at 0, the page whose picture the constructor loads, so a file is read again
    // only on a real change; page 2 loads text_main_3.png.
    if (std::exchange(m_page, page) != page && m_pageImage) m_pageImage->initWithFile(pageImageOf(page));
}

void UIQuestArrow::onBtnArrowTop() {
    logLine("onBtnArrowTop");
    QuestBook::getInstance()->PageChangeUp();
    playEffect(Sound::Open);
}

void UIQuestArrow::onBtnArrowDown() {
    logLine("onBtnArrowDown");
    QuestBook::getInstance()->PageChange();
    playEffect(Sound::Open);
}

void UIQuestArrow::ShowQuestArrow() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !scene->isVisiting()) VisibleQuestArrow(true);
}

void UIQuestArrow::VisibleQuestArrow(bool visible) {
    for (const Part& part : m_parts) part.node->setVisible(visible);
}

void UIQuestArrow::questPageControlArrowMove(bool in) {
    for (const auto& [node, home] : m_parts) {
        // Both targets are absolute, so a slide cut short does not shift the resting place. An
        // arrow 40 wide goes out to x -40, which puts its right edge at -20, as it is anchored at
        // its centre.
        const Point outside{-node->getContentSize().width, home.y};
        node->runAction(act::moveTo(ZamGameData::uiActionTime(), in ? home : outside));
    }
}
