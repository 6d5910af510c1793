/*
 * Holds the data and rules of one game: what is offered, what was picked and what that is worth.
 * initData() sorts the license rows into two pools by sex and the themes into grades. setUser()
 * clears any earlier draw and has to come before randomizeByTheme(), which draws a theme, flags
 * the items against it and fills each category's offer. Offers and picks are copies that carry
 * their flag along, and getResult() scores the picks by that flag alone.
 */
#include "game/screens/legacy/cody/SmainVars.h"

#include "game/core/ClicenseData.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/FixedTables.h"

#include <algorithm>

using enum CodyCategory;
using Flag = CodyItem::Flag;

namespace {

constexpr struct {
    int licenseKind;
    // The position in this table is the value of the CodyCategory, which differs from the license
    // kind: kind 3 stands at position 4.
    const char* name;
} kCategories[] = {{1, "上半身服裝"}, {2, "下半身服裝"}, {4, "鞋子"}, {5, "雜貨"}, {3, "連身裙"}};

struct Rules {
    int categories = 0;
    int themedPick = 0;
    int otherPick = 0;
    int seconds = 0;
};
// With the themed item picked in each category the points reach 3 * 34 = 102, 4 * 25 = 100 or 5 *
// 20 = 100. Any other number of categories gets zeros from rulesFor(), and so neither points nor a
// time limit.
constexpr Rules kRules[] = {{3, 34, 12, 30}, {4, 25, 10, 35}, {5, 20, 8, 40}};

constexpr struct {
    int fromScore;
    int grade;
    int percent;
    // Ordered from the highest score down, since rewardFor() takes the first entry that the score
    // reaches.
    int popularity;
} kRewards[] = {{SmainVars::kFullScore, 3, 100, 10}, {SmainVars::kGoodScore, 2, 70, 7}, {1, 1, 50, 5}};

constexpr int kLevelsPerGrade = 10;
constexpr int kOwnGradeOnlyPercent = 80;
constexpr int kWhole = 100;

Rules rulesFor(std::ptrdiff_t categories) {
    const auto* found = std::ranges::find(kRules, categories, &Rules::categories);
    return found != std::end(kRules) ? *found : Rules();
}

/// These two tables come with the app, since no patch brings them.
PlistTable readTable(const std::string& file) {
    const SharedTable table = ZamUtility::getListFromXml("Plist/" + file);
    return table ? *table : PlistTable();
}

}  // namespace

const char* codyCategoryName(CodyCategory category) { return kCategories[static_cast<int>(category)].name; }

void SmainVars::initData() {
    const PlistTable* licenses = ClicenseData::getAllLicense();
    initData(licenses ? *licenses : PlistTable(), readTable("DPGAME.plist"), readTable("LicenseDesc.plist"));
}

// Adds to the pools and themes without clearing them, so it expects a fresh object.
void SmainVars::initData(const PlistTable& licenses, const PlistTable& themes, PlistTable descriptions) {
    logLine("allLicense->count() :%d ", static_cast<int>(licenses.size()));
    CodyCategory category = Top;  // a row of any other kind keeps that of the row before
    for (const PlistRow& row : licenses) {
        for (int i = 0; i < std::ssize(kCategories); ++i) {
            if (kCategories[i].licenseKind == ZamUtility::valueForKeyInt("Kind", row)) category = CodyCategory{i};
        }
        addLicense(row, category);
    }

    logLine(" dpGame count : %d", static_cast<int>(themes.size()));
    for (const PlistRow& row : themes) {
        const int grade = ZamUtility::valueForKeyInt("_GRADE", row);
        // Grades count from 1 in the table and from 0 in m_themes; a row outside the range would
        // index past the array.
        if (grade < 1 || grade > kGrades) continue;
        m_themes[grade - 1].push_back({ZamUtility::valueForKey("_THEME", row), ZamUtility::valueForKeyInt("Type", row),
                                       ZamUtility::valueForKeyInt("_SEX", row)});
    }
    m_descriptions = std::move(descriptions);
}

void SmainVars::addLicense(const PlistRow& row, CodyCategory category) {
    const std::vector<std::string> themes = splitText(ZamUtility::valueForKey("_THEME", row), ",");
    std::vector<int> types = splitInts(ZamUtility::valueForKey("_TYPE", row), ",");
    // A single type holds for all themes of the row: three themes with type 2 become 2, 2, 2. The
    // int{} makes a copy, because assign() must not be given a reference into the vector it
    // overwrites.
    if (types.size() == 1) types.assign(themes.size(), int{types.front()});

    Items& pool = m_pools[ZamUtility::valueForKeyInt("_SEX", row) != 0];
    // A license yields one item for each pair of theme and type; whatever has no partner in the
    // longer list is dropped.
    for (std::size_t i = 0; i < std::min(themes.size(), types.size()); ++i) {
        pool.push_back({.LicenseNum = ZamUtility::valueForKeyInt("LicenseNum", row),
                        .theme = themes[i],
                        .type = types[i],
                        .Kind = category,
                        .subType = ZamUtility::valueForKeyInt("_SUBTYPE", row),
                        .pose = ZamUtility::valueForKey("_POSE", row),
                        .Mpose = ZamUtility::valueForKey("Mpose", row)});
    }
}

void SmainVars::setUser(Suser user) {
    // Comes first, because it resets m_user as well. The pools, themes and descriptions stay
    // loaded.
    releaseData();
    m_user = user;
}

void SmainVars::releaseData() {
    m_user = {};
    m_seedTheme.clear();
    CATEGORYINFO.clear();
    m_themeItems.clear();
    m_icons = {};
    m_choices = {};
}

