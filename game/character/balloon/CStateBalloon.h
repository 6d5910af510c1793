// A small picture over a character or a piece of furniture that says what it wants.
// When a clerk or a visitor is out of view, its balloon becomes a marker at the edge of the screen.
#pragma once

#include <cstdint>
#include <string>

#include "game/character/balloon/BalloonKind.h"
#include "game/core/Engine.h"

class CStatePopup;
class CzamCharacter;
class Furniture;
class GCharacter;

class CStateBalloon : public Node {
public:
    CStateBalloon();
    ~CStateBalloon() override;

    // Over a character. `life` counts the once-a-second checks; 0 is for ever.
    void BalloonWithKind(int kind, GCharacter* owner, unsigned life, int yOffset);
    void BalloonWithKindPop(int kind, GCharacter* owner);
    void BalloonWithKindAni(int kind, GCharacter* owner, unsigned life, int yOffset);
    void BalloonWithKindCat(int kind, GCharacter* owner, unsigned life, int yOffset, bool highlight);
    void BalloonWithKindTalk(int kind, GCharacter* owner, unsigned life, int yOffset, bool highlight);
    // Over furniture. The caller adds GetSprite() to the furniture's sprite.
    void BalloonWithKind(int kind, unsigned life, float scale);

    int getKind() const { return m_kind; }
    static bool isOutTaskKind(int kind) { return kind >= balloon::kMarkerBase && kind <= balloon::kLastOutTaskMarker; }
    bool isOutTaskBalloon() const { return isOutTaskKind(m_kind); }
    Sprite* GetSprite() const;  // the bubble, or the marker's icon while that shows in its place; may be none
    Furniture* getFurniture() const;
    void setFurniture(Furniture* furniture);
    void bindPopup(CStatePopup* popup);

    bool isLive();       // the once-a-second check: uses up one life
    void Delete();       // hides it and lets the next check drop it
    void ClearSprite();  // takes its sprites off the map or the furniture

    void update(float) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Where the ray from the centre of an ellipse towards `offset` meets it.
    static Point pointOnEllipse(Point offset, Size semiAxes);

    // Wakes the balloons that slept on a figure, the first of them: the figure moved, hid, changed what it draws or
    // goes. Each picks up at its next frame as it would have had it looked at the figure on every frame.
    static void wakeAll(CStateBalloon* first);

private:
    void begin(int kind, GCharacter* owner, unsigned life);
    void showBubble(Sprite* bubble, Point offset);
    void addMarker(const std::string& iconFile, bool pulses);
    void addTalkLines(const std::string& first, const std::string& second, float fontSize, bool highlight);
    void addBalloonToLayer(Node* node, Point offset);
    void layOut(Node* part);
    void pinMarker(bool pinned);
    void updateVisitor(const GCharacter& visitor);
    void followOwner(const CzamCharacter& figure);

    // How a character's balloon keeps to its owner, which is known from its kind and the owner's people type alone.
    enum class Keeping : std::uint8_t { Follows, PinsWhenAway, ShowsVisitor };
    static Keeping keepingOf(int kind, const GCharacter& owner);

    // What a frame reads of a balloon over a character, kept in a table of such records a few to a line of memory:
    // the balloon's timer calls its record, which calls the balloon only where the owner moved or went, or shows
    // otherwise than the balloon does. In a crowd most owners stand still: their balloons sleep on them, their timers
    // paused, until the owner wakes them, so that a frame reads neither their records nor their owners.
    struct Follower;
    class Followers;
    static Followers& followers();

    // The owner's figure while it lives. Asked on every frame, it is found anew only after some object that anyone
    // took a lifeline of has died: until then the figure found alive last still lives, and its lifeline, a line of
    // memory of its own, is not read.
    CzamCharacter* liveOwner();
    // On its quiet owner's figure, while it stands on the stage: its timer pauses until the figure wakes it.
    void sleep(CzamCharacter& figure);
    // Takes it from the figure it sleeps on, where it does, leaving its timer paused; whether it slept.
    bool wakeAlone();

    Follower* m_follower = nullptr;         // where it hangs over a character
    bool m_asleep = false;                  // on m_liveOwner, which lives while it sleeps on it
    CStateBalloon* m_nextAsleep = nullptr;  // on the same figure
    CzamCharacter* m_liveOwner = nullptr;
    std::uint64_t m_ownerFoundAt = 0;  // the count of ended lifelines when m_liveOwner was found
    Keeping m_keeping = Keeping::Follows;
    std::uint8_t m_waitingForOwner =
        0;  // of the bubble and its lines, one bit each, those hidden until the owner shows
    // The marker's pictures follow the owner's steps, so they are read with it by a balloon that walks.
    Ref<Sprite> m_pointer;  // the marker's bubble, turned towards the owner
    Ref<Sprite> m_icon;
    Ref<Sprite> m_bubble;
    Ref<Node> m_firstLine;
    Ref<Node> m_secondLine;
    Weak<CzamCharacter> m_owner;
    int m_kind = 0;
    unsigned m_life = 0;
    bool m_permanent = false;
    Weak<Furniture> m_furniture;
    Weak<CStatePopup> m_popup;
};
