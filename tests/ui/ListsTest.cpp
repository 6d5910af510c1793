#include "engine/Renderer.h"
#include "game/ui/VerticalLists.h"
#include "game/ui/cUICustomScroll.h"
#include "tests/ui/Stage.h"

namespace {

constexpr Rect kView{5, 4, 200, 200};
constexpr Point kInside = kView.center();
constexpr int kStep = 50;
constexpr int kCells = 30;
constexpr int kInView = 4;
constexpr Color kRed{255, 0, 0};

struct Cell : cUIScrollitem {
    int getItemWidth() override { return kStep; }
    int getItemHeight() override { return kStep; }
    // Like a card's button, the cell is pressed where a touch begins on it, and lifts where it ends.
    bool touchBeganWithLocation(Point point) override {
        pressed = ZamUtility::PtInRectToSpace(picture, point);
        presses += pressed;
        return false;
    }
    bool touchEndedWithLocation(Point point) override {
        pressed = false;
        return fireIfInside(picture, point);
    }
    void loadSprite() override {
        if (beginLoading()) addChild(picture = make<ColorLayer>(kRed, size));
    }

    Size size;
    Weak<Node> picture;
    bool pressed = false;
    int presses = 0;
};

// A card with a script of its own, as the shops' category cards are, a column of a grid of rows.
struct ScriptedCell : Cell {
    static constexpr float kWidth = 260, kHeight = 150;
    ScriptedCell() {
        load("CH_UI_Resources/Xml/furnitureshop_main_list.xml");
        size = {kWidth, kHeight - 5};
    }
    int getItemWidth() override { return static_cast<int>(kWidth); }
    int getItemHeight() override { return static_cast<int>(kHeight); }
};

enum class Kind { Custom, Alter, Text, Qm, Picker };

void PrintTo(Kind kind, std::ostream* out) {
    *out << std::array{"custom", "alter", "text", "qm", "picker"}[static_cast<int>(kind)];
}

class Lists : public Stage {
protected:
    void build(Kind kind, int cells = kCells) {
        horizontal = kind == Kind::Custom || kind == Kind::Alter;
        list = makeList(kind, cells);
        list->setPosition(kView.origin());
        list->SetVisitPosition(kView.x * kContentScale, kView.y * kContentScale);
        game->addChild(list);
        for (int index = 0; index < cells; ++index) {
            auto* cell = make<Cell>();
            cell->size = horizontal ? Size(kStep, 300) : Size(300, kStep);
            cell->setPosition(horizontal ? Point(index * kStep, 0) : Point(0, kView.height - (index + 1) * kStep));
            cell->setCommand(game, [this, index] { fired.push_back(index); });
            if (index < 10 || kind == Kind::Picker) cell->loadSprite();
            list->addItem(cell);
        }
    }

    static ScrollList* makeList(Kind kind, int cells) {
        const auto columns = [cells](HorizontalList* list) {
            list->initScroll(kInView, cells, 1, kView.origin());
            list->setUseSubScroll(true, true);
            list->setSubScrollVisible(false);
            return list;
        };
        const auto rows = [](auto* list, auto... arguments) {
            list->initScroll(arguments...);
            return list;
        };
        switch (kind) {
            case Kind::Custom: return columns(make<cUICustomScroll>(200, 200));
            case Kind::Alter: return columns(make<UICustomAlterScroll>(200, 200));
            case Kind::Text: return rows(make<cUITextScroll>(200, 200), kStep, kInView, kCells, 1);
            case Kind::Qm: return rows(make<QmScroll>(200, 200), kInView, kCells, 1, kStep);
            default: return rows(make<cUIPickerScroll>(200, 200), 0, kCells, kStep);
        }
    }

    /// How far the list has scrolled, and a drag that scrolls it that much further.
    float scrolled() const {
        return horizontal ? -list->getContentLayer()->getPosition().x : list->getContentLayer()->getPosition().y;
    }
    void scroll(float distance) {
        sandbox::drag(kInside, kInside + (horizontal ? Point(-distance, 0) : Point(0, distance)));
        sandbox::runSeconds(3);
    }

