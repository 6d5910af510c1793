/*
 * Shows a message with one or two buttons and acts on the answer according to the kind of
 * question. For a new client version both answers end in shutting the app down, and yes opens the
 * store first. For other kinds either answer just closes the window.
 */
#include "game/app/title/MenuScenePopup.h"

MenuScenePopup::MenuScenePopup(eMENU_UI kind, int buttonCount, std::string message, std::string yesText,
                               std::string noText)
    : m_kind(kind),
      m_hasTwoButtons(buttonCount == 2),
      m_message(std::move(message)),
      m_yesText(std::move(yesText)),
      m_noText(std::move(noText)) {
    // Loading runs createControl, which reads the message and the button count, so it must follow
    // the member initialisers.
    loadCentered("UI_Resources/Xml/popup_patch.xml");
}

void MenuScenePopup::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg") addSprite(*resource);
    if (id == "sp_notice") addLabel(addSprite(*resource), m_message, {11, kWhite, kAnchorBottom}, {122, 97});
    // The layout holds buttons for both arrangements, and only the matching ones are built. With
    // one button m_no stays null.
    if (id == (m_hasTwoButtons ? "btn_two_ok" : "btn_one_ok")) m_yes = addButton(*resource, &MenuScenePopup::onYes);
    if (id == "btn_two_cancel" && m_hasTwoButtons) m_no = addButton(*resource, &MenuScenePopup::onNo);
}

void MenuScenePopup::onYes() {
    if (m_kind == eMENU_POPUP_NEW_CLIENT_VERSION) ZamUtility::openStoreURL();
    onNo();
}

void MenuScenePopup::onNo() {
    if (m_kind == eMENU_POPUP_NEW_CLIENT_VERSION) ZamUtility::appShutdown();
    leaveScreen();
}
