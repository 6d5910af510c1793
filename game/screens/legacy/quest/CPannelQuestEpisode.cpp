/*
 * Shows one episode of a quest slot: its story, an animated character and a column for each quest.
 * Loading the layout fills m_columns through createControl, and createControlsNoXml then adds the
 * texts, chooses between reward and question mark, and puts story pictures on the columns reached
 * so far. Those pictures also decide which columns answer a touch. Leaving through BackToGamePlay
 * moves the slot on to its next state.
 */
#include "game/screens/legacy/quest/CPannelQuestEpisode.h"

#include "game/data/quest/QuestBook.h"
#include "game/screens/legacy/quest/EpisodeRules.h"
#include "game/screens/legacy/quest/OlderQuestText.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr const char* kFolder = "UI_Resources/Image_UI_Quest_Ep/";
constexpr const char* kStoryPicture = "UI_Resources/story_image/story_image21.jpg";
constexpr int kFurnitureReward = 3;
constexpr int kCloseTouchSize = 30;

constexpr Color kInk = color::kWalnut;
constexpr Color kGrey{128, 128, 128};
// This table and the two like it are indexed by column, from left to right.
constexpr Point kBackgrounds[] = {{201, 77}, {309, 77}, {417.5f, 77}};
constexpr Point kPictures[] = {{201, 62.5f}, {309, 62.5f}, {416, 62.5f}};
constexpr float kPictureScale = 0.87f;
// The column titles stand over the columns, in points.
constexpr Point kColumnTitles[] = {{202, 127}, {309, 127}, {417, 127}};
constexpr TextStyle kColumnTitleText{10, kInk, kAnchorCenter, {150, 12}};
constexpr Point kStoryDesign{250, 435};
constexpr float kStorySpacing = 30;
constexpr Point kTitleDesign{150, 537};
constexpr Point kNumberDesign{50, 535};
// The x of the second column; the third lies one step further, at 310 + 108 = 418.
constexpr float kRewardIconX = 310;
constexpr float kRewardIconStep = 108;
// At 45 a piece of furniture hangs below its column's card; it stands where the column's question mark stood.
constexpr float kRewardIconY = 62;
constexpr int kColumnZ = 2;
constexpr int kMarkZ = 3;
constexpr int kFaceZ = 100;
constexpr float kSecondsAFrame = 0.1f;

// How a face picture is cut into frames. At 0.1 seconds a frame, 3 by 5 eyes run 1.5 seconds and 4
// by 5 mouths 2 seconds, so the two drift against each other.
struct FaceSheet {
    const char* suffix;
    int columns;
    int rows;
};
constexpr FaceSheet kEyeSheet{"_eye-hd", 3, 5};
constexpr FaceSheet kMouthSheet{"_Mouth-hd", 4, 5};

// Where the eyes and the mouth sit on each character; the last row serves any other.
constexpr struct {
    Point eyes;
    Point mouth;
} kFaces[] = {{{68, 143}, {76, 120}}, {{82, 157}, {82, 130}}, {{80, 153}, {82, 130}},
              {{66, 169}, {69, 147}}, {{77, 170}, {78, 145}}, {{64, 169}, {58, 141}},
              {{56, 178}, {54, 150}}, {{63, 152}, {63, 128}}, {{56, 178}, {54, 150}}};

// Characters count from 1 and rows from 0, so character 3 takes row 2. Characters 1 to 8 have
// their own row; 0, 9 and anything else take the ninth.
const auto& faceOf(int character) {
    const int last = static_cast<int>(std::size(kFaces)) - 1;
    return kFaces[character >= 1 && character <= last ? character - 1 : last];
}

QuestBook& book() { return *QuestBook::getInstance(); }

}  // namespace

// The episode argument is not used; the slot alone selects what is shown. m_character must be set
// before the layout loads, as the body and face pictures are named after it.
CPannelQuestEpisode::CPannelQuestEpisode(tQuestEpisode, int slot) : m_slot(slot) {
    playEffect(Sound::Tap);
    m_character = book().slotData(slot).episode.character;
    takePanelTouches();
    loadCentered("UI_Resources/quest_Ep.xml");
}

