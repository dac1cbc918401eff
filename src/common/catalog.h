/*
 * Holds the fixed title, icon, accent colour and instruction line of each game, and finds them by
 * module number. It is all `constexpr`, so nothing has to be initialised before the first lookup.
 */
#pragma once

#include <array>

#include "ui/icon.h"
#include "ui/palette.h"

namespace verbolina {

// The texts are string literals, so a copy of the row can be kept without owning them.
struct GameInfo {
  const char* title;
  Icon icon;
  Color accent;
  const char* line;  // how it is played
};

// The position is the key: `gameInfo(1)` reads row 0, and 0 or 17 makes `at` throw. Inserting a
// row in the middle would shift the titles of all games after it. With the size fixed at 16, a
// surplus row fails to compile, but a missing one would leave null texts at the end.
inline constexpr std::array<GameInfo, 16> catalog{{
    {"SPOJOVAČKA", Icon::hub, palette::yellow, "SPOJUJ PÍSMENA V KRUHU DO SLOV"},
    {"SLOUPCE", Icon::bar_chart, palette::green, "SKLÁDEJ SLOVA, NEŽ SLOUPCE DOROSTOU"},
    {"ZORVEK", Icon::route, palette::blue, "TÁHNI PŘES PÍSMENA, BARVA NÁSOBÍ BODY"},
    {"HRACÍ DESKY", Icon::apps, palette::coral, "VYTĚŽ Z PEVNÉ DESKY CO NEJVÍC BODŮ"},
    {"VÝMĚNA", Icon::swap_horiz, palette::pink, "PROHAZUJ SOUSEDY A TVOŘ ROVNÁ SLOVA"},
    {"KOSTKY", Icon::dashboard, palette::orange, "PROMĚŇ BAREVNÉ KOSTKY V PÍSMENA"},
    {"OSTROVY", Icon::scatter_plot, palette::yellow, "NAJDI SLOVA V OSTROVECH PÍSMEN"},
    {"KARTY", Icon::style, palette::green, "SKLÁDEJ SLOVA Z VRCHNÍCH KARET"},
    {"JEDENÁCTKA", Icon::timer, palette::orange, "SLOŽ CO NEJVÍC SLOV Z JEDENÁCTI PÍSMEN"},
    {"KLEC", Icon::crop_free, palette::violet, "ZAVŘI PÍSMENA DO KLECE A SLOŽ SLOVO"},
    {"KOMBO", Icon::bolt, palette::green, "STEJNÁ BARVA NÁSOBÍ BODY"},
    {"MŘÍŽKY", Icon::grid_4x4, palette::blue, "TŘICET MŘÍŽEK, TŘI MINUTY NA KAŽDOU"},
    {"HLÁŠKY", Icon::chat_bubble, palette::mint, "UHODNI VTIPNOU HLÁŠKU PO PÍSMENECH"},
    {"SKRÝVAČKA", Icon::visibility, palette::pink, "NAJDI SKRYTÁ SLOVA NA DANÉ TÉMA"},
    {"PŘESMYČKY", Icon::shuffle, palette::orange, "SEŘAĎ ZPŘEHÁZENÁ PÍSMENA DO SLOVA"},
    {"OSMISMĚRKA", Icon::search, palette::yellow, "VYŠKRTEJ SLOVA V OSMI SMĚRECH"},
}};

// `number` is a module's, from 1.
constexpr const GameInfo& gameInfo(int number) { return catalog.at(number - 1); }

}  // namespace verbolina
