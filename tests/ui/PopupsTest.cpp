#include "engine/Renderer.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/TrainingManager.h"
#include "game/screens/legacy/small/popupGiveGift.h"
#include "game/screens/shop/CPannelScreenShot.h"
#include "game/ui/CPopupEffectSprite.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupOneButton.h"
#include "game/ui/PopupTexts.h"
#include "game/ui/PopupTwoButton.h"
#include "game/ui/PopupUniversal.h"
#include "game/ui/PopupXmlOneButton.h"
#include "game/ui/PopupXmlTwoButton.h"
#include "game/ui/QmPopupServerErr.h"
#include "game/ui/StackedWindows.h"
#include "game/ui/UIBase.h"
#include "game/ui/cUICustomScroll.h"
#include "game/ui/cUIScrollitem.h"
#include "tests/ui/Stage.h"

#include <cstdlib>
#include <functional>
#include <optional>

using State = GAME_POPUP_STATE;

namespace {

class Popups : public Stage {
protected:
    /// The texts lie inside the popup's first picture, clear of each other. PURRLOFT_SHOTS=1 keeps a picture.
    static void expectLaidOut(Node* popup, const std::string& name) {
        if (std::getenv("PURRLOFT_SHOTS")) sandbox::shot("popup-" + name);
        const Rect window = allVisible<Sprite>(popup).at(0)->worldBox();
        std::vector<Rect> texts;
        for (const Label* label : allVisible<Label>(popup)) {
            if (label->getString().empty()) continue;
            const Rect text = label->nodeToWorld().apply(label->textRect());
            EXPECT_TRUE(window.contains(text.origin()) && window.contains({text.right(), text.top()})) << name;
            for (const Rect& other : texts) {
                const Rect shared = text.intersection(other);
                EXPECT_FALSE(shared.width > 1 && shared.height > 1) << name << ": " << label->getString();
            }
            texts.push_back(text);
        }
        EXPECT_TRUE(files().missing().empty()) << name << " lacks " << *files().missing().begin();
    }

    /// Every text stands on the board in the middle of the popup's window picture, clear of its rim and buttons.
    /// The picture of a popup drawn last at a point of the screen, the one that shows there.
    static const Sprite* pictureAt(Node* popup, Point world) {
        const std::vector<Sprite*> pictures = allVisible<Sprite>(popup);
        const auto last = std::ranges::find_if(pictures.rbegin(), pictures.rend(), [&](const Sprite* picture) {
            return picture->worldBox().contains(world);
        });
        return last == pictures.rend() ? nullptr : *last;
    }

    static Color colourAt(const Sprite& picture, Point world) {
        const Point local = picture.convertToNodeSpace(world);
        const Rect frame = picture.getTextureRect();
        return picture.getTexture()->image().pixel(
            static_cast<int>((frame.x + local.x) * kContentScale),
            static_cast<int>((frame.y + frame.height - local.y) * kContentScale));
    }

    /// Each text of the popup stands wholly on the board that shows at the popup's middle, of one colour round it.
    static void expectOnBoard(Node* popup, const std::string& name) {
        const Point middle = allVisible<Sprite>(popup).at(0)->worldBox().center();
        const Sprite* board = pictureAt(popup, middle);
        ASSERT_TRUE(board) << name;
        const Color colour = colourAt(*board, middle);
        for (const Label* label : allVisible<Label>(popup)) {
            if (label->getString().empty()) continue;
            const Rect text = label->nodeToWorld().apply(label->textRect());
            for (const Point corner : {text.origin(), Point{text.right(), text.y}, Point{text.x, text.top()},
                                       Point{text.right(), text.top()}}) {
                EXPECT_EQ(pictureAt(popup, corner), board) << name << ": " << label->getString();
                EXPECT_EQ(colourAt(*board, corner), colour) << name << ": " << label->getString();
            }
        }
    }

    /// A window of a plain white body that opens at the popups' depth in that state.
    Node* openWindow(Rect body, State state) {
        auto* window = make<ZamBaseLayer>();
        auto* picture = make<ColorLayer>(kWhite, body.size());
        picture->setPosition(body.origin());
        window->addChild(picture);
        game->addChild(window, zorder::kPopup, tagOf(state));
        return window;
    }

    void expectClosedTo(State expected, const std::string& name) const {
        EXPECT_TRUE(allVisible<cUIButton>().empty()) << name;
        EXPECT_EQ(tagOf(state()), tagOf(expected)) << name;
        game->setGamePopupState(State::Play);
    }

    PopupManager& manager = *PopupManager::sharedManager();
};

// A picture of a window, at a box in its points.
void addPicture(Node* into, Rect box) {
    auto* drawn = make<ColorLayer>(kWhite, box.size());
    drawn->setPosition(box.origin());
    into->addChild(drawn);
}

}  // namespace

TEST_F(Popups, EverySystemMessageShowsItsTextAndGivesTheStateBack) {
    game->eventNotice() = {.firstLine = "週末限定活動", .secondLine = "經驗值加倍！", .link = {}};
    for (int number = 0; number <= 90; ++number) {
        const SystemPopup kind{number};
        const std::string name = format("system-%02d", number);
        game->setGamePopupState(State::Options);
        showSystemPopup(kind, "7");
        if (Node* window = manager.getCurrentPopupLayer()) {
            EXPECT_EQ(state(), State::SystemMessage);
            expectLaidOut(window, name);
            // These leave the game for the title scene, which the journeys play.
            const bool leaves = number == 23 || number == 52 || number == 53 || number == 55 || number == 56;
            leaves ? manager.popPopup() : tap("btn_ok");
        }
        expectClosedTo(State::Options, name);  // also for the numbers that have no window
    }
}

TEST_F(Popups, SystemMessagesFillInTheNextFifthLevelAndTheAccount) {
    for (const auto& [level, text] :
         {std::pair(7, "Lv10即可擴張商店。"), {10, "Lv15即可擴張商店。"}, {14, "Lv15即可擴張商店。"}}) {
        ZamGameData::sharedData()->setM_level(level);
        EXPECT_EQ(systemPopupText(SystemPopup::ExtendAtNextFifthLevel, "")->message, text) << level;
    }
    QmSocialUserData::sharedQmSocialUserData()->setSocialID("88001234");
    const PopupText account = systemPopupText(SystemPopup::AccountError, "7").value();
    EXPECT_EQ(account.title, "目前連線狀態不穩定。");
    EXPECT_EQ(account.message, "[88001234:ret:7][Error:account]");
}

TEST_F(Popups, EveryQuestionShowsItsTextAndGivesTheStateBack) {
    game->eventNotice() = {.firstLine = "週末限定活動", .secondLine = "經驗值加倍！", .link = {}};
    for (int number = 0; number <= 35; ++number) {
        const ConfirmPopup kind{number};
        const std::string name = format("confirm-%02d", number);
        const Ref<PopupTwoButton> popup = PopupTwoButton::open(kind);
        const bool withPoints =
            kind == ConfirmPopup::BuyWithPointsForGold || kind == ConfirmPopup::BuyWithPointsForGems;
        withPoints ? popup->initItemBuyWithID(5001, "120", "+8") : popup->initItemBuyWithID(5001, "120");
        popup->initItemAllBuyWithPrice("1500", "30", "+12");
        expectLaidOut(popup, name);
        tap(kind == ConfirmPopup::ScreenshotSaved ? "btn_ok" : "btn_cancel");
        if (popup->getParent()) {  // its opener is to poll it
            EXPECT_EQ(popup->touchEndedWithLocation({351, 142}), PopupTwoButton::Answer::Cancel) << name;
            popup->removeFromParent();
            game->setGamePopupState(State::Play);
        }
        expectClosedTo(kind == ConfirmPopup::FinishQuestForGems ? State::Quest : State::Play, name);
    }
}