const SmainVars::Theme* SmainVars::drawTheme(int playerLevel) const {
    // Ten levels share a grade: levels 1 to 10 give 0, and level 11 gives (11 - 1) / 10 = 1.
    int grade = std::max(playerLevel - 1, 0) / kLevelsPerGrade;
    if (grade >= kGrades) grade = 0;  // past the last grade the themes start over

    std::vector<const Theme*> candidates;
    // In 80 of 100 draws only the player's own grade takes part; otherwise all grades from 0 up to
    // it do.
    for (int i = Random::below(kWhole) < kOwnGradeOnlyPercent ? grade : 0; i <= grade; ++i) {
        for (const Theme& theme : m_themes[i]) {
            if (theme.sex == m_user.gender) candidates.push_back(&theme);
        }
    }
    return candidates.empty() ? nullptr : candidates[Random::below(std::ssize(candidates))];
}

const std::string& SmainVars::randomizeByTheme(int playerLevel) {
    const Theme* theme = drawTheme(playerLevel);
    // The name is still empty here after setUser(), which tells the caller that there is no theme
    // to play.
    if (!theme) return m_seedTheme;
    m_seedTheme = theme->name;
    logLine(" seedTheme : %s , nSeedType: %d ", theme->name.c_str(), theme->type);
    logLine(" CODYDATA->count() : %d", static_cast<int>(CODYDATA().size()));

    markThemeItems(*theme);
    for (const CodyItem& item : m_themeItems) offerAround(item);
    // A dress category comes first, since false sorts before true; the others follow in the order
    // of their values.
    std::ranges::sort(CATEGORYINFO, {}, [](CodyCategory category) { return std::pair(category != Dress, category); });
    return m_seedTheme;
}

void SmainVars::markThemeItems(const Theme& theme) {
    for (CodyItem& item : CODYDATA()) {
        if (item.theme != theme.name || item.type != theme.type) {
            item.flag = Flag::Other;
        } else if (std::ranges::count(CATEGORYINFO, item.Kind) == 0) {
            // The flag is set before the item is copied into m_themeItems, as the copy is what
            // gets offered and scored. Only the first match of a category becomes themed; later
            // ones keep the flag they had.
            item.flag = Flag::Themed;
            CATEGORYINFO.push_back(item.Kind);
            m_themeItems.push_back(item);
        }
    }
    // Needs a second pass, because an item can stand before the themed item that has its license.
    // Leaving such items out of the offer keeps the themed license from appearing twice.
    for (CodyItem& item : CODYDATA()) {
        if (item.flag == Flag::Other && std::ranges::count(m_themeItems, item.LicenseNum, &CodyItem::LicenseNum) > 0) {
            item.flag = Flag::SameLicense;
        }
    }
}

void SmainVars::offerAround(const CodyItem& themeItem) {
    Items& icons = m_icons[static_cast<int>(themeItem.Kind)];
    for (const CodyItem& item : CODYDATA()) {
        if (item.flag == Flag::Other && item.Kind == themeItem.Kind) icons.push_back(item);
    }
    randomizeArray(icons, std::ssize(icons));
    // Makes room for the themed item, so that the offer never exceeds kItemsShown. The shuffle
    // before it decides which of the others remain.
    if (std::ssize(icons) >= kItemsShown) icons.resize(kItemsShown - 1);
    icons.push_back(themeItem);
    // Without this second shuffle the themed item would stand last in every category.
    randomizeArray(icons, std::ssize(icons));
}

void SmainVars::randomizeArray(Items& items, int count) {
    // Stops at position 1, so below() is never asked for 0, and lists with fewer than two items
    // stay as they are.
    for (int i = count - 1; i > 0; --i) std::swap(items[i], items[Random::below(i)]);
}

std::string SmainVars::getDesc() const {
    for (const PlistRow& row : m_descriptions) {
        if (ZamUtility::valueForKey("_THEME", row) == m_seedTheme) return ZamUtility::valueForKey("_DESC", row);
    }
    return {};
}

int SmainVars::getTimeLimit() const { return rulesFor(std::ssize(CATEGORYINFO)).seconds; }

void SmainVars::pick(const CodyItem& item) {
    Items& picks = m_choices[static_cast<int>(item.Kind)];
    // A new pick replaces the whole category, except for accessories, where only one of the same
    // subtype gives way: subtypes 1 and 2 can be worn together.
    std::erase_if(picks, [&](const CodyItem& old) { return item.Kind != Accessory || old.subType == item.subType; });
    picks.push_back(item);
}

bool SmainVars::isPicked(const CodyItem& item) const {
    return std::ranges::count(m_choices[static_cast<int>(item.Kind)], item.LicenseNum, &CodyItem::LicenseNum) > 0;
}

// Two themed picks and one other among three categories give 34 + 34 + 12 = 80. A category without
// a pick adds nothing.
int SmainVars::getResult() const {
    const Rules rules = rulesFor(std::ssize(CATEGORYINFO));
    int score = 0;
    for (const CodyCategory category : CATEGORYINFO) {
        for (const CodyItem& item : m_choices[static_cast<int>(category)]) {
            score += item.flag == Flag::Themed ? rules.themedPick : rules.otherPick;
        }
    }
    // Needed because three themed picks make 102, and accessories of several subtypes each add
    // points.
    return std::min(score, kFullScore);
}

CodyReward SmainVars::rewardFor(int score, int gameLevel) {
    for (const auto& reward : kRewards) {
        if (score < reward.fromScore) continue;
        // Multiplies before dividing, as whole numbers would turn 70 / 100 into 0. The rest is cut
        // off: 70 percent of 15 gives 1050 / 100 = 10.
        return {reward.grade, FixedTables::getDPGameRewardGold(gameLevel) * reward.percent / kWhole,
                FixedTables::getDPGameRewardExp(gameLevel) * reward.percent / kWhole, reward.popularity};
    }
    return {};
}
