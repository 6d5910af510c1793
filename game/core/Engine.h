// The engine as the game sees it. Rarer pieces (Audio, Credentials, Jni, Particles, ProgressBar, Renderer,
// RenderTexture) are included where they are used.
#pragma once

#include "engine/Clock.h"
#include "engine/Containers.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "game/core/NotBuilt.h"

using namespace engine;
