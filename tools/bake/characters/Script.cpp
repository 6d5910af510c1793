#include "tools/bake/characters/Script.h"

namespace bake::rig {
namespace {

constexpr int kMaxDepth = 8;

std::vector<Texts> withArguments(std::vector<Texts> body, const Texts& use) {
    constexpr size_t kFirstArgument = 2;
    for (Texts& clause : body) {
        for (std::string& word : clause) {
            for (size_t index = kFirstArgument; index < use.size(); ++index)
                word = replaceAll(word, "$" + std::to_string(index - kFirstArgument + 1), use[index]);
        }
    }
    return body;
}

}  // namespace

// A quoted word keeps its quotes, so that the manifest layers under and over a portrait read it as a text: an empty
// one, one with spaces, or one that could be taken for a colour.
Statement::Statement(const Line& line) {
    for (const Words& part : partsOf(line.text)) {
        Texts& texts = head.empty() ? head : clauses.emplace_back();
        for (const Word& word : part) {
            const char quote = word.text.find('\'') == std::string::npos ? '\'' : '"';
            texts.push_back(word.quoted ? quote + word.text + quote : word.text);
        }
    }
}

std::vector<Texts> Macros::expand(const std::vector<Texts>& clauses, int depth) const {
    if (depth > kMaxDepth) throw Error("a definition uses itself");
    std::vector<Texts> expanded;
    for (const Texts& clause : clauses) {
        if (wordAt(clause, 0) != "use") {
            expanded.push_back(clause);
            continue;
        }
        const auto body = m_bodies.find(wordAt(clause, 1));
        if (body == m_bodies.end()) throw Error("nothing is called " + clause[1]);
        for (Texts& inner : expand(withArguments(body->second, clause), depth + 1))
            expanded.push_back(std::move(inner));
    }
    return expanded;
}

const std::string& wordAt(const Texts& words, size_t index) {
    if (index >= words.size()) throw Error("a word is missing" + (words.empty() ? "" : " after " + words.back()));
    return words[index];
}

double number(std::string_view word) {
    const std::optional<double> value = numberOf(word);
    if (!value) throw Error(std::string(word) + " is no number");
    return *value;
}

}  // namespace bake::rig
