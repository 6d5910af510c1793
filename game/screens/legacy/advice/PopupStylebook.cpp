/*
 * Shows a small window about the touched customer: the licence their request needs, the name of a
 * clerk and how many more times they can be served. The constructor stores the clerk's position
 * and loads the layout; load() then adds the texts through setLicenseInfo(), which reads the
 * customer from the character manager. The contents are read once, so later changes do not appear
 * in an open window.
 */
#include "game/screens/legacy/advice/PopupStylebook.h"

#include "game/character/GCharacterManager.h"
#include "game/data/licence/LicenseManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/PlacedClerks.h"

namespace {

constexpr struct {
    eLICENSE_KIND kind;
    const char* image;
    Point position;
} kJobPictures[] = {{eLICENSE_KIND::Cut, "UI_Resources/job_cut", {40, 119}},
                    {eLICENSE_KIND::Perm, "UI_Resources/job_dye", {40, 121}},
                    {eLICENSE_KIND::Dye, "UI_Resources/job_dye", {40, 121}},
                    {eLICENSE_KIND::Nails, "UI_Resources/job_nail", {40, 120}},
                    {eLICENSE_KIND::MakeUp, "UI_Resources/job_makeup", {40, 120}}};

constexpr Size kLineBox{140, 10};
constexpr float kFontSize = 10;
constexpr float kNameY = 245;
constexpr float kLicenseY = 170;
constexpr float kRemainingY = 135;

}  // namespace

PopupStylebook::PopupStylebook(int clerkPosition)
    : m_clerkPosition(clerkPosition), m_stateBelow(stateBelow(GAME_POPUP_STATE::Confirm)) {
    takePanelTouches();
    loadCentered("UI_Resources/stylebook_boxpop.xml");
}

bool PopupStylebook::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    setLicenseInfo();
    return true;
}

void PopupStylebook::createControl(UIResource* resource) {
    if (resource->id == "sub_pop") addSprite(*resource);
    if (resource->id == "close") m_close = addButton(*resource, &PopupStylebook::onClose);
}

// Lines differ only in height, text and colour; each is centred in the same box from x 0.
void PopupStylebook::addLine(const std::string& text, float designY, Color color) {
    createDefaultTTF(text, kLineBox, Align::Center, {0, designY}, kFontSize, color);
}

void PopupStylebook::setLicenseInfo() {
    const GCharacter* selected = ZamUtility::getGameScenePtr()->getM_charManager()->getTouchedCharacter();
    // With no customer touched, the window keeps just its frame and close button.
    if (!selected) return;

    if (const LicenseData* license = selected->make_License()) {
        for (const auto& [kind, image, position] : kJobPictures) {
            // A kind without a row gets no picture, but its name is still written.
            if (kind == license->Kind) addImage(this, image, position);
        }
        addLine(license->Name, kLicenseY, color::kWalnut);
    }
    // The position counts placed clerks only; one outside that list leaves out the name, and the
    // remaining count is still shown.
    if (const InvenNpcInfo* clerk = placedClerk(m_clerkPosition)) {
        addLine(calledName(*clerk), kNameY, kWhite);
    }
    addLine(format("%d회 남음", selected->getM_canServeCount()), kRemainingY, color::kWalnut);
}
