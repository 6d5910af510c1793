// The Java part's page view for the legal pages about paid items. The phone opens the store's web pages there; the
// desktop has none to open and shows a short local page of its own in the same place.
#include "desktop/android/Dialog.h"
#include "desktop/android/JavaClasses.h"
#include "engine/Director.h"

#include <array>

using namespace engine;

namespace android {
namespace {

// The paper lies a little inside the well of the page's frame. The cash shop centres that frame in the window; the
// options screen keeps its own frames further up and to the right.
constexpr Rect kInCentredFrame{179, 55, 282, 210};
constexpr Rect kInOptionsFrame{189.5, 80.5, 282, 210};

struct Page {
    const char* heading;
    std::array<const char*, 3> lines;
    Rect view;
};

constexpr std::array<Page, 4> kPages{{
    {"商業交易及資金結算標示",
     {"販售者：Purrloft 製作團隊", "價格：依各商品頁所示", "數位商品購買後恕不退款。"},
     kInCentredFrame},
    {"寶石使用條款",
     {"寶石只能在遊戲內使用。", "寶石不能兌換現金，也不能轉讓。", "購買前請確認數量與價格。"},
     kInCentredFrame},
    {"使用條款",
     {"請勿用不正當的方式遊玩。", "請勿與他人共用帳號。", "未成年人購買前請先取得監護人同意。"},
     kInOptionsFrame},
    {"隱私權政策",
     {"我們只保存遊戲需要的資料。", "我們不會把你的資料交給他人。", "刪除帳號時資料也會一併刪除。"},
     kInOptionsFrame},
}};

constexpr Color kPaper{255, 252, 246};
constexpr Color kRule{226, 208, 186};
constexpr Color kNote{150, 140, 140};
constexpr float kHeadingSize = 14;
constexpr float kLineSize = 11;
constexpr float kNoteSize = 9;
constexpr float kHeadingDrop = 24;
constexpr float kFirstLineDrop = 62;
constexpr float kLineStep = 30;
constexpr float kNoteLift = 14;
constexpr float kRuleInset = 16;

class InfoPage : public View {
public:
    explicit InfoPage(const Page& page) {
        const Rect& view = page.view;
        addBox(view, kPaper);
        addText(page.heading, {view.center().x, view.top() - kHeadingDrop}, kHeadingSize, kInk);
        addBox({view.x + kRuleInset, view.top() - kHeadingDrop * 2, view.width - 2 * kRuleInset, 1}, kRule);
        float y = view.top() - kFirstLineDrop;
        for (const char* line : page.lines) {
            addText(line, {view.center().x, y}, kLineSize, kInk);
            y -= kLineStep;
        }
        addText("（桌面版的本機頁面）", {view.center().x, view.y + kNoteLift}, kNoteSize, kNote);
    }
};

Weak<Node> shown;

void hidePage() {
    if (Node* page = shown) page->removeFromParent();
    shown.reset();
}

void showPage(const Page& page) {
    hidePage();
    auto* view = make<InfoPage>(page);
    director().overlay().addChild(view);
    shown = view;
}

}  // namespace

std::vector<Method> infoPageMethods() {
    std::vector<Method> methods;
    for (std::size_t index = 0; index < kPages.size(); ++index) {
        methods.push_back({"showCashInfo" + std::to_string(index + 1), "()Z", [index](const Arguments&) -> Value {
                               showPage(kPages[index]);
                               return true;
                           }});
    }
    // The game hides every page through the first, whichever is showing.
    for (const char* name : {"hideCashInfo1", "hideCashInfo2"}) methods.push_back({name, "()Z", does(hidePage)});
    return methods;
}

}  // namespace android
