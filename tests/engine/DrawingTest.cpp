#include <gmock/gmock.h>

#include <random>

#include "desktop/main/Phone.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/ProgressBar.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "tests/support/Sandbox.h"

namespace engine {

void PrintTo(const Color& c, std::ostream* out) { *out << +c.r << ',' << +c.g << ',' << +c.b << ',' << +c.a; }

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr char kFont[] = "NanumGothicExtraBold.ttf";

Color at(const Image& image, Point point) {
    return image.pixel(static_cast<int>(point.x * kContentScale),
                       image.height - 1 - static_cast<int>(point.y * kContentScale));
}

// The box round everything that is not black.
Rect inkOf(const Image& image) {
    Point low{image.width, image.height}, high;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, image.height - 1 - y) == kBlack) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return Rect{low, {high.x - low.x, high.y - low.y}} * (1 / kContentScale);
}

// 40 x 40 points: red on the left, white on the right.
Image halves() {
    Image image{80, 80};
    for (int i = 0; i < 80 * 80; ++i) {
        const Color c = i % 80 < 40 ? kRed : kWhite;
        image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return image;
}

// 40 x 40 points: red and white above, green and blue below.
Image quarters() {
    Image image{80, 80};
    for (int i = 0; i < 80 * 80; ++i) {
        const bool left = i % 80 < 40, top = i / 80 < 40;
        const Color c = top ? (left ? kRed : kWhite) : (left ? kGreen : kBlue);
        image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return image;
}

// A square of one colour, `side` points wide, in a fully transparent margin `margin` points wide.
Image square(Color color, int side, int margin = 0) {
    const int pixels = static_cast<int>((side + 2 * margin) * kContentScale),
              inside = static_cast<int>(margin * kContentScale);
    Image image{pixels, pixels};
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const bool clear = std::min({x, y, pixels - 1 - x, pixels - 1 - y}) < inside;
            const Color c = clear ? Color{0, 0, 0, 0} : color;
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return image;
}

class Drawing : public testing::Test {
protected:
    template <class T, class... Args>
    T* add(Point position, Args&&... args) {
        T* node = make<T>(std::forward<Args>(args)...);
        node->setPosition(position);
        m_scene->addChild(node);
        return node;
    }

    Scene* m_scene = sandbox::showScene();
};

TEST_F(Drawing, OrderFollowsZThenAddingThenTheChildArray) {
    auto* parent = add<ColorLayer>({}, kWhite, Size{10, 10});
    parent->addChild(make<ColorLayer>(kGreen, Size{30, 5}), 1, 7);
    parent->addChild(make<ColorLayer>(kBlue, Size{20, 5}), 1, 7);
    parent->addChild(make<ColorLayer>(kRed, Size{40, 10}), -1);
    const Image image = desktop::screenshot();
    EXPECT_EQ(at(image, {5, 8}), kWhite);
    EXPECT_EQ(at(image, {15, 2}), kBlue);
    EXPECT_EQ(at(image, {25, 2}), kGreen);
    EXPECT_EQ(at(image, {35, 2}), kRed);

    EXPECT_EQ(parent->childByTag(7)->getColor(), kGreen);
    EXPECT_EQ(parent->childByTag<Sprite>(7), nullptr);
    parent->removeChildByTag(8);
    parent->reorderChildren([](std::vector<Ref<Node>>& children) {
        std::swap(children[1], children[2]);
        return true;
    });
    EXPECT_EQ(at(desktop::screenshot(), {15, 2}), kGreen);
}

TEST_F(Drawing, ALayerStandsOnItsCornerAndScalesAboutItsAnchor) {
    auto* layer = add<ColorLayer>({100, 100}, kRed, Size{40, 20});
    EXPECT_EQ(inkOf(desktop::screenshot()), Rect(100, 100, 40, 20));
    layer->setScale(2);
    EXPECT_EQ(inkOf(desktop::screenshot()), Rect(80, 90, 80, 40));
    layer->setRelativeAnchorPoint(true);
    EXPECT_EQ(layer->worldBox(), Rect(60, 80, 80, 40));
    EXPECT_EQ(layer->convertToNodeSpace({60, 80}), Point(0, 0));
}

TEST_F(Drawing, TintOpacityAndFlipStayWithTheSpriteButVisibilityCascades) {
    auto* sprite = add<Sprite>({100, 100}, make<Texture>(halves()));
    auto* child = make<Sprite>(sprite->getTexture());
    child->setPosition({100, 20});
    sprite->addChild(child);
    sprite->setFlipX(true);
    sprite->setColor(kGreen);
    sprite->setOpacity(128);
    const Image image = desktop::screenshot();
    EXPECT_NEAR(at(image, {90, 100}).g, 128, 1);
    EXPECT_EQ(at(image, {110, 100}), kBlack);
    EXPECT_EQ(at(image, {170, 100}), kRed);

    sprite->setVisible(false);
    EXPECT_TRUE(inkOf(desktop::screenshot()).empty());
}

TEST_F(Drawing, TheTextureRectangleSetsTheSizeAndOutlivesTheTexture) {
    auto* sprite = add<Sprite>({100, 100}, make<Texture>(halves()));
    sprite->setTextureRect({20, 0, 20, 10});
    sprite->setTexture(make<Texture>(halves()));
    EXPECT_EQ(inkOf(desktop::screenshot()), Rect(90, 95, 20, 10));
    sprite->cropToSquare();
    EXPECT_EQ(sprite->getTextureRect(), Rect(25, 0, 10, 10));
    sprite->setTextureRect({0, 0, 0, 10});
    EXPECT_TRUE(inkOf(desktop::screenshot()).empty());
}

TEST_F(Drawing, ScissorsAreInPixelsAndNest) {
    const auto inkUnder = [](std::initializer_list<Rect> scissors) {
        return inkOf(renderer().paintImage(kWindowSize, kBlack, [&] {
            for (const Rect& scissor : scissors) renderer().pushScissor(scissor);
            make<ColorLayer>(kRed)->visit();
            for (std::size_t i = 0; i < scissors.size(); ++i) renderer().popScissor();
        }));
    };
    EXPECT_EQ(inkUnder({{20, 40, 200, 100}}), Rect(10, 20, 100, 50));
    EXPECT_EQ(inkUnder({{20, 40, 200, 100}, {120, 0, 500, 100}}), Rect(60, 20, 50, 30));
    EXPECT_TRUE(inkUnder({{0, 0, 10, 10}, {20, 20, 10, 10}}).empty());
}

TEST_F(Drawing, ShapesOfOnePictureGoToTheDeviceTogetherUnlessTheyMeetWhatWasDrawnBetween) {
    // A wide clear margin makes each picture too large to share a page, so that each is a texture of its own.
    enum Picture { Red, Green, BlueInAWideMargin, SmallRed, SmallGreen };
    Texture* const pictures[] = {make<Texture>(square(kRed, 20, 60)), make<Texture>(square(kGreen, 20, 60)),
                                 make<Texture>(square(kBlue, 8, 66)), make<Texture>(square(kRed, 20)),
                                 make<Texture>(square(kGreen, 20))};
    struct Case {
        const char* what;
        std::vector<std::pair<Picture, Point>> sprites;  // in drawing order
        std::size_t batches;
        std::vector<std::pair<Point, Color>> pixels;
    };
    const Case cases[] = {
        {"apart", {{Red, {20, 20}}, {Green, {60, 20}}, {Red, {100, 20}}}, 2, {{{100, 20}, kRed}, {{60, 20}, kGreen}}},
        {"each over the one before",
         {{Red, {20, 20}}, {Green, {30, 20}}, {Red, {40, 20}}},
         3,
         {{{25, 20}, kGreen}, {{35, 20}, kRed}}},
        {"over only the clear margin of what lay between",
         {{Green, {20, 20}}, {BlueInAWideMargin, {50, 20}}, {Green, {75, 20}}},
         2,
         {{{50, 20}, kBlue}, {{67, 20}, kGreen}}},
        {"small pictures on one page, each over the one before",
         {{SmallRed, {20, 20}}, {SmallGreen, {30, 20}}, {SmallRed, {40, 20}}},
         1,
         {{{15, 20}, kRed}, {{25, 20}, kGreen}, {{35, 20}, kRed}}},
    };
    for (const Case& c : cases) {
        m_scene->removeAllChildren();
        for (const auto& [picture, position] : c.sprites) add<Sprite>(position, pictures[picture]);
        const std::size_t before = renderer().deviceBatches();
        const Image image = desktop::screenshot();
        EXPECT_EQ(renderer().deviceBatches() - before, c.batches) << c.what;
        for (const auto& [point, color] : c.pixels) EXPECT_EQ(at(image, point), color) << c.what << " at " << point.x;
    }
}

// Pictures that share a page are filtered at their edges as if each were alone, and the room of one let go in the
// middle of a frame is not painted over before that frame's shapes are drawn.
TEST_F(Drawing, PicturesThatShareAPageKeepTheirOwnPixels) {
    Texture* const neighbour = make<Texture>(square(kGreen, 5));
    Texture* const red = make<Texture>(square(kRed, 5));
    auto* magnified = add<Sprite>({200, 100}, red);
    add<Sprite>({20, 20}, neighbour);
    magnified->setScale(8);  // 40 points: from 180 to 220 across and from 80 to 120 up
    const Image image = desktop::screenshot();
    int wrong = 0;
    for (float x = 180.5f; x < 220; x += 0.5f) {
        for (float y = 80.5f; y < 120; y += 0.5f) wrong += at(image, {x, y}) != kRed;
    }
    EXPECT_EQ(wrong, 0) << "pixels of the magnified picture that are not its red";

    m_scene->removeAllChildren();
    const Rect source{0, 0, 20, 20};
    const Image drawn = renderer().paintImage(kWindowSize, kBlack, [&] {
        Ref<Texture> going = makeRef<Texture>(square(kBlue, 20));
        renderer().drawQuad(going.get(), source, {10, 10, 20, 20}, kWhite);
        going = nullptr;
        const Ref<Texture> coming = makeRef<Texture>(square(kWhite, 20));
        renderer().drawQuad(coming.get(), source, {100, 10, 20, 20}, kWhite);
    });
    EXPECT_EQ(at(drawn, {20, 20}), kBlue);
    EXPECT_EQ(at(drawn, {110, 20}), kWhite);
}

TEST_F(Drawing, ProgressShowsItsShare) {
    auto* bar = add<ProgressBar>({100, 100}, make<Texture>(halves()));
    bar->setPercentage(25);
    const std::pair<ProgressType, Rect> kCases[] = {
        {ProgressType::LeftToRight, {80, 80, 10, 40}},       {ProgressType::RightToLeft, {110, 80, 10, 40}},
        {ProgressType::BottomToTop, {80, 80, 40, 10}},       {ProgressType::TopToBottom, {80, 110, 40, 10}},
        {ProgressType::RadialClockwise, {100, 100, 20, 20}}, {ProgressType::RadialCounterClockwise, {80, 100, 20, 20}}};
    for (const auto& [type, shown] : kCases) {
        bar->setType(type);
        EXPECT_EQ(inkOf(desktop::screenshot()), shown) << static_cast<int>(type);
    }
}

TEST_F(Drawing, ALabelWrapsThreeScriptsAndIsNotClippedByItsBox) {
    auto* label = add<Label>({200, 100}, "寶石不足，是否要儲值？アップデート 종류\n完", Size{120, 10}, Align::Right,
                             kFont, 12.5f);
    label->setColor(kGreen);
    sandbox::shot("engine-label");
    const Rect ink = inkOf(desktop::screenshot());
    EXPECT_NEAR(ink.right(), 260, 2);
    EXPECT_GE(ink.x, 140);
    EXPECT_GT(ink.height, 3 * 12.5f);
    EXPECT_NEAR(ink.center().y, 100, 2);

    // A glyph that no font has would be drawn as the same box for both texts.
    for (const auto& [one, other] : {std::pair{"寶", "儲"}, {"ア", "プ"}, {"종", "류"}}) {
        label->setString(one);
        const Image first = desktop::screenshot();
        label->setString(other);
        EXPECT_NE(first.rgba, desktop::screenshot().rgba);
        EXPECT_NEAR(Label::measure(one, kFont, 20).width, 19, 1.5f) << one;
    }
}

TEST_F(Drawing, ARenderTextureKeepsWhatWasDrawnAsAPng) {
    auto* canvas = make<RenderTexture>(Size{20, 20});
    canvas->render([] {
        make<ColorLayer>(kBlue, Size{10, 10})->visit();
        renderer().drawLine({0, 15}, {20, 15}, kRed, 4);
    });
    ASSERT_TRUE(canvas->savePng(files().filesDirectory() + "canvas.png"));
    const auto image = Image::load("canvas.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, {5, 5}), kBlue);
    EXPECT_EQ(at(*image, {15, 15}), kRed);
    EXPECT_EQ(at(*image, {15, 5}).a, 0);
}

// A picture saved and read back by the PNG decoder has every byte it had, whatever its size, and colour kept under
// pixels that do not show; one without all its pixels is not written.
TEST_F(Drawing, APictureSavedAsAPngReadsBackWhole) {
    for (const auto& [width, height] : {std::pair{37, 5}, {1, 1}, {640, 120}}) {
        Image image{width, height};
        for (int i = 0; i < width * height * 4; ++i) image.rgba.push_back(static_cast<std::uint8_t>(i * 97 + i / 7));
        const std::string path = files().filesDirectory() + "saved.png";
        ASSERT_TRUE(image.savePng(path)) << width;
        const auto read = Image::load(path);
        ASSERT_TRUE(read) << width;
        EXPECT_EQ(std::pair(read->width, read->height), std::pair(width, height));
        EXPECT_TRUE(read->rgba == image.rgba) << width << " x " << height;
    }
    const Image partial{4, 4, std::vector<std::uint8_t>(4 * 4 * 4 - 1)};
    EXPECT_FALSE(partial.savePng(files().filesDirectory() + "short.png"));
    EXPECT_FALSE(files().exists("short.png"));
}

TEST_F(Drawing, ASpriteOutlivesTheCacheAndTheDrawingContext) {
    halves().savePng(files().filesDirectory() + "halves.png");
    Sprite* sprite = Sprite::fromFile("halves.png");
    m_scene->addChild(sprite);
    desktop::screenshot();
    textureCache().remove(sprite->getTexture());
    textureCache().reloadAll();
    sandbox::runFrames(1);
    EXPECT_EQ(textureCache().find("halves.png"), nullptr);
    EXPECT_EQ(at(desktop::screenshot(), {10, 10}), kWhite);
}

TEST_F(Drawing, SheetsAndParticlesComeFromPropertyLists) {
    const std::string& folder = files().filesDirectory();
    halves().savePng(folder + "sheet.png");
    writeFile(folder + "sheet.plist", R"(<plist><dict>
        <key>frames</key><dict><key>right.png</key><dict><key>frame</key><string>{{40,0},{40,20}}</string></dict></dict>
        <key>textureFileName</key><string>sheet.png</string><key>maxParticles</key><integer>30</integer>
        <key>duration</key><real>0.5</real><key>speed</key><real>100</real><key>startParticleSize</key><real>4</real>
        </dict></plist>)");
    ASSERT_TRUE(spriteFrameCache().addSheet("sheet.plist"));
    EXPECT_EQ(Sprite::fromFrameName("right.png")->getTextureRect(), Rect(20, 0, 20, 10));

    const Weak<Particles> sparks = Particles::fromFile("sheet.plist");
    sparks->setAutoRemoveOnFinish(true);
    sparks->setPosition({100, 100});
    m_scene->addChild(sparks);
    sandbox::runSeconds(0.5f);
    EXPECT_NEAR(inkOf(desktop::screenshot()).right(), 150, 3);
    sandbox::runSeconds(1.1f);
    EXPECT_FALSE(sparks);
}

TEST_F(Drawing, WhatIsMissingOrDamagedGivesNull) {
    halves().savePng(files().filesDirectory() + "whole.png");
    const std::string whole = *files().read("whole.png");
    for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2)}) {
        writeFile(files().filesDirectory() + "bad.png", bytes);
        EXPECT_EQ(Sprite::fromFile("bad.png"), nullptr);
        EXPECT_EQ(Particles::fromFile("bad.png"), nullptr);
    }
    EXPECT_EQ(Sprite::fromFrameName("no-frame.png"), nullptr);

    std::vector<bool> loaded;
    for (const char* name : {"whole.png", "absent.png"})
        textureCache().loadAsync(name, [&](Texture* t) { loaded.push_back(t); });
    EXPECT_TRUE(loaded.empty());
    sandbox::runFrames(1);
    EXPECT_THAT(loaded, testing::ElementsAre(true, false));
    EXPECT_THAT(files().missing(), testing::IsSupersetOf({"absent.png", "no-frame.png"}));
}