void CPannelQuestEpisode::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_close = addButton(*resource, &CPannelQuestEpisode::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
        return;
    }
    if (id == "_sp_tab" || id == "_sp_char" || id == "_sub_back" || id == "ep_0_back") {
        addSprite(*resource);
        return;
    }
    for (int i = 0; i < kColumns; ++i) {
        Column& column = m_columns[i];
        // The layout numbers its columns from 1, so "ep_sub1_" belongs to m_columns[0].
        const std::string prefix = format("ep_sub%d_", i + 1);
        if (id == prefix + "imgbg") {
            // A button and not a plain sprite, because loopCheckTouched asks it whether it is
            // selected. Its place comes from kBackgrounds, not from the layout.
            column.background = cUIButton::createButton(std::string(kFolder) + "quest-imgbg.png");
            column.background->setName(id);
            column.background->setAnchorPoint(kAnchorCenter);
            column.background->setPosition(kBackgrounds[i]);
            addChild(column.background, kColumnZ);
        } else if (id == prefix + "quest_img") {
            column.picture = addSprite(*resource, kColumnZ);
        } else if (id == prefix + "question") {
            column.question = addSprite(*resource, kColumnZ);
        } else if (id == prefix + "completed") {
            column.completed = addSprite(*resource, kMarkZ);
            // Stays hidden until GenerateIcon adds the picture of the following column.
            setShown(column.completed, false);
        } else if (id == prefix + "reward") {
            column.reward = addSprite(*resource, kColumnZ);
            setShown(column.reward, false);
        }
    }
}

bool CPannelQuestEpisode::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    createControlsNoXml();
    repeatAniEye();
    repeatAniMouth();
    return true;
}

void CPannelQuestEpisode::createControlsNoXml() {
    const QuestStateData& data = book().slotData(m_slot);
    const EpisodeData& episode = data.episode;
    older_quest::addMoney(*this);
    older_quest::setLableTTFLine(*this, episode.story, kStorySpacing, kStoryDesign, kInk, 10);
    for (int i = 0; i < kColumns; ++i) {
        addLabel(this, data.episodeSet.sets[i].title, kColumnTitleText, kColumnTitles[i], kColumnZ);
    }
    // Placed by its bottom left corner at the panel's origin, so the points in kFaces can be read
    // as positions on this picture.
    addImage(this, format("%sep_charc%d", kFolder, m_character), {}, kAnchorBottomLeft, 1);
    createDefaultTTF(episode.title, {300, 30}, Align::Left, kTitleDesign, 11, kInk);
    createDefaultTTF(older_quest::episodeLabel(episode.episode), {150, 16}, Align::Left, kNumberDesign, 14, kWhite);

    // The second and third quests may give a piece of furniture in place of a surprise.
    for (int entry = 1; entry < kColumns; ++entry) {
        Column& column = m_columns[entry];
        const bool furniture = data.episodeSet.sets[entry].rewardType == kFurnitureReward;
        // Exactly one of the two is visible in each of these columns.
        setShown(column.reward, furniture);
        setShown(column.question, !furniture);
        // initIcon counts from the second column, hence the 1 taken off here and added again
        // there.
        if (furniture) initIcon(entry - 1);
    }

    const QuestData* quest = book().get_cur_quest(m_slot);
    // Without a current quest no story picture is added, and so no column reacts to a touch.
    if (!quest) return;
    const int reached = episode_rules::reachedPicture(m_slot, quest->storyNumber);
    // Runs downwards on purpose: the call for picture 0 greys the finished ones, and the pictures
    // of the later columns must exist by then. A negative value adds none.
    for (int picture = reached; picture >= 0; --picture) GenerateIcon(picture);
}

