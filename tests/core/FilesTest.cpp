/*
 * Checks how files become tables, UI scripts, checksums and ids, and what happens when a file is
 * damaged, replaced or absent. Each test writes its own small files into the sandbox's resource
 * directory, mostly through written and plistOf, and then calls the loaders on them. The table
 * store and the script manager are shared instances, so the order of loading, taking and loading
 * again within a test is part of what it checks.
 */
#include "game/core/ClicenseData.h"
#include "game/core/CnpcGiftItem.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/ui/UIScript.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::HasSubstr;

namespace {

// Returns the full path for loaders that take one; other tests ignore it and ask by the bare name.
std::string written(const std::string& name, const std::string& bytes) {
    const std::string path = PATH_ANDROID_RESOURCE() + name;
    writeFile(path, bytes);
    return path;
}

std::string plistOf(const std::string& rows) { return "<plist><array>" + rows + "</array></plist>"; }

}  // namespace

TEST(PropertyLists, RowsAreReadAsTexts) {
    // Covers the odd rows: booleans become 1 and 0, an integer stays the text it was, the first of
    // two equal keys wins (12x, not 9), and a key without a value reads as empty.
    const std::string path =
        written("t.plist", plistOf("<dict><key>a</key><true/><key>b</key><false/><key>c</key><string/>"
                                   "<key>n</key><integer>12x</integer><key>n</key><integer>9</integer>"
                                   "<key>last</key></dict>"));
    const PlistRow row = ZamUtility::getListFromXml(path)->at(0);
    EXPECT_EQ(row, (PlistRow{{"a", "1"}, {"b", "0"}, {"c", ""}, {"n", "12x"}, {"last", ""}}));
    // The number is taken from the leading digits, so 12x gives 12, and a null row gives 0 instead
    // of failing.
    EXPECT_EQ(ZamUtility::valueForKeyInt("n", row), 12);
    EXPECT_EQ(ZamUtility::valueForKeyInt("n", nullptr), 0);
    // The two readers differ on an empty string: this one turns it into 0, while getListFromXml
    // keeps it empty.
    EXPECT_EQ(cZamPlistManager::loadFromXML(path)->at(0).at("c"), "0");
    // A well-formed file of another kind gives an empty table, not the null that a damaged one
    // gives.
    EXPECT_TRUE(ZamUtility::getListFromXml(written("other.plist", "<other/>"))->empty());
}

TEST(PropertyLists, WhatIsWrittenReadsBack) {
    // The text holds markup characters, so it reads back whole only if it is escaped on writing.
    // The number is written as an integer but comes back as text.
    const PlistDict row{{"b", ZamNumber::numberWithInt(3)}, {"a", std::string("<x>")}};
    ASSERT_TRUE(ZamUtility::saveListAsXml("saved.plist", {PlistValue(row)}));
    EXPECT_THAT(*files().read("saved.plist"), HasSubstr("<integer>3</integer>"));
    EXPECT_EQ(*ZamUtility::getListFromXml("saved.plist"), (PlistTable{{{"a", "<x>"}, {"b", "3"}}}));
}

TEST(DamagedFiles, GiveNullAndALogLine) {
    const std::string log = sandbox::home() + "damaged.log";
    for (const char* bytes :
         {static_cast<const char*>(nullptr), "", "<plist><array><dict><key>a", "<scene><sprite", "\x89PNG"}) {
        // The log starts afresh for each case, so the lines found below cannot come from an
        // earlier one. The null entry stands for a file that does not exist.
        std::filesystem::remove(log);
        openLog(log, false);
        const std::string path = bytes ? written("damaged.xml", bytes) : "absent.xml";
        EXPECT_EQ(ZamUtility::getListFromXml(path), nullptr);
        EXPECT_EQ(UIScriptMgr::getInstance()->get(path), nullptr);
        EXPECT_THAT(*readFile(log), HasSubstr("getListFromXml() failed to load"));
        EXPECT_THAT(*readFile(log), HasSubstr("UI xml Load Error : " + path));
    }
}

TEST(UIScripts, ElementsBecomeResourcesInPoints) {
    EXPECT_EQ(UIScriptMgr::getInstance()->get("s.xml"), nullptr);  // a failure is not remembered
    written("s.xml", R"(<scene height="x"><a id="tab_2" openglX="200" openglY="100" img="a\b.png"/><a type="1"/>
                        <!-- a note --><a/><a id="tab_2" openglX="2" openglY="2"/></scene>)");
    const UIContiner* script = UIScriptMgr::getInstance()->get("s.xml");
    ASSERT_NE(script, nullptr);
    // The scene gives no width and a height that is no number, and the size comes out as 640 by
    // 360.
    EXPECT_EQ(script->size, Size(640, 360));
    EXPECT_EQ(script->all.size(), 3u);
    // Two elements share this id and the first is found: its 200, 100 becomes 100, 50 in points,
    // where the second would give 1, 1.
    const UIResource* tab = script->find("tab_2");
    EXPECT_EQ(tab->position, Point(100, 50));
    EXPECT_EQ(tab->img, "a/b.png");
    EXPECT_EQ(tab->indexIn("tab_%d"), 2);
    EXPECT_EQ(tab->indexIn("tab_%d_on"), -1);
}