// Telling a picture of more than one colour without unpacking it: a screen-sized fill of one colour may be, whatever
// its colour; speckles cannot; an unpacked picture is always asked of its pixels.
TEST_F(Drawing, APackedPictureOfManyColoursIsToldWithoutItsPixels) {
    const auto packed = [](const Image& image) {
        image.savePng(files().filesDirectory() + "packed.png");
        return Texture::fromBytes(*files().read("packed.png"), "packed.png");
    };
    const auto filled = [](int width, int height, auto colourAt) {
        Image image{width, height};
        for (int i = 0; i < width * height; ++i) {
            const Color c = colourAt(i);
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
        return image;
    };
    for (const Color shade : {Color{0, 0, 0, 110}, Color{51, 50, 46, 128}, kWhite})
        EXPECT_TRUE(packed(filled(1280, 720, [&](int) { return shade; }))->mayBeOneColour());
    const auto speckled = filled(1280, 720, [](int i) {
        const auto grey = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
        return Color{grey, grey, grey, 255};
    });
    EXPECT_FALSE(packed(speckled)->mayBeOneColour());
    EXPECT_TRUE(make<Texture>(speckled)->mayBeOneColour());
}

// Balloons are laid out by what their pictures draw: the bounds of the pixels that show, in the sprite's own space, y
// up, within its part of the picture and as it is flipped; the same from a picture still packed.
TEST_F(Drawing, ASpriteKnowsWhatItDrawsOfItsPicture) {
    square(kRed, 20, 10).savePng(files().filesDirectory() + "framed.png");
    Texture* packed = Texture::fromBytes(*files().read("framed.png"), "framed.png");
    Texture* framed = make<Texture>(square(kRed, 20, 10));
    EXPECT_EQ(packed->drawnRect(), Rect(10, 10, 20, 20));
    EXPECT_EQ(make<Texture>(square(Color{0, 0, 0, 0}, 20))->drawnRect(), Rect());

    struct Case {
        const char* what;
        Rect rect;  // of the picture, from its top-left corner
        bool flipX, flipY;
        Rect drawn;
    };
    const Case cases[] = {
        {"whole", {0, 0, 40, 40}, false, false, {10, 10, 20, 20}},
        {"its left half", {0, 0, 20, 40}, false, false, {10, 10, 10, 20}},
        {"its top half, which is the sprite's upper half", {0, 0, 40, 20}, false, false, {10, 0, 20, 10}},
        {"its left half flipped across", {0, 0, 20, 40}, true, false, {0, 10, 10, 20}},
        {"its top half flipped upside down", {0, 0, 40, 20}, false, true, {10, 10, 20, 10}},
        {"a corner of the margin alone", {0, 0, 8, 8}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* sprite = make<Sprite>(framed, c.rect);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        EXPECT_EQ(sprite->drawnBox(), c.drawn);
    }
    auto* plain = make<Sprite>();
    plain->setContentSize({30, 12});
    EXPECT_EQ(plain->drawnBox(), Rect(0, 0, 30, 12));
}

// A sprite hands the renderer again what it handed it last while nothing that that was made from has changed: drawn
// frame after frame through changes to its looks, to its parent and to the scissor, it draws what a sprite made anew
// with the same looks draws.
TEST_F(Drawing, ASpriteDrawnFrameAfterFrameDrawsWhatOneMadeAnewDraws) {
    Texture* const pictures[] = {make<Texture>(quarters()), make<Texture>(halves()),
                                 make<Texture>(square(kGreen, 20, 5))};
    const Ref<Node> parent = make<Node>();
    auto* const kept = make<Sprite>(pictures[0]);
    parent->addChild(kept);
    // Two surfaces, on which the same matrix places a quad at other pixels, as the y of the pixels runs down.
    const Size surfaces[] = {{120, 90}, {90, 120}};
    Size surface = surfaces[0];
    const Rect scissor{0, 0, 60, 40};  // in pixels, in a corner, so that the sprite is often wholly outside it
    bool scissored = false;
    const auto draw = [&](Node& root) {
        return renderer().paintImage(surface, kBlack, [&] {
            if (scissored) renderer().pushScissor(scissor);
            root.visit();
            if (scissored) renderer().popScissor();
        });
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> share(0, 1);
    const auto anyByte = [&] { return static_cast<std::uint8_t>(random() % 256); };
    for (int frame = 0; frame < 200; ++frame) {
        switch (random() % 19) {
            case 0: parent->setPosition({share(random) * surface.width, share(random) * surface.height}); break;
            case 1: parent->setScale(0.5f + share(random)); break;
            case 2:
                kept->setTextureRect(
                    {share(random) * 20, share(random) * 20, 4 + share(random) * 20, 4 + share(random) * 20});
                break;
            case 3:
                // Elsewhere in the picture at the same size, so that the sprite stands as it stood.
                kept->setTextureRect({{share(random) * 20, share(random) * 20}, kept->getTextureRect().size()});
                break;
            case 4: kept->setFlipX(!kept->isFlipX()); break;
            case 5: kept->setFlipY(!kept->isFlipY()); break;
            case 6: kept->setColor({anyByte(), anyByte(), anyByte()}); break;
            case 7: kept->setOpacity(static_cast<int>(random() % 3) * 127); break;
            case 8: kept->setBlend(kept->getBlend() == Blend::Normal ? Blend::Additive : Blend::Normal); break;
            case 9: kept->initWithTexture(pictures[random() % std::size(pictures)]); break;
            case 10: kept->setTexture(pictures[random() % std::size(pictures)]); break;
            case 11: scissored = !scissored; break;
            case 12: surface = surfaces[random() % std::size(surfaces)]; break;
            default: break;  // a frame in which nothing changes
        }
        const Ref<Node> twinParent = make<Node>();
        twinParent->setPosition(parent->getPosition());
        twinParent->setScale(parent->getScale());
        auto* const twin = make<Sprite>(kept->getTexture(), kept->getTextureRect());
        twin->setFlipX(kept->isFlipX());
        twin->setFlipY(kept->isFlipY());
        twin->setBlend(kept->getBlend());
        twin->setColor(kept->getColor());
        twin->setOpacity(kept->getOpacity());
        twinParent->addChild(twin);
        const Image drawn = draw(*parent), drawnAnew = draw(*twinParent);
        ASSERT_EQ(drawn.rgba, drawnAnew.rgba) << "frame " << frame;
    }
}

// A sprite that counts how often it is drawn, and draws as any sprite does.
class CountedSprite : public Sprite {
public:
    using Sprite::Sprite;
    void draw() override {
        ++drawings;
        Sprite::draw();
    }
    int drawings = 0;
};

// A batch hands the renderer again what its sprites handed it last, without visiting them, while none of them
// changes: drawn frame after frame through changes to the sprites, to the batch, to its parent and to the scissor,
// with passes that do not rasterise in between, it draws what a batch made anew draws, and its sprites are drawn
// again only after a change.
TEST_F(Drawing, ABatchDrawnFrameAfterFrameDrawsWhatOneMadeAnewDraws) {
    Texture* const pictures[] = {make<Texture>(quarters()), make<Texture>(halves()),
                                 make<Texture>(square(kGreen, 20, 5))};
    const Size surface{160, 120};
    const auto background = [&] {
        auto* grey = make<Sprite>();
        grey->setTextureRect({{}, surface});
        grey->setColor({90, 90, 90});
        grey->setAnchorPoint({});
        return grey;
    };
    const Ref<Node> root = make<Node>();
    root->addChild(background(), -1);
    auto* const batch = make<SpriteBatch>(pictures[0]);
    root->addChild(batch);
    auto* const counted = make<CountedSprite>(pictures[2]);
    batch->addChild(counted);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> share(0, 1);
    const auto anyByte = [&] { return static_cast<std::uint8_t>(random() % 256); };
    const auto anywhere = [&] { return Point{share(random) * surface.width, share(random) * surface.height}; };
    const auto addSprite = [&] {
        auto* sprite = make<Sprite>(pictures[random() % std::size(pictures)]);
        sprite->setTextureRect(
            {share(random) * 20, share(random) * 20, 8 + share(random) * 12, 8 + share(random) * 12});
        sprite->setPosition(anywhere());
        batch->addChild(sprite, static_cast<int>(random() % 3));
    };
    for (int i = 0; i < 12; ++i) addSprite();
    const Rect scissor{0, 0, 200, 140};  // in pixels, over a part of the sprites
    bool scissored = false;
    const auto draw = [&](Node& node) {
        return renderer().paintImage(surface, kBlack, [&] {
            if (scissored) renderer().pushScissor(scissor);
            node.visit();
            if (scissored) renderer().popScissor();
        });
    };
    const auto twinOf = [](const Sprite& sprite) {
        auto* twin = make<Sprite>(sprite.getTexture(), sprite.getTextureRect());
        twin->setPosition(sprite.getPosition());
        twin->setScale(sprite.getScale());
        twin->setFlipX(sprite.isFlipX());
        twin->setBlend(sprite.getBlend());
        twin->setColor(sprite.getColor());
        twin->setOpacity(sprite.getOpacity());
        twin->setVisible(sprite.isVisible());
        return twin;
    };
    Weak<Sprite> parentOfOne;
    int keptFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const auto& sprites = batch->getChildren();
        auto& sprite = static_cast<Sprite&>(*sprites[random() % sprites.size()]);
        bool changed = true;
        switch (random() % 24) {
            case 0: sprite.setPosition(anywhere()); break;
            case 1: sprite.setScale(0.5f + share(random)); break;
            case 2:
                // The counted one stays in sight, to tell when the batch draws its sprites again.
                changed = &sprite != counted;
                if (changed) sprite.setVisible(!sprite.isVisible());
                break;
            case 3: sprite.setColor({anyByte(), anyByte(), anyByte()}); break;
            case 4: sprite.setOpacity(static_cast<int>(random() % 3) * 127); break;
            case 5:
                sprite.setTextureRect({{share(random) * 20, share(random) * 20}, sprite.getTextureRect().size()});
                break;
            case 6: sprite.setFlipX(!sprite.isFlipX()); break;
            case 7: sprite.setBlend(sprite.getBlend() == Blend::Normal ? Blend::Additive : Blend::Normal); break;
            case 8: sprite.setTexture(pictures[random() % std::size(pictures)]); break;
            case 9: addSprite(); break;
            case 10:
                changed = &sprite != counted;
                if (changed) batch->removeChild(&sprite);
                break;
            case 11: batch->reorderChild(&sprite, static_cast<int>(random() % 3)); break;
            case 12: batch->setPosition(anywhere() * 0.2f); break;
            case 13: root->setScale(0.8f + share(random) * 0.4f); break;
            case 14: scissored = !scissored; break;
            case 15:
                // A sprite that is given a child of its own, drawn with it, until it is taken away again.
                if (parentOfOne) {
                    parentOfOne->removeAllChildren();
                    parentOfOne = nullptr;
                } else {
                    sprite.addChild(twinOf(sprite));
                    parentOfOne = &sprite;
                }
                break;
            case 16:
                changed = parentOfOne;
                if (changed) parentOfOne->getChildren().front()->setPosition(anywhere() * 0.1f);
                break;
            case 17: renderer().rehearse([&] { root->visit(); }); break;
            default: changed = false;  // a frame in which nothing changes
        }
        const Ref<Node> twinRoot = make<Node>();
        twinRoot->setScale(root->getScale());
        twinRoot->addChild(background(), -1);
        auto* const twinBatch = make<Node>();
        twinBatch->setPosition(batch->getPosition());
        twinRoot->addChild(twinBatch);
        for (const Ref<Node>& child : batch->getChildren()) {
            auto* twin = twinOf(static_cast<Sprite&>(*child));
            for (const Ref<Node>& grandchild : child->getChildren())
                twin->addChild(twinOf(static_cast<Sprite&>(*grandchild)));
            twinBatch->addChild(twin, child->getZOrder());
        }
        // Only sprites without children of their own can tell the batch of every change.
        const bool keepable = std::ranges::all_of(batch->getChildren(), [](const Ref<Node>& child) {
            return !child->isVisible() || child->getChildren().empty();
        });
        const int drawingsBefore = counted->drawings;
        const Image drawn = draw(*root), drawnAnew = draw(*twinRoot);
        ASSERT_EQ(drawn.rgba, drawnAnew.rgba) << "frame " << frame;
        if (changed && &sprite == counted) EXPECT_GT(counted->drawings, drawingsBefore) << "frame " << frame;
        if (!changed && keepable && frame > 0) {
            EXPECT_EQ(counted->drawings, drawingsBefore) << "frame " << frame;
            ++keptFrames;
        }
    }
    EXPECT_GT(keptFrames, 50);
}

// A figure that hands over a quad of its own, which it makes anew in each drawing from a shade that it tells nobody
// of, as an animated figure does: one that draws as a sprite does though it is not one.
class ShadedFigure : public Node {
public:
    explicit ShadedFigure(const std::uint8_t& shade) : m_shade(shade) { setContentSize({14, 10}); }
    void draw() override {
        renderer().prepareQuad(nullptr, {{}, getContentSize()}, {{}, getContentSize()}, {m_shade, 60, 200, 255},
                               Blend::Normal, m_quad);
        renderer().drawKept(m_quad);
    }

private:
    const std::uint8_t& m_shade;
    PreparedQuad m_quad;
};

// A sprite that draws a patch over itself in the shade, as a quad of its own or straight, and one that takes the
// shade as its colour in each drawing: they draw more than a still sprite does, though as sprites.
class PatchedSprite : public Sprite {
public:
    PatchedSprite(Texture* texture, const std::uint8_t& shade, bool keepsPatch)
        : Sprite(texture), m_shade(shade), m_keepsPatch(keepsPatch) {}
    void draw() override {
        Sprite::draw();
        const Rect patch{{}, getContentSize() * 0.5f};
        const Color color{200, m_shade, 90};
        if (!m_keepsPatch) return renderer().drawQuad(nullptr, patch, patch, color);
        renderer().prepareQuad(nullptr, patch, patch, color, Blend::Normal, m_patch);
        renderer().drawKept(m_patch);
    }

private:
    const std::uint8_t& m_shade;
    const bool m_keepsPatch;
    PreparedQuad m_patch;
};

class FlickeringSprite : public Sprite {
public:
    FlickeringSprite(Texture* texture, const std::uint8_t& shade) : Sprite(texture), m_shade(shade) {}
    void draw() override {
        setColor({255, m_shade, 255});
        Sprite::draw();
    }

private:
    const std::uint8_t& m_shade;
};

// A parent passes over the children that stand still as sprites and hands over what they drew last, without
// reading them: drawn frame after frame through changes to its sprites, their children, the parent and what lies
// above it, with passes that do not rasterise and passes that a watcher sees in between, it draws what a tree
// made anew draws, and a sprite that stays as it was is not drawn again. So does a parent of a few children and one
// of many, which goes over those passed over by the runs that it keeps of them.
TEST_F(Drawing, AParentThatPassesOverItsStillChildrenDrawsWhatOneMadeAnewDraws) {
    for (const int sprites : {10, 70}) {
        SCOPED_TRACE(sprites);
        Texture* const pictures[] = {make<Texture>(quarters()), make<Texture>(halves()),
                                     make<Texture>(square(kGreen, 20, 5))};
        const Size surface{160, 120};
        std::mt19937 random(7);
        std::uniform_real_distribution<float> share(0, 1);
        const auto anyByte = [&] { return static_cast<std::uint8_t>(random() % 256); };
        const auto anywhere = [&] { return Point{share(random) * surface.width, share(random) * surface.height}; };
        const Ref<Node> root = make<Node>();
        // The parent draws a picture of its own, which the children of negative z lie behind.
        auto* const parent = make<Sprite>(pictures[1]);
        parent->setPosition({80, 60});
        root->addChild(parent);
        const auto addSprite = [&](Node& to) {
            auto* sprite = make<Sprite>(pictures[random() % std::size(pictures)]);
            sprite->setTextureRect(
                {share(random) * 20, share(random) * 20, 8 + share(random) * 12, 8 + share(random) * 12});
            sprite->setPosition(anywhere() * 0.5f);
            to.addChild(sprite, static_cast<int>(random() % 4) - 1);
            return sprite;
        };
        for (int i = 0; i < sprites; ++i) addSprite(*parent);
        auto* const counted = make<CountedSprite>(pictures[2]);
        counted->setPosition({30, 20});
        parent->addChild(counted);
        std::uint8_t shade = 0;
        auto* const figure = make<ShadedFigure>(shade);
        figure->setPosition({50, 40});
        parent->addChild(figure, 1);
        PatchedSprite* const patched[] = {make<PatchedSprite>(pictures[0], shade, false),
                                          make<PatchedSprite>(pictures[1], shade, true)};
        patched[0]->setPosition({10, 50});
        patched[1]->setPosition({70, 50});
        for (Sprite* each : patched) parent->addChild(each);
        auto* const flickering = make<FlickeringSprite>(pictures[2], shade);
        flickering->setPosition({60, 10});
        parent->addChild(flickering);
        const auto isOwnKind = [&](const Node& node) {
            return &node == figure || &node == patched[0] || &node == patched[1] || &node == flickering;
        };
        // A sprite with a child that is hidden at first: the sprite alone draws, until the child shows.
        auto* const holder = addSprite(*parent);
        addSprite(*holder)->setVisible(false);
        const Rect scissor{0, 0, 200, 140};  // in pixels, over a part of the sprites
        bool scissored = false;
        const auto draw = [&](Node& node) {
            return renderer().paintImage(surface, kBlack, [&] {
                if (scissored) renderer().pushScissor(scissor);
                node.visit();
                if (scissored) renderer().popScissor();
            });
        };
        const auto twinOf = [&](const Node& node) -> Node* {
            if (&node == figure) return make<ShadedFigure>(shade);
            const auto& sprite = static_cast<const Sprite&>(node);
            Sprite* twin = &node == patched[0]   ? make<PatchedSprite>(sprite.getTexture(), shade, false)
                           : &node == patched[1] ? make<PatchedSprite>(sprite.getTexture(), shade, true)
                           : &node == flickering ? make<FlickeringSprite>(sprite.getTexture(), shade)
                                                 : make<Sprite>(sprite.getTexture());
            twin->setTextureRect(sprite.getTextureRect());
            twin->setFlipX(sprite.isFlipX());
            twin->setFlipY(sprite.isFlipY());
            twin->setBlend(sprite.getBlend());
            twin->setColor(sprite.getColor());
            twin->setOpacity(sprite.getOpacity());
            return twin;
        };
        const auto twinTree = [&](const auto& self, const Node& node) -> Node* {
            Node* twin = twinOf(node);
            twin->setPosition(node.getPosition());
            twin->setScale(node.getScale());
            twin->setVisible(node.isVisible());
            std::vector<Node*> made;
            for (const Ref<Node>& child : node.getChildren()) {
                made.push_back(self(self, *child));
                twin->addChild(made.back(), child->getZOrder());
            }
            // In the order of the list, which an owner's reorder may have left other than that of z.
            twin->reorderChildren([&](std::vector<Ref<Node>>& list) {
                std::ranges::sort(list, {}, [&](const Ref<Node>& each) {
                    return std::ranges::find(made, each.get()) - made.begin();
                });
                return true;
            });
            return twin;
        };
        int passedFrames = 0;
        bool quietBefore = false;  // nothing changed in the frame before
        for (int frame = 0; frame < 400; ++frame) {
            const auto& children = parent->getChildren();
            Node& child = *children[random() % children.size()];
            auto* const sprite = &child == figure ? nullptr : static_cast<Sprite*>(&child);
            bool changed = true;
            const Node* touched = &child;  // the child that the change is made to, or under
            switch (random() % 40) {
                case 0: child.setPosition(anywhere() * 0.5f); break;
                case 1: child.setScale(0.5f + share(random)); break;
                case 2:
                    // The counted one stays in sight, to tell when the parent draws it again.
                    changed = &child != counted;
                    if (changed) child.setVisible(!child.isVisible());
                    break;
                case 3: child.setColor({anyByte(), anyByte(), anyByte()}); break;
                case 4: child.setOpacity(static_cast<int>(random() % 3) * 127); break;
                case 5:
                    if (sprite)
                        sprite->setTextureRect(
                            {{share(random) * 20, share(random) * 20}, sprite->getTextureRect().size()});
                    break;
                case 6:
                    if (sprite) sprite->setFlipX(!sprite->isFlipX());
                    break;
                case 7:
                    if (sprite) sprite->setBlend(sprite->getBlend() == Blend::Normal ? Blend::Additive : Blend::Normal);
                    break;
                case 8:
                    if (sprite) sprite->setTexture(pictures[random() % std::size(pictures)]);
                    break;
                // The list changes, which leaves what each child draws as it was.
                case 9:
                    addSprite(*parent);
                    touched = nullptr;
                    break;
                case 10:
                    changed = &child != counted && !isOwnKind(child) && &child != holder;
                    if (changed) parent->removeChild(&child);
                    break;
                case 11:
                    parent->reorderChild(&child, static_cast<int>(random() % 4) - 1);
                    touched = nullptr;
                    break;
                case 12:
                    // Another order in place, as a map puts its sprites in the order of their depth.
                    parent->reorderChildren([&](std::vector<Ref<Node>>& list) {
                        std::ranges::shuffle(list, random);
                        return true;
                    });
                    touched = nullptr;
                    break;
                case 13: parent->setPosition(anywhere()); break;
                case 21:
                    // One moves some places in place, as a walker's sprite does in the map's depth order.
                    parent->reorderChildren([&](std::vector<Ref<Node>>& list, Reordered& reordered) {
                        const std::size_t first = random() % list.size();
                        const std::size_t last = std::min(list.size(), first + 2 + random() % 6);
                        std::rotate(list.begin() + first, list.begin() + first + 1, list.begin() + last);
                        reordered.stretch(first, last);
                        return true;
                    });
                    touched = nullptr;
                    break;
                case 14: root->setScale(0.8f + share(random) * 0.4f); break;
                case 15: scissored = !scissored; break;
                case 16:
                    holder->getChildren().front()->setVisible(!holder->getChildren().front()->isVisible());
                    touched = holder;
                    break;
                case 17:
                    holder->getChildren().front()->setPosition(anywhere() * 0.2f);
                    touched = holder;
                    break;
                case 18:
                    // A sprite that is given a child of its own, drawn with it, until it is taken away again.
                    changed = sprite && &child != counted && &child != holder && !isOwnKind(child);
                    if (!changed) break;
                    if (child.getChildren().empty()) {
                        addSprite(child);
                    } else {
                        child.removeAllChildren();
                    }
                    break;
                case 19: renderer().rehearse([&] { root->visit(); }); break;
                case 20:
                    // Seen by a watcher, every child is visited, and what was passed over stays so.
                    renderer().rehearse([&] { root->visit(); }, [](Node&) {});
                    touched = nullptr;
                    break;
                default: changed = false;  // a frame in which nothing changes
            }
            ++shade;
            const Ref<Node> twinRoot = make<Node>();
            twinRoot->setScale(root->getScale());
            twinRoot->addChild(twinTree(twinTree, *parent));
            const int drawingsBefore = counted->drawings;
            const Image drawn = draw(*root), drawnAnew = draw(*twinRoot);
            ASSERT_EQ(drawn.rgba, drawnAnew.rgba) << "frame " << frame;
            if (changed && touched == counted) EXPECT_GT(counted->drawings, drawingsBefore) << "frame " << frame;
            // A child is passed over once it has been found still in two visits one after the other.
            if (!changed && quietBefore) {
                EXPECT_EQ(counted->drawings, drawingsBefore) << "frame " << frame;
                ++passedFrames;
            }
            quietBefore = !changed;
        }
        EXPECT_GT(passedFrames, 50);
    }
}

}  // namespace
}  // namespace engine
