/*
 * Builds the popup that sells a stack of one item at once, and sends the sale.
 * ShowSalesWithLicense has to follow the constructor: it keeps a copy of the item's row, works out
 * the figures and then builds the window. A touch on a radio recomputes m_count and m_figures and
 * rewrites the labels, and the sell button sends the count held at that moment. Both buttons act
 * on release, and only while the older popup state is the sales screen.
 */
#include "game/screens/legacy/panels/CPannelSales.h"

#include <cmath>

#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupTwoButton.h"

namespace {

using State = GAME_POPUP_STATE;

// The rows must stay in ascending order of upToLevel, because SalesLevel takes the first one that
// fits.
constexpr struct {
    int upToLevel;
    int batch;
} kBatches[] = {{10, 100}, {20, 120}, {30, 140}, {40, 160}, {50, 180}};
constexpr int kLargestBatch = 200;
constexpr double kSaleShare = 0.6;
// These two are also the indices into kRadios, m_radio and m_radioLabel, so they must stay 0 and
// 1.
constexpr int kSellAll = 1;
constexpr int kSellBatch = 0;

constexpr Color kInk = color::kPlum;
constexpr Color kRadioInk{108, 67, 67};
constexpr TextStyle kTitleText{12, kWhite, kAnchorLeft};
constexpr TextStyle kQuestionText{14, kInk};
constexpr TextStyle kButtonText{13};
constexpr TextStyle kFigureText{10, kInk};
constexpr TextStyle kRadioText{11, kRadioInk, kAnchorLeft};

constexpr Size kFrameSize{274, 280};
constexpr Point kFrameCorner{103, 24};
// From here on the points are measured from the frame's bottom left corner, where the parts node
// stands.
constexpr Point kTitle{30, 258};
constexpr Point kSalesBox{14, 67};
constexpr Point kBonus{22, 77};
constexpr Point kQuestion{137, 220};
constexpr Point kSell{85, 40};
constexpr Point kCancel{178, 40};
constexpr Point kItemLabel{137, 198};
constexpr Point kGem{156, 156};
// Each figure stands right of its icon. The older layout also lifted them 5 to 9 points, which left them floating
// over their icons here; they stand level with them.
constexpr Point kGemFigure{30, 0};
constexpr Point kAp{81, 78};
constexpr Point kGold{127, 78};
constexpr Point kExp{190, 79};
constexpr Point kSmallFigure{25, 0};
constexpr Point kFigure{30, 0};
// The second stands a little further right than it once did, where the batch's figure left it no room.
constexpr Point kRadios[2] = {{123, 125}, {186, 125}};
// Measured from the batch radio, not from the frame's corner.
constexpr Point kHangerShift{18, 1};
constexpr float kRadioLabelGap = 20;
constexpr Point kItemIcon{70, 150};
constexpr int kDimmed = 128;
constexpr float kPressed = 1.1f;
constexpr int kFrameZ = 425;
// Orders the parts only among themselves. Their parent stands at kFrameZ + 1, so a value below
// kFrameZ does not put them behind the frame.
constexpr int kPartZ = 415;

GameScene* scene() { return ZamUtility::getGameScenePtr(); }

// Also false when there is no game scene, so the buttons then do nothing.
bool overSales() { return scene() && scene()->getGameOldPopupState() == State::Sales; }

}  // namespace

// The limits are inclusive: level 10 gives 100, level 11 gives 120, and from level 51 on
// kLargestBatch applies. Levels of zero or less fall into the first row.
int CPannelSales::SalesLevel(int level) {
    for (const auto& [upToLevel, batch] : kBatches) {
        if (level <= upToLevel) return batch;
    }
    return kLargestBatch;
}

CPannelSales::Figures CPannelSales::figuresFor(int price, double exp, int count, int batch) {
    Figures figures;
    // The price becomes a double before it is multiplied, so a large stack cannot overflow an int.
    figures.gold = static_cast<long long>(static_cast<double>(price) * count * kSaleShare);
    figures.exp = static_cast<long long>(count * exp);
    figures.actionPoints = 0;
    // Rounds up, as a started batch costs a whole gem: 250 items in batches of 100 give 349 / 100
    // = 3, and no items give 0. The test keeps a batch of 0 from dividing by zero.
    figures.gems = batch > 0 ? (count + batch - 1) / batch : 0;
    return figures;
}

// A key that the row lacks counts as 0, where at() would throw.
int CPannelSales::numberOf(const PlistRow& item, const char* key) {
    const auto found = item.find(key);
    return found == item.end() ? 0 : leadingInt(found->second);
}

CPannelSales::CPannelSales() {
    m_winSize = kWindowSize;
    setPosition(hand_built::kOrigin);
    m_shade = addImage(this, "Image_UI/phone/opacity50", kOldScreenCentre);
    takePanelTouches(PanelTouches::Swallow);
}

