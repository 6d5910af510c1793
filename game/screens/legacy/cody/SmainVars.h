// The rules of the coordination game: the pool of items, the draw of a theme, the player's picks and their score.
#pragma once

#include "game/core/Engine.h"
#include "game/core/Plist.h"

#include <array>
#include <string>
#include <vector>

/// The customer who is being dressed.
struct Suser {
    int characterIndex = 0;
    int gender = 0;
};

enum class CodyCategory { Top, Bottom, Shoes, Accessory, Dress, Count };
const char* codyCategoryName(CodyCategory category);

/// One licence under one of its themes.
struct CodyItem {
    enum class Flag { Other, Themed, SameLicense };

    int LicenseNum = 0;
    std::string theme;
    int type = 0;
    CodyCategory Kind = CodyCategory::Top;
    int subType = 0;
    std::string pose;
    std::string Mpose;
    Flag flag = Flag::Other;
};

struct CodyReward {
    int grade = 0;  // 0 for a score that earns nothing
    int gold = 0;
    int exp = 0;
    int popularity = 0;
};

class SmainVars {
public:
    using Items = std::vector<CodyItem>;

    static constexpr int kItemsShown = 6;
    static constexpr int kGoodScore = 70;
    static constexpr int kFullScore = 100;

    /// Builds the pools; once, before the first setUser. Without arguments, from the game's own tables.
    void initData();
    void initData(const PlistTable& licenses, const PlistTable& themes, PlistTable descriptions = {});
    /// Starts a game afresh.
    void setUser(Suser user);
    const Suser& getUser() const { return m_user; }
    void releaseData();

    /// Draws the theme and the items on offer. Empty when no theme suits the customer at that player level.
    const std::string& randomizeByTheme(int playerLevel);
    /// Moves every one of the first `count` items to another of their places.
    static void randomizeArray(Items& items, int count);

    const std::string& getTheme() const { return m_seedTheme; }
    std::string getDesc() const;
    /// The categories of this game, in the order of the tabs.
    const std::vector<CodyCategory>& getCategories() const { return CATEGORYINFO; }
    const Items& getIcons(CodyCategory category) const { return m_icons[static_cast<int>(category)]; }
    /// In seconds; 0 for a theme with too few categories.
    int getTimeLimit() const;

    void pick(const CodyItem& item);
    bool isPicked(const CodyItem& item) const;
    /// 0 to 100.
    int getResult() const;
    static CodyReward rewardFor(int score, int gameLevel);

private:
    struct Theme {
        std::string name;
        int type;
        int sex;
    };
    using ItemsByCategory = std::array<Items, static_cast<int>(CodyCategory::Count)>;
    static constexpr int kGrades = 6;

    void addLicense(const PlistRow& row, CodyCategory category);
    Items& CODYDATA() { return m_pools[m_user.gender != 0]; }
    const Theme* drawTheme(int playerLevel) const;
    void markThemeItems(const Theme& theme);
    void offerAround(const CodyItem& themeItem);

    std::array<Items, 2> m_pools;  // for gender 0, and for any other
    std::array<std::vector<Theme>, kGrades> m_themes;
    PlistTable m_descriptions;

    Suser m_user;
    std::string m_seedTheme;
    std::vector<CodyCategory> CATEGORYINFO;
    Items m_themeItems;
    ItemsByCategory m_icons;
    ItemsByCategory m_choices;
};