TEST(TableStore, AccessorsKeepTheirTablesWhenTheCataloguesTakeThem) {
    // The material text splits at the bars into four pieces, one of them empty, which agrees with
    // the highest level of 4 expected below.
    written("Plist/license.plist", plistOf("<dict><key>LicenseNum</key><i>0</i><key>mtrl</key><s>1||2|3</s></dict>"));
    written("Plist/npcGIFT.plist",
            plistOf("<dict><key>CollectionID</key><i>7</i><key>CollectItemImg</key><s>ring01</s></dict>"));
    cZamPlistManager* store = cZamPlistManager::GetInstance();
    store->loadAllPlistFiles();
    EXPECT_TRUE(store->get_plistLoaded());
    EXPECT_EQ(store->table(Table::Sound), nullptr);

    // The gift accessor is asked both before and after its table is taken, the licence accessor
    // only after; both must still answer.
    CnpcGiftItem::getData();
    store->take(Table::NpcGift);
    store->take(Table::License);
    CnpcGiftItem::getData();
    ClicenseData::getData();
    EXPECT_EQ(CnpcGiftItem::getUrl(7), "Mtr/ring01");
    EXPECT_EQ(ClicenseData::getLicenseMaxLevel(0), 4);
    EXPECT_EQ(ClicenseData::getMtrl(1), nullptr);
}

TEST(TableStore, ReadsAFileAgainOnlyWhenANewOneTookItsPlace) {
    const auto licence = [](const char* level) {
        return plistOf(format("<dict><key>LicenseNum</key><i>0</i><key>Level</key><i>%s</i></dict>", level));
    };
    const auto levelIn = [](Table slot) { return cZamPlistManager::GetInstance()->rows(slot).at(0).at("Level"); };
    written("Plist/license.plist", licence("1"));
    cZamPlistManager* store = cZamPlistManager::GetInstance();
    store->loadAllPlistFiles();
    const SharedTable first = store->table(Table::License);
    EXPECT_EQ(store->table(Table::LicenseKept), first) << "one file, read once for both its slots";

    store->loadAllPlistFiles();
    EXPECT_EQ(store->table(Table::License), first);
    store->take(Table::License);
    // Taking the table emptied the slot, so this load has to fill it again although the file has
    // not changed.
    store->loadAllPlistFiles();
    ASSERT_NE(store->table(Table::License), nullptr) << "a table handed to its catalogue comes back";
    EXPECT_EQ(levelIn(Table::License), "1");

    written("Plist/license.plist", licence("2"));  // as long as the old one
    store->loadAllPlistFiles();
    EXPECT_EQ(levelIn(Table::License), "2");
    EXPECT_EQ(levelIn(Table::LicenseKept), "2");
    // Once the file is gone, the next load empties the slot instead of keeping the last table.
    std::filesystem::remove(ZamUtility::getResourceFilePath("/Plist", "license.plist"));
    store->loadAllPlistFiles();
    EXPECT_EQ(store->table(Table::License), nullptr);
}

TEST(ResourceFiles, ANameNeverLeavesTheFilesDirectory) {
    const std::string outside = std::filesystem::path(PATH_ANDROID_NOS_RESOURCE()).parent_path() / "outside";
    writeFile(outside, "keep");
    // Makes the Tile directory exist, so a path climbing out of it would really lead to the
    // outside file. Deleting this file at the end shows that the refusals above are not given to
    // every name.
    written("Tile/inside", "x");
    // One pair climbs out through the file name, the other through the directory.
    for (const auto& [directory, file] : {std::pair("/Tile", "../../outside"), {"/..", "outside"}}) {
        EXPECT_FALSE(ZamUtility::isExistResourceFile(directory, file, false, nullptr, {}, false, true));
        EXPECT_FALSE(ZamUtility::isExistFileDelete(directory, file));
        ZamUtility::isExistResourceDeleteFile(directory, file);
    }
    EXPECT_EQ(readFile(outside), "keep");
    EXPECT_TRUE(ZamUtility::isExistFileDelete("/Tile", "inside"));
}

TEST(ResourceFiles, TheChecksumIsTheStandardOneAcrossBlocks) {
    EXPECT_EQ(ZamUtility::getCRC32(written("check", "123456789")), 0xCBF43926u);
    // Worked a byte at a time from the table of the polynomial, across the file's blocks and from a checksum carried
    // on.
    std::array<std::uint32_t, 256> table;
    ZamUtility::makeCRCTable(table, 0xEDB88320);
    // The checksum is inverted on the way in and again on the way out, so a finished one can be
    // passed back in to carry on.
    const auto byteWise = [&table](std::string_view bytes, std::uint32_t crc) {
        crc = ~crc;
        for (const unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
        return ~crc;
    };
    std::string large(100'000, 'c');
    for (std::size_t i = 0; i < large.size(); i += 7) large[i] = static_cast<char>(i * 31);
    EXPECT_EQ(ZamUtility::getCRC32(written("large", large)), byteWise(large, 0));
    // Three bytes and then five more, carried on from the first result, must equal the checksum of
    // the first eight in one go.
    EXPECT_EQ(ZamUtility::calcCRC(large.data() + 3, 5, ZamUtility::calcCRC(large.data(), 3, 0)),
              byteWise(large.substr(0, 8), 0));
}

TEST(SocialIdFile, HoldsTheLatestId) {
    EXPECT_EQ(ZamUtility::getSavedSocialId("none"), "none");
    ZamUtility::CreateSocialIdXml("first");
    ZamUtility::setSocialId("a&<b>");
    EXPECT_EQ(ZamUtility::getSavedSocialId("none"), "a&<b>");
    // Whoever reads it can log in as the guest.
    const auto mode = std::filesystem::status(PATH_ANDROID_RESOURCE() + "SocialId.xml").permissions();
    EXPECT_EQ(mode & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A file that cannot be rewritten keeps the id that it has.
    std::filesystem::create_directory(PATH_ANDROID_RESOURCE() + "SocialId.xml.new");
    ZamUtility::CreateSocialIdXml("lost");
    EXPECT_EQ(ZamUtility::getSavedSocialId("none"), "a&<b>");
}
