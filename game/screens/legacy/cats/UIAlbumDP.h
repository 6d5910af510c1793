// One of the five picture boxes of an album page.
#pragma once

#include "game/ui/cUIScrollitem.h"

#include <string>

struct AlbumPicture {
    enum class State { Locked, Available, Acquired, JustAcquired };

    State state = State::Locked;
    std::string cut;   // its file
    std::string date;  // yymmdd
    int stage = 0;     // 1 to 5, or 0 for a picture of no growth stage
    int level = 0;     // the player level that it needs
};

class UIAlbumDP : public cUICmdTarget {
public:
    /// The index is 0 to 4.
    void initDPBox(AlbumPicture picture, int index);
    cUIButtonAction* getKeepButton() const { return m_keep; }
    void createControl(UIResource* resource) override;

private:
    cUIButtonAction* addCommandButton(const UIResource& resource, const std::string& text, const TextStyle& style);
    void showCat();
    void showLight();
    void showLabels();

    AlbumPicture m_picture;
    Node* m_cut = nullptr;
    Sprite* m_catBack = nullptr;
    cUIButtonAction* m_keep = nullptr;
};
