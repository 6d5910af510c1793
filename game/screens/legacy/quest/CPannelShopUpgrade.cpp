/*
 * Builds the story-driven upgrade panel and leads from it to the slot's episode menu.
 * createControl places what the layout names and keeps pointers to the bars, check marks and
 * locks; after a successful UIBase::load, createControlsNoXml sets them from the quest book. Tabs
 * and locks follow the episode of the tutorial slot, while checks, counts and the row that reacts
 * follow the current quest of m_slot, through the arithmetic in episode_rules. loopCheckTouched
 * then polls the panel while the popup state is CashShop.
 */
#include "game/screens/legacy/quest/CPannelShopUpgrade.h"

#include "game/data/quest/QuestBook.h"
#include "game/screens/legacy/quest/EpisodeRules.h"
#include "game/screens/legacy/quest/OlderQuestText.h"
#include "game/ui/UITabControl.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr int kCloseTouchSize = 30;
constexpr Color kTabInk{133, 133, 133};
constexpr Color kTabButtonInk{228, 227, 227};
constexpr Color kEpisodeInk{178, 220, 111};
constexpr Color kTitleInk{228, 227, 227};
constexpr float kTabTextSize = 10;
constexpr Point kTabLabelShift{0, -20};
constexpr float kTabDesignY = 455;
constexpr float kTabDesignX[] = {110, 255, 400, 550, 700, 860};
constexpr float kBarInset = 90;
constexpr float kBarY[] = {173, 111, 49};
// Labels are placed in the design space, where rows lie 124 apart; the bars in kBarY lie 62 apart.
constexpr float kRowDesignStep = 124;
constexpr float kEpisodeDesignY = 352;
constexpr float kTitleDesignY = 322;
constexpr float kRowDesignX = 130;
constexpr float kProgressDesignX = 450;

QuestBook& book() { return *QuestBook::getInstance(); }

}  // namespace

// The tab control is made in the initialiser list because createControl adds buttons to it while
// the layout loads.
CPannelShopUpgrade::CPannelShopUpgrade(int slot) : m_slot(slot), m_tabs(make<UITabControl>()) {
    takePanelTouches();
    loadCentered("UI_Resources/shop_upgrade.xml");
}

// Without a quest the answer is 0, for which currentRow gives (0 - 6) / 3 % 3 = -2: no row, so no
// progress is stored and no bar reacts.
int CPannelShopUpgrade::storyNumber() const {
    const QuestData* quest = book().get_cur_quest(m_slot);
    return quest ? quest->storyNumber : 0;
}

void CPannelShopUpgrade::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_close = addButton(*resource, &CPannelShopUpgrade::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
    } else if (id == "_sp_tab" || id == "_sp_char" || id == "_sub_back") {
        addSprite(*resource);
    } else if (const int tab = resource->indexIn("_sp_tab%d"); tab >= 1 && tab <= kTabs) {
        const std::string& name = book().episodeShopSet().tabs[tab - 1];
        createDefaultTTF(name, {kTabDesignX[tab - 1], kTabDesignY}, kTabTextSize, kTabInk);
        if (cUIButtonTab* button = createSpriteTabButton(id, name, kTabTextSize, kTabButtonInk)) {
            button->setLabelPosition(button->getContentSize().center() + kTabLabelShift);
            m_tabs->addTab(button, this, [this] { onTabSelect(); });
        }
        // Runs once, with the first tab of the layout; later tabs leave the selection alone.
        if (!m_tabsInitialised) {
            m_tabs->initTab(0);
            m_tabsInitialised = true;
        }
    } else if (const int lock = resource->indexIn("lock%d"); lock >= 0 && lock < kLocks) {
        // The layout numbers locks from 0, but tabs, bars and checks from 1, hence the shift by
        // one for those arrays.
        m_locks[lock] = addSprite(*resource);
    } else if (const int bar = resource->indexIn("quest_bar%d"); bar >= 1 && bar <= kRows) {
        cUIButton* button = cUIButton::createButton("UI_Resources/Image_ShopUpgrade/quest-bar.png");
        button->setName(id);
        button->setAnchorPoint(kAnchorCenter);
        // The x depends on the picture's own width, less the inset, and not on the layout's
        // position.
        button->setPosition({button->getContentSize().width - kBarInset, kBarY[bar - 1]});
        addChild(button);
        m_bars[bar - 1] = button;
    } else if (const int check = resource->indexIn("_sp_check%d"); check >= 1 && check <= kRows) {
        m_checks[check - 1] = addSprite(*resource, 1);
        setShown(m_checks[check - 1], false);
    }
}

