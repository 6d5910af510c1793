// Actions: changes to a node over time.
//
//     node->runAction(act::sequence({act::moveBy(0.2f, {15, 0}), act::call(this, &Panel::onArrived)}));
#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Node;
class SpriteFrame;

// A plain value that describes the change: it can be kept, copied, and run on any number of nodes at once.
class Action {
public:
    // One run on one node. It is handed the time since its start, and last of all exactly its duration. It answers
    // the time, since its start as well, before which handing it a later time would change nothing: an animation
    // shows each of its pictures for many ticks, and a delay does nothing at all until it ends. A run that may change
    // something at any time answers the time it was handed.
    using Run = std::function<double(float time)>;
    // `stopped` turns true when a callback has stopped the whole action.
    using Starter = std::function<Run(Node& node, const bool& stopped)>;

    Action() = default;  // does nothing, at once
    Action(float duration, Starter starter, std::function<Action()> reverser = {});

    float duration() const { return m_duration; }
    explicit operator bool() const { return m_parts != nullptr; }
    Run start(Node& node, const bool& stopped) const;
    // The way back. An action with an absolute goal (moveTo) has none and stays as it is.
    Action reverse() const;

private:
    struct Parts;
    float m_duration = 0;
    std::shared_ptr<const Parts> m_parts;
};

namespace act {

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
Action rotateTo(float seconds, float degrees);  // the short way round
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);   // from 0 to 255
Action fadeOut(float seconds);  // from 255 to 0
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
Action jumpTo(float seconds, Point position, float height, int jumps);
Action jumpBy(float seconds, Point offset, float height, int jumps);
Action bezierTo(float seconds, Point control1, Point control2, Point end);
Action bezierBy(float seconds, Point control1, Point control2, Point end);
// For a ProgressBar.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);
// For a Sprite. With `restore` it ends on the picture that it had at the start.
Action animate(const std::vector<Ref<SpriteFrame>>& frames, float secondsPerFrame, bool restore = false);

Action delay(float seconds);
Action show();
Action hide();
Action place(Point position);
Action removeSelf();
// The node that runs the action is held during the call; whatever else the function captures is its own concern.
Action call(std::function<void()> function);
Action callWithNode(std::function<void(Node*)> function);
// Skipped when the target has died. The method takes nothing, or the node that runs the action.
template <class Target, class Owner>
Action call(Target* target, void (Owner::*method)()) {
    return call(weakCall(target, method));
}
template <class Target, class Owner, class Sender>
Action call(Target* target, void (Owner::*method)(Sender*)) {
    return callWithNode([bound = weakCall(target, method)](Node* node) { bound(static_cast<Sender*>(node)); });
}

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> strands);
Action repeat(Action action, int times);
Action forever(Action action);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBounceOut(Action action);
Action easeElasticOut(Action action, float period = 0.3f);

}  // namespace act
}  // namespace engine
