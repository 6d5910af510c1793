/*
 * Shows the cat at its old and its new stage side by side, each with the stage's name. OK leads
 * back to the staff screen if that is open, and to the game otherwise.
 */
#include "game/screens/family/cats/PopupCatLevelup.h"

#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/staff/UIEmployees.h"

namespace {

constexpr const char* kStageNames[] = {"嬰兒", "小孩", "青少年", "青年", "成貓"};

// The two points are measured differently: the figure's within the popup, the name's on the
// canvas. So x 158 and x 288 belong to the same side.
struct Side {
    int animation;
    Point figure;
    Point name;  // on the design canvas
};
constexpr Side kBefore{115, {23, 80}, {17, 125}};
// The coat of the cat shown growing up: the clerks' catalogue has no picture of a cat of its own.
constexpr int kCatCoat = 101;
constexpr Side kAfter{120, {158, 80}, {288, 125}};
constexpr Size kNameBox{120, 15};
constexpr float kNameSize = 12;
constexpr TextStyle kOkText{10, color::kYesCaption};

}  // namespace

PopupCatLevelup::PopupCatLevelup(int, int, int oldStage, int newStage, int, int key) : m_key(key) {
    takePanelTouches();
    if (!loadCentered("CH_UI_Resources/Xml/cat_levelup.xml")) return;
    for (const auto& [side, stage] : {std::pair{kBefore, oldStage}, {kAfter, newStage}}) {
        addFigure(this, petFigure(kCatCoat, side.animation), side.figure, kBabyFigureScale);
        // Stages run from 0 to 4; any other number leaves the name blank.
        const char* name = stage >= 0 && stage < std::ssize(kStageNames) ? kStageNames[stage] : "";
        createDefaultTTF(name, kNameBox, Align::Center, side.name, kNameSize, color::kBrown);
    }
}

void PopupCatLevelup::createControl(UIResource* resource) {
    if (resource->id == "ok") m_ok = addButton(*resource, "確　認", kOkText, &PopupCatLevelup::onOk);
}

void PopupCatLevelup::onOk() {
    auto* staff = ZamUtility::findScreen<UIEmployees>(GAME_POPUP_STATE::Employees);
    closeTo(staff ? GAME_POPUP_STATE::Employees : GAME_POPUP_STATE::Play);
    if (!staff) return;
    // The staff screen learns by the key which cat has grown, and only then gets its controls
    // back.
    staff->recvMsg_UpgradeCat(m_key);
    staff->setControlEnable(true);
}
