/*
 * Reads lines about parts, drawings, poses, items, motions and portraits, and adds the resulting
 * pictures and binary record tables to the Plan. readCharacters takes one Rig through the lines
 * three times: parts and macros first, then items and motions, then portraits, which look up
 * finished items. The tables are written last. They refer to one another by index: a motion to a
 * range of frames, a frame to a range of layers, a texture info to its name and to further infos.
 * Entries are therefore appended and never moved or removed.
 */
#include "tools/bake/characters/Rig.h"

#include "game/character/animation/AnimationNumbers.h"
#include "tools/bake/art/Picture.h"
#include "tools/bake/characters/Skeleton.h"

#include <algorithm>
#include <optional>

namespace bake {
namespace {

using namespace rig;

// Takes the records' memory as it lies, so Record has to be a plain struct whose layout is that of
// the written table.
template <class Record>
Bytes bytesOf(const std::vector<Record>& records) {
    return {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record)};
}

// One picture of an item, or of the body.
struct Drawing {
    PartKind part;
    std::vector<Texts> strokes;

    // All that its look depends on.
    std::string recipe() const {
        // One changed colour or tag changes this text. The part's kind and `over` stay out of it,
        // since paintFrame and paintStrip read neither.
        std::string text = std::to_string(part.size.w) + " " + std::to_string(part.size.h);
        for (const Tags& frame : part.frames) {
            for (const std::string& tag : frame) text += " " + tag;
        }
        for (const Texts& stroke : strokes) {
            for (const std::string& word : stroke) text += " " + word;
        }
        return text;
    }
};

using PlacedDrawings = std::vector<std::pair<_ANIDATA_LAYER, Drawing>>;

// `backdrop` and `overlay` are painted under and over the figure; either may be missing.
Bytes paintPortrait(Size size, const PlacedDrawings& parts, const std::optional<Picture>& backdrop,
                    const std::optional<Picture>& overlay) {
    const Canvas canvas(size);
    const auto paint = [&](const std::optional<Picture>& layers) {
        if (layers) layers->paint(canvas.cr());
    };
    paint(backdrop);
    for (const auto& [layer, drawing] : parts) {
        const Saved saved(canvas.cr());
        // Cairo applies the last of these to the drawing first: it is scaled about its own centre,
        // then turned, then moved into place. kPixelsPerPoint undoes the division in
        // Skeleton::layersAt, so a joint of scale 1 is drawn at scale 1.
        cairo_translate(canvas.cr(), layer.x, layer.y);
        cairo_rotate(canvas.cr(), layer.rotation * kTurn / 360);
        cairo_scale(canvas.cr(), layer.flip * layer.scaleX * kPixelsPerPoint, layer.scaleY * kPixelsPerPoint);
        // stripFrame counts from 1, as PartKind::frameFor gives it.
        paintFrame(canvas.cr(), drawing.part.frames[layer.stripFrame - 1], drawing.strokes);
    }
    paint(overlay);
    return canvas.png();
}

class Rig {
public:
    Rig(std::shared_ptr<const OwnStyles> styles, Plan& plan) : m_styles(std::move(styles)), m_plan(plan) {}

    // Definitions come in the first pass, so that the order of the files does not matter.
    void define(const Statement& statement);
    void build(const Statement& statement, const std::string& origin);
    void portray(const Statement& statement, const std::string& origin);  // once every item is built
    void write(const std::string& origin);

private:
    void definePart(const Texts& head);
    void addItem(const Statement& statement, const std::string& origin);
    int addPicture(const Texts& clause, int type, const std::string& origin);
    void addMotion(const Statement& statement);
    // The pointers lead into m_drawings and hold only until addPicture grows it again, which is
    // why portraits wait for the last item.
    std::multimap<int, const Drawing*> outfitOf(const Texts& partsAndItems) const;