// A question answered while a message stands over it acts once the message has gone.
TEST_F(Popups, AQuestionAnsweredUnderAMessageActsWhenItIsOnTopAgain) {
    const Ref<PopupTwoButton> popup = PopupTwoButton::open(ConfirmPopup::ChargeActionPoints);
    game->setGamePopupState(State::SystemMessage);
    tap("btn_cancel");
    sandbox::runFrames(3);
    EXPECT_NE(popup->getParent(), nullptr);
    game->setGamePopupState(State::Confirm);
    sandbox::runFrames(1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(Popups, EveryScriptedPageClosesToItsScreen) {
    using enum tPopXmlOneBtn;
    const auto check = [this](const std::string& name, State home, const char* button, auto... arguments) {
        Node* page = openScreen<PopupXmlOneButton>(State::SystemMessage, zorder::kPopup, Entrance::None, arguments...);
        sandbox::runSeconds(3.5f);
        expectLaidOut(page, "page-" + name);
        tap(button);
        expectClosedTo(home, name);
    };
    for (const auto& [kind, home] : {std::pair(HouseReward, State::Visiting),
                                     {BeautyStockLimit, State::BeautyProducts},
                                     {BeautyBought, State::Play},
                                     {InvitationReward, State::Play},
                                     {MysteryBoxError, State::Play},
                                     {HighestClass, State::ShopClass},
                                     {TutorialTalk, State::Play},
                                     {TutorialMovie, State::Play}}) {
        check(format("%02d", kind), home, "btn_ok", kind);
    }
    check("photo", State::Play, "btn_one_ok", AddPhoto);
    check("message", State::Play, "btn_ok", std::string("已送出邀請。"));
    for (int type = 1; type <= 4; ++type)
        check(format("gift-%d", type), State::Play, "btn_ok", PopupXmlOneButton::GiftType{type}, 5);

    // Their rewards fly over the map, which this stage lacks.
    for (const tPopXmlOneBtn kind : {PhotoReward, VisitReward, FriendAddError}) {
        Node* page = openScreen<PopupXmlOneButton>(State::SystemMessage, zorder::kPopup, Entrance::None, kind);
        expectLaidOut(page, format("page-%02d", kind));
        page->removeFromParent();
    }
}

// The gift's box, the glow it opens with and the gift itself stand over the window; none of them may hide a text.
TEST_F(Popups, AGiftsPicturesLeaveItsTextsClear) {
    constexpr float kStep = 0.5f;
    constexpr std::uint8_t kMostCover = 64;  // the soft rim of a drawing, through which a text still reads
    for (int type = 1; type <= 4; ++type) {
        const std::string name = format("gift-%d", type);
        Node* page = openScreen<PopupXmlOneButton>(State::SystemMessage, zorder::kPopup, Entrance::None,
                                                   PopupXmlOneButton::GiftType{type}, 5);
        for (const float seconds : {0.0f, 3.5f}) {  // the shut box, then the opened one
            sandbox::runSeconds(seconds);
            for (const Label* label : allVisible<Label>(page)) {
                if (label->getString().empty()) continue;
                const Rect text = label->nodeToWorld().apply(label->textRect());
                for (const Sprite* picture : allVisible<Sprite>(page)) {
                    if (picture->getZOrder() != zorder::kIcon || !picture->getTexture()) continue;
                    const Rect shared = text.intersection(picture->worldBox());
                    for (float x = shared.x; x < shared.right(); x += kStep)
                        for (float y = shared.y; y < shared.top(); y += kStep)
                            ASSERT_LE(int{colourAt(*picture, {x, y}).a}, int{kMostCover})
                                << name << " at " << seconds << " s: " << picture->getTexture()->name() << " over "
                                << label->getString();
                }
            }
        }
        page->removeFromParent();
        game->setGamePopupState(State::Play);
    }
}

TEST_F(Popups, EveryScriptedQuestionCancelsToItsScreen) {
    using enum tPopXmlTwoBtn;
    const auto check = [this](const std::string& name, State home, auto... arguments) {
        expectLaidOut(openScreen<PopupXmlTwoButton>(State::Confirm, zorder::kPopup, Entrance::None, arguments...),
                      "ask-" + name);
        tap("btn_two_cancel");
        expectClosedTo(home, name);
    };
    for (const auto& [kind, home] : {std::pair(MoreGold, State::Play),
                                     {MoreGems, State::Play},
                                     {BuyGold, State::CashShop},
                                     {BuyClerk, State::Employees},
                                     {HireClerk, State::Employees},
                                     {FireClerk, State::Employees},
                                     {DailyReward, State::DailyReward},
                                     {CancelAccountClosing, State::Play},
                                     {FacebookInvite, State::Play}}) {
        check(format("%02d", kind), home, kind, 3, std::string("小梅"));
    }
    const TrainingData training{.Price = 800, .Pricetype = 0};
    check("training", State::Training, RegisterTraining, &training);
    check("gems-day", State::DailyReward, DailyReward, 6);
    check("gift", State::GiveGift, nullptr, std::string("要送給小梅嗎？"));
    check("plain", State::Play);
    for (const tPopXmlTwoBtn kind : {MoreGold, MoreGems}) {  // asked over the cash shop, they go back to it
        game->setGamePopupState(State::CashShop);
        check(format("%02d-over-the-shop", kind), State::CashShop, kind, 3, std::string("小梅"));
    }
}

TEST_F(Popups, TheGeneralPopupAnswersAfterItHasClosed) {
    const struct {
        POPUP_BTN_CNT buttons;
        CleverLayout layout;
        const char* button;
        bool yes;
    } cases[] = {
        {POPUP_BTN_CNT::One, CleverLayout::OkCancel, "btn_one_ok", true},
        {POPUP_BTN_CNT::One, CleverLayout::YellowOk, "btn_one_ok_Yellow", true},
        {POPUP_BTN_CNT::Two, CleverLayout::OkCancel, "btn_two_cancel", false},
        {POPUP_BTN_CNT::Two, CleverLayout::OkBack, "btn_two_back", false},
        {POPUP_BTN_CNT::Two, CleverLayout::Purchase, "btn_cash", true},
        {POPUP_BTN_CNT::Two, CleverLayout::Purchase, "btn_x", false},
    };
    for (int index = 0; const auto& c : cases) {
        std::vector<std::pair<bool, State>> answers;
        auto* popup = make<PopupClever>("是否要購買此道具？", c.buttons, c.layout);
        popup->setYesSelector([&] { answers.emplace_back(true, state()); });
        popup->setNoSelector([&] { answers.emplace_back(false, state()); });
        popup->setCost(300);
        if (index == 1 || index == 3) popup->initPoint(POPUP_POINT_TYPE::Gold, 120);
        if (index == 2 || index == 3) popup->initPrice(POPUP_PRICE_TYPE::Hearts, "15");
        if (index == 5) popup->setPopBgSize(CleverSize::Large);
        popup->open();
        expectLaidOut(popup, format("general-%d", index++));
        tap(c.button);
        EXPECT_EQ(answers, (decltype(answers){{c.yes, State::Play}})) << c.button;
    }
}

// A short message is not left at the top of a tall slab: the board holds the message and what stands with it, with a
// margin round them and not much more, clear of the buttons and the title. Nor is an empty band left between the board
// and the buttons or the title: the window's foot comes up under the board and its head comes down over it, with the
// buttons and the title on them, and the window stays in the middle of the screen.
TEST_F(Popups, TheGeneralPopupsBoardIsAsTallAsWhatStandsOnIt) {
    constexpr float kLeastMargin = 4, kMostSpare = 2 * 9 + 11;  // the margins and one step of the boards' heights
    constexpr float kMostBand = 3 + 11 + 1;   // the gap over the buttons, one step of the window's heights, rounding
    constexpr float kMostFoot = 17 + 1;       // the buttons' height over the window's foot, as the script lays them
    constexpr float kMostHead = 38 + 11 + 1;  // the title's band, one step of the window's heights, rounding
    const struct {
        const char* name;
        const char* message;
        bool point, price, picture;
        CleverSize size = CleverSize::Normal;
        CleverLayout layout = CleverLayout::OkCancel;
    } cases[] = {
        {"one-line", "裝潢點數不足", false, false, false},
        {"two-lines", "截圖已完成儲存，\n請在相本裡確認。", false, false, false},
        {"three-lines", "因為重複登入，\n將結束遊戲。\n請重新登入。", false, false, false},
        {"price", "是否要購買此道具？", false, true, false},
        {"point", "收到每日獎勵。", true, false, false},
        {"point-and-price", "是否要購買此道具？", true, true, false},
        {"picture", "獲得特別獎勵!", false, false, true},
        {"large", "已沒有空間養育小孩, 想再養育更多小孩的話\n請使用寶石增加養育空間。", false, false, false,
         CleverSize::Large},
        {"large-purchase", "已沒有空間養育小孩, 想再養育更多小孩的話\n請使用寶石增加養育空間。", false, false, false,
         CleverSize::Large, CleverLayout::Purchase},
    };
    constexpr const char* kPicture = "UI_Resources/Image_UI/gold_m-hd.png";
    for (const auto& c : cases) {
        auto* popup = make<PopupClever>(c.message, POPUP_BTN_CNT::Two, c.layout);
        popup->setPopBgSize(c.size);
        if (c.point) popup->initPoint(POPUP_POINT_TYPE::Gold, 120);
        if (c.price) popup->initPrice(POPUP_PRICE_TYPE::Hearts, "15");
        if (c.picture) popup->initImage(kPicture);
        popup->open();
        expectLaidOut(popup, std::string("board-") + c.name);

        const auto named = [&](std::string_view part) {
            std::vector<const Sprite*> found;
            for (const Sprite* sprite : allVisible<Sprite>(popup))
                if (sprite->getTexture() && sprite->getTexture()->name().find(part) != std::string::npos)
                    found.push_back(sprite);
            return found;
        };
        const std::vector<const Sprite*> boards = named("clever_board");
        ASSERT_EQ(boards.size(), 1u) << c.name;
        const Rect board = boards[0]->worldBox();

        std::optional<Rect> held;
        const auto hold = [&](Rect box) {
            if (!held) return void(held = box);
            const float left = std::min(held->x, box.x), bottom = std::min(held->y, box.y);
            held = Rect(left, bottom, std::max(held->right(), box.right()) - left,
                        std::max(held->top(), box.top()) - bottom);
        };
        // The texts that stand on the board, not the cost printed on a button.
        std::vector<const Label*> texts;
        for (const Label* label : allVisible<Label>(popup))
            if (!label->getString().empty() && !dynamic_cast<const cUIButton*>(label->getParent()))
                texts.push_back(label);
        for (const Label* label : texts) hold(label->nodeToWorld().apply(label->textRect()));
        for (const Sprite* picture : named(kPicture)) hold(picture->worldBox());
        ASSERT_TRUE(held) << c.name;
        EXPECT_GE(held->y - board.y, kLeastMargin) << c.name;
        EXPECT_GE(board.top() - held->top(), kLeastMargin) << c.name;
        EXPECT_LE(board.height - held->height, kMostSpare) << c.name;
        const std::vector<const Sprite*> windows = named("clever_window");
        ASSERT_EQ(windows.size(), 1u) << c.name;
        const Rect window = windows[0]->worldBox();
        EXPECT_NEAR(window.center().y, ZamUtility::getPointCenterOfWindow().y, 1) << c.name;
        EXPECT_LE(window.top() - board.top(), kMostHead) << c.name;
        for (const Sprite* title : named("title_notice")) {
            EXPECT_GE(title->worldBox().y, board.top()) << c.name;
            EXPECT_LE(title->worldBox().top(), window.top()) << c.name;
        }
        for (const cUIButton* button : allVisible<cUIButton>(popup)) {
            const Rect box = button->worldBox();
            EXPECT_TRUE(window.contains(box.origin()) && window.contains({box.right(), box.top()}))
                << c.name << ": " << button->getName();
            if (box.y > board.center().y) continue;  // a close button in the corner
            EXPECT_LE(box.top(), board.y) << c.name << ": " << button->getName();
            EXPECT_LE(board.y - box.top(), kMostBand) << c.name << ": " << button->getName();
            EXPECT_LE(box.y - window.y, kMostFoot) << c.name << ": " << button->getName();
        }
        // Every text stands on the board's one colour.
        const Color colour = colourAt(*boards[0], board.center());
        for (const Label* label : texts) {
            const Rect text = label->nodeToWorld().apply(label->textRect());
            for (const Point corner : {text.origin(), Point{text.right(), text.top()}}) {
                ASSERT_TRUE(board.contains(corner)) << c.name << ": " << label->getString();
                EXPECT_EQ(colourAt(*boards[0], corner), colour) << c.name << ": " << label->getString();
            }
        }
        popup->closePopup();
    }
}

TEST_F(Popups, StackedPopupsCloseOneByOneBackToTheScreenBelow) {
    game->setGamePopupState(State::PetShop);
    PopupClever::showMessage("一");
    PopupClever::showMessage("二");
    showSystemPopup(SystemPopup::GoldBought);
    showSystemPopup(SystemPopup::HangerFull);
    director().getRunningScene()->addChild(make<PopupUniversal>(ePOPUP_TYPE::OneButton, "三"), zorder::kSystem);

    for (const auto& [button, next] : {std::pair("btn_yes", State::SystemMessage),
                                       {"btn_ok", State::SystemMessage},
                                       {"btn_ok", State::Clever},
                                       {"btn_one_ok", State::Clever},
                                       {"btn_one_ok", State::PetShop}}) {
        tap(button);
        EXPECT_EQ(state(), next) << button;
    }
}

TEST_F(Popups, AMessageIsAnsweredThroughTheScreenBelowAndUnderTheNetworkLock) {
    game->setGamePopupState(State::CatBreeding);
    cUIButton* below = cUIButton::createButton("UI_Resources/Image_PopUp/popup_1");
    below->setPosition(kWindowSize.center());
    game->addChild(below);
    showSystemPopup(SystemPopup::GoldBought);
    tap("btn_ok");
    EXPECT_EQ(state(), State::CatBreeding);

    lockNetwork();
    showSystemPopup(SystemPopup::GoldBought);
    tap("btn_ok");
    EXPECT_EQ(state(), State::CatBreeding);
}

TEST_F(Popups, RemovingAllWindowsClearsTheScreen) {
    showSystemPopup(SystemPopup::GoldBought);
    showSystemPopup(SystemPopup::HangerFull);
    manager.removeAllPopupWindow();
    expectClosedTo(State::Play, "all");
}

TEST_F(Popups, TheUniversalPopupShowsUpToThreeLinesAListOrWaitingDots) {
    const auto show = [this](const char* name, ePOPUP_TYPE type, std::vector<std::string> texts) {
        auto* popup = make<PopupUniversal>(type, std::move(texts));
        game->addChild(popup);
        expectLaidOut(popup, name);
        expectOnBoard(popup, name);
        return popup;
    };
    // A message of a few lines is not set on a slab much taller than they are.
    PopupUniversal* message = show("universal-two", ePOPUP_TYPE::TwoButtons, {"網路連線狀態不佳。", "是否要重試？"});
    const std::vector<Label*> lines = allVisible<Label>(message);
    const float linesTop = lines.front()->worldBox().top(), linesBottom = lines.back()->worldBox().y;
    const Sprite* board = pictureAt(message, lines.front()->worldBox().center());
    ASSERT_TRUE(board);
    EXPECT_LT(board->worldBox().height, linesTop - linesBottom + 40);
    tap("btn_no");
    show("universal-list", ePOPUP_TYPE::OneButton, {"第一行", "第二行", "第三行", "第四行"});
    tap("btn_yes");
    // The longest list the game shows: every slot of the client information, one of them a long account list.
    std::vector<std::string> slots;
    for (int slot = 0; slot < std::ssize(ZamGameData::sharedData()->m_clientInfo); ++slot)
        slots.push_back(format("clientinfo[%d] 伺服器維護中", slot));
    slots[3] += ",guest-000001,guest-000002,guest-000003,guest-000004";
    show("universal-longest-list", ePOPUP_TYPE::TwoButtons, slots);
    tap("btn_yes");
    expectClosedTo(State::Play, "buttons");

    PopupUniversal* waiting =
        show("universal-waiting", ePOPUP_TYPE::Waiting, {"正在等待交易回應。", "請稍候！", "多的"});
    for (const int dots : {2, 3, 1}) {
        sandbox::runSeconds(0.22f);
        EXPECT_EQ(std::ranges::count(allVisible<Label>(waiting).back()->getString(), '.'), dots);
    }
    waiting->suicide();
    expectClosedTo(State::Play, "waiting");
}

TEST_F(Popups, TheServerNoticeBreaksItsLinesAndKeepsEveryTouch) {
    ZamGameData::sharedData()->m_clientInfo[1] = "伺服器維護中。\\n預計下午三點重新開放。";
    cUIButton* below = cUIButton::createButton("UI_Resources/Image_Baby/btn_ok");
    game->addChild(below);
    auto* notice = make<QmPopupServerErr>();
    game->addChild(notice);
    expectLaidOut(notice, "server-notice");
    EXPECT_EQ(allVisible<Label>(notice).back()->getString(), "伺服器維護中。\n預計下午三點重新開放。");
    sandbox::tap({5, 5});
    EXPECT_FALSE(below->isSelected());
}

// Whatever popup is in front, what lies behind it is dimmed, once: not while one plays, and not again under a popup
// that brings a shade of its own.
TEST_F(Popups, WhatLiesBehindTheWindowInFrontIsDimmedOnce) {
    game->addChild(make<ColorLayer>(kWhite), -1);
    const auto corner = [] {
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        return static_cast<int>(screen.pixel(4, 4).r);
    };
    const int bright = corner();
    EXPECT_EQ(bright, kOpaque);
    const int dimmed = kOpaque - kShadeBehindWindow.a;

    PopupClever::showMessage("一");
    sandbox::runSeconds(1);
    EXPECT_NEAR(corner(), dimmed, 1) << "under a question with a shade of its own";
    tap("btn_one_ok");
    showSystemPopup(SystemPopup::GoldBought);
    sandbox::runSeconds(1);
    EXPECT_NEAR(corner(), dimmed, 1) << "under a message";
    tap("btn_ok");
    EXPECT_EQ(state(), State::Play);
    EXPECT_EQ(corner(), bright) << "after both have closed";
}

// A popup that a screen over the map opens as its own child, as a visit's quiz does, is the window in front as well.
TEST_F(Popups, APopupOfAScreenOverTheMapDimsTheMapToo) {
    game->addChild(make<ColorLayer>(kWhite), -1);
    const auto corner = [] {
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        return static_cast<int>(screen.pixel(4, 4).r);
    };
    auto* visit = make<ZamBaseLayer>();
    game->addChild(visit, 6, tagOf(State::Visiting));
    game->setGamePopupState(State::Visiting);
    sandbox::runSeconds(0.5f);
    EXPECT_EQ(corner(), kOpaque) << "a visit alone";

    auto* quiz = make<UIBase>("UI_Resources/Xml/popup1.xml");
    quiz->setPositionCenter();
    visit->addChild(quiz, zorder::kPopup);
    game->setGamePopupState(State::SystemMessage);
    sandbox::runSeconds(0.5f);
    EXPECT_NEAR(corner(), kOpaque - kShadeBehindWindow.a, 1) << "under the visit's quiz";
}

// An earlier kind of panel: a plain layer that takes every touch while it shows.
class TakesEveryTouch : public Layer {
public:
    void onEnter() override {
        Layer::onEnter();
        ZamUtility::addTargetedDelegateSafely(this, touch_priority::kPanel, true);
    }
    bool ccTouchBegan(const Touch&) override { return true; }
};

// However a window comes in front, what lies behind it is dimmed, once and by the scene's one shade, and the window
// itself is not: an earlier panel that is a plain layer, a question that a window opens among its own children, over
// its body, also where that window brings a shade of its own, a window over one that brought a shade of its own (the
// shades behind give way, so that the map is not dimmed twice), a popup smaller than a tooltip, an earlier question
// made of no more than a bubble and a button, a popup of a window's own below the depth of its parts, a window that
// leaves the popup state alone while one plays, and windows whose own shades are pictures, a plain colour or a flat
// fill. A tooltip over the map in play stays clear of it, and so does the frame laid over the game for a photo, in and
// round it; a view the platform lays over the game with a shade of its own dims the game by that shade alone.
TEST_F(Popups, WhateverWayAWindowOpensWhatLiesBehindItIsDimmedOnce) {
    game->addChild(make<ColorLayer>(kWhite), -1);
    constexpr Rect kBody{100, 40, 440, 280}, kQuestion{220, 120, 200, 120}, kOver{200, 100, 240, 160};
    const auto picture = [](Node* into, Rect box, int z = 0) {
        auto* drawn = make<ColorLayer>(kWhite, box.size());
        drawn->setPosition(box.origin());
        into->addChild(drawn, z);
        return drawn;
    };
    const auto window = [&](bool ownShade, State state, Rect body) {
        auto* opened = make<ZamBaseLayer>();
        if (ownShade) opened->addChild(make<ColorLayer>(Color{0, 0, 0, 128}), -1);
        picture(opened, body);
        game->addChild(opened, zorder::kPopup, tagOf(state));
        game->setGamePopupState(state);
        return opened;
    };
    const auto windowAsking = [&](bool ownShade) {
        auto* question = make<Node>();
        picture(question, kQuestion);
        window(ownShade, State::Options, kBody)->addChild(question, zorder::kWindowPart);
    };
    // A whole-window picture of one translucent colour, without a texture or with a flat one.
    const auto shadePicture = [](Node* into, bool textured) {
        Sprite* shade = nullptr;
        if (textured) {
            Image flat{1, 1, {0, 0, 0, 128}};
            shade = make<Sprite>(make<Texture>(std::move(flat)));
            shade->setScale(kWindowSize.width * kContentScale);
            shade->setScaleY(kWindowSize.height * kContentScale);
        } else {
            shade = make<Sprite>(nullptr, Rect({}, kWindowSize));
            shade->setColor({51, 50, 46});
            shade->setOpacity(128);
        }
        shade->setPosition(kWindowSize.center());
        into->addChild(shade, -1);
    };
    struct Case {
        const char* what;
        std::function<void()> open;
        Point bright;                    // on the window in front
        std::optional<Point> body;       // on the window behind it, beside it
        std::optional<int> behind = {};  // what lies behind it all reads, when not the scene's one shade
    };
    const Case cases[] = {
        {"an earlier panel that is a plain layer",
         [&] {
             auto* panel = make<TakesEveryTouch>();
             picture(panel, kBody);
             game->addChild(panel, zorder::kPanel);
             game->setGamePopupState(State::MapBoard);
         },
         kBody.center(),
         {}},
        {"a question a window asks over its body", [&] { windowAsking(false); }, kQuestion.center(), Point{110, 50}},
        {"the same where the window brings a shade of its own", [&] { windowAsking(true); }, kQuestion.center(),
         Point{110, 50}},
        {"a window over one that brought a shade of its own",
         [&] {
             window(true, State::Options, kBody);
             window(false, State::Account, kOver);
         },
         kOver.center(), Point{110, 50}},
        {"a popup smaller than a tooltip", [&] { window(false, State::Confirm, kQuestion); }, kQuestion.center(), {}},
        {"an earlier question built by hand, a bubble and a button",
         [&] {
             game->setGamePopupState(State::Confirm);
             auto* popup = make<popupGiveGift>(0);
             popup->load();
             showScreen(popup, State::Confirm, zorder::kPopup, Entrance::PopIn);
         },
         kWindowSize.center() + Point{-60, 20},  // in the bubble, left of its lines
         {}},
        {"a popup a window opens as its own child, below the depth of its parts",
         [&] {
             auto* popup = make<ZamBaseLayer>();
             picture(popup, kQuestion);
             window(false, State::Employees, kBody)->addChild(popup, zorder::kLabel);
             game->setGamePopupState(State::SystemMessage);
         },
         kQuestion.center(), Point{110, 50}},
        {"a window that leaves the popup state alone, in play",
         [&] {
             auto* list = make<ZamBaseLayer>();
             picture(list, {0, 40, 640, 280});
             game->addChild(list, zorder::kPanel);
         },
         {320, 200},
         {}},
        {"a tooltip over the map in play",
         [&] {
             auto* tooltip = make<ZamBaseLayer>();
             picture(tooltip, {70, 160, 172, 172});
             game->addChild(tooltip, zorder::kPopup);
         },
         {150, 240},
         {},
         kOpaque},
        {"a popup whose own shade is a picture of a plain colour",
         [&] { shadePicture(window(false, State::MysteryBoxReward, kBody), false); },
         kBody.center(),
         {}},
        {"a popup with a flat shade picture over a window with a shade layer",
         [&] {
             window(true, State::LevelUp, kBody);
             shadePicture(window(false, State::SystemMessage, kOver), true);
         },
         kOver.center(), Point{110, 50}},
        {"the frame laid over the game for a photo",
         [] { CPannelScreenShot::open(); },
         kWindowSize.center(),
         {},
         kOpaque},
        {"a platform view with a shade of its own over a window",
         [&] {
             window(true, State::Options, kBody);
             auto* view = make<Layer>();
             view->addChild(make<ColorLayer>(Color{0, 0, 0, 130}));
             picture(view, kOver);
             director().overlay().addChild(view);
         },
         kOver.center(),
         {},
         kOpaque - 130},
    };
    const int dimmed = kOpaque - kShadeBehindWindow.a;
    const std::size_t before = game->getChildren().size();
    for (const Case& c : cases) {
        c.open();
        sandbox::runSeconds(0.5f);
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        const auto at = [&](Point point) {
            const int x = static_cast<int>(point.x * kContentScale);
            const int y = static_cast<int>((kWindowSize.height - point.y) * kContentScale);
            return static_cast<int>(screen.pixel(x, y).r);
        };
        EXPECT_NEAR(at({4, 4}), c.behind.value_or(dimmed), 1) << c.what << ": behind it all";
        EXPECT_NEAR(at(c.bright), kOpaque, 4) << c.what << ": in front";  // a white picture may be off-white
        if (c.body) EXPECT_NEAR(at(*c.body), dimmed, 1) << c.what << ": the window behind";
        while (game->getChildren().size() > before) game->getChildren().back()->removeFromParent();
        director().overlay().removeAllChildren();
        game->setGamePopupState(State::Play);
    }
}

// The shade a window's script brings is a picture of one colour, which the content packs with that colour named in
// its file: it gives way to the scene's one shade without its pixels ever being unpacked to tell that it is flat.
TEST_F(Popups, AWindowsOwnShadeIsToldFromItsFileWithoutUnpackingIt) {
    constexpr const char* kScriptsShade = "UI_Resources/Art/notice/1.png";  // "640x360 fill black/45"
    game->addChild(make<ColorLayer>(kWhite), -1);
    textureCache().removeAll();
    auto* opened = make<ZamBaseLayer>();
    Sprite* shade = Sprite::fromFile(kScriptsShade);
    ASSERT_TRUE(shade);
    ASSERT_TRUE(shade->getTexture()->onlyColour());
    shade->setPosition(kWindowSize.center());
    opened->addChild(shade, -1);
    opened->addChild(make<ColorLayer>(kWhite, Size{200, 100}));
    game->addChild(opened, zorder::kPopup, tagOf(State::Options));
    game->setGamePopupState(State::Options);
    sandbox::runSeconds(0.5f);

    const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
    EXPECT_NEAR(screen.pixel(600 * kContentScale, 40 * kContentScale).r, kOpaque - kShadeBehindWindow.a, 1);
    EXPECT_FALSE(shade->isVisible());
    EXPECT_EQ(textureCache().footprint().pixelBytes, 0u);
}

// A window over another keeps all four edges off the head of the one behind and off that one's parts, moving as little
// as that takes and staying on the screen; where no place near is clear, it moves to leave the head whole, else only
// to cut fewer letters, and never to cut others instead.
TEST(StackedWindows, TheWindowInFrontMovesClearOfWhatItWouldCut) {
    constexpr Rect kBehind{100, 40, 440, 280};  // its head runs from 286 to 320
    using stacked_windows::Part;
    struct Case {
        const char* what;
        Rect front;
        std::vector<Part> parts;
        Point move;
        std::vector<Rect> controls = {};  // the front window's
        Rect screen = {{}, kWindowSize};
    };
    const Case cases[] = {
        {"clear of all", {170, 60, 300, 200}, {}, {}},
        {"top across the head", {170, 60, 300, 240}, {}, {0, -13}},
        {"top across a button: down first", {170, 60, 300, 200}, {{{200, 250, 60, 20}}}, {0, -9}},
        {"bottom across a button", {170, 60, 300, 200}, {{{200, 50, 60, 20}}}, {0, -9}},
        {"a button beside it", {170, 60, 300, 200}, {{{100, 250, 60, 20}}}, {}},
        {"a button its side cuts: sideways", {170, 60, 300, 200}, {{{150, 150, 60, 20}}}, {-19, 0}},
        {"a button its side cuts, nearer the other way", {170, 60, 300, 200}, {{{140, 150, 40, 20}}}, {9, 0}},
        {"up and sideways at once", {170, 60, 300, 240}, {{{150, 150, 60, 20}}}, {-19, -13}},
        {"wider than the head, at the screen's foot: up over it", {90, 0, 460, 300}, {}, {0, 19}},
        {"narrower than the head, at the screen's foot: its sides would cut it", {170, 0, 300, 300}, {}, {}},
        {"up past a tall card, further than a small move", {90, 10, 460, 290}, {{{200, 20, 60, 45}}}, {0, 54}},
        {"a board no place near clears", {170, 60, 300, 200}, {{{200, 0, 60, 360}}}, {}},
        {"off the head though a board stays cut", {170, 60, 300, 240}, {{{200, 0, 60, 360}}}, {0, -13}},
        {"not by hiding one label whole while cutting further into another",
         {170, 60, 300, 200},
         {{{462, 150, 80, 20}, true}, {{440, 80, 33, 20}, true}, {{100, 100, 62, 20}, true}},
         {-7, 0}},
        {"nor by cutting another label that it left alone",
         {170, 60, 300, 200},
         {{{462, 150, 80, 20}, true}, {{440, 80, 33, 20}, true}, {{100, 100, 65, 20}, true}},
         {}},
        {"nor by cutting a picture that it left alone, a tab or a bar with its text drawn in",
         {170, 60, 300, 200},
         {{{150, 150, 60, 20}, true}, {{60, 100, 100, 20}}, {{300, 0, 20, 360}}},
         {},
         {},
         {0, 0, 480, 360}},
        {"nor by running further across a banner that it cut, on a screen too low to go below it",
         {170, 60, 300, 200},
         {{{200, 50, 60, 20}, true}, {{100, 250, 440, 40}}},
         {},
         {},
         {0, 60, 640, 300}},
        {"off a tab and a label its side cuts, though further across a card",
         {170, 60, 300, 200},
         {{{150, 150, 60, 20}, false, true}, {{150, 120, 60, 20}, true}, {{100, 100, 90, 100}}},
         {-19, 0},
         {},
         {0, 0, 480, 360}},
        {"off the head first, though labels its foot cuts stay cut, on a screen too low to go clear of them",
         {170, 60, 300, 240},
         {{{200, 0, 40, 80}, true}, {{300, 0, 40, 80}, true}, {{100, 0, 140, 360}}},
         {0, -13},
         {},
         {0, 40, 640, 320}},
        {"not with its button over a button behind",
         {170, 60, 300, 200},
         {{{150, 150, 60, 20}}, {{300, 70, 20, 60}, false, true}},
         {39, 0},
         {{330, 70, 60, 60}}},
        {"its button no further over that button",
         {170, 60, 300, 200},
         {{{150, 150, 60, 20}}, {{300, 70, 20, 60}, false, true}},
         {-19, 0},
         {{290, 70, 60, 60}}},
    };
    for (const Case& c : cases) {
        const Point move = stacked_windows::moveClearOf(c.front, kBehind, c.parts, c.controls, c.screen);
        EXPECT_EQ(move.x, c.move.x) << c.what;
        EXPECT_EQ(move.y, c.move.y) << c.what;
    }
}

// A notice over a window with a list moves clear of the tab above the list though its sides cut the list's rows
// wherever it stands: the rows scroll under the list's own edges, and they hold it across nothing that stands fixed
// round the list. It does not come across another list that it left alone, as a row of filters; and where nothing
// fixed is cut, it still moves clear of a cell.
TEST(StackedWindows, TheRowsOfAListDoNotHoldAWindowOverTheTabAboveIt) {
    const auto addList = [&](Node* into, Rect box, const std::vector<Rect>& cells) {
        auto* list = make<cUICustomScroll>(static_cast<int>(box.width), static_cast<int>(box.height));
        list->setPosition(box.origin());
        list->SetVisitPosition(box.x * kContentScale, box.y * kContentScale);
        for (const Rect cell : cells) addPicture(list, cell);
        into->addChild(list);
    };
    // A window with a list from (150, 30) to (490, 230), its cells in list points, pictures of its own beside, and
    // maybe a row of filters above the list.
    const auto moveOf = [&](Rect front, const std::vector<Rect>& cells, const std::vector<Rect>& pictures,
                            bool withFilters = false) {
        auto* behind = make<Node>();
        addPicture(behind, {100, 40, 440, 280});
        for (const Rect box : pictures) addPicture(behind, box);
        addList(behind, {150, 30, 340, 200}, cells);
        if (withFilters) addList(behind, {150, 228, 340, 20}, {{0, 0, 340, 20}});
        const Rect box = stacked_windows::drawnBoxOf(*behind);
        const std::vector<stacked_windows::Part> parts = stacked_windows::partsOf(*behind, box);
        EXPECT_EQ(std::ranges::count_if(parts, [](const auto& part) { return !part.list.empty(); }),
                  std::ssize(cells) + (withFilters ? 1 : 0));
        return stacked_windows::moveClearOf(front, box, parts);
    };
    const std::vector<Rect> rows{
        {0, 0, 340, 40}, {0, 40, 340, 40}, {0, 80, 340, 40}, {0, 120, 340, 40}, {0, 160, 340, 40}};
    const Point offTheTab = moveOf({170, 45, 300, 225}, rows, {{200, 250, 60, 30}});  // its top across the tab
    EXPECT_EQ(offTheTab.x, 0);
    EXPECT_EQ(offTheTab.y, 9) << "up over the tab, still across every row";
    // Only up by 7 would its foot clear the card at the screen's foot, and its top would then cut the filters.
    const Point besideTheFilters = moveOf({170, 62, 300, 163}, rows, {{300, 0, 40, 70}}, true);
    EXPECT_EQ(besideTheFilters.x, 0);
    EXPECT_EQ(besideTheFilters.y, 0) << "not across the filters to leave the card whole";
    const Point offTheCell = moveOf({230, 60, 200, 140}, {{0, 150, 100, 40}}, {});  // its side across the cell
    EXPECT_EQ(offTheCell.x, 0);
    EXPECT_EQ(offTheCell.y, -19) << "nothing fixed is cut: below the cell";
}

// A board inside a window may carry a title drawn into its top, and a window in front keeps its edges off that band;
// but a board that tabs or a row of filters stand on is the body that shows what they choose, and has none. Only what
// stands on its very top counts: a tab a little higher up stands on something else.
TEST(StackedWindows, ABodyThatTabsStandOnCarriesNoTitleOfItsOwn) {
    constexpr Rect kFront{200, 60, 240, 200};  // its top at 260, across the board's top band (219 to 270)
    struct Case {
        const char* what;
        std::vector<Rect> above;  // pictures of the window over the board
        float move;               // upright
        Rect board = {40, 30, 560, 240};
        Rect front = kFront;
    };
    const Case cases[] = {
        {"a bare board: below its title band", {}, -40},
        {"tabs on its top", {{60, 270, 90, 26}, {152, 270, 90, 26}}, 0},
        {"a tab across its top", {{60, 266, 90, 30}}, 0},
        {"a row of filters resting just over it", {{40, 273, 560, 24}}, 0},
        {"a tab that stands higher up", {{60, 280, 90, 26}}, -40},
        // A notice a little narrower than the board, its top short of the board's: up over the title, not down.
        {"a narrower notice: up over its title", {}, 17, {192, 24, 256, 256}, {195, 98, 250, 164}},
    };
    for (const Case& c : cases) {
        auto* behind = make<Node>();
        for (const Rect box : std::vector<Rect>{{20, 20, 600, 320}, c.board}) addPicture(behind, box);
        for (const Rect box : c.above) addPicture(behind, box);
        const Rect box = stacked_windows::drawnBoxOf(*behind);
        const Point move = stacked_windows::moveClearOf(c.front, box, stacked_windows::partsOf(*behind, box));
        EXPECT_EQ(move.x, 0) << c.what;
        EXPECT_EQ(move.y, c.move) << c.what;
    }
}

// Where no place clears them, the window in front leaves out what it still cuts of the one behind: a card with what it
// holds and what stands on it. What it covers whole, what lies beside it or only meets its edge, a neighbour
// overlapping a cut piece by a sliver, the window's body, and the cells of a list, which run under the list's own
// edges as it scrolls, all stay.
TEST(StackedWindows, WhatTheWindowInFrontStillCutsOfTheOneBehindIsLeftOut) {
    constexpr Rect kFront{200, 60, 240, 200};  // 200 to 440 across, 60 to 260 up
    auto* behind = make<Node>();
    const auto picture = [](Node* into, Rect box, const char* name) {
        addPicture(into, box);
        into->getChildren().back()->setName(name);
        return into->getChildren().back().get();
    };
    picture(behind, {20, 20, 600, 320}, "body");
    Node* cutCard = picture(behind, {150, 100, 100, 120}, "cut card");
    picture(cutCard, {10, 10, 80, 20}, "its button");  // in the card's own points, wholly beside the window
    auto* name = make<Label>("卡片", kGameFont, 12);
    name->setPosition({170, 190});
    name->setName("its name");
    behind->addChild(name);  // a sibling of the card, standing on it
    picture(behind, {160, 222, 30, 30}, "a badge beside the card");
    picture(behind, {250, 100, 120, 100}, "covered card");
    picture(behind, {440, 100, 100, 100}, "card meeting the edge");
    picture(behind, {460, 60, 100, 100}, "card beside");
    picture(behind, {300, 80, 200, 20}, "bar its side cuts");
    picture(behind, {420, 240, 60, 30}, "cut tab");
    picture(behind, {478, 240, 60, 30}, "next tab");
    auto* list = make<cUICustomScroll>(300, 40);
    list->setPosition({100, 30});
    list->SetVisitPosition(100 * kContentScale, 30 * kContentScale);
    addPicture(list, {50, 0, 80, 40});  // a cell across the window's edges
    behind->addChild(list);

    const auto leftOutBy = [&](const std::vector<Rect>& front) {
        std::vector<std::string> names;
        for (const Node* node : stacked_windows::piecesCutBy(front, *behind)) names.push_back(node->getName());
        std::ranges::sort(names);
        return names;
    };
    EXPECT_EQ(leftOutBy({kFront}), (std::vector<std::string>{"bar its side cuts", "cut card", "cut tab", "its name"}));
    // A window in front drawn as a band and a board, with the map between them, cuts only what they cross.
    EXPECT_EQ(leftOutBy({{200, 60, 240, 30}, {200, 230, 240, 30}}),
              (std::vector<std::string>{"bar its side cuts", "cut tab"}));
}

// A glow that turns behind a reward sweeps its corners far past the window, and the burst of light that plays behind
// one reaches to the screen's edges; the window is where its body stands.
TEST_F(Popups, AWindowIsWhereItsBodyStandsNotWhereAGlowBehindItReaches) {
    constexpr Rect kBody{202, 80, 236, 200};
    const auto turningGlow = [&] {
        auto* glow = make<ColorLayer>(kWhite, kBody.size());
        glow->setAnchorPoint(kAnchorCenter);
        glow->setPosition(kBody.center() + Point(0, 20));
        glow->setRotation(22);
        return static_cast<Node*>(glow);
    };
    const auto burst = [&] {
        auto* played = make<CPopupEffectSprite>();
        played->CreateBgSprite();
        return static_cast<Node*>(played);
    };
    const std::pair<const char*, std::function<Node*()>> cases[] = {{"a turning glow", turningGlow},
                                                                    {"a burst", burst}};
    for (const auto& [what, glow] : cases) {
        auto* window = make<Node>();
        addPicture(window, kBody);
        Node* behind = glow();
        window->addChild(behind, -1);
        game->addChild(window);
        const Node& drawn = behind->getChildren().empty() ? *behind : *behind->getChildren().front();
        ASSERT_GT(drawn.worldBox().width, kBody.width) << what << " reaches past the body";
        const Rect box = stacked_windows::drawnBoxOf(*window);
        EXPECT_EQ(box.x, kBody.x) << what;
        EXPECT_EQ(box.y, kBody.y) << what;
        EXPECT_EQ(box.width, kBody.width) << what;
        EXPECT_EQ(box.height, kBody.height) << what;
        window->removeFromParent();
    }
}

// A reward's burst shines round the body of its window, a little past its edges, and lights nothing of the screen
// that lies dimmed behind, neither past that band nor through a shade as large as the screen; a burst with no body
// beside it draws nothing. Round the body it fades evenly.
TEST_F(Popups, ABurstShinesRoundItsWindowNotAcrossTheScreen) {
    constexpr Rect kBody{220, 110, 200, 140};  // round the middle of the screen, where the burst turns
    constexpr float kReach = CPopupEffectSprite::kReach;
    const Rect halo{kBody.x - kReach, kBody.y - kReach, kBody.width + 2 * kReach, kBody.height + 2 * kReach};
    const auto blackPicture = [](Rect box) {
        auto* picture = make<Sprite>(nullptr, Rect({}, box.size()));
        picture->setColor(kBlack);
        picture->setPosition(box.center());
        return picture;
    };
    for (const bool withBody : {true, false}) {
        SCOPED_TRACE(withBody ? "a window with a body" : "a burst alone");
        auto* window = make<Node>();
        window->addChild(blackPicture({{}, kWindowSize}));  // the shade, lying under the burst as it may
        auto* burst = make<CPopupEffectSprite>();
        burst->CreateBgSprite();
        window->addChild(burst);
        if (withBody) window->addChild(blackPicture(kBody));
        game->addChild(window);
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        int litRound = 0, litBeyond = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const Color pixel = screen.pixel(x, y);
                if (pixel.r + pixel.g + pixel.b == 0) continue;
                const Point at{x / kContentScale, (screen.height - 1 - y) / kContentScale};
                ++(halo.contains(at) ? litRound : litBeyond);
            }
        }
        EXPECT_EQ(litBeyond, 0);
        if (withBody)
            EXPECT_GT(litRound, 0);
        else
            EXPECT_EQ(litRound, 0);
        // Outwards from the body's side it fades evenly, in no step as large as a fifth of the light beside the body,
        // and never brightens again: in a few broad steps it reads as bars of light.
        const int row = static_cast<int>((kWindowSize.height - kBody.center().y) * kContentScale);
        const auto lightAt = [&](float x) { return screen.pixel(static_cast<int>(x * kContentScale), row).r; };
        const float nearest = lightAt(kBody.right() + 0.5f);
        EXPECT_EQ(nearest > 0, withBody);
        for (float x = kBody.right() + 0.5f; withBody && x < halo.right() + 1; x += 0.5f) {
            const int step = lightAt(x) - lightAt(x + 0.5f);
            EXPECT_GE(step, 0) << x;
            EXPECT_LT(static_cast<float>(step), nearest / 5) << x;
        }
        window->removeFromParent();
    }
    EXPECT_TRUE(files().missing().empty());
}