bool CPannelShopUpgrade::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    createControlsNoXml();
    return true;
}

void CPannelShopUpgrade::createControlsNoXml() {
    older_quest::addMoney(*this);

    // Episode 7 gives tab (7 - 1) / 3 = 2, so locks 0 and 1 are hidden below. A tab past the last
    // is not selected, but std::min still keeps the loop within the five locks.
    const int tab = episode_rules::tabOf(book().slotData(quest_slot::kTutorial).episode.episode);
    if (tab >= 0 && tab < kTabs) m_tabs->setTabShowSelected(tab);
    m_tabs->setEnable(false);
    for (int lock = 0; lock < std::min(tab, kLocks); ++lock) setShown(m_locks[lock], false);

    const int story = storyNumber();
    const QuestData* quest = book().get_cur_quest(m_slot);
    // Quest 9 gives step 0 (first check), quest 12 step 1 (first two). Quests 15 to 17 give step
    // 2, but only 15 divides by three, so the third check shows on that one alone, while it is
    // unread.
    switch (episode_rules::checkStep(story)) {
        case 0: setShown(m_checks[0], true); break;
        case 1:
            setShown(m_checks[0], true);
            setShown(m_checks[1], true);
            break;
        case 2: setShown(m_checks[2], story % 3 == 0 && quest && !quest->isRead()); break;
        default: break;
    }

    EpShopSet& set = book().episodeShopSet();
    const int current = episode_rules::currentRow(story);
    // The set is held by reference, so the progress is written into the book's set and not into a
    // copy. For quest 10, row 1 gets (10 - 6) % 3 = 1.
    if (current >= 0 && current < kRows) set.sets[current].progress = episode_rules::progressInEpisode(story);
    for (int row = 0; row < kRows; ++row) {
        const EpShopDataSet& entry = set.sets[row];
        const float step = kRowDesignStep * static_cast<float>(row);
        createDefaultTTF(setEpsodeStringNumber(entry.episode < 0 ? row + 1 : entry.episode), {300, 12}, Align::Left,
                         {kRowDesignX, kEpisodeDesignY - step}, 11, kEpisodeInk);
        createDefaultTTF(entry.title, {500, 25}, Align::Left, {kRowDesignX, kTitleDesignY - step}, 9, kTitleInk);
        // A row whose check mark is showing gets no count. Hence the checks have to be set before
        // this loop.
        if (m_checks[row] && m_checks[row]->isVisible()) continue;
        // The first row counts from the story number itself, so quest 7 shows "1 / 3"; the others
        // use the stored progress, with a negative one shown as 0.
        const int done = row == 0 ? story % 3 : std::max(entry.progress, 0);
        createDefaultTTF(format("%d / %d", done, episode_rules::kQuestsAnEpisode), {100, 25}, Align::Right,
                         {kProgressDesignX, kTitleDesignY - step}, 23, kEpisodeInk);
    }
}

void CPannelShopUpgrade::loopCheckTouched(float) {
    if (ZamUtility::getGamePopupState() != State::CashShop) return;
    if (pollButtons({m_close})) return;
    const int row = episode_rules::currentRow(storyNumber());
    // Only the current row's bar is looked at: for quest 10 that is row 1, the layout's
    // quest_bar2. A press on another bar does nothing.
    if (row >= 0 && row < kRows && m_bars[row] && m_bars[row]->isSelected()) return story_Image_Touch(row + 1);
    m_tabs->isSelected();
}

// The slot of the panel's own quest line: past the tutorial the first slot holds no quest to show.
void CPannelShopUpgrade::story_Image_Touch(int) {
    // The panel is closed before the menu opens. The bar's number plays no part, since the slot
    // alone picks the menu.
    BackToGamePlay();
    book().OpenEpisodeMenu(m_slot);
}