    std::shared_ptr<const OwnStyles> m_styles;
    Plan& m_plan;
    PartKinds m_parts;
    Macros m_macros;
    std::map<int, _ANIMATION_DATA> m_motions;  // by record index
    std::vector<_FRAMEDATA> m_frames;
    std::vector<_ANIDATA_LAYER> m_layers;
    std::vector<_TEXTUREINFO> m_infos;
    // Each name ends in a newline, and its place in the row is the nameIndex of a texture info.
    std::string m_names;
    std::vector<Drawing> m_drawings;  // one for each name
};

// Refuses unknown keywords here, because build and portray pass over what they do not handle. A
// later part, drawing or pose replaces an earlier one of its name, and drawings and poses share
// one set of names.
void Rig::define(const Statement& statement) {
    const std::string& keyword = wordAt(statement.head, 0);
    if (keyword == "part") {
        definePart(statement.head);
    } else if (keyword == "drawing" || keyword == "pose") {
        m_macros.define(wordAt(statement.head, 1), statement.clauses);
    } else if (keyword != "item" && keyword != "motion" && keyword != "portrait") {
        throw Error("no statement is called " + keyword);
    }
}

void Rig::build(const Statement& statement, const std::string& origin) {
    if (statement.head.front() == "item") addItem(statement, origin);
    if (statement.head.front() == "motion") addMotion(statement);
}

// part NAME KIND WIDTH HEIGHT [FRAME...] [over=PART]
void Rig::definePart(const Texts& head) {
    // The words before it are `part`, name, kind, width and height. So `part arm 4 20 30 q s.open`
    // gives kind 4 and two frames of 20 by 30, one tagged q and one tagged both s and open.
    constexpr size_t kFirstFrame = 5;
    PartKind part{int(number(wordAt(head, 2))), {number(wordAt(head, 3)), number(wordAt(head, 4))}, {}};
    for (size_t index = kFirstFrame; index < head.size(); ++index) {
        if (head[index].starts_with("over=")) {
            part.over = head[index].substr(std::string_view("over=").size());
            continue;
        }
        const Texts tags = split(head[index], '.');
        part.frames.emplace_back(tags.begin(), tags.end());
    }
    // A single frame without tags fits whatever view and expression a joint shows.
    if (part.frames.empty()) part.frames.emplace_back();
    m_parts[head[1]] = part;
}

// item TYPE | PART DRAWING COLOUR... | ...   The first picture brings the others along.
void Rig::addItem(const Statement& statement, const std::string& origin) {
    const std::string& type = wordAt(statement.head, 1);
    if (type == "body") {
        for (const Texts& clause : statement.clauses) {
            // One body picture serves both sexes: the second record differs in its type but keeps
            // the nameIndex, so no second file is planned. It has to be a copy, as the first
            // record must keep its own type.
            _TEXTUREINFO otherSex = m_infos[addPicture(clause, part::kBodyOfSex0, origin)];
            otherSex.type = part::kBodyOfOtherSex;
            m_infos.push_back(otherSex);
        }
        return;
    }
    std::vector<int> pictures;
    for (const Texts& clause : statement.clauses) pictures.push_back(addPicture(clause, int(number(type)), origin));
    if (pictures.empty() || pictures.size() > _TEXTUREINFO{}.subParts.size() + 1)
        throw Error("an item has 1 to 6 pictures");
    // With pictures at 7, 8 and 9, record 7 gets the subParts 8 and 9, and its other slots keep
    // their default. The check above keeps the copy within the array and makes sure that there is
    // a front.
    std::copy(pictures.begin() + 1, pictures.end(), m_infos[pictures.front()].subParts.begin());
}

int Rig::addPicture(const Texts& clause, int type, const std::string& origin) {
    const auto found = m_parts.find(wordAt(clause, 0));
    if (found == m_parts.end()) throw Error("no part is called " + clause.front());
    const PartKind& part = found->second;

    // Turns the clause into a macro call: `hat cap red` becomes `use cap red`, which takes in the
    // strokes of `cap` with red for each `$1`.
    Texts use = clause;
    use.front() = "use";
    const Drawing& drawing = m_drawings.emplace_back(Drawing{part, m_macros.expand({use})});

    // Type 3 of a part `hat` is named hat_3, while a negative type leaves the plain `hat`.
    const std::string name = found->first + (type < 0 ? "" : "_" + std::to_string(type));
    // The lambda keeps its own copy of the drawing, because `drawing` refers into m_drawings,
    // whose elements move when a later picture makes it grow.
    m_plan.add("/Images/" + name + ".png",
               {origin, drawing.recipe(), [drawing] { return paintStrip(drawing.part, drawing.strokes); }});
    // The newlines so far count the names before this one. m_drawings gains one entry for each
    // name, so the same index also finds the drawing in outfitOf; the two have to grow together.
    m_infos.push_back({.kind = part.kind,
                       .type = type,
                       .nameIndex = int(std::ranges::count(m_names, '\n')),
                       .frameWidth = float(part.size.w * kPixelsPerPoint),
                       .frameHeight = float(part.size.h * kPixelsPerPoint)});
    m_names += name + "\n";
    return int(m_infos.size()) - 1;
}

// motion NUMBER[,NUMBER...] TICKS | CLAUSE | ...
void Rig::addMotion(const Statement& statement) {
    const Skeleton skeleton(m_macros.expand(statement.clauses), m_parts);
    const int ticks = int(number(wordAt(statement.head, 2)));
    // Both ends of a range are inclusive, for frames as for layers. With 10 frames stored and 4
    // ticks, the motion spans frames 10 to 13. This must be taken before the loop, which makes
    // m_frames longer.
    const _ANIMATION_DATA motion{.firstFrame = int(m_frames.size()), .lastFrame = int(m_frames.size()) + ticks - 1};
    for (int tick = 0; tick < ticks; ++tick) {
        const int firstLayer = int(m_layers.size());
        // Four ticks sample the times 0, 0.25, 0.5 and 0.75. Time 1 is left out, since waves of
        // whole beats are back at their start there and a loop would show that moment twice.
        std::ranges::copy(skeleton.layersAt(double(tick) / ticks), std::back_inserter(m_layers));
        m_frames.push_back({.firstLayer = firstLayer, .lastLayer = int(m_layers.size()) - 1});
    }
    for (const std::string& word : split(statement.head[1], ',')) {
        const double asked = number(word);
        if (asked < 0 || asked >= anim::kNumbers) throw Error("there is no animation number " + word);
        // Different animation numbers can lead to one record. emplace leaves an existing entry
        // alone and reports it, so a clash becomes an error and not a silent overwrite.
        if (!m_motions.emplace(anim::kRecordOfNumber[int(asked)], motion).second)
            throw Error("animation " + word + " shares its record with an earlier motion");
    }
}

// By part kind: the body, and over it the items that pairs of `PART ITEM` name.
std::multimap<int, const Drawing*> Rig::outfitOf(const Texts& partsAndItems) const {
    // Entries of one kind keep the order in which they were added, so the body's drawing is
    // painted first and the item's over it.
    std::multimap<int, const Drawing*> outfit;
    const auto wear = [&](const _TEXTUREINFO& info) { outfit.emplace(info.kind, &m_drawings[info.nameIndex]); };
    for (const _TEXTUREINFO& info : m_infos) {
        // Body records come in pairs, so asking for one sex takes each picture once. The face is
        // left off unless a pair asks for one.
        if (info.type == part::kBodyOfSex0 && info.kind != part::kFace) wear(info);
    }
    for (size_t index = 0; index < partsAndItems.size(); index += 2) {
        const std::string& name = partsAndItems[index];
        const int item = int(number(wordAt(partsAndItems, index + 1)));
        // The first record with this kind and type is taken. `contains` has to come before `at`,
        // which would throw its own exception for an unknown part.
        const auto info = std::ranges::find_if(m_infos, [&](const _TEXTUREINFO& candidate) {
            return m_parts.contains(name) && candidate.kind == m_parts.at(name).kind && candidate.type == item;
        });
        if (info == m_infos.end()) throw Error("there is no " + name + " " + std::to_string(item));
        wear(*info);
        for (int subPart : info->subParts) {
            // A negative entry is a slot without a picture.
            if (subPart >= 0) wear(m_infos[subPart]);
        }
    }
    return outfit;
}

// portrait PATH WIDTH HEIGHT | PART ITEM PART ITEM ... | CLAUSE | ...
// A clause "backdrop LAYER" is a manifest layer painted under the figure, such as the card of a button, and
// "overlay LAYER" one painted over it, such as a counter that it stands behind.
void Rig::portray(const Statement& statement, const std::string& origin) {
    if (statement.head.front() != "portrait") return;
    if (statement.clauses.empty()) throw Error("a portrait needs clothes and a pose");
    const Size size{number(wordAt(statement.head, 2)), number(wordAt(statement.head, 3))};
    const auto outfit = outfitOf(statement.clauses.front());
    std::vector<Texts> clauses;
    std::string backdrop, overlay;
    for (auto clause = statement.clauses.begin() + 1; clause != statement.clauses.end(); ++clause) {
        const bool under = !clause->empty() && clause->front() == "backdrop";
        if (!under && (clause->empty() || clause->front() != "overlay")) {
            clauses.push_back(*clause);
            continue;
        }
        // Several backdrop or overlay clauses add up in their order. `backdrop card red` adds ` |
        // card red`, which pictureOf turns into `120x80 | card red` for a portrait of 120 by 80.
        std::string& layers = under ? backdrop : overlay;
        layers += " |";
        for (auto word = clause->begin() + 1; word != clause->end(); ++word) layers += " " + *word;
    }
    // A manifest line without its path, so that it may use the manifests' own styles.
    const auto pictureOf = [&](const std::string& layers) -> std::optional<Picture> {
        if (layers.empty()) return std::nullopt;
        return Picture(statement.head[2] + "x" + statement.head[3] + layers, m_styles);
    };
    const std::optional<Picture> under = pictureOf(backdrop), over = pictureOf(overlay);
    const Skeleton pose(m_macros.expand(clauses), m_parts);

    // A portrait is the first moment of its pose, at which a blinking joint is still open.
    const std::vector<_ANIDATA_LAYER> layers = pose.layersAt(0);
    PlacedDrawings parts;
    // The recipes of the layers hold the styles that they use, so that a changed style paints the portrait again.
    std::string recipe = statement.head[2] + " " + statement.head[3] + " " + digestOf(bytesOf(layers));
    for (const std::optional<Picture>& picture : {under, over}) recipe += " | " + (picture ? picture->recipe() : "");
    for (const _ANIDATA_LAYER& layer : layers) {
        // A layer names no more than a part kind, so it is repeated for each worn drawing of that
        // kind, and a kind that nobody wears leaves no trace. The drawing joins the list and its
        // recipe the text in one step.
        for (auto [worn, end] = outfit.equal_range(layer.kind); worn != end; ++worn)
            recipe += parts.emplace_back(layer, *worn->second).second.recipe();
    }
    // The lambda holds copies, so that painting does not depend on the Rig, which is gone once
    // readCharacters returns.
    m_plan.add(statement.head[1] + ".png",
               {origin, recipe, [size, parts, under, over] { return paintPortrait(size, parts, under, over); }});
}

// A missing record would freeze whoever waits for its end, so every other one idles.
void Rig::write(const std::string& origin) {
    const auto idle = m_motions.find(anim::kRecordOfNumber[anim::kIdle]);
    if (idle == m_motions.end()) throw Error("motion 0 is missing");
    std::vector<_ANIMATION_DATA> animations(2 * anim::kRecordsPerSex, idle->second);
    // Both sexes move alike: if each had 100 records, a motion in record 5 would also go to record
    // 105.
    for (const auto& [record, motion] : m_motions)
        animations[record] = animations[record + anim::kRecordsPerSex] = motion;

    const std::string served = "/";
    m_plan.addBytes(served + zamfile::kAnimations, origin, bytesOf(animations));
    m_plan.addBytes(served + zamfile::kFrames, origin, bytesOf(m_frames));
    m_plan.addBytes(served + zamfile::kOffsets, origin, bytesOf(std::vector<_OFFSET>(1)));  // no part is shifted
    m_plan.addBytes(served + zamfile::kTextureInfos, origin, bytesOf(m_infos));
    m_plan.addBytes(served + zamfile::kTextureNames, origin, m_names);
    m_plan.addBytes(zamfile::kLayers, origin, bytesOf(m_layers));
}

}  // namespace

// One Rig serves all the files, so names and indexes run on from file to file. Each pass parses
// the line again inside attempt, so that an Error from parsing takes the same way as one from the
// Rig.
void readCharacters(const std::vector<Source>& sources, std::shared_ptr<const OwnStyles> styles, Plan& plan) {
    if (sources.empty()) return;
    std::vector<Line> lines;
    for (const Source& source : sources) std::ranges::copy(linesOf(source), std::back_inserter(lines));

    Rig rig(std::move(styles), plan);
    for (const Line& line : lines) plan.attempt(line.origin, [&] { rig.define(Statement(line)); });
    for (const Line& line : lines) plan.attempt(line.origin, [&] { rig.build(Statement(line), line.origin); });
    for (const Line& line : lines) plan.attempt(line.origin, [&] { rig.portray(Statement(line), line.origin); });
    // The tables come from all the files together, so the first one stands in as their origin.
    plan.attempt(sources.front().name, [&] { rig.write(sources.front().name); });
}

}  // namespace bake
