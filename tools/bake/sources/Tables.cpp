/*
 * Reads CSV tables into property lists, and asks for the pictures that their rows call for. For
 * each source, TableReader first collects the "#!" directions, then reads the first remaining line
 * as keys and the others as rows, each of which may add art to the gallery and names to the list
 * of needed pictures. Rows gather in tables by name across all sources, so lists are written only
 * in finish(). checkNeededPictures looks in the plan's jobs, so it has to run once they have all
 * been planned.
 */
#include "tools/bake/sources/Tables.h"

#include "tools/bake/sources/PropertyList.h"

#include <algorithm>

namespace bake {
namespace {

using Row = std::vector<std::pair<std::string, std::string>>;

struct Table {
    std::string origin;
    std::string folder = "/Plist";
    bool zipped = false;
    std::vector<Row> rows;
};

// "needs PATH [where COLUMN=VALUE|COLUMN!=VALUE]": a picture that each row, or each row that passes the test, names.
struct Need {
    std::string path, column, value;
    bool equal = true;

    bool appliesTo(const Row& row) const {
        // A need without a "where" has no column and holds for each row.
        if (column.empty()) return true;
        const auto cell = std::ranges::find(row, column, &Row::value_type::first);
        if (cell == row.end()) throw Error("there is no column " + column);
        return (cell->second == value) == equal;
    }
};

struct Directions {
    std::string file, folder;
    bool zipped = false;
    std::vector<Line> art;
    std::vector<Need> needs;
    std::vector<std::string> empty;
};

Need needOf(const std::string& text) {
    constexpr std::string_view kWhere = " where ";
    const size_t where = text.find(kWhere);
    // "a.png where Kind!=none" gives the path "a.png", the column "Kind", the value "none" and
    // equal = false.
    if (where == std::string::npos) return {text};
    const std::string test = text.substr(where + kWhere.size());
    const size_t equals = test.find('=');
    // An equals sign at the very start is refused here, so the look at the character before it
    // stays within the string.
    if (equals == std::string::npos || equals == 0) throw Error("a where is COLUMN=VALUE or COLUMN!=VALUE");
    const bool unequal = test[equals - 1] == '!';
    return {text.substr(0, where), test.substr(0, equals - unequal), test.substr(equals + 1), !unequal};
}

// The line a,"b,""c""" gives the two cells a and b,"c". A quote opens a cell only at its start, so
// one in the middle of plain text is kept as text.
std::vector<std::string> cellsOf(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        // The doubled quote is tested first, as otherwise its first half would close the cell.
        if (quoted && line.substr(at).starts_with("\"\""))
            cells.back() += line[++at];
        else if (line[at] == '"' && (quoted || cells.back().empty()))
            quoted = !quoted;
        else if (line[at] == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += line[at];
    }
    if (quoted) throw Error("a quote is never closed");
    // The source is split into lines before its quotes are read, so a cell cannot hold a real line
    // break; a written backslash and n stand for one.
    for (std::string& cell : cells) cell = replaceAll(cell, "\\n", "\n");
    return cells;
}

// Nothing when the pattern takes a cell that is empty in this row.
std::optional<std::string> fillIn(std::string pattern, const Row& row) {
    for (const auto& [key, cell] : row) {
        const std::string mark = "<" + key + ">";
        if (cell.empty() && pattern.find(mark) != pattern.npos) return std::nullopt;
        // A mark that matches no column is left in the pattern as it stands.
        pattern = replaceAll(pattern, mark, cell);
    }
    return pattern;
}

// Repeated art, needs and empty directions add up, while a later file or folder replaces the
// earlier one.
void readDirection(const Line& line, Directions& directions) {
    const auto [word, rest] = splitFirstWord(line.text);
    if (word == "art")
        directions.art.push_back({line.origin, rest});
    else if (word == "needs")
        directions.needs.push_back(needOf(rest));
    else if (word == "file")
        directions.file = rest;
    else if (word == "folder")
        directions.folder = rest;
    else if (word == "zip")
        directions.zipped = true;
    else if (word == "empty")
        std::ranges::copy(expandFamily(rest), std::back_inserter(directions.empty));
    else
        throw Error("there is no direction " + word);
}

Bytes listOf(const std::vector<Row>& rows) {
    PropertyList list("array");
    for (const Row& row : rows) {
        const pugi::xml_node dict = list.root().append_child("dict");
        for (const auto& [key, cell] : row)
            if (!key.starts_with('_')) addText(dict, key.substr(key.starts_with('\\') ? 1 : 0), cell);
    }
    return list.bytes();
}

class TableReader {
public:
    TableReader(Gallery& gallery, Plan& plan) : m_gallery(gallery), m_plan(plan) {}