// What the window in front cuts of the HUD under it is not drawn while it stands, with whatever overlaps that, as a
// counter's icon does its plate, and no more is what a window behind it cuts; what they leave whole is drawn, dimmed,
// and so is what an edge only meets. Nothing the HUD decides is changed: each piece is as visible as it was, and all
// of it is drawn again once the windows have closed.
TEST_F(Popups, TheWindowInFrontLeavesOutWhatItCutsOfTheHud) {
    game->addChild(make<ColorLayer>(kWhite), -1);
    const auto redPiece = [](Node* on, Rect box, int z) {
        auto* picture = make<Sprite>(nullptr, Rect({}, box.size()));
        picture->setColor({255, 0, 0});
        picture->setPosition(box.center());
        on->addChild(picture, z);
        return picture;
    };
    auto* topMenu = make<Layer>();  // the counters lie on a layer of their own, far above the buttons
    game->addChild(topMenu, zorder::kPanel);
    constexpr Rect kPlate{200, 320, 100, 22}, kIcon{240, 334, 26, 26}, kButton{20, 10, 48, 52};
    Sprite* plate = redPiece(topMenu, kPlate, zorder::kIcon);
    Sprite* icon = redPiece(topMenu, kIcon, zorder::kIcon);
    Sprite* button = redPiece(game, kButton, zorder::kPanel);
    // A bubble that carries a command, on a panel of its own on that layer at the depth of an icon: no popup of the
    // layer's, but a control like the plate.
    constexpr Rect kBubble{320, 290, 100, 50};
    auto* bubblePanel = make<cUICmdTarget>();
    topMenu->addChild(bubblePanel, zorder::kIcon);
    Sprite* bubble = redPiece(bubblePanel, kBubble, 0);
    // A reward's icon that has flown to its counter and faded out there, across the foot of the plate and the bubble.
    redPiece(game, {290, 315, 40, 20}, zorder::kQuestIcon)->setOpacity(0);
    const auto drawnAt = [](Point at) {
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        const Color pixel = screen.pixel(static_cast<int>(at.x * kContentScale),
                                         static_cast<int>((kWindowSize.height - at.y) * kContentScale));
        return pixel.g < pixel.r / 2;  // red, dimmed or not, rather than the white behind
    };
    const Point kPlateBeside{kPlate.right() - 4, kPlate.center().y};   // above the windows' tops
    const Point kIconBeside{kIcon.center().x, kIcon.top() - 3};        // outside the windows and the plate
    const Point kBubbleBeside{kBubble.center().x, kBubble.top() - 3};  // above the windows' tops
    const struct {
        const char* what;
        std::vector<Rect> behind;  // windows under the one in front
        Rect front;
        bool plateDrawn, bubbleDrawn;
    } cases[] = {
        {"no window", {}, {}, true, true},
        {"the window in front across the plate", {}, {120, 40, 400, 290}, false, false},
        {"the window in front meeting the plate's foot", {}, {120, 40, 400, 281.5f}, true, false},
        {"the window in front below the bubble", {}, {120, 40, 400, 248.5f}, true, true},
        {"the window in front across the bubble's foot", {}, {120, 40, 400, 260}, true, false},
        {"a window behind across the plate", {{120, 40, 400, 290}}, {240, 100, 160, 120}, false, false},
        {"a window behind meeting the plate's foot", {{120, 40, 400, 281.5f}}, {240, 100, 160, 120}, true, false},
    };
    for (const auto& [what, behind, front, plateDrawn, bubbleDrawn] : cases) {
        SCOPED_TRACE(what);
        std::vector<Node*> windows;
        for (const Rect& body : behind) windows.push_back(openWindow(body, State::Options));
        if (!front.empty()) windows.push_back(openWindow(front, State::Account));
        game->setGamePopupState(front.empty() ? State::Play : State::Account);
        sandbox::runFrames(1);
        EXPECT_EQ(drawnAt(kPlateBeside), plateDrawn) << "the plate beside the window";
        EXPECT_EQ(drawnAt(kIconBeside), plateDrawn) << "the icon on the plate";
        EXPECT_EQ(drawnAt(kBubbleBeside), bubbleDrawn) << "the bubble on a panel of its own";
        EXPECT_TRUE(drawnAt(kButton.center())) << "a button the window leaves whole";
        for (const Sprite* piece : {plate, icon, button, bubble}) EXPECT_TRUE(piece->isVisible());
        for (Node* window : windows) window->removeFromParent();
        game->setGamePopupState(State::Play);
        sandbox::runFrames(1);
        EXPECT_TRUE(drawnAt(kPlateBeside)) << "once the windows have closed";
        EXPECT_TRUE(drawnAt(kBubbleBeside)) << "the bubble, once the windows have closed";
    }
}

