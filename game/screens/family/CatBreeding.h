// Breeding two cats: its manager and the two popups that wait for the server.
#pragma once

#include "game/core/Engine.h"

class CatBreedingMng {
public:
    static void btnCatBreeding();
    static void catBreedingServerCallBack(bool gotKitten, int id, int value);
};

class UICatBreedingPopup : public Layer {
public:
    void closePopup();
};

class UICatBreedingTimePopup : public Layer {
public:
    void closePopup();
};
