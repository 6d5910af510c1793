/*
 * Drives buttons, tabs, popups, digits and labels with simulated touches and frames, then checks
 * what they report, where they lie or how they look. The buttons mostly stand centred on one of
 * two fixed points, so a tap there reaches whatever was placed on it. On an action button and on
 * the tab control, reading isSelected() uses the press up, so the order of the reads matters. The
 * last tests paint the whole scene and count pixels by colour, which is why each label is removed
 * before the next is added.
 */
#include "engine/Renderer.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupUniversal.h"
#include "game/ui/SpriteNumberFont.h"
#include "game/ui/Typewriter.h"
#include "game/ui/UITabControl.h"
#include "game/ui/Widgets.h"
#include "game/ui/uiutil.h"
#include "tests/ui/Stage.h"

namespace {

constexpr const char* kPicture = "UI_Resources/Image_Baby/btn_ok";
constexpr Point kHere{100, 100};
constexpr Point kElsewhere{300, 100};

// Builds a script in memory, each resource at the same point. The `all` list owns the resources
// and `named` refers to them by plain pointer; these stay good when the list grows or the script
// is returned, since the resources themselves do not move.
UIContiner scriptWith(std::initializer_list<std::pair<const char*, const char*>> namedPictures) {
    UIContiner script;
    for (const auto& [id, picture] : namedPictures) {
        auto& resource = script.all.emplace_back(std::make_unique<UIResource>());
        resource->id = id;
        resource->img = picture;
        resource->position = kHere;
        script.named.emplace(id, resource.get());
    }
    return script;
}

class Controls : public Stage {
protected:
    // Returns the button with its own type, so that creating and placing it fit in one expression.
    template <class Button>
    Button* placed(Button* button, Point position = kHere) {
        // With the anchor at the centre, `position` is the middle of the button, and a tap at the
        // same point lands well inside it.
        button->setAnchorPoint(kAnchorCenter);
        button->setPosition(position);
        game->addChild(button);
        return button;
    }
};

}  // namespace

TEST_F(Controls, APressRunsItsHandlerOnceAndOnlyWhenItBeginsAndEndsInside) {
    int presses = 0;
    cUIButtonAction* button = placed(cUIButtonAction::createButton(kPicture));
    // A handler that still found the press flagged would add 2, so the final count of 1 shows both
    // that it ran once and that isSelected() is false inside it.
    button->setCallback([&] { presses += 1 + button->isSelected(); });

    // The first drag begins inside and ends outside, the second the other way round; neither may
    // count, nor leave the button scaled.
    sandbox::drag(kHere, kElsewhere);
    sandbox::drag(kElsewhere, kHere);
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->getScale(), 1);
    sandbox::tap(kHere);
    // The first read takes the press, so the second finds none.
    EXPECT_TRUE(button->isSelected());
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(presses, 1);
}

TEST_F(Controls, AButtonMayDestroyItselfFromItsHandler) {
    const Weak<cUIButton> button = placed(cUIButton::createButton(kPicture));
    button->setCallback([&] { button->removeFromParent(); });
    sandbox::tap(kHere);
    // The press has to be read first: the button must still exist for this call, and by the next
    // check it is gone.
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(button.get(), nullptr);
}

TEST_F(Controls, TheButtonOfTheHigherPopupStateIsAskedFirst) {
    // The state is set before each button is made, because a button belongs to the state in force
    // at its creation. Both lie on the same point, and the one made under Confirm gets the tap
    // although the other was added later and Play is the current state.
    game->setGamePopupState(GAME_POPUP_STATE::Confirm);
    cUIButton* popups = placed(cUIButton::createButton(kPicture));
    game->setGamePopupState(GAME_POPUP_STATE::Play);
    cUIButton* games = placed(cUIButton::createButton(kPicture));
    sandbox::tap(kHere);
    EXPECT_FALSE(games->isSelected());
    EXPECT_TRUE(popups->isSelected());
}

TEST_F(Controls, NoButtonAnswersUnderTheNetworkLock) {
    // One of each kind, all on the same point, so a single tap tries the four of them.
    const std::vector<cUIButton*> buttons{
        placed(cUIButton::createButton(kPicture)), placed(cUIButtonAction::createButton(kPicture)),
        placed(cUIButtonTab::createButton(kPicture)), placed(cUIButtonToggle::createButton(true, kPicture, kPicture))};
    lockNetwork();
    sandbox::tap(kHere);
    for (cUIButton* button : buttons) EXPECT_FALSE(button->isSelected());
}

