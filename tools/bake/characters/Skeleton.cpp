/*
 * Builds a tree of joints from the clauses of a pose and works out which part pictures to draw,
 * and where, at a given time. The constructor hands joint clauses to apply, which gathers resting
 * values and waves by channel. layersAt then has place follow each joint up through its parents,
 * and returns the layers sorted by depth. Nothing changes after construction, so times may be
 * asked for in any order. Joints point into the PartKinds passed in, which must outlive the
 * Skeleton.
 */
#include "tools/bake/characters/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace bake::rig {
namespace {

// Shares of the motion's length, with the end left out: in a motion of 100 ticks, ticks 70 to 76
// are shut.
constexpr double kBlinkStart = 0.7;
constexpr double kBlinkEnd = 0.77;
const Tags kChannels{"x", "y", "r", "z", "grow", "squash"};

// Searches the whole clause, so all the waves that one clause adds share its beats and phase,
// wherever those words stand.
double optionOf(const Texts& clause, const std::string& key, double fallback) {
    const auto word =
        std::ranges::find_if(clause, [&](const std::string& text) { return text.starts_with(key + "="); });
    return word == clause.end() ? fallback : number(word->substr(key.size() + 1));
}

}  // namespace

Skeleton::Skeleton(const std::vector<Texts>& clauses, const PartKinds& parts) {
    for (const Texts& clause : clauses) {
        if (wordAt(clause, 0) == "view") {
            m_view = wordAt(clause, 1);
        } else if (clause.front() == "mirror") {
            m_mirrored = true;
        } else {
            apply(clause, parts);
        }
    }
}

// Works on a copy that is stored at the end, so a word that throws leaves m_joints as it was. A
// parent must already be known and can be named only in the joint's first clause, which rules out
// loops and keeps parents ahead of their children.
void Skeleton::apply(const Texts& clause, const PartKinds& parts) {
    const auto known = std::ranges::find(m_joints, clause.front(), &Joint::name);
    Joint joint = known == m_joints.end() ? Joint{.name = clause.front()} : *known;

    for (auto word = clause.begin() + 1; word != clause.end(); ++word) {
        const Texts pair = split(*word, '=');
        const std::string &key = pair.front(), &value = pair.back();
        if (kChannels.contains(key)) {
            // `r=5~10 beats=2` rests at 5 and swings between -5 and 15, twice in the motion. Both
            // resting values and waves add up over the clauses of a joint.
            const Texts terms = split(value, '~');
            joint.rest[key] += number(terms.front());
            if (terms.size() > 1)
                joint.waves.push_back(
                    {key, number(terms[1]), optionOf(clause, "beats", 1), optionOf(clause, "phase", 0)});
        } else if (key == "of" && find(value) && known == m_joints.end()) {
            joint.parent = value;
        } else if (key == "part" && parts.contains(value)) {
            joint.part = &parts.at(value);
            // A later clause may give the joint another part, and the covers of the old one must
            // not stay.
            joint.covers.clear();
            for (const auto& [name, cover] : parts) {
                if (cover.over == value) joint.covers.push_back(&cover);
            }
        } else if (key == "look") {
            joint.blinks = value == "blink";
            joint.expression = joint.blinks ? "open" : value;
        } else if (key == "flip") {
            joint.flipped = true;
        } else if (key != "beats" && key != "phase") {
            throw Error("joint " + joint.name + " cannot have " + *word);
        }
    }
    (known == m_joints.end() ? m_joints.emplace_back() : *known) = joint;
}

const Skeleton::Joint* Skeleton::find(const std::string& name) const {
    const auto joint = std::ranges::find(m_joints, name, &Joint::name);
    return joint == m_joints.end() ? nullptr : &*joint;
}

double Skeleton::Joint::valueAt(const std::string& channel, double time) const {
    double value = rest.contains(channel) ? rest.at(channel) : 0;
    for (const Wave& wave : waves) {
        if (wave.channel == channel) value += wave.amplitude * std::sin(kTurn * (wave.beats * time + wave.phase));
    }
    return value;
}

// The parent's turn and scale act on the joint's offset; the joint's own `r` and `grow` act on its
// drawing and its children. Under a parent turned by 90 degrees, an offset of x=10, y=0 ends at
// (0, 10) from that parent.
Skeleton::Placement Skeleton::place(const Joint& joint, double time) const {
    const Placement base = joint.parent.empty() ? Placement{} : place(*find(joint.parent), time);
    const double x = joint.valueAt("x", time) * base.scale, y = joint.valueAt("y", time) * base.scale;
    const double angle = base.rotation * kTurn / 360, sine = std::sin(angle), cosine = std::cos(angle);
    return {{base.position.x + x * cosine - y * sine, base.position.y + x * sine + y * cosine},
            base.rotation + joint.valueAt("r", time),
            base.scale * (1 + joint.valueAt("grow", time)),
            base.depth + joint.valueAt("z", time)};
}

std::vector<_ANIDATA_LAYER> Skeleton::layersAt(double time) const {
    // Equal depths keep the order of insertion, so of two such joints the one first named later
    // lies on top.
    std::multimap<double, _ANIDATA_LAYER> byDepth;
    for (const Joint& joint : m_joints) {
        const bool shut = joint.blinks && time >= kBlinkStart && time < kBlinkEnd;
        const Tags tags{m_view, shut ? "shut" : joint.expression};
        const auto frame = joint.part ? joint.part->frameFor(tags) : std::nullopt;
        // A joint without a part, or without a frame for these tags, gives no layer, but place
        // still carries its children along.
        if (!frame) continue;

        const Placement at = place(joint, time);
        const double scale = at.scale / kPixelsPerPoint;  // strips are painted finer, so that they bear the zoom
        // Mirroring reflects x within the box, negates the turn and reverses the flip, so a
        // flipped joint in a mirrored pose is back at 1. Squash lowers the height alone and does
        // not reach the children: at 0.2, scaleY is 0.8 of scaleX.
        const _ANIDATA_LAYER layer{.kind = joint.part->kind,
                                   .stripFrame = *frame,
                                   .rotation = float(m_mirrored ? -at.rotation : at.rotation),
                                   .x = float(m_mirrored ? part::kBoxWidth - at.position.x : at.position.x),
                                   .y = float(at.position.y),
                                   .scaleX = float(scale),
                                   .scaleY = float(scale * (1 - joint.valueAt("squash", time))),
                                   .flip = joint.flipped != m_mirrored ? -1.f : 1.f};
        byDepth.emplace(at.depth, layer);
        // Right over it, before whatever else lies at its depth, such as a shoe on a leg.
        for (const PartKind* cover : joint.covers) {
            const auto coverFrame = cover->frameFor(tags);
            if (!coverFrame) continue;
            _ANIDATA_LAYER over = layer;
            over.kind = cover->kind;
            over.stripFrame = *coverFrame;
            byDepth.emplace(at.depth, over);
        }
    }
    std::vector<_ANIDATA_LAYER> layers;
    for (const auto& [depth, layer] : byDepth) layers.push_back(layer);
    return layers;
}

}  // namespace bake::rig
