#include "game/app/title/PopupNewCharacter.h"

PopupNewCharacter::PopupNewCharacter() { NOT_BUILT(); }
