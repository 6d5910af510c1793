#include "game/screens/social/QmPopupProfile.h"

void QmPopupProfile::BackToGamePlay() { NOT_BUILT(); }
void QmPopupProfile::SetDiaryMent(const std::string&) { NOT_BUILT(); }
void QmPopupProfile::resetMyProfilePic(Texture*) { NOT_BUILT(); }