// In the game: where the window in front cannot move clear of a card of the one behind, the card is not drawn beside
// it while it stands there, and is drawn again, never having been hidden for the game, once it closes.
TEST_F(Popups, TheWindowInFrontLeavesOutWhatItStillCutsOfTheOneBehind) {
    game->addChild(make<ColorLayer>(kWhite), -1);
    Node* behind = openWindow({20, 20, 600, 300}, State::Options);
    auto* strip = make<ColorLayer>(Color{255, 0, 0, 255}, Size{140, 360});  // too wide to clear, too tall to hold
    strip->setPosition({60, 0});
    behind->addChild(strip);
    const Point kBeside{80, 200};
    const auto redAt = [](Point at) {
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        const Color pixel = screen.pixel(static_cast<int>(at.x * kContentScale),
                                         static_cast<int>((kWindowSize.height - at.y) * kContentScale));
        return pixel.g < pixel.r / 2;
    };
    game->setGamePopupState(State::Options);
    sandbox::runFrames(1);
    ASSERT_TRUE(redAt(kBeside)) << "alone, the window shows its strip";
    Node* front = openWindow({100, 60, 440, 240}, State::Account);
    game->setGamePopupState(State::Account);
    for (int frame = 0; frame < 3; ++frame) {
        sandbox::runFrames(1);
        EXPECT_FALSE(redAt(kBeside)) << "frame " << frame;
        EXPECT_TRUE(strip->isVisible());
    }
    front->removeFromParent();
    game->setGamePopupState(State::Options);
    sandbox::runFrames(1);
    EXPECT_TRUE(redAt(kBeside)) << "once the window in front has closed";
}