TEST_F(Controls, ASwitchMovesItsKnobAndAPlainButtonGetsADefaultCaption) {
    cUIButtonToggle* toggle = placed(cUIButtonToggle::createButton(true, kPicture, kPicture));
    ASSERT_EQ(toggle->getChildren().size(), 1u);
    const Node* knob = toggle->getChildren().front().get();
    // Switched on, the knob stands one knob's width from the left; switched off, it stands at 0.
    EXPECT_EQ(knob->getPosition().x, knob->getContentSize().width);
    sandbox::tap(kHere);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(knob->getPosition().x, 0);
    toggle->removeFromParent();

    cUIButtonAction* plain = placed(cUIButtonAction::createButton(kPicture));
    // The button was made without a caption, so setting the text has to create the label, at size
    // 10.
    plain->setLableString("確認");
    ASSERT_NE(plain->getLabel(), nullptr);
    EXPECT_EQ(plain->getLabel()->getFontSize(), 10);
}

// The loading screen holds back every press but those of the universal popup (and of the urgent messages, which
// leave the game).
TEST_F(Controls, UnderTheLoadingScreenOnlyTheUniversalPopupAnswers) {
    // This brings up the loading screen, which the next line makes sure of before anything is
    // tapped.
    game->init();
    ASSERT_TRUE(ZamUtility::isLoadingScreenShown());
    // Taps the one visible button under `branch` and lets a frame pass for its effect. A failed
    // ASSERT leaves only this lambda, not the test, and needs it to return nothing.
    const auto tapOnly = [](Node* branch) {
        const std::vector<cUIButton*> buttons = allVisible<cUIButton>(branch);
        ASSERT_EQ(buttons.size(), 1u);
        sandbox::tap(buttons[0]->worldBox().center());
        sandbox::runFrames(1);
    };
    cUIButtonAction* button = placed(cUIButtonAction::createButton(kPicture));
    tapOnly(button);
    EXPECT_FALSE(button->isSelected());

    showSystemPopup(SystemPopup::GoldBought);
    tapOnly(PopupManager::sharedManager()->getCurrentPopupLayer());
    // The popup's button was tapped, yet the popup is still the current one: the press was held
    // back.
    EXPECT_EQ(PopupManager::sharedManager()->getCurrentPopupKind(), SystemPopup::GoldBought);
    PopupManager::sharedManager()->removeAllPopupWindow();

    // A weak reference does not keep the popup alive, so finding it null after the tap means that
    // the popup closed and was destroyed.
    const Weak<PopupUniversal> universal =
        make<PopupUniversal>(ePOPUP_TYPE::OneButton, std::vector<std::string>{"網路連線狀態不佳。"});
    game->addChild(universal.get(), zorder::kSystem);
    tapOnly(universal.get());
    EXPECT_EQ(universal.get(), nullptr);
}

TEST_F(Controls, TabsReportTapsAndLaterSelectionsButNotTheFirstChoice) {
    std::vector<int> picked;
    UITabControl tabs;
    cUIButtonTab* first = placed(cUIButtonTab::createButton(kPicture));
    cUIButtonTab* second = placed(cUIButtonTab::createButton(kPicture), kElsewhere);
    tabs.addTab(first, game, [&] { picked.push_back(0); });
    tabs.addTab(second, game, [&] { picked.push_back(1); });
    // The first choice neither runs the handler nor raises the flag, so `picked` is still empty
    // here.
    tabs.initTab(0);
    EXPECT_FALSE(tabs.isSelected());

    // The second round taps a tab that is already chosen, and it reports again.
    for (int time = 0; time < 2; ++time) {
        sandbox::tap(kElsewhere);
        EXPECT_TRUE(tabs.isSelected());
        EXPECT_TRUE(second->isVisible() && !first->isVisible());
    }
    // Choosing by code after the first choice reports as a tap does, which adds the final 0 to
    // `picked`.
    tabs.setTab(0);
    EXPECT_TRUE(tabs.isSelected());
    EXPECT_FALSE(tabs.isSelected());
    EXPECT_EQ(picked, (std::vector{1, 1, 0}));
}

