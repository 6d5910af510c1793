// What the two numbered popups say, kind by kind.
#pragma once

#include "game/ui/PopupKinds.h"

#include <optional>
#include <string>

struct PopupText {
    std::string title = {};
    std::string message = {};
    std::string ok = {};
    std::string cancel = {};
};

/// Nothing for a kind that has no window. `detail` is the opener's text.
std::optional<PopupText> systemPopupText(SystemPopup kind, const std::string& detail);
PopupText confirmPopupText(ConfirmPopup kind);

/// The file of a furniture's icon in these popups.
std::string popupFurnitureIconFile(int furnitureId);
