// The text field behind the library's keyboard calls. It takes SDL's text events, so input methods work in it.
#include "desktop/android/Dialog.h"
#include "desktop/android/JavaClasses.h"
#include "engine/Director.h"

#include <SDL.h>

using namespace engine;

namespace android {
namespace {

// Enter, or a newline in inserted text, delivers in all three modes. The mode decides what the
// field adds to that: AsTyped sends after every change, OnDone gets a button.
enum class Delivery {
    AsTyped,    // the game reads the text whenever it likes
    OnRequest,  // the game has a button that asks for it
    OnDone,     // the field has that button itself
};

// TextField and the method table keep references to these, so an entry must live as long as the
// program. The limit counts characters, not bytes.
struct Keyboard {
    const char* method;
    const char* native;
    Delivery delivery;
    int mostCharacters;
    const char* hint;
    Rect area;  // the nickname and gift-code screens leave this place free for it
};

constexpr Rect kTopBar{150, 326, 340, 26};
// Apart from the table below because its method brings a text to start from, while the others open
// empty.
constexpr Keyboard kDiary{"OpenKeyBoardMyDiary", "JNI_retMyDiaryMent", Delivery::OnDone, 58, "今天的心情", kTopBar};
constexpr Keyboard kKeyboards[] = {
    {"OpenKeyBoardNickName", "JNI_retNickName", Delivery::AsTyped, 10, "輸入名字", {235, 110, 170, 24}},
    {"OpenKeyBoardCatRename", "JNI_retCatRename", Delivery::AsTyped, 10, "輸入名字", kTopBar},
    {"OpenKeyBoardFriendCode", "JNI_retFriendCode", Delivery::AsTyped, 20, "好友代碼", {195, 208, 250, 22}},
    {"OpenKeyBoardFindFriend", "JNI_searchNickName", Delivery::OnRequest, 10, "好友的暱稱", {150, 281, 290, 24}},
    {"OpenKeyBoardGuestBook", "JNI_retGuestBookMessage", Delivery::OnRequest, 60, "留言", {182, 178, 276, 28}},
    {"OpenKeyBoardCoupon", "JNI_retCouponNum", Delivery::OnRequest, 20, "禮物碼", {195, 230, 250, 24}},
};

// UTF-8 continuation bytes are 10xxxxxx. 小 is E5 B0 8F: masked with C0 these give C0, 80 and 80,
// so only the first byte starts a character.
bool startsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

class TextField : public View {
public:
    TextField(const Keyboard& keyboard, const std::string& text) : m_keyboard(keyboard) {
        constexpr float kBorder = 1, kTextSize = 13, kDoneWidth = 52, kBlinkSeconds = 1;
        // As round as the screens' own fields under it, so that typing keeps the field's frame.
        constexpr float kCornerRadius = 6;
        const Rect area = keyboard.area;
        addPanel({area.x - kBorder, area.y - kBorder, area.width + 2 * kBorder, area.height + 2 * kBorder}, kWhite,
                 kAccent, kCornerRadius);
        m_label = addText("", {area.x + kPadding, area.center().y}, kTextSize, kInk);
        m_label->setAnchorPoint(kAnchorLeft);
        m_caret = addBox({0, area.center().y - kTextSize / 2, kBorder, kTextSize}, kInk);
        m_caret->runAction(act::forever(act::blink(kBlinkSeconds, 1)));
        // The button begins at the field's right edge, outside the area: for kTopBar it covers x
        // from 490 to 542.
        if (keyboard.delivery == Delivery::OnDone)
            addButton({area.right(), area.y, kDoneWidth, area.height}, {"完成", [this] { deliver(); }});
        // Comes last, since it refreshes the label and the caret. It also delivers at once in an
        // AsTyped field, even when the text is empty.
        insert(text);
    }

    // Counts committed characters only, without those still being composed.
    int length() const { return static_cast<int>(std::ranges::count_if(m_text, startsCharacter)); }
    void deliver() const { queueNative(kBridge, m_keyboard.native, {m_text}); }
    void deliverAtOnce() const { callNative(kBridge, m_keyboard.native, {m_text}); }

    // Appends at the end, drops control characters, and cuts whole characters off the end beyond
    // the limit. A newline is not stored: "ab\ncd" delivers "ab", and the field then holds "abcd".
    void insert(std::string_view text) {
        for (const char byte : text) {
            if (byte == '\n')
                deliver();
            else if (byte < 0 || !std::iscntrl(byte))
                m_text += byte;
        }
        while (length() > m_keyboard.mostCharacters) eraseLast();
        changed();
    }

