/*
 * Drives the notices of the title screen the way a player would, by taps on controls found on the
 * screen. The tests put their own rows into the notice table before the title starts its version
 * check, because the notices are chosen from that table. The first test pages, opens, declines and
 * closes them and then moves the clock on a day; the second looks only at the reach of the close
 * button. Arrival in the game scene shows that the last notice has closed.
 */
#include "desktop/script/Screen.h"
#include "game/app/title/TodaysNotices.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "tests/app/AppTest.h"

using desktop::Screen;

namespace {

using NoticeTest = AppTest;

// Takes the first control with this id. If none is on the screen, value() throws and the test
// fails there.
void tapControl(const char* id) { sandbox::tap(Screen::look().findControl(id, 0).value().center()); }

TEST_F(NoticeTest, RunningNoticesArePagedBackAndCanBeDeclinedForTheDay) {
    const auto notice = [](const char* end) {
        return PlistRow{{"start", "250101"}, {"end", end}, {"img", "notice_opening.png"}, {"url", "http://news"}};
    };
    // The middle notice ended on 250102, so two of the three are left.
    cZamPlistManager::GetInstance()->setTable(Table::Notice, {notice("991231"), notice("250102"), notice("991231")});
    ASSERT_EQ(todaysNotices().size(), 2u);
    title()->ShowUI(eMENU_UI_VERSION_CHECK);
    ASSERT_TRUE(runUntil([] { return Screen::look().shows("2/2"); }));
    EXPECT_TRUE(readFile(local("Notice/notice_opening.png")));
    sandbox::runSeconds(1);

    tapControl("btn_right");
    // The text here has spaces, and the one after the first close has none; they are different
    // strings to the screen check.
    EXPECT_TRUE(Screen::look().shows("1 / 2"));
    tapControl("btn_left");
    sandbox::tap(kWindowSize.center());
    EXPECT_THAT(logText(), testing::HasSubstr("would open http://news"));
    sandbox::tap({111, 53});  // the check mark, which is hidden until it is tapped
    sandbox::shot("title-notice");
    tapControl("btn_close");
    EXPECT_TRUE(Screen::look().shows("1/2"));
    tapControl("btn_close");
    EXPECT_TRUE(runUntil([] { return ZamUtility::getGameScenePtr(); }));

    EXPECT_FALSE(offerNoticesToday());
    // Declining lasts for the day only, so a day later the notices are offered again.
    Clock::advance(24 * 60 * 60);
    EXPECT_TRUE(offerNoticesToday());
}

TEST_F(NoticeTest, TheCloseButtonTakesTapsWellBesideItself) {
    cZamPlistManager::GetInstance()->setTable(
        Table::Notice,
        {PlistRow{{"start", "250101"}, {"end", "991231"}, {"img", "notice_opening.png"}, {"url", "http://news"}}});
    title()->ShowUI(eMENU_UI_VERSION_CHECK);
    ASSERT_TRUE(runUntil([] { return Screen::look().shows("1/1"); }));
    const engine::Rect close = Screen::look().findControl("btn_close", 0).value();
    // A finger that lands a little above and right of the cross, away from the picture.
    sandbox::tap(close.center() + Point{close.width / 2 + 10, close.height / 2 + 10});
    EXPECT_TRUE(runUntil([] { return ZamUtility::getGameScenePtr(); }));
}

}  // namespace