TEST_F(Controls, PictureDigitsAreAlignedOnTheirNode) {
    const auto places = [](Node* number) {
        std::vector<float> xs;
        for (const auto& digit : number->getChildren()) xs.push_back(digit->getPosition().x);
        return xs;
    };
    // The gold digits are 11 points wide.
    auto* number = SpriteNumberFont::createNumberSprite(305, eNUMBER_FONT::Gold, -1, tSpriteNumberRange::Right);
    // Three digits, ten points from one to the next: the last starts at -10 and the first at -30,
    // so the number ends by the node's origin instead of starting there.
    EXPECT_EQ(places(number), (std::vector<float>{-30, -20, -10}));
    // A negative number shows no digits at all.
    number->setNumber(-1);
    EXPECT_TRUE(places(number).empty());
}

TEST_F(Controls, TheTypewriterWritesWholeCharactersAndThenPauses) {
    auto* talk = make<Typewriter>("貓1é\n🐱a");
    game->addChild(talk);
    sandbox::runSeconds(0.1f);
    // After a tenth of a second only the first character is out, as one label and not as one per
    // byte of its UTF-8.
    EXPECT_EQ(talk->getChildren().size(), 1u);
    talk->fastForward();
    sandbox::runSeconds(0.1f);

    std::vector<std::pair<std::string, Point>> written;
    for (const Label* label : allVisible<Label>(talk)) written.emplace_back(label->getString(), label->getPosition());
    // Each character has its own label. A wide one moves the next on by 11 points (70 to 81), the
    // "1" by 6 (81 to 87); the line break makes no label but returns to 70 and goes down 13, from
    // 90 to 77.
    EXPECT_EQ(written, (decltype(written){
                           {"貓", {70, 90}}, {"1", {81, 90}}, {"é", {87, 90}}, {"🐱", {70, 77}}, {"a", {81, 77}}}));
    // Being fully written is not enough: closing is refused at first and allowed after a further
    // 0.85 seconds.
    EXPECT_FALSE(talk->mayClose());
    sandbox::runSeconds(0.85f);
    EXPECT_TRUE(talk->mayClose());
}

TEST_F(Controls, AScriptResourceWithoutAPictureGivesNoButton) {
    const UIContiner script = scriptWith({{"btn_drawn", kPicture}, {"btn_blank", ""}});
    // A resource with a picture, one whose picture is empty, and an id that the script does not
    // have; the last two must both give null.
    for (const char* id : {"btn_drawn", "btn_blank", "btn_missing"}) {
        SCOPED_TRACE(id);
        const bool drawn = std::string_view(id) == "btn_drawn";
        EXPECT_EQ(uiutil::createSpriteButtonAction(&script, id, "", 10, kWhite) != nullptr, drawn);
        EXPECT_EQ(uiutil::createSpriteButton(&script, id, "", 10, kWhite) != nullptr, drawn);
        EXPECT_EQ(uiutil::CreateSpriteTabButton(&script, id) != nullptr, drawn);
        // Here the first picture exists in every round, so the second alone decides: a tab button
        // needs both.
        EXPECT_EQ(uiutil::CreateSpriteTabButton(&script, "btn_drawn", id) != nullptr, drawn);
    }
}

// The plate lies under the whole title, whatever its length or scale, with a little room round it and no more.
TEST_F(Controls, ATitlePlateLiesUnderTheWholeTitle) {
    constexpr float kLeastRoom = 2, kMostRoom = 8;
    const struct {
        const char* title;
        float size;
        float shrunkTo;  // 0: not shrunk
    } cases[] = {{"雇用居民", 12, 0}, {"新的道具", 14, 0}, {"這是一個很長很長的視窗標題", 12, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Label* title = addLabel(game, c.title, {c.size, kWhite, kAnchorLeft}, {8, 160});
        // Shrunk before the plate is made, so the plate, a child of the title, has to fit a title
        // that is already scaled.
        if (c.shrunkTo > 0) shrinkToWidth(title, c.shrunkTo);
        const cZamSprite* plate = setOnTitlePlate(title, "Image_UI_popup/phone/title_plate_pink");
        ASSERT_TRUE(plate);
        EXPECT_EQ(plate->getParent(), title);
        EXPECT_LT(plate->getZOrder(), 0);  // drawn before the letters
        // Both boxes are taken to world coordinates, since the title's own scale would otherwise
        // make the gaps incomparable.
        const Rect text = title->nodeToWorld().apply(title->textRect());
        const Rect under = plate->worldBox();
        for (const float room :
             {text.x - under.x, under.right() - text.right(), text.y - under.y, under.top() - text.top()}) {
            EXPECT_GE(room, kLeastRoom);
            EXPECT_LE(room, kMostRoom);
        }
        title->removeFromParent();
    }
}

namespace {

// The pixels of a label's letters, of its edge by them and of its edge anywhere else, on black.
struct Ink {
    int letters = 0, edge = 0, edgeAway = 0;
};

// Paints the whole scene, so anything else in it of either colour is counted as well. The edge
// colour must differ from the black ground, or the ground itself would count as edge.
Ink inkOf(const Label& label, Color letters, Color edge) {
    const auto near = [](Color pixel, Color colour) {
        // The differences of the three channels are summed: against white, (250, 250, 245) gives 5
        // + 5 + 10 = 20 and counts, while (245, 245, 245) gives 30 and does not. Blended pixels
        // between letter and edge may thus count as neither.
        return std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b) < 24;
    };
    const Rect text = label.nodeToWorld().apply(label.textRect());
    // The text's box grown by two points on every side, the room allowed for the ring.
    const Rect byText{text.x - 2, text.y - 2, text.width + 4, text.height + 4};
    const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
    Ink ink;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const Color pixel = screen.pixel(x, y);
            if (near(pixel, letters)) ++ink.letters;
            if (!near(pixel, edge)) continue;
            // Image rows run down from the top and world y runs up, so the row is flipped: the
            // bottom row, height - 1, becomes 0. Dividing by the scale turns pixels into points.
            ++(byText.contains({x / kContentScale, (screen.height - 1 - y) / kContentScale}) ? ink.edge : ink.edgeAway);
        }
    }
    return ink;
}

}  // namespace

