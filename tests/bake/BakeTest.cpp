#include "engine/Texture.h"
#include "game/character/animation/AnimationRecords.h"
#include "tests/support/Sandbox.h"
#include "tools/bake/Bake.h"
#include "tools/bake/Syntax.h"
#include "tools/bake/art/Picture.h"

#include <gmock/gmock.h>
#include <minizip/unzip.h>
#include <unistd.h>
#include <cstring>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

Bytes zipEntry(const fs::path& archive, const std::string& name) {
    unzFile zip = unzOpen(archive.c_str());
    Bytes bytes;
    unz_file_info info;
    if (unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
        bytes.resize(info.uncompressed_size);
        unzReadCurrentFile(zip, bytes.data(), bytes.size());
    }
    unzClose(zip);
    return bytes;
}

class BakeTest : public testing::Test {
protected:
    ~BakeTest() override { fs::remove_all(m_root); }

    void write(const std::string& name, std::string_view text) { writeFile(m_root / "content" / name, text); }
    Report bake() { return bakeContent(m_root / "content", m_root / "out"); }
    fs::path onServer(const std::string& name) const { return m_root / "out/public" / name; }
    Bytes packaged(const std::string& name) const {
        return zipEntry(m_root / "out/package.zip", "assets/Resources/" + name);
    }

    const fs::path m_root = fs::temp_directory_path() / ("bake-test-" + std::to_string(getpid()));
};

TEST(BakeSyntax, ExpandsFamilies) {
    EXPECT_THAT(expandFamily("a{08..10} x $1 {p,q}"), ElementsAre("a08 x 08 p", "a09 x 09 q", "a10 x 10 p"));
    EXPECT_THAT(expandFamily("{a,b}{,_on} {p,q} $2{,lit}"), ElementsAre("a p ", "a_on p lit", "b q ", "b_on q lit"));
    EXPECT_THROW(expandFamily("a{1..3 x"), Error);
}

// The pixels of a picture as painted, each read by its column and row from the top left.
struct Pixels {
    std::vector<uint32_t> argb;
    size_t rowLength = 0;
    uint32_t at(size_t x, size_t y) const { return argb.at(y * rowLength + x); }
};

Pixels painted(const std::string& description, const OwnStyles& styles) {
    const Picture picture(description, std::make_shared<OwnStyles>(styles));
    const Canvas canvas(picture.size());
    picture.paint(canvas.cr());
    cairo_surface_t* surface = cairo_get_target(canvas.cr());
    cairo_surface_flush(surface);
    const auto* first = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    const size_t rowLength = cairo_image_surface_get_stride(surface) / sizeof(uint32_t);
    return {{first, first + rowLength * cairo_image_surface_get_height(surface)}, rowLength};
}

// A panel's body is flat along each row between its rims but for the seam stitched inside them; a plain panel has
// no seam to break it.
TEST(BakePicture, APlainPanelLeavesOutTheSeam) {
    constexpr int kWidth = 120, kHeight = 100, kPastTheRim = 11;  // pixels, two to a point
    const auto rowsBroken = [&](const std::string& description) {
        const Pixels pixels = painted(description, {});
        int broken = 0;
        for (int y = kHeight * 2 * 3 / 10; y < kHeight * 2 * 7 / 10; ++y) {
            for (int x = kPastTheRim; x < kWidth; ++x) {
                if (pixels.at(x, y) != pixels.at(kWidth, y)) {
                    ++broken;
                    break;
                }
            }
        }
        return broken;
    };
    EXPECT_GT(rowsBroken("120x100 panel cream"), 0);
    EXPECT_EQ(rowsBroken("120x100 panel cream plain"), 0);
}

TEST(BakePicture, PlacesLayersFromTheLowerLeftAndPicksByFrame) {
    const Pixels pixels = painted("10x10 frames=2 chip [#ff0000,#0000ff] 50%x4 @-2.5,2", {{"chip", "rect &1"}});
    const auto at = [&](int x, int y) { return pixels.at(x, y); };
    EXPECT_EQ(at(15, 15), 0xffff0000);
    EXPECT_EQ(at(35, 15), 0xff0000ff);
    EXPECT_EQ(at(5, 15), 0u);
    EXPECT_EQ(at(15, 5), 0u);
}

