// A bare game layer on stage, in plain play: enough for the popup state and the network lock.
#pragma once

#include "game/core/ZamUtility.h"
#include "game/scene/GameScene.h"
#include "game/ui/cUIButton.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

class Stage : public testing::Test {
protected:
    Stage() {
        sandbox::showScene()->addChild(game, 0, tag::kGameLayer);
        game->setGamePopupState(GAME_POPUP_STATE::Play);
    }

    void lockNetwork() {
        game->setNetworkLock(true);
        sandbox::runSeconds(0.2f);
        ASSERT_TRUE(game->isNetworkLocked());
    }

    /// Every visible T in a branch, in drawing order.
    template <class T>
    static std::vector<T*> allVisible(Node* node = director().getRunningScene()) {
        std::vector<T*> found;
        if (!node->isVisible()) return found;
        if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
        for (const auto& child : node->getChildren())
            std::ranges::copy(allVisible<T>(child), std::back_inserter(found));
        return found;
    }

    static GAME_POPUP_STATE state() { return ZamUtility::getGamePopupState(); }

    /// Taps the topmost visible control of that name, and lets a frame pass.
    static void tap(const std::string& name) {
        auto buttons = allVisible<cUIButton>();
        std::erase_if(buttons, [&](const cUIButton* button) { return button->getName() != name; });
        ASSERT_FALSE(buttons.empty()) << name;
        sandbox::tap(buttons.back()->worldBox().center());
        sandbox::runFrames(1);
    }

    Ref<GameScene> game = makeRef<GameScene>();
};
