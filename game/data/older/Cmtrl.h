// Two shells that the older material scenes hang their objects on.
#pragma once

#include "game/core/Engine.h"

struct Cmtrl : Object {
    void initWithObject(Node* ownerScene, int number) {
        owner = ownerScene;
        value = number;
        // This clears the link, so linkMtrlWithObject has to come after initWithObject, not
        // before.
        initVariables();
    }
    void linkMtrlWithObject(Object* object) { linked = object; }
    void initVariables() { linked.reset(); }
    void deleteVariables() { linked.reset(); }

    Weak<Node> owner;
    int value = 0;
    Weak<Object> linked;
};

struct CPannelBuyMtrl : Node {
    explicit CPannelBuyMtrl(Node* ownerScene = nullptr) : owner(ownerScene) {}

    // Only the subject is kept; the three numbers are ignored.
    void startPrc(int, int, int, Object* subject) { data = subject; }
    // Lets go of the references in items, but leaves owner and data as they are.
    void initVariables() { items.clear(); }
    void deleteVariables() { items.clear(); }

    Weak<Node> owner;
    std::vector<Ref<Object>> items;
    Weak<Object> data;
};