// A drawing of our own stands in for an emoji, shrunk into the icon's place: here a square of 20 points into 5,
// which it fills nearly to its edges, as an emoji would. A strip may show it in one frame and an emoji in the next.
TEST(BakePicture, AnIconOfAnOwnDrawingFitsThatDrawingToItsPlace) {
    const Pixels pixels =
        painted("10x10 frames=2 icon [block,⭐] 5x5 @2.5,7.5", {{"block", "rect #ff0000 20x20 @10,10"}});
    const auto at = [&](int x, int y) { return pixels.at(x, y); };
    EXPECT_EQ(at(5, 5), 0xffff0000);
    EXPECT_EQ(at(1, 5), 0xffff0000);
    EXPECT_EQ(at(8, 8), 0xffff0000);
    EXPECT_EQ(at(12, 5), 0u);
    EXPECT_EQ(at(5, 12), 0u);
    EXPECT_NE(at(25, 5), 0xffff0000);
    EXPECT_NE(at(25, 5), 0u);
}

// A style of our own takes a drawing of ours as one of its values, whatever the letters of its name, and hands it on;
// a word that names neither a drawing nor a colour stays a fault.
TEST(BakePicture, AStyleOfOurOwnHandsADrawingOnByItsName) {
    const OwnStyles styles{{"framed", "icon &1 5x5 @2.5,7.5"}, {"block", "rect #ff0000 20x20 @10,10"}};
    const Pixels pixels = painted("10x10 framed block", styles);
    EXPECT_EQ(pixels.at(5, 5), 0xffff0000);
    EXPECT_EQ(pixels.at(12, 12), 0u);
    EXPECT_THROW(painted("10x10 framed blok", styles), Error);
}

// A prop of our own drawing stands where an emoji prop of its size would: here a square of 6 points, its foot
// 4 points over the middle of the picture's lower edge.
TEST(BakePicture, APropOfAnOwnDrawingStandsOnItsSpot) {
    const Pixels pixels = painted("20x20 prop block 0 0 4 6", {{"block", "rect #ff0000 20x20 @10,10"}});
    const auto at = [&](int x, int y) { return pixels.at(x, y); };
    EXPECT_EQ(at(20, 26), 0xffff0000);
    EXPECT_EQ(at(20, 34), 0u);
    EXPECT_EQ(at(20, 18), 0u);
    EXPECT_EQ(at(10, 26), 0u);
}

// A drawing of our own on a pane lies on the pane's face, as the face's own slant takes it, and its name is not
// lettered there. Here a face towards the lower left, 22 points along and 20 high, whose top edge runs from (0, 13)
// down to (22, 24): the square shrunk into it slants down to the right with the face.
TEST(BakePicture, ADrawingOfOurOwnOnAPaneLiesOnItsFace) {
    const Pixels pixels = painted("44x44 pane block 0 0 0 0 1 20", {{"block", "rect #ff0000 20x20 @10,10"}});
    const auto at = [&](double x, double y) { return pixels.at(size_t(x * 2), size_t(y * 2)); };
    EXPECT_EQ(at(4, 20), 0xffff0000);
    EXPECT_EQ(at(4, 36), 0u);
    EXPECT_EQ(at(18, 36), 0xffff0000);
    EXPECT_EQ(at(18, 20), 0u);
}

