// A tree of joints that swing over the length of a motion, and the layers that each moment of it gives.
#pragma once

#include "game/character/animation/AnimationRecords.h"
#include "tools/bake/characters/Strip.h"

namespace bake::rig {

using PartKinds = std::map<std::string, PartKind>;

class Skeleton {
public:
    // Each clause is `view VIEW`, `mirror`, or `JOINT KEY=VALUE...`, which adds to what earlier clauses said of the
    // joint.
    Skeleton(const std::vector<Texts>& clauses, const PartKinds& parts);

    // Bottom first. `time` runs from 0 to 1 over the motion.
    std::vector<_ANIDATA_LAYER> layersAt(double time) const;

private:
    struct Wave {
        std::string channel;
        double amplitude, beats, phase;
    };

    struct Joint {
        std::string name;
        std::string parent;
        const PartKind* part = nullptr;
        std::vector<const PartKind*> covers;  // laid over it, in the same place
        std::map<std::string, double> rest;   // by channel: x, y, r, z, grow, squash
        std::vector<Wave> waves;
        std::string expression;
        bool blinks = false;
        bool flipped = false;

        double valueAt(const std::string& channel, double time) const;
    };

    struct Placement {
        Point position;
        double rotation = 0;
        double scale = 1;
        double depth = 0;
    };

    void apply(const Texts& clause, const PartKinds& parts);
    Placement place(const Joint& joint, double time) const;
    const Joint* find(const std::string& name) const;

    std::string m_view;
    bool m_mirrored = false;
    std::vector<Joint> m_joints;  // a parent comes before its children
};

}  // namespace bake::rig
