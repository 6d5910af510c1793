// The statements of the files in content/characters, and what their readers share.
#pragma once

#include "tools/bake/Syntax.h"

#include <set>

namespace bake::rig {

using Texts = std::vector<std::string>;
using Tags = std::set<std::string>;

// `head | clause | clause ...`
struct Statement {
    explicit Statement(const Line& line);

    Texts head;
    std::vector<Texts> clauses;
};

// Named lists of clauses, which other clauses take in with `use NAME ARGUMENT...`.
class Macros {
public:
    void define(const std::string& name, std::vector<Texts> clauses) { m_bodies[name] = std::move(clauses); }
    // With every `use` replaced by its body, and there each `$N` by its Nth argument.
    std::vector<Texts> expand(const std::vector<Texts>& clauses, int depth = 0) const;

private:
    std::map<std::string, std::vector<Texts>> m_bodies;
};

// These throw an Error for a word that is missing or no number.
const std::string& wordAt(const Texts& words, size_t index);
double number(std::string_view word);

}  // namespace bake::rig