// A house that names a drawing of ours is a shop as one with an emoji sign is, and shows the drawing on its sign where
// the emoji would be lettered: the two differ only on the sign, and a house without a sign differs far more.
TEST(BakePicture, ADrawingOfOurOwnOnAHouseIsItsShopSign) {
    const OwnStyles styles{{"block", "rect #ff0000 20x20 @10,10"}};
    const auto house = [&](const std::string& sign) {
        return painted("90x90 house cream coral 0 0 1 1 40 " + sign, styles);
    };
    const Pixels drawn = house("block"), lettered = house("⭐"), plain = house("");
    const auto differing = [&](const Pixels& other) {
        size_t count = 0;
        for (size_t index = 0; index < drawn.argb.size(); ++index) count += drawn.argb[index] != other.argb[index];
        return count;
    };
    EXPECT_GT(std::ranges::count(drawn.argb, 0xffff0000u), 100);
    EXPECT_EQ(std::ranges::count(lettered.argb, 0xffff0000u), 0);
    EXPECT_GT(differing(plain), 3 * differing(lettered));
}

// Only icon, prop, pane and house put a drawing of ours in an emoji's place; a round button given one would letter its
// name.
TEST(BakePicture, AStyleThatCannotShowADrawingOfOursIsAFault) {
    EXPECT_THROW(painted("20x20 round pink redBlock", {{"redBlock", "rect #ff0000"}}), Error);
    EXPECT_NO_THROW(painted("20x20 round pink | icon redBlock 60%x60%", {{"redBlock", "rect #ff0000"}}));
}

// A name that no drawing of ours has would be lettered in the emoji's place, a picture showing its own name: the
// bake stops at it, wherever an emoji may stand.
TEST(BakePicture, AnEmojiPlaceThatNamesNoDrawingIsAFault) {
    const OwnStyles styles{{"redBlock", "rect #ff0000"}};
    for (const char* line : {"20x20 icon redBlok", "20x20 icon ⭐ 10x10 | icon redblock 10x10 @15,15",
                             "20x20 prop redBlok 0 0 4 6", "20x20 frames=2 icon [redBlock,redBlok]"})
        EXPECT_THROW(painted(line, styles), Error) << line;
    for (const char* line : {"20x20 icon ⭐", "20x20 icon redBlock", "20x20 prop 🧸 0 0 4 6"})
        EXPECT_NO_THROW(painted(line, styles)) << line;
}