// The popup opens on the whole stack, which matches the check mark that GenerateSpriteBox puts on
// the sell-all radio. The row is kept because each change of radio reads price, experience and
// amount from it again.
void CPannelSales::ShowSalesWithLicense(const PlistRow& item) {
    m_item = item;
    m_name = item.contains("Name") ? item.at("Name") : std::string();
    m_licence = numberOf(item, "LicenseNum");
    m_count = numberOf(item, "EA");
    // Read once on opening. It must precede figuresFor, which divides by it, and
    // GenerateSpriteBox, which prints it and compares the stack with it.
    m_batch = SalesLevel(ZamGameData::sharedData()->getM_level());
    const double exp = item.contains("EXP") ? std::atof(item.at("EXP").c_str()) : 0;
    m_figures = figuresFor(numberOf(item, "Price"), exp, m_count, m_batch);
    // This one goes first: it creates m_parts, to which the other two add their sprites and
    // without which they return at once.
    GenerateSpriteSales();
    GenerateSpriteBox();
    GenerateSpriteIcon();
}

// Any index other than kSellAll means a batch. The batch is not compared with the stack here;
// ccTouchBegan keeps this from being called for a batch larger than the stack.
void CPannelSales::CheckRadioButton(int index) {
    m_count = index == kSellAll ? numberOf(m_item, "EA") : m_batch;
    m_figures = figuresFor(numberOf(m_item, "Price"), numberOf(m_item, "EXP"), m_count, m_batch);
    rewriteFigures();
}

void CPannelSales::GenerateSpriteSales() {
    if (m_shade) reorderChild(m_shade, 1);
    m_frame = addImage(this, "Image_UI_popup/phone/pop_l/popup_main", kFrameCorner, kAnchorBottomLeft, kFrameZ);
    if (!m_frame) return;
    // The window of the small questions, stretched to this one's size.
    m_frame->setScaleX(m_frame->getScaleByWidth(kFrameSize.width));
    m_frame->setScaleY(m_frame->getScaleByHeight(kFrameSize.height));
    // The parts hang on a node beside the frame, not on the frame itself, so the stretching above
    // does not distort them.
    auto* parts = make<Node>();
    parts->setPosition(kFrameCorner);
    addChild(parts, kFrameZ + 1);
    m_parts = parts;

    setOnTitlePlate(addLabel(parts, "立刻出售", kTitleText, kTitle, kPartZ), "Image_UI_popup/phone/title_plate_purple");
    addImage(parts, "Image_UI_popup/phone/pop_l/sales_box", kSalesBox, kAnchorBottomLeft, kPartZ);
    // The tag begins at its point, so that it stands inside the box at the head of the row of rewards.
    addImage(parts, "Image_UI/phone/bonus", kBonus, kAnchorLeft, kPartZ);
    addLabel(parts, "這件衣服需要立即販賣嗎？", kQuestionText, kQuestion, kPartZ);
    m_sell = addImage(parts, "Image_UI/phone/btn_pink", kSell, kAnchorCenter, kPartZ);
    if (m_sell) m_sell->setName("btn_sell");
    // The caption is a child of the button, so it grows with it on a press.
    addLabel(m_sell, "立刻出售", kButtonText, m_sell ? m_sell->getContentSize().center() : Point());
    m_cancel = addImage(parts, "Image_UI/phone/btn_orange", kCancel, kAnchorCenter, kPartZ);
    if (m_cancel) m_cancel->setName("btn_cancel_sale");
    addLabel(m_cancel, "取消", kButtonText, m_cancel ? m_cancel->getContentSize().center() : Point());
}

void CPannelSales::GenerateSpriteBox() {
    Node* parts = m_parts;
    if (!parts) return;
    // The figure labels start empty; rewriteFigures fills them at the end of this method.
    m_itemLabel = addLabel(parts, "", kFigureText, kItemLabel, kPartZ);
    addImage(parts, "Image_UI/phone/cash", kGem, kAnchorCenter, kPartZ);
    m_gemLabel = addLabel(parts, "", kFigureText, kGem + kGemFigure, kPartZ);
    addImage(parts, "Image_UI/phone/ap_s", kAp, kAnchorCenter, kPartZ);
    m_apLabel = addLabel(parts, "", kFigureText, kAp + kSmallFigure, kPartZ);
    addImage(parts, "UI_Resources/gold_s", kGold, kAnchorCenter, kPartZ);
    m_goldLabel = addLabel(parts, "", kFigureText, kGold + kFigure, kPartZ);
    addImage(parts, "Image_UI/phone/xp_s", kExp, kAnchorCenter, kPartZ);
    m_expLabel = addLabel(parts, "", kFigureText, kExp + kFigure, kPartZ);

    for (int i = 0; i < 2; ++i) {
        m_radio[i] = addImage(parts, "Image_UI_sewing/phone/btn_radio_check", kRadios[i], kAnchorCenter, kPartZ);
        if (m_radio[i]) m_radio[i]->setName(i == kSellBatch ? "radio_batch" : "radio_all");
    }
    m_hanger = addImage(parts, "Image_UI/phone/hanger_s", kRadios[kSellBatch] + kHangerShift, kAnchorCenter, kPartZ);
    // The leading spaces move the number past the hanger, which stands 18 points right of the
    // radio while this label begins at 20.
    m_radioLabel[kSellBatch] =
        addLabel(parts, format("   %d", m_batch), kRadioText, kRadios[kSellBatch] + Point(kRadioLabelGap, 0), kPartZ);
    m_radioLabel[kSellAll] =
        addLabel(parts, "全部出售", kRadioText, kRadios[kSellAll] + Point(kRadioLabelGap, 0), kPartZ);
    m_check = addImage(parts, "Image_UI_sewing/phone/btn_check", kRadios[kSellAll], kAnchorCenter, kPartZ + 1);

    // A stack of 80 at level 15 is below the batch of 120, so that choice is dimmed and
    // ccTouchBegan skips it. A stack of exactly 120 leaves it open.
    m_batchDimmed = numberOf(m_item, "EA") < m_batch;
    if (m_batchDimmed) {
        for (Node* dim : {static_cast<Node*>(m_radio[kSellBatch]), static_cast<Node*>(m_hanger),
                          static_cast<Node*>(m_radioLabel[kSellBatch])}) {
            if (dim) dim->setOpacity(kDimmed);
        }
    }
    rewriteFigures();
}