    // Without SDL's video there are no events to watch, and text comes only through type().
    void onEnter() override {
        View::onEnter();
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
        const Rect pixels = m_keyboard.area * kContentScale;
        // SDL measures y downwards from the window's top, hence the subtraction. Input methods
        // place their candidate list by this rectangle.
        SDL_Rect place{int(pixels.x), int(kWindowSize.height * kContentScale - pixels.top()), int(pixels.width),
                       int(pixels.height)};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&place);
        SDL_AddEventWatch(&TextField::watch, this);
    }

    void onExit() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            // SDL holds a bare pointer to this field. The same function and pointer must be taken
            // out here, or the next event would reach a destroyed view.
            SDL_DelEventWatch(&TextField::watch, this);
            SDL_StopTextInput();
        }
        View::onExit();
    }

private:
    static constexpr float kPadding = 6;

    static int watch(void* field, SDL_Event* event) {
        static_cast<TextField*>(field)->handle(*event);
        return 0;
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_TEXTINPUT) {
            // Cleared before the insertion, whose refresh would otherwise show the composed text
            // beside the committed one.
            m_composing.clear();
            insert(event.text.text);
        } else if (event.type == SDL_TEXTEDITING) {
            m_composing = event.edit.text;
            refresh();
        } else if (event.type == SDL_KEYDOWN && m_composing.empty()) {
            press(event.key.keysym);
        }
    }

    void press(const SDL_Keysym& key) {
        if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
            deliver();
        } else if (key.sym == SDLK_BACKSPACE) {
            eraseLast();
            changed();
        } else if (key.sym == SDLK_v && key.mod & KMOD_CTRL) {
            const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), &SDL_free);
            const std::string_view text = clipboard.get();
            // Only the first line is pasted, because insert() would deliver at a newline. Without
            // one, find() gives npos and the whole text is taken.
            insert(text.substr(0, text.find('\n')));
        }
    }

    void eraseLast() {
        // The byte is judged before the loop's step removes it, so the loop ends once a first byte
        // is gone: "a小" loses 8F, B0 and E5 and leaves "a". An empty text stays empty.
        for (bool whole = false; !whole && !m_text.empty(); m_text.pop_back()) whole = startsCharacter(m_text.back());
    }

    void changed() {
        refresh();
        if (m_keyboard.delivery == Delivery::AsTyped) deliver();
    }

    void refresh() {
        constexpr Color kHint{170, 165, 168};
        const std::string shown = m_text + m_composing;
        m_label->setString(shown.empty() ? m_keyboard.hint : shown);
        m_label->setColor(shown.empty() ? kHint : kInk);
        // Long text shrinks to fit and short text is never enlarged: kTopBar leaves 340 - 12 =
        // 328, so a label 410 wide is drawn at 0.8.
        m_label->setScale(std::min(1.0f, (m_keyboard.area.width - 2 * kPadding) / m_label->getContentSize().width));
        m_caret->setPositionX(shown.empty() ? m_label->getPosition().x : m_label->boundingBox().right());
    }

    const Keyboard& m_keyboard;
    std::string m_text;
    std::string m_composing;  // what the input method has not committed yet
    Label* m_label;
    Node* m_caret;
};

Weak<TextField>& openField() {
    // Never deleted, so no destructor runs for it at exit.
    static auto& field = *new Weak<TextField>;
    return field;
}

void closeField() {
    // The slot is emptied first, and the local reference keeps the field alive while it is
    // removed. Its text is not delivered.
    if (const Ref<TextField> field = std::exchange(openField(), {}).get()) field->removeFromParent();
}

Value showField(const Keyboard& keyboard, const std::string& text) {
    closeField();
    openField() = make<TextField>(keyboard, text);
    director().overlay().addChild(openField());
    return true;
}

void deliverText() {
    if (openField()) openField()->deliver();
}

}  // namespace

// False when no field is open; the text is then dropped.
bool type(const std::string& text) {
    if (openField()) openField()->insert(text);
    return openField() != nullptr;
}

std::vector<Method> keyboardMethods() {
    std::vector<Method> methods = {
        {kDiary.method, kTakesText, [](const Arguments& arguments) { return showField(kDiary, arguments.text(0)); }},
        // The library asks for the guest book right after this call, and the message has to be in it by then.
        {"SendGuestBookMessage", "()Z", does([] {
             if (openField()) openField()->deliverAtOnce();
         })},
        {"CloseKeyBoard", "()Z", does(closeField)},
        {"GetTextFieldLength", "()I", [](const Arguments&) { return openField() ? openField()->length() : 0; }},
    };
    // Capturing by reference is sound because the table is static and outlives the returned
    // methods.
    for (const Keyboard& keyboard : kKeyboards)
        methods.push_back({keyboard.method, "()Z", [&keyboard](const Arguments&) { return showField(keyboard, ""); }});
    for (const char* name : {"SetNicknameWithCheck", "SendSearchNickname", "kakaoSetNickName", "SendCouponNumJNI"})
        methods.push_back({name, "()Z", does(deliverText)});
    return methods;
}

}  // namespace android
