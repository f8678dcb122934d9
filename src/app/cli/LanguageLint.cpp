/*
 * Checks the translations of the language table in two passes over the same parsed rows.
 * CheckCells compares the cells with the English text; CheckFit then loads the window templates,
 * finds the controls whose text is a key of the table and lays out that key's text in each
 * language within the control's box. Both append to one list, so cell findings come before fit
 * findings. The text is split here into cells, not read through the typed table, because a short
 * row has to stay distinguishable from an empty cell.
 */
#include "app/cli/LanguageLint.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/Resources.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"
#include "platform/uikit/UiKitComponents.h"
#include "refdata/parser/CellText.h"
#include "ui/framework/UiComponents.h"
#include "view/ViewComponents.h"

namespace {

// The boxes are worked out for this one screen size, so the fit findings hold for it and not for
// other shapes.
const engine::Vec2 kScreen{1080, 1920};

struct Row {
    std::string key;
    std::map<std::string, std::string> texts;  // by column, only the cells the line has
};

struct Table {
    std::vector<std::string> codes;  // the language columns, in the header's order
    std::vector<Row> rows;
};

// The first line is skipped, the second holds the column names and the rest are rows, with the key
// in the first cell. A text of fewer than two lines gives an empty table.
Table Parse(const std::string& text) {
    Table t;
    std::vector<std::string_view> lines = CellText::Split(text, '\n');
    if (lines.size() < 2) return t;
    std::vector<std::string_view> header = CellText::Split(CellText::Trim(lines[1]), '\t');
    for (std::size_t i = 1; i < header.size(); ++i) t.codes.emplace_back(CellText::Trim(header[i]));
    for (std::size_t n = 2; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        // Only the carriage return is cut off. The tabs must stay, since an empty last cell would
        // otherwise look like a short row.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (CellText::Trim(line).empty()) continue;
        std::vector<std::string_view> cells = CellText::Split(line, '\t');
        Row row{std::string(CellText::Trim(cells[0])), {}};
        // Cells past the header's columns are dropped, and a column the line does not reach gets
        // no entry. With the columns EN and JA, a key followed by one cell has an EN entry and no
        // JA entry.
        for (std::size_t i = 1; i < cells.size() && i <= t.codes.size(); ++i)
            row.texts[t.codes[i - 1]] = std::string(CellText::Trim(cells[i]));
        t.rows.push_back(std::move(row));
    }
    return t;
}

// Finds marks such as "{0}" and "{1:N2}". The format counts as part of the mark, so "{0}" and
// "{0:N0}" differ, and a multiset keeps repeats: "{0} of {0}" gives two.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+(:[^}]*)?\})");
    std::multiset<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        out.insert(it->str());
    return out;
}

// What `a` has beyond `b`, joined with spaces and empty when there is nothing. Repeats are
// counted: {0} {0} {1} against {0} leaves "{0} {1}".
std::string Join(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::vector<std::string> only;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
    std::string out;
    for (const std::string& s : only) out += (out.empty() ? "" : " ") + s;
    return out;
}

using Out = std::vector<std::string>;

void Add(Out& out, const std::string& key, const std::string& code, const std::string& message) {
    out.push_back("language " + key + " " + code + ": " + message);
}

// The English text: its own column, else the key itself.
std::string English(const Row& row) {
    auto en = row.texts.find("EN");
    return en != row.texts.end() && !en->second.empty() ? en->second : row.key;
}

void CheckCells(const Table& t, Out& out) {
    for (const Row& row : t.rows) {
        const std::multiset<std::string> want = Placeholders(English(row));
        for (const std::string& code : t.codes) {
            auto cell = row.texts.find(code);
            if (cell == row.texts.end()) {
                Add(out, row.key, code, "the key has no cell in this language");
                continue;
            }
            // An empty English cell is allowed because the key then serves as the English text; in
            // another column it is a finding, and its placeholders are not compared as well.
            if (cell->second.empty()) {
                if (code != "EN") Add(out, row.key, code, "the translation is empty");
                continue;
            }
            // The difference is taken both ways. For the English "{0} of {1}", a cell with {0} and
            // {2} lacks {1} and has {2} extra, which makes two findings.
            std::multiset<std::string> got = Placeholders(cell->second);
            if (std::string lacks = Join(want, got); !lacks.empty())
                Add(out, row.key, code, "lacks " + lacks + " of the English text");
            if (std::string extra = Join(got, want); !extra.empty())
                Add(out, row.key, code, "has " + extra + " that the English text lacks");
        }
    }
}