// In the game, a window that opens over another takes that place at once, and keeps it. One wider than the window
// behind goes 9 points up, over its whole head; one narrower would leave both ends of the head cut by its sides
// there, so it goes the 23 points down to below it.
TEST_F(Popups, AWindowOverAnotherOpensClearOfItsHead) {
    struct Case {
        const char* what;
        Rect front;
        float below;  // how far its top comes to stand under the top of the window behind
    };
    const Case cases[] = {
        {"wider", {160, 90, 320, 190}, 1},
        {"narrower", {200, 90, 240, 190}, stacked_windows::kHead - 1},
    };
    const auto top = [](Node* window) { return window->getChildren().front()->worldBox().top(); };
    for (const Case& c : cases) {
        Node* behind = openWindow({170, 70, 300, 220}, State::Options);
        Node* front = openWindow(c.front, State::Account);
        game->setGamePopupState(State::Account);
        ASSERT_GT(top(front), top(behind) - stacked_windows::kHead + 1) << c.what << " starts out across the head";
        for (int frame = 0; frame < 3; ++frame) {
            sandbox::runFrames(1);
            renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
            EXPECT_EQ(top(front), top(behind) - c.below) << c.what << ", frame " << frame;
        }
        front->removeFromParent();
        behind->removeFromParent();
        game->setGamePopupState(State::Play);
        sandbox::runFrames(1);
    }
}

