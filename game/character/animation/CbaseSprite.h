// One part of a character: a strip of frames, drawn by the character and never a child of it.
#pragma once

#include "engine/Renderer.h"
#include "game/character/animation/AnimationRecords.h"
#include "game/core/Engine.h"

class CzamCharacter;

class CbaseSprite final : public Sprite {
public:
    ~CbaseSprite() override;

    // Grows whenever any part's picture, colour or visibility changes outside the placing of an animation frame, and
    // whenever a part becomes ready or stops being so: what a character drew before then may no longer hold.
    static std::uint64_t lookChanges() { return s_lookChanges; }
    // The character that draws the part, told of each change of the part's looks before it is made.
    void belongTo(CzamCharacter* character) { m_character = character; }
    void setVisible(bool visible) override;
    void setColor(Color color) override;

    // The part is not ready again until the new picture has been applied.
    void setTextureInfoData(const _TEXTUREINFO* info);
    const _TEXTUREINFO* getTextureInfo() const { return m_info; }
    bool isReady() const { return m_picture == Picture::Applied; }
    // Shown, or with nothing to show: no step towards a picture is left to take until its looks change.
    bool isSettled() const { return m_picture == Picture::Applied || m_picture == Picture::None; }

    void setTextureZam();  // asks for the picture, downloading it if need be
    void setTextureZam(Texture* texture);
    // Takes the next step towards a picture that is not there yet. Asked on every frame of a part still waiting for
    // its download, which mostly has nothing to do.
    void poolingForTextureLoad() {
        if (m_picture == Picture::ToLoad || m_picture == Picture::Downloaded) takeLoadingStep();
    }
    void finishDownloadTexture();
    void callbackFromAsyncAddImage(Texture* texture);
    void changeClotheAndRemoveResource();

    // Counted from 0; also clears the offset. Each frame of a character sets each part's, mostly to the one it shows.
    void setTextureAniByFrame(int frame) {
        m_offset = {};
        if (frame != m_stripFrame && m_info) showStripFrame(frame);
    }
    void setOffset(float x, float y) { m_offset = {x, y}; }  // in pixels, y downwards
    // The texture rectangle that shows that frame of the strip.
    static Rect stripFrameRect(const _TEXTUREINFO& info, int frame) {
        return Rect{info.x + frame * info.frameWidth, info.y, info.frameWidth, info.frameHeight} * (1 / kContentScale);
    }
    Point getOffset() const { return m_offset; }

    // A part has no children: it is drawn straight under the character's matrix, which it leaves as it found it.
    void visit() override;
    void transform() override;
    // Draws the part under `character`, the matrix of the character that is drawing many: the target's matrix is
    // left as the part's own, for the next part to set anew. Here, as a crowd's characters draw thousands a frame.
    void drawUnder(const Transform& character, engine::Renderer& target) {
        target.setMatrix(placed(character));
        target.announce(*this);
        Sprite::draw();
    }

    // Asks for what placing and drawing the part read, ahead of doing so.
    void readAhead() const { Node::readAhead(&m_turn + 1); }

    // The matrix of the part drawn under `outer`.
    Transform placed(const Transform& outer) {
        Transform matrix = outer;
        matrix.translate(getPosition());
        if (getRotation() != 0) {
            if (getRotation() != m_turnedBy) turnBy(getRotation());
            matrix = matrix * m_turn;
        }
        return matrix.scale(getScaleX(), getScaleY())
            .translate(Point{m_offset.x, -m_offset.y} / kContentScale - getAnchorInPoints());
    }

private:
    void noteLookChange();
    void takeLoadingStep();
    void turnBy(float degrees);
    void showStripFrame(int frame);

    inline static std::uint64_t s_lookChanges = 0;

    enum class Picture : std::uint8_t { None, ToLoad, Downloading, Downloaded, Applied };
    static constexpr int kNoFrame = -1;

    // Placing and drawing read these, and they follow the fields of the sprite and the node that they read.
    Picture m_picture = Picture::None;
    int m_stripFrame = kNoFrame;
    Point m_offset;
    const _TEXTUREINFO* m_info = nullptr;
    // The turn of the rotation last drawn at: most parts keep theirs from one frame to the next.
    float m_turnedBy = 0;
    Transform m_turn;
    CzamCharacter* m_character = nullptr;
};
