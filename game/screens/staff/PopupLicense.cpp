/*
 * Builds the licence popup for the kind given to the constructor, and initPopup must follow to
 * fill it. The two overloads divide the kinds between them, and each stores the licence before
 * drawing, because the drawing methods read it without a test. Confirming closes the popup and may
 * hand the licence on to the licence screen.
 */
#include "game/screens/staff/PopupLicense.h"

#include "game/screens/staff/UILicense.h"
#include "game/ui/SpriteNumberFont.h"

Node* addLicenseIcon(Node* parent, const LicenseData& licence, Point position, float scale) {
    constexpr Size kPicture{64, 64};
    // The icon is placed by its middle, so half the scaled picture is added to the corner. At
    // scale 1.25 this is 40, and a corner at (100, 105) gives a middle at (140, 145).
    auto* icon = make<DownloadedIcon>("/UI_Resources/Icon_License", format("Icon_%s.png", licence.ImageName),
                                      position + kPicture.center() * scale, scale);
    parent->addChild(icon);
    return icon;
}

void PopupLicense::initPopup(const LicenseData* licence) {
    if (!licence || m_kind == POPUP_LC_TYPE::LevelUp) return;
    m_licence = licence;
    // Intermediate and Advanced share one layout and differ only in the headline.
    m_kind == POPUP_LC_TYPE::Learned ? setNormalAcquired() : setItAcquired();
}

void PopupLicense::initPopup(const InvenLicenseInfo* owned) {
    // An owned licence can lack its catalogue data, without which there is no experience value to
    // show.
    if (!owned || !owned->data || m_kind != POPUP_LC_TYPE::LevelUp) return;
    m_licence = owned->data;
    setLevelup(owned->level);
}

void PopupLicense::setNormalAcquired() {
    if (!loadCentered("UI_Resources/popup_L3.xml")) return;
    addHeadline("已獲得執照！");
    createDefaultTTF(m_licence->Name, {266, 129}, 12, color::kWalnut);
    addLicenseIcon(this, *m_licence, {100, 105}, 1.25f);
}

void PopupLicense::setItAcquired() {
    if (!loadCentered("UI_Resources/popup_L1.xml")) return;
    addBurst();
    addHeadline(m_kind == POPUP_LC_TYPE::Intermediate ? "恭喜獲得中級執照！" : "恭喜獲得高級執照！");
    createDefaultTTF("服務時提升獲得的金幣和經驗值！", {265, 172}, 12, kNoticeAccent);
    createDefaultTTF(IntToStr(m_licence->Price), {30, 14}, Align::Left, {223, 126}, 14, color::kWalnut);
    createDefaultTTF(IntToStr(m_licence->EXP), {30, 14}, Align::Left, {335, 126}, 14, color::kWalnut);
    addLicenseIcon(this, *m_licence, {168, 133}, 0.95f);
    addLabel(this, m_licence->Name, {10, color::kWalnut, kAnchorBottomLeft, {250, 12}}, {80, 120});
    addExperience(-1.5f, {133, 148});
}

void PopupLicense::setLevelup(int level) {
    if (!loadCentered("UI_Resources/popup_S1.xml")) return;
    addBurst();
    createDefaultTTF(format("恭喜達成執照 Lv%d！", level), {265, 242}, 14, color::kWalnut);
    addExperience(-0.8f, {162, 78});
}

void PopupLicense::addExperience(float spacing, Point position) {
    Node* number = SpriteNumberFont::createNumberSprite(m_licence->fExp, eNUMBER_FONT::Experience, spacing);
    if (!number) return;
    number->setPosition(position);
    addChild(number);
}

void PopupLicense::onSelectYes() {
    close();
    auto* screen = ZamUtility::findScreen<UILicense>(m_stateBelow);
    // The screen is found only if it is the one below the popup. Advanced and LevelUp are not
    // reported to it.
    if (screen && (m_kind == POPUP_LC_TYPE::Learned || m_kind == POPUP_LC_TYPE::Intermediate)) {
        screen->onPopupAcquireLicense(m_licence);
    }
}