// What a screen lays over its window picture stays inside the window's frame, so that the frame shows whole along
// the bottom: the gift list's and the beauty orders' bodies once ran down over it.
TEST_F(Popups, AWindowsFrameShowsWholeUnderWhatItsScreenLaysOverIt) {
    struct Everything : UIBase {
        void createControl(UIResource* resource) override { addSprite(*resource); }
    };
    constexpr float kFrameDepth = 5;  // points up from the window picture's bottom edge that hold its frame
    for (const char* script : {"UI_Resources/gift.xml", "UI_Resources/order.xml"}) {
        auto* panel = make<Everything>();
        game->addChild(panel);
        ASSERT_TRUE(panel->load(script)) << script;
        panel->setPositionCenter();
        const Rect window = panel->getChildren().at(0)->worldBox();
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        bool frameSeen = false;
        for (float y = window.y + 0.5f; y < window.y + kFrameDepth; y += 0.5f) {
            const Color colour = screen.pixel(static_cast<int>(window.center().x * kContentScale),
                                              static_cast<int>((kWindowSize.height - y) * kContentScale));
            frameSeen |= std::max({colour.r, colour.g, colour.b}) < 170;  // the frame's dark brown, not a pale body
        }
        EXPECT_TRUE(frameSeen) << script;
        panel->removeFromParent();
    }
}