// One text control of a template. `text` points into the node tree it was collected from, so that
// tree must outlive the Bound.
struct Bound {
    std::string where;
    const engine::Text* text;
    engine::Rect box;
};

// Walks the tree depth first. A node is recorded only when it has both a text and a rectangle, but
// its children are visited in either case.
void Collect(const engine::GameObject& node, const std::string& where, std::vector<Bound>& out) {
    const std::string path = where.empty() ? node.Name() : where + "/" + node.Name();
    const auto* rect = node.GetComponent<engine::RectTransform>();
    if (const auto* text = node.GetComponent<engine::Text>(); text && rect)
        out.push_back({path, text, rect->ScreenRect(kScreen)});
    for (const engine::GameObject* child : node.Children()) Collect(*child, path, out);
}

// SDL_ttf must be running before the fonts are opened. If it or a font is missing, one finding
// under "-" says so, and the lint therefore does not pass with the fit unchecked.
void CheckFit(engine::Resources& resources, const Table& t, Out& out) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        return Add(out, "-", "-", "SDL_ttf did not start; the fit is not checked");
    engine::FontSet fonts;
    if (!fonts.HasFont())
        return Add(out, "-", "-", "no font installed (fonts-dejavu-core); the fit is not checked");
    engine::TemplateLibrary library(resources);
    // The component types are registered before the first Load, so that the library knows them
    // when it builds the templates.
    engine::UiKitComponents::Register(library.Registry());
    engine::PhysicsComponents::Register(library.Registry());
    UiComponents::Register(library.Registry());
    ViewComponents::Register(library.Registry());
    std::map<std::string, const Row*> byKey;
    // When a key occurs twice, the later row is the one measured.
    for (const Row& row : t.rows) byKey[row.key] = &row;
    std::vector<Bound> bound;
    std::error_code ec;  // a folder without templates binds no key to a box
    for (const auto& entry : std::filesystem::directory_iterator(resources.Root() / "ui", ec)) {
        std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !stem.starts_with("Win_")) continue;
        if (const engine::GameObject* prototype = library.Load("ui/" + stem)) Collect(*prototype, "", bound);
    }
    for (const std::string& code : t.codes) {
        // The font choice is switched per column and must be set before that column's texts are
        // measured.
        fonts.UseJapanese(code == "JA");
        for (const Bound& b : bound) {
            // A control's text in the template is taken as a key; one that is not in the table is
            // skipped.
            auto row = byKey.find(b.text->text);
            if (row == byKey.end()) continue;
            auto cell = row->second->texts.find(code);
            std::string shown = cell != row->second->texts.end() && !cell->second.empty()
                                    ? cell->second
                                    : English(*row->second);
            // The table writes a line break as a backslash and an n; it is turned into a real one,
            // so that the text is measured with its lines.
            shown = std::regex_replace(shown, std::regex(R"(\\n)"), "\n");
            // The remainder by 3 leaves the horizontal part of the alignment: 1, 4 and 7 all give
            // column 1.
            const int column = static_cast<int>(b.text->alignment) % 3;
            // Sizes are cut to whole pixels, so a box 100.9 wide is measured as 100.
            auto w = static_cast<int>(b.box.size.x), h = static_cast<int>(b.box.size.y);
            engine::TextLayout::Block block = engine::TextLayout::Fit(
                fonts, shown, b.text->fontSize, b.text->bold, b.text->wrap, w, h, column);
            if (!block.fits)
                Add(out, row->first, code,
                    "\"" + shown + "\" is " + std::to_string(block.width) + " x " +
                        std::to_string(block.height) + " at " + std::to_string(block.pixels) +
                        " px, larger than its box " + std::to_string(w) + " x " + std::to_string(h) + " in " +
                        b.where);
        }
    }
}

}  // namespace

std::vector<std::string> LanguageLint::Run() {
    std::optional<std::string> text = resources_.LoadText("refdata/language");
    if (!text) return {};  // the table lint reports the missing table
    Table t = Parse(*text);
    Out out;
    CheckCells(t, out);
    CheckFit(resources_, t, out);
    return out;
}
