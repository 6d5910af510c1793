/*
 * Defines the breeding manager's functions and the closing of its two popups, each as a bare
 * NOT_BUILT() call.
 */
#include "game/screens/family/CatBreeding.h"

void CatBreedingMng::btnCatBreeding() { NOT_BUILT(); }

void CatBreedingMng::catBreedingServerCallBack(bool, int, int) { NOT_BUILT(); }

void UICatBreedingPopup::closePopup() { NOT_BUILT(); }

void UICatBreedingTimePopup::closePopup() { NOT_BUILT(); }