// A picture laid over a window's head, to hide the rows that scroll under it, shows what the window shows there: its
// rounded corners and outline too, not a flat edge across them.
TEST_F(Popups, ACoverOverAWindowsHeadShowsTheWindowsOwnTop) {
    struct Cover {
        const char* window;
        const char* cover;
    };
    constexpr Cover kCovers[] = {{"Image_UI/phone/main_back.png", "Image_UI/phone/main_back_top.png"}};
    constexpr int kTolerance = 8;  // of a colour channel or the opacity, for the soft edges
    for (const auto& [windowName, coverName] : kCovers) {
        const cZamSprite* window = ZamUtility::initZamSprite(windowName);
        const cZamSprite* cover = ZamUtility::initZamSprite(coverName);
        ASSERT_TRUE(window && cover) << coverName;
        const Image& under = window->getTexture()->image();
        const Image& over = cover->getTexture()->image();
        ASSERT_EQ(over.width, under.width) << coverName;
        int differing = 0;
        for (int y = 0; y < over.height; ++y) {
            for (int x = 0; x < over.width; ++x) {
                const Color a = under.pixel(x, y), b = over.pixel(x, y);
                const auto off = [](int p, int q) { return std::abs(p - q) > kTolerance; };
                differing += off(a.a, b.a) || (a.a > 0 && (off(a.r, b.r) || off(a.g, b.g) || off(a.b, b.b)));
            }
        }
        EXPECT_EQ(differing, 0) << coverName << " differs from the top of " << windowName;
    }
}
