#include "game/screens/family/PopupBabyNoteStamp.h"

void PopupBabyNoteStamp::setStampIcons(int) { NOT_BUILT(); }

void PopupBabyNoteStamp::setCanReciveReward(bool, int, int) { NOT_BUILT(); }

void PopupBabyNoteStamp::setRewardFurObjNum(int) { NOT_BUILT(); }

void PopupBabyNoteStamp::showPopupAfterCallback() { NOT_BUILT(); }