    void expectViewFilled() const {
        const int first = std::min(static_cast<int>(scrolled()) / kStep, kCells - 1);
        for (int index = first; index < std::min(first + kInView, kCells); ++index) {
            EXPECT_TRUE(list->getItemIdx(index)->m_bLoaded) << "cell " << index << " at " << scrolled();
        }
    }

    ScrollList* list = nullptr;
    bool horizontal = false;
    std::vector<int> fired;
};

class EachList : public Lists, public testing::WithParamInterface<Kind> {
protected:
    EachList() { build(GetParam()); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, EachList, testing::Values(Kind::Custom, Kind::Alter, Kind::Text, Kind::Qm, Kind::Picker));

TEST_P(EachList, DragsToBothEndsWithItsViewFilledAndSettlesThere) {
    for (int drag = 0; drag < 20; ++drag) {
        scroll(90);
        expectViewFilled();
    }
    EXPECT_FALSE(list->isMoving());
    // A horizontal list ends with its last cell whole against the right edge.
    const int lastFirstCell = horizontal ? kCells - kInView : kCells - 1;
    EXPECT_NEAR(scrolled(), lastFirstCell * kStep, 0.01);

    for (int drag = 0; drag < 20; ++drag) {
        scroll(-90);
        expectViewFilled();
    }
    EXPECT_NEAR(scrolled(), 0, 0.01);
    EXPECT_EQ(list->getCurrentIndex(), 0);
}

TEST_P(EachList, DrawsOnlyInsideItsView) {
    scroll(90);
    const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
    const auto colourAt = [&](Point point) {
        return screen.pixel(static_cast<int>(point.x * 2), static_cast<int>((kWindowSize.height - point.y) * 2));
    };
    // The corners show the cards cut by the edges, faded out towards them.
    for (const Point inside : {Point(7, 6), Point(203, 202)}) EXPECT_GT(colourAt(inside).r, 200);
    for (const Point outside : {Point(3, 100), Point(207, 100), Point(100, 2), Point(100, 206)})
        EXPECT_NE(colourAt(outside), kRed);
}

TEST_P(EachList, IgnoresTouchesUnderTheNetworkLock) {
    lockNetwork();
    sandbox::tap(kInside);
    scroll(90);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Lists, ATapReachesItsCellAndAFlickCoastsOn) {
    build(Kind::Custom);
    sandbox::tap({130, 100});
    scroll(100);  // ten points a step
    EXPECT_EQ(fired, std::vector{2});
    EXPECT_GE(scrolled(), 140);
    EXPECT_LT(scrolled(), 150);
}

// A touch that begins on a cell and drags the list, slowly or in a flick, lifts what it pressed and fires nothing.
TEST_F(Lists, ADragThatBeganOnACellLiftsItsPress) {
    for (const Kind kind : {Kind::Custom, Kind::Alter, Kind::Qm}) {
        build(kind);
        auto* cell = static_cast<Cell*>(list->getItemIdx(1));
        const Point onCell = horizontal ? Point(kView.x + kStep + 10, 100) : Point(100, kView.top() - kStep - 10);
        const Point away = onCell + (horizontal ? Point(-40, 0) : Point(0, 40));
        for (const int steps : {10, 2}) {
            sandbox::drag(onCell, away, steps);
            sandbox::runSeconds(3);
            EXPECT_EQ(cell->presses, steps == 10 ? 1 : 2) << testing::PrintToString(kind);
            EXPECT_FALSE(cell->pressed) << testing::PrintToString(kind) << ", " << steps << " steps";
            list->getContentLayer()->setPosition({});
        }
        EXPECT_TRUE(fired.empty()) << testing::PrintToString(kind);
        list->removeFromParent();
    }
}

// A row too short to scroll: a finger that goes across it and lifts over another card fires nothing; a tap still fires.
TEST_F(Lists, ADragAcrossARowTooShortToScrollFiresNoCard) {
    for (const Kind kind : {Kind::Custom, Kind::Alter}) {
        build(kind, kInView - 1);
        const Point first{kView.x + 10, 100}, last{kView.x + 2 * kStep + 10, 100};
        sandbox::drag(first, last, 10);
        sandbox::drag(last, first, 2);
        sandbox::runSeconds(1);
        EXPECT_TRUE(fired.empty()) << testing::PrintToString(kind);
        sandbox::tap(last);
        EXPECT_EQ(fired, std::vector{2}) << testing::PrintToString(kind);
        fired.clear();
        list->removeFromParent();
    }
}

TEST_F(Lists, AButtonScrolledOutOfViewCannotBePressed) {
    build(Kind::Custom);
    cUIButton* button = cUIButton::createButton("UI_Resources/Image_Baby/btn_ok");
    button->setPosition({0, 100});
    list->getItemIdx(kInView)->addChild(button);  // across the view's right edge
    sandbox::tap({kView.right() + 10, 100});
    EXPECT_FALSE(button->isSelected());
    sandbox::tap({kView.right() - 10, 100});
    EXPECT_TRUE(button->isSelected());
}

TEST_F(Lists, ThePickerSettlesOnTheNearestCellAndTellsItOnce) {
    build(Kind::Picker);
    for (const auto& [releasedAt, cell] : {std::pair(102, 2), {120, 2}, {130, 3}, {140, 3}, {-20, 0}}) {
        list->getContentLayer()->setPositionY(releasedAt);
        sandbox::tap(kInside);
        sandbox::runSeconds(2);
        EXPECT_EQ(scrolled(), cell * kStep) << releasedAt;
    }
    EXPECT_EQ(fired, (std::vector{2, 3, 0}));
}

// The guest book and the breeding screen may read their cells after taking them out of the view.
TEST_F(Lists, TheDragListKeepsTheCellsThatItRemovesFromView) {
    build(Kind::Qm);
    const Ref<cUIScrollitem> first = list->getItemIdx(0);
    static_cast<QmScroll*>(list)->removeAllItems();
    EXPECT_EQ(list->getItemCount(), kCells);
    EXPECT_EQ(list->getItemIdx(0), first.get());
    EXPECT_FALSE(first->m_bLoaded);
    EXPECT_EQ(first->getParent(), nullptr);
    sandbox::tap(kInside);
    EXPECT_TRUE(fired.empty());
}

// The breeding screen's clever popups lie over its lists.
TEST_F(Lists, TheDragListLeavesTapsToACleverPopupAbove) {
    build(Kind::Qm);
    game->setGamePopupState(GAME_POPUP_STATE::Clever);
    sandbox::tap(kInside);
    EXPECT_TRUE(fired.empty());
    game->setGamePopupState(GAME_POPUP_STATE::Play);
    sandbox::tap(kInside);
    EXPECT_EQ(fired.size(), 1U);
}

// Let go at rest between two rows, the drag list jumps or glides to the nearer row by how far past the row it is.
TEST_F(Lists, TheDragListSettlesOnTheNearerRow) {
    build(Kind::Qm);
    const struct {
        float from, to;
        bool atOnce;
    } cases[]{{40, 50, true}, {30, 50, false}, {20, 0, false}, {10, 0, true}, {50, 50, true}};
    for (const auto& c : cases) {
        list->getContentLayer()->setPositionY(c.from);
        sandbox::tap(kInside);
        EXPECT_EQ(scrolled() == c.to, c.atOnce) << c.from << " at " << scrolled();
        sandbox::runSeconds(2);
        EXPECT_EQ(scrolled(), c.to) << c.from;
    }
}

TEST_F(Lists, ARowHeightOfZeroDoesNoHarm) {
    build(Kind::Qm);
    static_cast<QmScroll*>(list)->resetSize(200, 200);
    sandbox::tap(kInside);
    scroll(90);
    EXPECT_EQ(scrolled(), 0);
}

// A row of cells shows a mark at each edge beyond which more of them lie, so a cell cut by the edge reads as "more".
TEST_F(Lists, MarksEachEdgeBeyondWhichCellsLie) {
    const auto marks = [this] {
        renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        std::pair<bool, bool> shown;
        for (const auto& child : list->getChildren()) {
            if (!dynamic_cast<Sprite*>(child.get()) || !child->isVisible()) continue;
            (child->getPosition().x < kView.width / 2 ? shown.first : shown.second) = true;
        }
        return shown;
    };
    for (const Kind kind : {Kind::Custom, Kind::Alter}) {
        build(kind);
        EXPECT_EQ(marks(), std::pair(false, true)) << "at the start";
        scroll(90);
        EXPECT_EQ(marks(), std::pair(true, true)) << "in the middle";
        list->getContentLayer()->setPositionX(kView.width - kStep * kCells);
        EXPECT_EQ(marks(), std::pair(true, false)) << "with the last cell at the right edge";
        list->getContentLayer()->setPositionX(kView.width - kStep * kCells - 4);
        EXPECT_EQ(marks(), std::pair(true, false)) << "past the end, by less than a margin";
        list->removeFromParent();
    }
    // A panel with an arrow of its own beside the list keeps the list from drawing a second one.
    build(Kind::Custom);
    static_cast<HorizontalList*>(list)->setMoreMarks(false);
    scroll(90);
    EXPECT_EQ(marks(), std::pair(false, false));
}

Image paintScreen() {
    return renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
}

// Where more cards lie beyond an edge that cuts one, that card fades out towards the edge; a card that stands whole
// at the edge keeps its colour to the edge, its mark standing beside it.
TEST_F(Lists, ACardThatTheEdgeCutsFadesOutTowardsIt) {
    build(Kind::Custom);
    const auto colourAt = [](float x, float y = kInside.y) {
        return paintScreen().pixel(static_cast<int>((kView.x + x) * kContentScale),
                                   static_cast<int>((kWindowSize.height - y) * kContentScale));
    };
    constexpr float kNearTheEdge = 18;
    const float nearTheRight = kView.width - kNearTheEdge;
    EXPECT_EQ(colourAt(nearTheRight), kRed) << "whole at the right edge";
    EXPECT_EQ(colourAt(kView.width - 2), kRed) << "whole up to the right edge";
    list->getContentLayer()->setPositionX(-kStep / 2.0f);
    EXPECT_EQ(colourAt(kView.width / 2), kRed) << "a whole card in the middle";
    EXPECT_GT(colourAt(nearTheRight).g, 60) << "cut by the right edge";
    EXPECT_GT(colourAt(kNearTheEdge).g, 60) << "cut by the left edge";
}

// The fade covers the cards it fades and nothing of the view above or below them.
TEST_F(Lists, TheFadeKeepsToTheHeightOfTheCards) {
    build(Kind::Custom);
    constexpr float kCardHeight = 100;
    for (int index = 0; index < list->getItemCount(); ++index) {
        if (Node* picture = static_cast<Cell*>(list->getItemIdx(index))->picture.get())
            picture->setContentSize({kStep, kCardHeight});
    }
    paintScreen();
    list->getContentLayer()->setPositionX(-kStep / 2.0f);
    const Image screen = paintScreen();
    const auto colourAt = [&screen](float y) {
        constexpr float kNearTheEdge = 6;
        return screen.pixel(static_cast<int>((kView.right() - kNearTheEdge) * kContentScale),
                            static_cast<int>((kWindowSize.height - kView.y - y) * kContentScale));
    };
    EXPECT_GT(colourAt(kCardHeight / 2).g, 60) << "on the cut card";
    EXPECT_EQ(colourAt(kCardHeight + 40), kBlack) << "above the cards";
}

/// A row of `cells` cells of one step in a view of `width` points at the usual place, at rest and drawn once.
cUICustomScroll* addRow(Node* parent, float width, int cells, int viewCount) {
    auto* row = make<cUICustomScroll>(static_cast<int>(width), 200);
    row->initScroll(viewCount, cells, 1, kView.origin());
    row->setUseSubScroll(true, true);
    row->setSubScrollVisible(false);
    row->setPosition(kView.origin());
    row->SetVisitPosition(kView.x * kContentScale, kView.y * kContentScale);
    parent->addChild(row);
    for (int index = 0; index < cells; ++index) {
        auto* cell = make<Cell>();
        cell->size = {kStep, 300};
        cell->setPosition({static_cast<float>(index * kStep), 0});
        cell->loadSprite();
        row->addItem(cell);
    }
    paintScreen();
    return row;
}

// A row longer than its view stands as whole cards, centred, between marks that stand beside them, at its start and
// at its far end; a row that fits stands centred. Views of a whole number of cards, of a fraction more, of a card
// but for a few points (the last card reaches past the view rather than leave a bare column), of a short row, and of
// a row that does not scroll though it is a few points longer than its view (it reaches past the view at each side).
TEST_F(Lists, ARowShowsWholeCardsWithItsMarksBesideThem) {
    struct Case {
        float width;
        int cells;
        int whole;  // cards seen at rest
    };
    constexpr Case kCases[] = {{200, kCells, 4}, {230, kCells, 4}, {245, kCells, 5},
                               {259, kCells, 5}, {200, 3, 3},      {3 * kStep - 4, 3, 3}};
    for (const Case& row : kCases) {
        SCOPED_TRACE(testing::Message() << row.width << " points for " << row.cells << " cells");
        cUICustomScroll* grid = addRow(game, row.width, row.cells, kInView);
        const bool scrolls = row.cells > row.whole;
        const auto expectWholeCards = [&](const char* where) {
            paintScreen();
            const Rect window = grid->getVisibleArea();
            const float spare = (row.width - row.whole * kStep) / 2;
            const float margin = scrolls ? std::max(0.0f, spare) : spare;
            if (scrolls) {
                EXPECT_NEAR(window.width, row.whole * kStep, 0.5) << where;
                EXPECT_NEAR(window.x, kView.x + margin, 0.5) << where << ": centred";
            } else {
                EXPECT_NEAR(grid->getItemIdx(0)->convertToWorldSpace({}).x, kView.x + margin, 0.5) << "centred";
            }
            for (int index = 0; index < row.cells; ++index) {
                const float left = grid->getItemIdx(index)->convertToWorldSpace({}).x;
                const bool inside = left > window.x - 0.5f && left + kStep < window.right() + 0.5f;
                const bool outside = left + kStep < window.x + 0.5f || left > window.right() - 0.5f;
                EXPECT_TRUE(inside || outside) << where << ": cell " << index << " cut at " << left;
            }
            for (const auto& child : grid->getChildren()) {
                if (!dynamic_cast<Sprite*>(child.get()) || !child->isVisible()) continue;
                const float x = grid->convertToWorldSpace(child->getPosition()).x;
                EXPECT_TRUE(x < window.x || x > window.right()) << where << ": a mark over the cards at " << x;
            }
        };
        expectWholeCards("at the start");
        for (int drag = 0; drag < 20 && scrolls; ++drag) {
            sandbox::drag(kInside, kInside - Point(90, 0));
            sandbox::runSeconds(3);
        }
        expectWholeCards("at the far end");
        if (scrolls) {
            const float lastRight = grid->getItemIdx(row.cells - 1)->convertToWorldSpace({}).x + kStep;
            EXPECT_NEAR(lastRight, grid->getVisibleArea().right(), 0.5) << "the last card ends the row";
        }
        grid->removeFromParent();
    }
}

// A row that goes on from cards standing to its left begins at its view's left edge when it fits there, where any
// other short row stands centred; a row too long for its view, or longer by no more than the slack, stands as every
// row does.
TEST_F(Lists, ARowAskedToStartFromTheLeftDoesSoOnlyWhereItFits) {
    struct Case {
        int cells;
        float width;
        bool fromTheLeft;
        float firstX;  // from the view's left edge, at rest
    };
    constexpr float kShort = 3 * kStep;
    constexpr Case kCases[] = {
        {3, 200, false, (200 - kShort) / 2},
        {3, 200, true, 0},
        {3, kShort - 4, true, -2},  // a few points too long: it reaches past both sides
        {kCells, 200, true, 0},     // four whole cards fill the view
        {kCells, 230, true, 15},    // and stand centred in it
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(testing::Message() << row.cells << " cells in " << row.width << " points, "
                                        << (row.fromTheLeft ? "from the left" : "centred"));
        cUICustomScroll* list = addRow(game, row.width, row.cells, kInView);
        list->setRowFromTheLeft(row.fromTheLeft);
        paintScreen();
        EXPECT_NEAR(list->getItemIdx(0)->convertToWorldSpace({}).x - kView.x, row.firstX, 0.5);
        list->removeFromParent();
    }
}

// A list told that its view holds as many cells as it has, where the view cannot show them all, still scrolls to
// the last of them.
TEST_F(Lists, ARowWiderThanItsViewScrollsWhateverItsViewCount) {
    constexpr int kFew = 5;
    cUICustomScroll* row = addRow(game, kView.width, kFew, kFew);
    sandbox::drag(kInside, kInside - Point(90, 0));
    sandbox::runSeconds(3);
    paintScreen();
    const float lastRight = row->getItemIdx(kFew - 1)->convertToWorldSpace({}).x + kStep;
    EXPECT_NEAR(lastRight, row->getVisibleArea().right(), 0.5);
}

TEST_F(Lists, EveryCardThatTheEdgeCutsInAGridFadesOut) {
    // Two rows of cards as the furniture shop's categories stand, moved on by half a card: the right edge cuts a card
    // of each row.
    constexpr Rect kGrid{5, 4, 600, 300};
    auto* grid = make<cUICustomScroll>(static_cast<int>(kGrid.width), static_cast<int>(kGrid.height));
    grid->initScroll(1, kCells, 2, kGrid.origin());
    grid->setUseSubScroll(true, true);
    grid->setSubScrollVisible(false);
    grid->setPosition(kGrid.origin());
    grid->SetVisitPosition(kGrid.x * kContentScale, kGrid.y * kContentScale);
    game->addChild(grid);
    for (int index = 0; index < kCells; ++index) {
        auto* cell = make<ScriptedCell>();
        cell->setPosition(
            {static_cast<float>(index / 2) * ScriptedCell::kWidth, index % 2 ? ScriptedCell::kHeight : 0});
        cell->loadSprite();
        grid->addItem(cell);
    }
    paintScreen();
    grid->getContentLayer()->setPositionX(-ScriptedCell::kWidth / 2);
    const Image screen = paintScreen();
    for (const float row : {0.0f, ScriptedCell::kHeight}) {
        const float y = kGrid.y + row + ScriptedCell::kHeight / 2;
        const Color middle = screen.pixel(static_cast<int>((kGrid.x + 390) * kContentScale),
                                          static_cast<int>((kWindowSize.height - y) * kContentScale));
        const Color nearTheEdge = screen.pixel(static_cast<int>((grid->getVisibleArea().right() - 18) * kContentScale),
                                               static_cast<int>((kWindowSize.height - y) * kContentScale));
        EXPECT_EQ(middle, kRed) << "a whole card in the row at " << row;
        EXPECT_GT(nearTheEdge.g, 60) << "the cut card in the row at " << row;
    }
}
