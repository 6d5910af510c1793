#include "game/screens/family/PopupBabynote.h"

PopupBabynote::PopupBabynote() { NOT_BUILT(); }

void PopupBabynote::switchBaby(int) { NOT_BUILT(); }

void PopupBabynote::switchBabyAtIndex(int) { NOT_BUILT(); }

void PopupBabynote::initPointMark() { NOT_BUILT(); }

void PopupBabynote::initRewardState() { NOT_BUILT(); }

void PopupBabynote::updatePointMark(int, int) { NOT_BUILT(); }

void PopupBabynote::setRewardState(int, int) { NOT_BUILT(); }

void PopupBabynote::showRewardPopup() { NOT_BUILT(); }
