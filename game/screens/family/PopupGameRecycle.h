// The home's mini-game: slide blocks of trash into lines of one kind, and drag the packs that they make into the bin.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/minigame/RecycleDataManager.h"
#include "game/scene/MiniGameOffer.h"
#include "game/screens/family/RecycleBoard.h"
#include "game/ui/UIBase.h"

// Keeps one round of the game apart from what outlives it. All of a round sits in Game, so
// assigning a fresh Game resets rules, board, score, packs and flags together, while the question,
// its buttons and the earned count stay. The node pointers in Game are plain, so clearing them
// does not take the pictures off the screen.
class PopupGameRecycle : public UIBasePopup {
public:
    /// Starts with the question whether to play.
    PopupGameRecycle();

    void initGame();
    void GameQuit();
    void Onhelpbtn();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float dt) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    // A cancelled touch is no release, so it only puts the pack back and never goes through
    // ccTouchEnded.
    void ccTouchCancelled(const Touch&) override { putPackBack(); }

private:
    struct Pack {
        int kind;
        Node* sprite;
    };
    /// All that lasts for one game only.
    struct Game {
        RecycleData rules;
        // Empty in a fresh Game: it has to be filled before anything reads the board.
        std::optional<RecycleBoard> board;
        float timeLeft = 0;
        int score = 0;
        int bonusKind = 0;
        std::vector<Pack> packs;  // oldest first
        bool running = false;
        bool dragging = false;
        bool blinking = false;

        // Indexed by column first, then row, as in blockAt. The braces start each entry at null,
        // so a cell has no picture until one is set.
        std::array<std::array<Node*, RecycleBoard::kSide>, RecycleBoard::kSide> blocks{};
        cUIButton* help = nullptr;
        Sprite* timeBar = nullptr;
        Node* timeAlarm = nullptr;
        Node* hintPack = nullptr;
        Node* hintPointer = nullptr;
        Node* bonusPack = nullptr;
        Label* scoreLabel = nullptr;
    };

    // The question
    void addQuestion();
    cUIButton* addQuestionButton(const char* name, const char* image, Point position, Handler handler);
    void ask(const char* question);
    void RetryPopup();

    // Setting up
    void flush();
    void setUpGame();
    // Gives the stored pointer by reference, so a caller can set or clear a cell's picture through
    // it. Column and row must lie between 0 and kSide - 1, as the index is not checked.
    Node*& blockAt(RecycleBoard::Cell cell) { return m_game.blocks[cell.column][cell.row]; }
    void drawLine(RecycleBoard::Line line);
    Node* addPackPicture(int kind, Point position, int z);
    void showBanner(int number, const Action& action);
    void StartAni();

    // Playing
    void Update(float dt);
    void TimebarBlink(bool on);
    void Move(RecycleBoard::Cell goal);
    void Effect_start(RecycleBoard::Line line);
    void ResetLine(RecycleBoard::Line line);
    void MakePack(int kind);
    void showDragAni();
    bool grabPack(Point point);
    void putPackBack();
    void ScoreUp();
    void drawBonusKind();
    void TimeUp();
    void GameComplete();

    const MiniGameOffer m_offer{Place::Home};
    Game m_game;
    // Kept outside Game, so that resetting m_game does not lose it.
    int m_earned = 0;  // completed games that are not claimed yet
    Ref<Node> m_question;
    Label* m_questionText = nullptr;
    cUIButton* m_quit = nullptr;
    cUIButton* m_ok = nullptr;
};
