#pragma once

#include "level/LevelFileFields.h"
#include "level/LevelServices.h"

#include <string>
#include <string_view>

/// Reads a level file in the main header-and-rows encoding.
///
/// Header lines ("MODE ", "SIZE ", "LIMIT ", "COLOR LIMIT ", "STARS ", "SPIDERS ", the space included) set
/// LevelData and `fields`; every other line is a grid row of space-separated cell codes stored in
/// LevelData::map at column + fields.maxCols × row. LevelData::map and the palette are cleared first; the
/// palette is then filled from the plain balls in order of first appearance, or by default if the field has
/// none.
///
/// Returns false at the first malformed line with `error` naming the resource and the line
/// ("while loading 'Levels/12', line 7: ..."); what was read before it stays in the model. Besides text
/// that does not parse, the limits of a playable level are refused: a MODE other than 0, 1 or 2, a SIZE
/// other than 11 columns and 1 to 70 rows, a LIMIT kind other than 0 or more than LevelData::maxMoves
/// moves, star scores outside 0 to LevelData::maxStarScore, a negative COLOR LIMIT, a row of more than
/// 11 cells, a row past the field, a Rounded level with balls below its row roundedRows − 1, and a text
/// above LevelData::maxFileBytes. Bad tokens are quoted cut short (level_text::excerpt).
/// Warnings (a COLOR LIMIT above 5, which is capped; cells with the meaningless codes 8 or 9, once per
/// file) go to `warn`, or to the level log if it is empty.
bool readMainLevel(std::string_view text, std::string_view resourceName, LevelFileFields& fields,
                   std::string& error, const LevelLog& warn = {});