// A title given an edge shows its white letters ringed in the edge's colour, whatever its box and alignment, and the
// ring keeps to the letters: a step out from them, not spread over the box.
TEST_F(Controls, AnEdgedTitleRingsItsLettersInTheEdgesColour) {
    constexpr Color kEdge = color::kWalnut;
    const struct {
        const char* name;
        TextStyle style;
    } cases[] = {
        {"plain", {12, kWhite, kAnchorLeft}},
        {"in a box, to the left", {17, kWhite, kAnchorBottomLeft, {200, 20}, Align::Left}},
        {"in a box, centred", {10, kWhite, kAnchorCenter, {200, 20}}},
    };
    for (const auto& c : cases) {
        // The plain pass is the control: it shows that the edge's colour does not turn up unless
        // the ring was asked for.
        for (const bool edged : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (edged ? ", edged" : ", plain"));
            Label* title = addLabel(game, "搭配遊戲", c.style, kHere);
            if (edged) edgeLetters(title, kEdge);
            const Ink ink = inkOf(*title, kWhite, kEdge);
            EXPECT_GT(ink.letters, 0);
            EXPECT_EQ(ink.edgeAway, 0);
            // The halving is in whole numbers: with 201 letter pixels the ring needs more than
            // 100.
            if (edged)
                EXPECT_GT(ink.edge, ink.letters / 2);
            else
                EXPECT_EQ(ink.edge, 0);
            title->removeFromParent();
        }
    }
}

// Bright yellow amounts and names hardly read on the pink boards, so they come ringed in walnut without being asked,
// and the ring keeps to the letters when the text changes; letters of other colours stay plain.
TEST_F(Controls, YellowLettersComeRingedAndTheRingFollowsTheirText) {
    constexpr Color kEdge = color::kWalnut;
    const struct {
        const char* name;
        Color letters;
        bool ringed;
    } cases[] = {
        {"yellow", color::kYellow, true},
        {"name yellow", {247, 255, 0}, true},
        {"gold yellow", {247, 255, 25}, true},
        {"pale yellow", {255, 255, 142}, true},
        {"white", kWhite, false},
        {"pink", {246, 123, 163}, false},
        {"cream", {255, 230, 130}, false},
    };
    // No single channel separates the cases: cream has less blue than pale yellow, 130 against
    // 142, yet stays plain, its green being 230 and not 255.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = addLabel(game, "可可店長 先生/小姐", {12, c.letters}, kHere);
        // The empty string stands for the text given at creation. The second text is much shorter,
        // so a ring left over from the first would lie outside the new box and show up in
        // `edgeAway`.
        for (const char* text : {"", "奶油"}) {
            if (*text) label->setString(text);
            const Ink ink = inkOf(*label, c.letters, kEdge);
            EXPECT_GT(ink.letters, 0) << text;
            EXPECT_EQ(ink.edgeAway, 0) << text;
            if (c.ringed)
                EXPECT_GT(ink.edge, ink.letters / 2) << text;
            else
                EXPECT_EQ(ink.edge, 0) << text;
        }
        label->removeFromParent();
    }
}
