#pragma once

// Lists the stored fields of a record, once, for reading and for writing in this order:
//
//     struct TalentInfo {
//         int id = 0;
//         int level = 0;
//         JSON_FIELDS(id, level)
//     };
//
// Where a stored name differs from the member's, or a base has fields, write the function by hand:
//
//     template <class V>
//     void Fields(V& visit) {
//         Base::Fields(visit);
//         visit("lv, flr", level, floor);
//     }
//
// JsonCodec.h does the reading and writing; only .cpp files need it.
#define JSON_FIELDS(...)                  \
    template <class V>                    \
    void Fields(V& visit) {               \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }

// Inside a hand-written `Fields`: the members that are stored under their own names.
#define JSON_VISIT(...) visit(#__VA_ARGS__, __VA_ARGS__)
