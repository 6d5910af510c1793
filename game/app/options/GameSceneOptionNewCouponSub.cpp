/*
 * Shows the lines that belong to the result code in ZamGameData, which must be stored there before
 * this popup is constructed, as the constructor alone reads it. Its button leads back to the
 * coupon popup.
 */
#include "game/app/options/GameSceneOptionNewCouponSub.h"

#include "game/data/player/ZamGameData.h"

namespace {

struct Outcome {
    std::vector<int> codes;
    std::vector<const char*> lines;
};

// A code that stands in no entry leaves the panel without text. Keep each code in one entry only,
// since the constructor adds the lines of every entry that matches.
const Outcome kOutcomes[] = {
    {{0}, {"", "獎勵已發送至信箱", "請趕快去查看！"}},
    {{191, 194, 301, 302, 303}, {"此序號已被使用", "或者無效。", "請確認禮物碼序號。"}},
    {{193}, {"", "輸入序號錯誤或是已經過期", ""}},
};
constexpr Point kFirstLine{153, 135};
constexpr float kLineSpacing = 25;
constexpr Point kLift{0, 10};

}  // namespace

GameSceneOptionNewCouponSub::GameSceneOptionNewCouponSub() {
    playEffect(Sound::Tap);
    loadCentered("CH_UI_Resources/Xml/popup_option_4.xml");
    setPosition(getPosition() + kLift);
    // The three lines of an outcome lie at y 135, 110 and 85.
    Point position = kFirstLine;
    for (const Outcome& outcome : kOutcomes) {
        if (std::ranges::count(outcome.codes, ZamGameData::sharedData()->m_eventRewardCode) == 0) continue;
        for (const char* line : outcome.lines) {
            addLabel(m_panel, line, {13, {71, 89, 99}}, position);
            position.y -= kLineSpacing;
        }
    }
}

void GameSceneOptionNewCouponSub::createControl(UIResource* resource) {
    if (resource->id == "main") m_panel = addSprite(*resource);
    if (resource->id == "btn_yes")
        m_ok = addButton(*resource, "確認", {14, color::kCaramel}, &GameSceneOptionNewCouponSub::onBtnOk);
}

void GameSceneOptionNewCouponSub::onBtnOk() {
    playEffect(Sound::Tap);
    closeBackTo(GAME_POPUP_STATE::Coupon);
    playEffect(Sound::Close);
}
