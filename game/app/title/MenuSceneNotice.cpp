/*
 * Lays the pictures of all running notices on one spot and shows a single one at a time, starting
 * with the last. The arrows turn the pages in a circle, while the close button walks back towards
 * the first page and leaves only from there. Leaving stores whether the check mark was on and
 * tells the title scene to start the game. A tap on the picture opens the link of the page on
 * show.
 */
#include "game/app/title/MenuSceneNotice.h"

#include "game/app/patch/PatchFiles.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/app/title/TodaysNotices.h"
#include "game/ui/CDownloadObjIcon.h"

namespace {

constexpr Color kCaptionColor{79, 78, 101};
constexpr int kCloseTouchMargin = 5;
constexpr int kArrowZ = 2;
// A link of four characters or fewer counts as none, and a tap on its picture does nothing.
constexpr size_t kShortestUrl = 5;
constexpr const char* kCounter = "%d/%d";
constexpr const char* kTurnedCounter = "%d / %d";

}  // namespace

MenuSceneNotice::MenuSceneNotice() {
    takePanelTouches();
    // Loading has to come before the loop, because createControl takes m_pictureArea from the
    // layout and the pictures are centred on it.
    loadCentered("UI_Resources/Xml/notice.xml");
    for (const NoticeData* notice : todaysNotices()) {
        auto* picture = make<CDownloadObjIcon>();
        picture->initObject(0, patch::kNoticeFolder, m_pictureArea.center());
        picture->setObject({notice->image});
        addChild(picture);
        m_pages.push_back({picture, notice->url});
    }
    addLabel(this, "今天不再顯示", {13, kCaptionColor, kAnchorBottomLeft}, {125, 43});
    m_counter = addLabel(this, "", {13, kCaptionColor, {1, 0}}, {490, 43});
    // Without notices this passes -1: no picture is touched, the counter reads "0/0", and onClose
    // leaves at once because the index is not above zero.
    showPage(pageCount() - 1, kCounter);
    // A single notice has nothing to turn to.
    setShown(m_next, pageCount() > 1);
    setShown(m_previous, pageCount() > 1);
}

void MenuSceneNotice::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_evnt_img_dummy") {
        // The placeholder is only measured and never added as a child. If it can't be made, the
        // default area from the header stays.
        const Sprite* placeholder = uiutil::SpriteZamWithResource(resource);
        if (placeholder) m_pictureArea = placeholder->boundingBox();
    } else if (id == "btn_close" && (m_close = addButton(*resource, &MenuSceneNotice::onClose))) {
        // The close button is small and sits in the corner, so it takes taps well around itself.
        const Size size = m_close->getContentSize();
        m_close->setMinTouchSizeWH(static_cast<int>(size.width) + kCloseTouchMargin,
                                   static_cast<int>(size.height) + kCloseTouchMargin);
    } else if (id == "btn_right" && (m_next = addButton(*resource, [this] { turnPage(1); }))) {
        // The arrows are made during loading, before the pictures are added, so at an equal z the
        // pictures would be drawn over them.
        reorderChild(m_next, kArrowZ);
    } else if (id == "btn_left" && (m_previous = addButton(*resource, [this] { turnPage(-1); }))) {
        reorderChild(m_previous, kArrowZ);
    } else if (id == "btn_check") {
        m_notToday = addButton(*resource, [this] { m_notToday->setVisible(!m_notToday->isVisible()); });
        setShown(m_notToday, false);
        // The mark is hidden while it is off, and it must still take the tap that turns it on.
        if (m_notToday) m_notToday->setForceTouch();
    }
}

void MenuSceneNotice::showPage(int index, const char* counterFormat) {
    m_index = index;
    for (int page = 0; page < pageCount(); ++page) m_pages[page].picture->setVisible(page == index);
    m_counter->setString(format(counterFormat, index + 1, pageCount()));
}

void MenuSceneNotice::turnPage(int by) {
    // Adding the page count keeps the sum from going negative. With three pages, turning back from
    // index 0 gives (0 - 1 + 3) % 3 = 2, the last page.
    if (!m_pages.empty()) showPage((m_index + by + pageCount()) % pageCount(), kTurnedCounter);
}

void MenuSceneNotice::onClose() {
    // Closing page 3 of 3 shows page 2, then page 1, and only the next tap goes on to store the
    // choice and start the game.
    if (m_index > 0) return showPage(m_index - 1, kCounter);
    logLine("BackToGamePlay Call");
    settings().setInt(kNoticeViewKey, m_notToday && m_notToday->isVisible() ? kNoticeViewNotToday : kNoticeViewShow);
    settings().flush();
    if (MenuScene* title = ZamUtility::getMenuScene()) {
        title->setStartGameScene(true);
        title->setStartGameScene();
    }
    leaveScreen();
}

bool MenuSceneNotice::ccTouchBegan(const Touch& touch) {
    // Refusing the touch when there are no pages also protects ccTouchEnded, which indexes m_pages
    // without a test and runs only for a touch accepted here.
    return !m_pages.empty() && m_pictureArea.contains(convertToNodeSpace(touch.location));
}

void MenuSceneNotice::ccTouchEnded(const Touch&) {
    const std::string& url = m_pages[m_index].url;
    if (url.size() >= kShortestUrl) ZMPManagerAndroid::getInstance()->openUrl(url.c_str());
}
