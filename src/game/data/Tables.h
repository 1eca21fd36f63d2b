#pragma once

#include "game/data/JsonTool.h"

// Tables that are lists of rows, indexed by one of their members as they are loaded.
namespace tarnwick {

template <class Row, class Key>
Map<Key, Row> LoadKeyed(std::string_view path, Key Row::* key) {
    Map<Key, Row> table;
    for (const Row& row : LoadTable<List<Row>>(path)) {
        if (table.Contains(row.*key)) Fail("two rows of {0} have the id {1}", path, row.*key);
        table.Set(row.*key, row);
    }
    return table;
}

// Each list keeps the order of the table.
template <class Row, class Key>
Map<Key, List<Row>> LoadGrouped(std::string_view path, Key Row::* key) {
    Map<Key, List<Row>> table;
    for (const Row& row : LoadTable<List<Row>>(path)) table[row.*key].Add(row);
    return table;
}

// Cuts the rows wherever the member changes its value.
template <class Row>
List<List<Row>> Runs(const List<Row>& rows, auto member) {
    List<List<Row>> runs;
    for (const Row& row : rows) {
        if (runs.empty() || runs.back().back().*member != row.*member) runs.emplace_back();
        runs.back().Add(row);
    }
    return runs;
}

}  // namespace tarnwick
