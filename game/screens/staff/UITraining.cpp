#include "game/screens/staff/UITraining.h"

UITraining::UITraining(int, int) { NOT_BUILT(); }

void UITraining::setDPList() { NOT_BUILT(); }

void UITraining::setDPStartedByIndex() { NOT_BUILT(); }

void UITraining::setLabelGold() { NOT_BUILT(); }

void UITraining::setLabelCash() { NOT_BUILT(); }