void CPannelQuestEpisode::initIcon(int index) {
    const int furniture = book().slotData(m_slot).episodeSet.sets[index + 1].rewardValue;
    const Point position{kRewardIconX + kRewardIconStep * static_cast<float>(index), kRewardIconY};
    if (Node* icon = addFurnitureIcon(this, furniture, position)) reorderChild(icon, kColumnZ);
}

// Reaching a column means that the one before it is done. With picture 2 reached, the calls for 2
// and 1 mark the second and the first column as completed.
void CPannelQuestEpisode::GenerateIcon(int index) {
    Column& column = m_columns[index];
    column.story = addImage(this, kStoryPicture, kPictures[index], kAnchorCenter, kColumnZ);
    if (column.story) column.story->setScale(kPictureScale);
    if (index == 1) setShown(m_columns[0].completed, true);
    if (index == 2) setShown(m_columns[1].completed, true);
    // Only the last call of the loop in createControlsNoXml passes this point, so the greying is
    // done once.
    if (index != 0) return;
    const QuestData* quest = book().get_cur_quest(m_slot);
    if (quest) setStoryImgGray(episode_rules::greyedPicture(m_slot, quest->storyNumber));
}

// Greys the pictures from the given one back to the first: 1 greys the second and the first, 0
// only the first. Any other value greys nothing, so the third picture keeps its colours.
void CPannelQuestEpisode::setStoryImgGray(int last) {
    if (last != 0 && last != 1) return;
    for (int picture = last; picture >= 0; --picture) {
        if (Sprite* story = m_columns[picture].story) story->setColor(kGrey);
    }
}

// Plays one round of the eyes or the mouth. The old sprite is dropped and a new one begins at the
// first frame; its last action calls this again through repeatAniEye or repeatAniMouth.
void CPannelQuestEpisode::repeatAni(Face& face, bool eyes) {
    const FaceSheet& sheet = eyes ? kEyeSheet : kMouthSheet;
    const auto& place = faceOf(m_character);
    discard(face.sprite);
    face.frame = 0;
    Texture* texture = ZamUtility::initTexture(format("%sep_charc%d%s.png", kFolder, m_character, sheet.suffix));
    const auto frames = SpriteFrame::grid(texture, sheet.columns, sheet.rows);
    // Without frames no sprite is made and nothing calls back, so this part of the face stays
    // still for good.
    if (frames.empty()) return;
    face.sprite = make<Sprite>(frames.front().get());
    face.sprite->setPosition(eyes ? place.eyes : place.mouth);
    // The strip plays once and starts again as a new sprite.
    face.sprite->runAction(act::sequence(
        {act::animate(frames, kSecondsAFrame), act::call([this, eyes] { eyes ? repeatAniEye() : repeatAniMouth(); })}));
    addChild(face.sprite, kFaceZ);
}

// Works only while the quest talk is the current popup state. The close button is asked first and
// ends the round if it was used.
void CPannelQuestEpisode::loopCheckTouched(float) {
    if (ZamUtility::getGamePopupState() != State::QuestTalk) return;
    if (pollButtons({m_close})) return;
    for (int i = 0; i < kColumns; ++i) {
        // A column whose story picture is absent has not been reached, so a touch on it is
        // ignored.
        if (m_columns[i].story && m_columns[i].background && m_columns[i].background->isSelected()) {
            return story_Image_Touch(i + 1);
        }
    }
}

// The column number makes no difference: each picture opens the menu of the same slot. The panel
// closes first, so the slot is already in its next state when the menu opens.
void CPannelQuestEpisode::story_Image_Touch(int) {
    BackToGamePlay();
    book().OpenQuestMenu(m_slot);
}

void CPannelQuestEpisode::BackToGamePlay() {
    // Ends the polling before anything else, so that a button still held cannot trigger a second
    // close.
    stopPolling();
    QuestStateData& data = book().slotData(m_slot);
    data.goTo(data.nextState);
    closeToPlay();
    playEffect(Sound::Close);
}
