/*
 * Keeps touch delegates in a targeted and a standard list and walks both for each platform event.
 * dispatch copies the lists, lets offer strip the touches that a targeted delegate swallows, and
 * hands whatever is left to the standard delegates, all touches in one call. The copies share
 * their Handler records with the lists, which is how a removal in the middle of an event reaches
 * the walk. m_registered mirrors the two lists and must change with them.
 */
#include "engine/Touch.h"

#include <algorithm>
#include <set>

#include "engine/Object.h"

namespace engine {
namespace {

// ccTouchBegan returns bool and so does not fit this type; its slot in the targeted table is null
// and offer calls it by name.
template <class Argument>
using Reaction = void (TouchDelegate::*)(const Argument&);

// By TouchPhase.
constexpr Reaction<Touch> kTargeted[] = {nullptr, &TouchDelegate::ccTouchMoved, &TouchDelegate::ccTouchEnded,
                                         &TouchDelegate::ccTouchCancelled};
constexpr Reaction<Touches> kStandard[] = {&TouchDelegate::ccTouchesBegan, &TouchDelegate::ccTouchesMoved,
                                           &TouchDelegate::ccTouchesEnded, &TouchDelegate::ccTouchesCancelled};

}  // namespace

struct TouchDispatcher::Handler {
    TouchDelegate* delegate;  // null once removed
    int priority;
    bool swallows;
    std::set<int> claimed;

    Hold hold() const { return Hold(dynamic_cast<const Object*>(delegate)); }
};

TouchDelegate::~TouchDelegate() { touchDispatcher().removeDelegate(this); }

void TouchDispatcher::add(Handlers& handlers, TouchDelegate* delegate, int priority, bool swallows) {
    // Checked within one list only: a delegate may stand in both, and then has two entries in
    // m_registered.
    if (!delegate || std::ranges::find(handlers, delegate, &Handler::delegate) != handlers.end()) return;
    // lower_bound lands before equals: into priorities -1, 0, 0, 5 a new 0 goes at index 1, ahead
    // of the older zeros.
    const auto place = std::ranges::lower_bound(handlers, priority, {}, &Handler::priority);
    handlers.insert(place, std::make_shared<Handler>(Handler{delegate, priority, swallows}));
    m_registered.push_back(delegate);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    add(m_targeted, delegate, priority, swallows);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    add(m_standard, delegate, priority, false);
}

void TouchDispatcher::removeDelegate(const TouchDelegate* delegate) {
    for (Handlers* handlers : {&m_targeted, &m_standard}) {
        const auto found = std::ranges::find(*handlers, delegate, &Handler::delegate);
        if (found == handlers->end()) continue;
        (*found)->delegate = nullptr;
        // The record is nulled first because a dispatch under way may still hold it in its copy
        // and would otherwise call the removed delegate.
        handlers->erase(found);
        m_registered.erase(std::ranges::find(m_registered, delegate));
    }
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return std::ranges::find(m_registered, delegate) != m_registered.end();
}

std::vector<TouchDelegate*> TouchDispatcher::delegates() const {
    std::vector<TouchDelegate*> all;
    for (const Handlers* handlers : {&m_targeted, &m_standard}) {
        for (const std::shared_ptr<Handler>& handler : *handlers) all.push_back(handler->delegate);
    }
    return all;
}

void TouchDispatcher::setPriority(const TouchDelegate* delegate, int priority) {
    for (Handlers* handlers : {&m_targeted, &m_standard}) {
        const auto found = std::ranges::find(*handlers, delegate, &Handler::delegate);
        if (found == handlers->end()) continue;
        (*found)->priority = priority;
        // Stable, so delegates of equal priority keep the order they had before the change.
        std::ranges::stable_sort(*handlers, {}, &Handler::priority);
    }
}

// True when a delegate swallowed the touch.
bool TouchDispatcher::offer(const Handlers& handlers, TouchPhase phase, const Touch& touch) {
    for (const auto& handler : handlers) {
        if (!handler->delegate) continue;
        const Hold held = handler->hold();
        if (phase == TouchPhase::Began) {
            // An Ended that was dropped while dispatch was disabled leaves its claim behind, so a
            // new touch with the same id starts clean.
            handler->claimed.erase(touch.id);
            if (!handler->delegate->ccTouchBegan(touch)) continue;
            handler->claimed.insert(touch.id);
        } else {
            if (!handler->claimed.contains(touch.id)) continue;
            if (phase != TouchPhase::Moved) handler->claimed.erase(touch.id);
            (handler->delegate->*kTargeted[static_cast<int>(phase)])(touch);
        }
        // Reached only by a delegate that claimed the touch; one that claims without swallowing
        // lets later delegates have it too.
        if (handler->swallows) return true;
    }
    return false;
}

void TouchDispatcher::dispatch(TouchPhase phase, Touches touches) {
    if (!m_enabled) return;
    // Copies: a delegate that registers during this event hears only the next one.
    const Handlers targeted = m_targeted;
    const Handlers standard = m_standard;
    std::erase_if(touches, [&](const Touch& touch) { return offer(targeted, phase, touch); });
    for (const auto& handler : standard) {
        if (!handler->delegate || touches.empty()) continue;
        const Hold held = handler->hold();
        (handler->delegate->*kStandard[static_cast<int>(phase)])(touches);
    }
    drainAutoreleasePool();
}

TouchDispatcher& touchDispatcher() {
    // Never destroyed, so that a delegate that dies during exit can still unregister.
    static auto& instance = *new TouchDispatcher;
    return instance;
}

}  // namespace engine
