#pragma once

#include <functional>
#include <map>
#include <string>

#include "refdata/parser/OrderedMap.h"

// One parsed row: column name to trimmed cell text, with every column of the field line.
using RowMap = std::map<std::string, std::string, std::less<>>;

// One parsed table: row text key (the first cell as written) to row, in file order.
using TableInfo = OrderedMap<std::string, RowMap>;
