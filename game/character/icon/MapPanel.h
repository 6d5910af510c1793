// Helpers for the small scripted panels that stand on the map. Their scripts are as large as the window, with
// the controls in the top left corner.
#pragma once

#include "engine/ProgressBar.h"
#include "game/ui/UIBase.h"

inline constexpr float kFullGauge = 100;
inline constexpr int kMapPanelStripFrames = 12;

// Puts the panel's top left corner on a point of the map layer.
void standOnMap(Node* panel, Point topLeft);
// A button ranks by the popup state in which it appears, so one that appears under a screen would take its taps.
void rankButtonsWithTheMap(Node* panel);
// An empty gauge on the element's place; none when its picture is missing.
ProgressBar* addGauge(Node* panel, const UIResource& resource, ProgressType type);
