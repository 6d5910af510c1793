// Touches and their dispatch.
#pragma once

#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Locations are window points, y up.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
};

using Touches = std::vector<Touch>;

// The dispatcher does not keep a delegate alive, but holds it during each call; a dying delegate unregisters itself.
class TouchDelegate {
public:
    virtual ~TouchDelegate();

    // Targeted: true claims the touch, and only a claimed touch is followed to its end.
    virtual bool ccTouchBegan(const Touch&) { return false; }
    virtual void ccTouchMoved(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    virtual void ccTouchCancelled(const Touch&) {}

    // Standard: all the touches of an event that no targeted delegate swallowed.
    virtual void ccTouchesBegan(const Touches&) {}
    virtual void ccTouchesMoved(const Touches&) {}
    virtual void ccTouchesEnded(const Touches&) {}
    virtual void ccTouchesCancelled(const Touches&) {}
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Targeted delegates come first, then the standard ones; each group by ascending priority, the newest first among
// equals. Visibility plays no role. Registering twice keeps the first registration.
class TouchDispatcher {
public:
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(const TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    // Every registered delegate, targeted ones first.
    std::vector<TouchDelegate*> delegates() const;
    void setPriority(const TouchDelegate* delegate, int priority);
    void setDispatchEvents(bool enabled) { m_enabled = enabled; }

    // The platform's way in, between frames.
    void dispatch(TouchPhase phase, Touches touches);

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void add(Handlers& handlers, TouchDelegate* delegate, int priority, bool swallows);
    static bool offer(const Handlers& handlers, TouchPhase phase, const Touch& touch);

    Handlers m_targeted;
    Handlers m_standard;
    // The delegates of both, side by side: whether one is registered is asked several times a frame, and reading the
    // handlers for it would read a block of its own for each.
    std::vector<const TouchDelegate*> m_registered;
    bool m_enabled = true;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