// Only prints what is stored, so m_count and m_figures must both be up to date before the call.
void CPannelSales::rewriteFigures() {
    setText(m_itemLabel, format("%s %d個", m_name, m_count));
    setText(m_gemLabel, format("%d", m_figures.gems));
    setText(m_apLabel, format("%d", m_figures.actionPoints));
    setText(m_goldLabel, format("%lld", m_figures.gold));
    setText(m_expLabel, format("%lld", m_figures.exp));
}

void CPannelSales::GenerateSpriteIcon() {
    Node* parts = m_parts;
    const std::string image = m_item.contains("ImageName") ? m_item.at("ImageName") : std::string();
    if (!parts || image.empty()) return;
    addImage(parts, "Icon/MannequinItem/" + image, kItemIcon, kAnchorCenter, kPartZ);
}

// Works through two levels: the sales screen is looked up on the scene by its tag, the child with
// the same tag is taken off that screen's game layer, and then the screen goes too. The state
// becomes Play even if nothing was found.
void CPannelSales::BackToGamePlay() {
    GameScene* game = scene();
    Node* below = game ? game->childByTag<Node>(tagOf(State::Sales)) : nullptr;
    if (below) {
        if (auto* inner = below->childByTag<Node>(tag::kGameLayer)) inner->removeChildByTag(tagOf(State::Sales));
        below->removeFromParent();
    }
    ZamUtility::setGamePopupState(State::Play);
}

void CPannelSales::ShowChargePopup() {
    GameScene* game = scene();
    if (!game) return;
    game->removeChildByTag(tagOf(State::InstantSale));
    ZamUtility::setGamePopupState(State::None);
    m_chargePromptOpen = true;
    m_chargePopup = make<PopupTwoButton>();
    m_chargePopup->init(ConfirmPopup::ChargeGems);
    ZamUtility::setGamePopupState(State::Confirm);
    game->addChild(m_chargePopup, zorder::kPopup, tagOf(State::Confirm));
}

// A press on a button only enlarges it; ccTouchEnded does the work. The radios take effect here,
// on the press.
bool CPannelSales::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::getGamePopupState() != State::InstantSale) return false;
    for (Sprite* button : {m_cancel, m_sell}) {
        if (!ZamUtility::PtInRectToSpace(button, touch.location)) continue;
        button->setScale(kPressed);
        // The gem count is read here and not compared: the sale goes on whatever it shows.
        if (button == m_sell) (void)ZamGameData::sharedData()->getM_cash();
        return overSales();
    }
    for (int i = 0; i < 2; ++i) {
        if (i == kSellBatch && m_batchDimmed) continue;
        if (!ZamUtility::PtInRectToSpace(m_radio[i], touch.location)) continue;
        if (m_check) m_check->setPosition(m_radio[i]->getPosition());
        CheckRadioButton(i);
        return true;
    }
    // A touch beside the controls, or on the dimmed radio, is claimed as well.
    return true;
}

// The point of release alone decides which action runs; both buttons return to normal size
// wherever the finger lifts.
void CPannelSales::ccTouchEnded(const Touch& touch) {
    for (Sprite* button : {m_cancel, m_sell}) {
        if (button) button->setScale(1.0f);
    }
    if (ZamUtility::PtInRectToSpace(m_cancel, touch.location) && overSales()) {
        closeToSales();
    } else if (ZamUtility::PtInRectToSpace(m_sell, touch.location) && overSales()) {
        sell();
    }
}

void CPannelSales::closeToSales() {
    removeSprites();
    closeTo(State::Sales);
}

void CPannelSales::sell() {
    // Copied before the popup closes, so that nothing after closeToSales reads a member of the
    // panel.
    const int licence = m_licence;
    const int count = m_count;
    const int actionPoints = m_figures.actionPoints;
    closeToSales();
    // Only the licence and the count are sent; the gold, experience and gems on display are not
    // part of the call.
    ZamSendData::callSlicsale({{format("%d", licence), format("%d", count)}});
    ZamGameData& player = *ZamGameData::sharedData();
    player.setM_AP(player.getM_AP() + actionPoints);
    player.addAP();
}