    void read(const Source& source) {
        // Directions hold for one source only. Without a file direction the table takes the
        // source's name, so tables/Items.csv fills "Items".
        m_directions = {};
        m_directions.file = fs::path(source.name).stem().string();
        std::vector<Line> lines;
        int number = 0;
        for (const std::string& text : split(replaceAll(source.text, "\r", ""), '\n')) {
            // Counts comments and blank lines too, so that origins give the true line in the
            // source.
            const std::string origin = source.origin(++number);
            if (text.starts_with("#!"))
                m_plan.attempt(origin, [&] { readDirection({origin, text.substr(2)}, m_directions); });
            else if (!text.empty() && !text.starts_with('#'))
                lines.push_back({origin, text});
        }
        // Made now so that a source without rows still yields an empty list. A file name with
        // marks in it is known only row by row.
        if (m_directions.file.find('<') == std::string::npos) table(m_directions.file, source.name);
        for (const std::string& name : m_directions.empty) table(name, source.name);

        std::vector<std::string> keys;
        for (const Line& line : lines)
            m_plan.attempt(line.origin, [&] { keys.empty() ? void(keys = cellsOf(line.text)) : addRow(keys, line); });
    }

    std::vector<Line> finish() {
        for (const auto& [name, table] : m_tables) {
            // A zipped table "Items" in the default folder goes to /Plist/Items.zip, with
            // Items.plist inside.
            const std::string file = name + ".plist", path = table.folder + "/" + (table.zipped ? name + ".zip" : file);
            const Bytes list = listOf(table.rows);
            m_plan.attempt(table.origin, [&] {
                m_plan.addBytes(path, table.origin, table.zipped ? zipOf({{file, list}}) : list);
            });
        }
        return m_needed;
    }

private:
    // Finds or makes a table. When several sources share one, the first origin stays, the latest
    // folder direction wins, and one zip direction is enough.
    Table& table(const std::string& name, const std::string& origin) {
        Table& table = m_tables[name];
        if (table.origin.empty()) table.origin = origin;
        if (!m_directions.folder.empty()) table.folder = m_directions.folder;
        table.zipped |= m_directions.zipped;
        return table;
    }

    void addRow(const std::vector<std::string>& keys, const Line& line) {
        std::vector<std::string> cells = cellsOf(line.text);
        if (cells.size() > keys.size()) throw Error("the row has more cells than the table has keys");
        // A short row is filled up with empty cells, so each key has a cell, and patterns that use
        // one of the added cells are skipped.
        cells.resize(keys.size());
        Row row;
        for (size_t column = 0; column < keys.size(); ++column) {
            row.emplace_back(keys[column], cells[column]);
            // A cell that ends like a picture's file name is needed without any direction.
            if (isPictureName(cells[column])) m_needed.push_back({line.origin, cells[column]});
        }
        for (const Line& art : m_directions.art)
            if (const auto text = fillIn(art.text, row)) m_gallery.addLine({line.origin, *text});
        for (const Need& need : m_directions.needs)
            if (need.appliesTo(row))
                if (const auto path = fillIn(need.path, row)) m_needed.push_back({line.origin, pictureFile(*path)});
        const auto name = fillIn(m_directions.file, row);
        if (!name) throw Error("the row does not say which table it goes to");
        // Comes last because the row is moved away here, and the patterns above still read it.
        table(*name, line.origin).rows.push_back(std::move(row));
    }

    Gallery& m_gallery;
    Plan& m_plan;
    Directions m_directions;
    std::map<std::string, Table> m_tables;
    std::vector<Line> m_needed;
};

}  // namespace

std::vector<Line> readTables(const std::vector<Source>& tables, Gallery& gallery, Plan& plan) {
    TableReader reader(gallery, plan);
    // One reader serves all sources, which is what lets their rows meet in one table.
    for (const Source& source : tables) reader.read(source);
    return reader.finish();
}

void checkNeededPictures(const std::vector<Line>& needed, Plan& plan) {
    for (const auto& [origin, name] : needed) {
        // The slash keeps the match to whole names: "cat.png" is found in "art/cat.png" but not in
        // "art/bobcat.png". The first test below covers a job whose whole path is the name.
        const auto endsInName = [ending = "/" + name](const auto& job) { return job.first.ends_with(ending); };
        if (!plan.jobs.contains(name) && std::ranges::none_of(plan.jobs, endsInName))
            plan.faults.push_back(origin + ": nobody draws " + name);
    }
}

}  // namespace bake