// The PNG that Cairo itself writes of a canvas, to hold the baker's own against.
Bytes cairosPng(const Canvas& canvas) {
    Bytes bytes;
    cairo_surface_write_to_png_stream(
        cairo_get_target(canvas.cr()),
        [](void* into, const unsigned char* data, unsigned length) {
            static_cast<Bytes*>(into)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return bytes;
}

// A picture of one colour is written with that colour as its palette's one entry. Read back, whether its pixels are
// unpacked or made from the colour its file names, it is every pixel that Cairo's own file would give; a picture of
// two colours is Cairo's file as it was.
TEST(BakePicture, APictureOfOneColourReadsBackAsTheSamePixelsFromASmallerFile) {
    const auto styles = std::make_shared<OwnStyles>();
    for (const char* description :
         {"640x360 fill black/45", "20x10 fill rose", "31x17 blank", "640x360 fill sky/1", "33x9 fill white/50"}) {
        const Picture picture(description, styles);
        const Canvas canvas(picture.size());
        picture.paint(canvas.cr());
        const Bytes own = canvas.png(), cairos = cairosPng(canvas);
        EXPECT_LE(own.size(), cairos.size()) << description;
        if (std::string_view(description).starts_with("640x360")) EXPECT_LT(own.size() * 10, cairos.size());

        const auto fromCairo = engine::Image::decode(cairos), unpacked = engine::Image::decode(own);
        ASSERT_TRUE(fromCairo && unpacked) << description;
        EXPECT_EQ(unpacked->rgba, fromCairo->rgba) << description;
        const engine::Ref<engine::Texture> texture = engine::Texture::fromBytes(own, description);
        EXPECT_EQ(texture->onlyColour(), fromCairo->pixel(0, 0)) << description;
        EXPECT_EQ(texture->image().rgba, fromCairo->rgba) << description;
        EXPECT_EQ(texture->getPixelSize(), engine::Size(fromCairo->width, fromCairo->height)) << description;
    }

    const Picture twoColours("40x20 fill white | rect red 10x10 @5,5", styles);
    const Canvas canvas(twoColours.size());
    twoColours.paint(canvas.cr());
    EXPECT_EQ(canvas.png(), cairosPng(canvas));
    EXPECT_EQ(engine::Texture::fromBytes(canvas.png(), "two.png")->onlyColour(), std::nullopt);
}

TEST_F(BakeTest, WorksOutAScriptsShorthands) {
    write("ui/box.xml", R"(<scene size="300x200"><s id="ok" art="100x40 button" at="50%,-30"/></scene>)");
    EXPECT_THAT(bake().faults, IsEmpty());
    EXPECT_THAT(packaged("UI_Resources/Xml/box.xml"), HasSubstr(R"(<scene width="600" height="400">)"));
    EXPECT_THAT(packaged("UI_Resources/Xml/box.xml"),
                HasSubstr(R"(<s id="ok" img="UI_Resources/Art/box/1.png" openglX="200" openglY="300" />)"));
    EXPECT_THAT(packaged("UI_Resources/Art/box/1.png"), HasSubstr("PNG"));
}

TEST_F(BakeTest, SplitsTablesAndListsWhatItServesWithItsCrc) {
    write("tables/q.csv",
          "#! file q<_part>\n#! empty q{1..3}\n#! art /Icon/<Id> 8x8 oval\nId,Text,_part\n7,\"a,\"\"b\",2\n");
    write("tables/Shop.csv", "#! zip\nId\n1\n");
    write("tables/more/Shop.csv", "Id\n2\n");
    EXPECT_THAT(bake().faults, IsEmpty());
    const Bytes table = readFile(onServer("patch_new/Plist/q2.plist"));
    EXPECT_THAT(table, HasSubstr("<string>a,\"b</string>"));
    EXPECT_THAT(table, Not(HasSubstr("_part")));
    EXPECT_THAT(readFile(onServer("patch_new/Plist/q3.plist")), Not(HasSubstr("dict")));
    EXPECT_THAT(zipEntry(onServer("patch_new/Plist/Shop.zip"), "Shop.plist"), testing::ContainsRegex(">1<.*>2<"));
    const std::string crc = std::to_string(crc32Of(readFile(onServer("patch_new/Icon/7.png"))));
    EXPECT_THAT(zipEntry(onServer("patch/downloadlist.zip"), "downloadlist.txt"), HasSubstr("/Icon/\t7.png\t" + crc));
}

TEST_F(BakeTest, KeepsTheGameServersOwnTablesFromEveryPlayer) {
    write("tables/codes.csv", "#! folder server:Plist\nCode\nSECRET\n");
    write("tables/Shop.csv", "Id\n1\n");
    EXPECT_THAT(bake().faults, IsEmpty());
    EXPECT_THAT(readFile(m_root / "out/server/Plist/codes.plist"), HasSubstr("SECRET"));
    EXPECT_THAT(readFile(onServer("patch_new/Plist/Shop.plist")), HasSubstr(">1<"));
    EXPECT_THAT(zipEntry(onServer("patch/downloadlist.zip"), "downloadlist.txt"), Not(HasSubstr("codes")));
    EXPECT_THAT(packaged("server:Plist/codes.plist"), IsEmpty());
    for (const auto& file : fs::recursive_directory_iterator(m_root / "out/public"))
        if (file.is_regular_file()) EXPECT_THAT(readFile(file.path()), Not(HasSubstr("SECRET"))) << file.path();
}

TEST_F(BakeTest, CopiesPlainFilesToTheirPlaces) {
    for (const char* name : {"package/a/p.txt", "download/d.txt", "server/s.txt"})
        write(std::string("files/") + name, name);
    bake();
    EXPECT_EQ(packaged("a/p.txt"), "package/a/p.txt");
    EXPECT_EQ(readFile(onServer("patch_new/d.txt")), "download/d.txt");
    EXPECT_EQ(readFile(onServer("s.txt")), "server/s.txt");
}

TEST_F(BakeTest, RemakesOnlyWhatChangedAndRaisesThePatchVersion) {
    const auto version = [&] { return std::stol(readFile(onServer("patch/patchversion.txt"))); };
    write("art/a.art", "style dot = oval red\n/a 8x8 dot\n/b 8x8 rect\n/c 8x8 star");
    bake();
    const long first = version();
    EXPECT_EQ(bake().made, 0);
    EXPECT_EQ(version(), first);

    write("art/a.art", "style dot = oval blue\n/a 8x8 dot\n/b 8x8 rect");
    EXPECT_EQ(bake().made, 1);
    EXPECT_GT(version(), first);
    EXPECT_FALSE(fs::exists(onServer("patch_new/c.png")));
}

// The game uploads a sheet whole, so a picture that several frames show is drawn on it once.
TEST_F(BakeTest, PlacesFramesThatShowOnePictureOnceOnTheirSheet) {
    write("art/s.art", "/s:a 20x10 rect red\n/s:b 20x10 rect red\n/s:c 20x10 rect blue");
    EXPECT_THAT(bake().faults, IsEmpty());
    const Bytes frames = readFile(onServer("patch_new/s.plist"));
    const auto corner = [&](const std::string& frame) {
        const size_t at = frames.find("<key>" + frame + ".png</key>");
        return at == frames.npos ? "" : frames.substr(frames.find("<string>", at), frames.find("</string>", at) - at);
    };
    EXPECT_EQ(corner("a"), corner("b"));
    EXPECT_NE(corner("a"), corner("c"));
    const Bytes sheet = readFile(onServer("patch_new/s.png"));
    const auto bigEndianAt = [&](size_t at) {
        return uint32_t(uint8_t(sheet[at])) << 24 | uint8_t(sheet[at + 1]) << 16 | uint8_t(sheet[at + 2]) << 8 |
               uint8_t(sheet[at + 3]);
    };
    EXPECT_EQ(bigEndianAt(16), 2u * (2 + 20 + 2 + 20 + 2));  // two pictures wide, in pixels
}

// The layers under a portrait are a manifest's: they may use its own styles, and it is drawn again when one changes.
TEST_F(BakeTest, PaintsAPortraitOverManifestLayers) {
    write("characters/c.rig",
          "part head 14 8 8\ndrawing dot | oval red 0 0 2 2\nitem 1 | head dot\n"
          "motion 0 1 | head part=head\nportrait /p 10 10 | head 1 | head part=head | backdrop plate\n"
          "portrait /t 40 10 | head 1 | head part=head | backdrop text ink 'red'\n"
          "portrait /u 40 10 | head 1 | head part=head | backdrop text ink 'blue'");
    write("art/a.art", "style plate = rect blue\n/q 4x4 plate");
    EXPECT_THAT(bake().faults, IsEmpty());
    const Bytes blue = readFile(onServer("patch_new/p.png"));
    // Quoted texts stay texts, even where they read as colours.
    EXPECT_NE(readFile(onServer("patch_new/t.png")), readFile(onServer("patch_new/u.png")));

    write("art/a.art", "style plate = rect green\n/q 4x4 plate");
    EXPECT_THAT(bake().faults, IsEmpty());
    EXPECT_NE(readFile(onServer("patch_new/p.png")), blue);
}

// A sleeve goes wherever its arm goes, turned and squashed with it, and right over it: before a shoe at its depth.
TEST_F(BakeTest, APartLaidOverAnotherFollowsItWhereverItIsLaid) {
    write("characters/c.rig",
          "part arm 4 8 8\npart sleeve 5 8 8 over=arm\npart shoe 6 8 8\n"
          "motion 0 2 | arm part=arm x=10 r=0~30 squash=0~0.2 phase=0.25 | shoe of=arm part=shoe z=0\n"
          "motion 5 2 | arm part=shoe x=10");
    ASSERT_THAT(bake().faults, IsEmpty());
    const Bytes bytes = packaged(zamfile::kLayers);
    std::vector<_ANIDATA_LAYER> layers(bytes.size() / sizeof(_ANIDATA_LAYER));
    std::memcpy(layers.data(), bytes.data(), layers.size() * sizeof(_ANIDATA_LAYER));
    const auto kinds = [&] {
        std::vector<int> all;
        for (const _ANIDATA_LAYER& layer : layers) all.push_back(layer.kind);
        return all;
    };
    ASSERT_THAT(kinds(), ElementsAre(4, 5, 6, 4, 5, 6, 6, 6));
    for (size_t arm : {0, 3}) {
        const _ANIDATA_LAYER &under = layers[arm], &over = layers[arm + 1];
        EXPECT_EQ(over.x, under.x);
        EXPECT_EQ(over.y, under.y);
        EXPECT_EQ(over.rotation, under.rotation);
        EXPECT_EQ(over.scaleY, under.scaleY);
        EXPECT_EQ(over.flip, under.flip);
    }
    EXPECT_NE(layers[0].rotation, layers[3].rotation);
    EXPECT_NE(layers[0].scaleY, layers[3].scaleY);
}

TEST_F(BakeTest, NamesTheLineOfEachFault) {
    write("art/a.art", "a 8x8 rect pnik\nb 8x8 rect | swirl\n../c 8x8 rect\nd 8x8 f12 | rect\ne 8x8 shadow \"f12\"");
    write("sounds/s.snd", "/s bell 100 H4");
    write("tables/t.csv", "#! needs /Tile/<Id>\nId,Icon\n1,gone.png");
    write("ui/u.xml", "<scene>\n<s img=\"lost.png\"/></scene>");
    EXPECT_THAT(bake().faults,
                ElementsAre(HasSubstr("art/a.art:1: pnik"), "art/a.art:2: there is no style swirl",
                            HasSubstr("art/a.art:3: the path"), "art/a.art:4: there is no style f12",
                            "art/a.art:5: there is no style f12", "sounds/s.snd:1: H4 is not a note",
                            "tables/t.csv:3: nobody draws /Tile/1.png", "tables/t.csv:3: nobody draws gone.png",
                            "ui/u.xml:2: nobody draws lost.png"));
}

// The furniture table's own directions: each row needs its picture on the map, a floor's among the tiles.
TEST_F(BakeTest, AFurnitureRowWhoseMapPictureNobodyDrawsIsAFault) {
    std::string directions;
    for (const std::string& line : split(readFile(sandbox::sourceDirectory() + "content/tables/ShopItems.csv"), '\n')) {
        if (line.starts_with("#!")) directions += line + "\n";
        if (!line.starts_with('#')) break;
    }
    write("tables/ShopItems.csv", directions + "ObjectNum,ImgNum,Kind\n1,1,3\n2,2,2\n3,3,3\n4,4,2\n");
    write(
        "art/f.art",
        "style f1 = rect red\nstyle f2 = rect red\nstyle f3 = rect red\nstyle f4 = rect red\n"
        "/Tile/Furniture1 8x8 f1\n/Furniture/Furniture2 8x8 f2\n/Furniture/Furniture3 8x8 f3\n/Tile/Furniture4 8x8 f4");
    EXPECT_THAT(bake().faults, ElementsAre(HasSubstr("nobody draws /Tile/Furniture3.png"),
                                           HasSubstr("nobody draws /Furniture/Furniture4.png")));
}

// A drawing that reaches past its size further than anti-aliasing spills is cut off there: a lamp taller than its
// picture, a box wider than it. A layer may reach as far as the box that its line gives it, where its motion takes it,
// and a picture marked `cut` shows a part of a larger drawing.
TEST_F(BakeTest, ADrawingThatDoesNotFitItsSizeIsAFault) {
    write("art/f.art",
          "style lamp = drum gold 0.5 0.5 0 0.1 40 | ball yellow 0.5 0.5 40 8\n"
          "/tall 48x40 lamp\n"
          "/fits 48x64 lamp\n"
          "/wide 20x40 box wood 0 0 0 1 1 4\n"
          "/bleeds 40x20 rect red 60x30\n"
          "/turns 20x20 frames=4 rect red spin\n"
          "/part 48x20 cut lamp\n"
          "/strip 48x64 frames=2 drum gold 0.5 0.5 0 0.1 [20,60]");
    EXPECT_THAT(
        bake().faults,
        ElementsAre(
            "art/f.art:2: the drawing does not fit its size 48x40: it reaches 20 over the top",
            "art/f.art:4: the drawing does not fit its size 20x40: it reaches 13 over the left, 13 over the right",
            "art/f.art:8: the drawing does not fit its size 48x64: it reaches 9 over the top in frame 2"));
}

// The code points of a UTF-8 text.
std::vector<char32_t> codePointsOf(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = 1; next < length && at + next < text.size(); ++next)
            point = point << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

// A picture from the emoji font, other than the coin, the gem and the heart that the bars show as their own. In a
// quoted text the lettering's own fonts draw the older symbols (★, ♪); only the emoji planes come in colour there.
bool isStockEmoji(std::string_view word, bool quoted = false) {
    constexpr std::array<char32_t, 3> kCurrencies{U'\U0001FA99', U'\U0001F48E', U'\U0001F497'};
    return std::ranges::any_of(codePointsOf(word), [&](char32_t point) {
        const bool symbol = (point >= 0x2300 && point < 0x2400) || (point >= 0x2600 && point < 0x27C0) ||
                            (point >= 0x2B00 && point < 0x2C00);
        return (point >= 0x1F000 || (symbol && !quoted)) && std::ranges::find(kCurrencies, point) == kCurrencies.end();
    });
}

// The stock emoji that a manifest line or a script's art puts among the pictures; a silhouette tinted in one colour
// is not a picture in another hand.
void stockEmojiIn(const std::string& origin, std::string_view line, std::vector<std::string>& found) {
    for (const Words& part : partsOf(line)) {
        if (std::ranges::any_of(part, [](const Word& word) { return word.text.starts_with("tint="); })) continue;
        for (const Word& word : part)
            if (isStockEmoji(word.text, word.quoted)) found.push_back(origin + ": " + word.text);
    }
}

// The tabs, buttons, menus and status lines show the game's own drawings, and the emoji font only the currencies
// among them. The map's furniture and streets, and the sampler of styles, are no screen's controls.
TEST(BakeContent, ScreensShowNoStockEmojiBesideTheDrawnIcons) {
    const fs::path content = fs::path(sandbox::sourceDirectory()) / "content";
    std::vector<std::string> found;
    for (const Source& manifest : sourcesIn(content, "art", ".art")) {
        if (manifest.name.starts_with("art/map/") || manifest.name == "art/kit.art") continue;
        for (const Line& line : linesOf(manifest)) stockEmojiIn(line.origin, line.text, found);
    }
    const std::string kArt = "art=\"";
    for (const Source& script : sourcesIn(content, "ui", ".xml")) {
        int number = 0;
        for (const std::string& line : split(script.text, '\n')) {
            ++number;
            for (size_t at = line.find(kArt); at != std::string::npos; at = line.find(kArt, at + 1)) {
                const size_t from = at + kArt.size();
                stockEmojiIn(script.origin(number), std::string_view(line).substr(from, line.find('"', from) - from),
                             found);
            }
        }
    }
    for (const Source& table : sourcesIn(content, "tables", ".csv")) {
        if (table.text.find("<_emoji>") == std::string::npos) continue;
        int number = 0;
        for (const std::string& line : split(table.text, '\n'))
            if (++number, !line.starts_with('#') && isStockEmoji(line)) found.push_back(table.origin(number));
    }
    EXPECT_THAT(found, IsEmpty());
}

}  // namespace
}  // namespace bake
