/*
 * Turns a table's tab-separated text into rows of named cells. LoadTableByText counts the lines
 * and hands them to a Parse object, which takes the column names from the field line and builds
 * rows against them, so the field line must come before the content lines. Empty and duplicate
 * rows are left out and reading goes on.
 */
#include "refdata/parser/D2TableMgr.h"

#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "refdata/parser/CellText.h"

using engine::Log;

struct D2TableMgr::Parse {
    std::string_view tableName;
    TableInfo result;
    std::optional<std::vector<std::string>> fields;

    void ReadFields(std::string_view piece) {
        std::vector<std::string> names;
        for (std::string_view cell : CellText::Split(piece, '\t')) names.emplace_back(CellText::Trim(cell));
        fields = std::move(names);
    }

    void ReadRow(std::string_view piece, int n) {
        std::vector<std::string_view> cells = CellText::Split(piece, '\t');
        // A lone cell counts as an empty row only when the table has more columns; a one-column
        // table keeps such rows.
        if (cells.size() <= 1 && cells.size() < fields->size()) {
            Log::Error(CellText::Format("这是一个空行,表:{0} , 行:{1}", {tableName, std::to_string(n)}));
            return;
        }
        RowMap row;
        for (std::size_t i = 0; i < fields->size(); ++i) {
            // A short row gets empty texts for its missing cells; cells beyond the last named
            // column are ignored.
            row[(*fields)[i]] = i < cells.size() ? std::string(CellText::Trim(cells[i])) : std::string();
        }
        std::string key(cells[0]);
        if (result.TryAdd(key, std::move(row))) return;
        Log::Error("An item with the same key has already been added. Key: " + key + " " +
                   std::string(tableName) + " : 键:" + std::string(piece) + " , 行:" + std::to_string(n));
    }
};

TableInfo D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                      int contentLine) {
    Parse parse{tableName, {}, std::nullopt};
    int n = 0;
    for (std::string_view piece : CellText::Split(tableText, '\n')) {
        if (piece.empty()) continue;
        ++n;
        if (CellText::Trim(piece).empty()) continue;
        if (n == fieldLine) {
            parse.ReadFields(piece);
        } else if (n >= contentLine) {
            if (!parse.fields) {
                Log::Error(CellText::Format("ParseTable fieldCnt null(fieldLine: {0}), name: {1}",
                                            {std::to_string(fieldLine), tableName}));
                break;
            }
            parse.ReadRow(piece, n);
        }
    }
    return std::move(parse.result);
}
