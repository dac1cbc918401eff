/*
 * Holds the menu and help wording of the modes in one constant table. Only position links an entry
 * to its mode: lookOf turns a mode's address into its place in `modes` and reads the same place
 * here. A mode added, removed or moved there needs the same change in this table. The outcomes
 * count the sample's letters, as KOŠTĚ takes 5 blocks of 48 and leaves 43, so a new sample may
 * need a new outcome.
 */
#include "tiles/g2/mode_looks.h"

namespace verbolina::g2 {
namespace {

// For modes whose only ending is the line; those with a clock or a set number of words have their
// own wording.
constexpr const char* atTheLine = "HRA KONČÍ, JAKMILE SE NĚKTERÝ SLOUPEC DOTKNE ČERVENÉ ČÁRY.";
constexpr const char* asMany = "KOLIK KOSTEK SLOVO ODEBERE, TOLIK JICH SPADNE DO NÁHODNÝCH SLOUPCŮ.";

// In the order of `modes`.
constexpr std::array<ModeLook, modes.size()> looks{{
    {"PŘÍVAL", Icon::waves, palette::green,
     "KAŽDÝCH 10 VTEŘIN SPADNE NOVÁ ŘADA. PO KAŽDÝCH PĚTI SLOVECH SE ČEKÁNÍ O KOUSEK ZKRÁTÍ, AŽ NA 5 VTEŘIN.",
     atTheLine, "NEČEKEJ NA DLOUHÉ SLOVO. ŘADA SPADNE, I KDYŽ ZROVNA SKLÁDÁŠ.", "VLNA",
     "ZA SLOVO NIC NESPADNE"},
    {"KLASIKA", Icon::bar_chart, palette::yellow,
     "PO SLOVĚ SPADNE KOSTKA DO KAŽDÉHO SLOUPCE, ZE KTERÉHO UBYLO, A K TOMU DVĚ DO DVOU NÁHODNÝCH.",
     atTheLine, "ČAS NEBĚŽÍ. VYPLATÍ SE BRÁT VÍC PÍSMEN Z JEDNOHO SLOUPCE.", "KOLO",
     "ZE DVOU SLOUPCŮ: SPADNOU 2 + 2 KOSTKY"},
    {"ŘADA ZA SLOVO", Icon::table_rows, palette::blue, "PO KAŽDÉM SLOVĚ SPADNE CELÁ ŘADA ŠESTI KOSTEK.",
     atTheLine, "ČAS NEBĚŽÍ. KOSTEK UBUDE, JEN KDYŽ MÁ SLOVO ASPOŇ SEDM PÍSMEN.", "STROM",
     "5 KOSTEK ZMIZÍ, 6 JICH SPADNE"},
    {"ÚKLID", Icon::cleaning_services, palette::coral,
     "ZAČÍNÁŠ SE 48 KOSTKAMI A ŽÁDNÁ DALŠÍ UŽ NESPADNE. ZA ÚPLNĚ ČISTOU DESKU JE 500 BODŮ NAVÍC.",
     "AŽ UŽ NIC NESLOŽÍŠ, UKONČI HRU PRAPORKEM.", "ŠETŘI ŽLUTÉ SAMOHLÁSKY, NA KONCI SE BUDOU HODIT.", "KOŠTĚ",
     "ZE 48 KOSTEK ZBUDE 43"},
    {"90 VTEŘIN", Icon::timer, palette::violet, asMany,
     "HRA KONČÍ PO 90 VTEŘINÁCH, NEBO KDYŽ SE SLOUPEC DOTKNE ČERVENÉ ČÁRY.",
     "STEJNÉ SLOVO MŮŽEŠ SLOŽIT ZNOVU A ZASE DOSTANEŠ BODY.", "BLESK", "5 KOSTEK ZMIZÍ, 5 JICH SPADNE"},
    {"O JEDNU VÍC", Icon::plus_one, palette::mint,
     "SPADNE VŽDY O KOSTKU VÍC, NEŽ SLOVO ODEBERE: PO JEDNÉ TAM, KDE UBYLO, A ZBYTEK NÁHODNĚ.", atTheLine,
     "ČAS NEBĚŽÍ, ALE DESKA SE POMALU PLNÍ. BER HLAVNĚ Z NEJVYŠŠÍCH SLOUPCŮ.", "KOPEC",
     "5 KOSTEK ZMIZÍ, 6 JICH SPADNE"},
    {"DESET SLOV", Icon::format_list_numbered, palette::pink, asMany,
     "HRA KONČÍ DESÁTÝM SLOVEM, NEBO KDYŽ SE SLOUPEC DOTKNE ČERVENÉ ČÁRY.",
     "ČAS NEBĚŽÍ, TAK HLEDEJ CO NEJDELŠÍ SLOVA S DRAHÝMI PÍSMENY.", "POKLAD",
     "6 KOSTEK ZMIZÍ, 6 JICH SPADNE"},
    {"SOUBOJ", Icon::people, palette::orange,
     "HRÁČI SE STŘÍDAJÍ PO SLOVĚ. KOLIK KOSTEK ZMIZÍ, TOLIK JICH SPADNE.",
     "KAŽDÝ MÁ DESET TAHŮ A VYHRÁVÁ, KDO MÁ VÍC BODŮ. SLOUPEC U ČERVENÉ ČÁRY UKONČÍ SOUBOJ DŘÍV.",
     "KDO JE NA TAHU, SVÍTÍ NAHOŘE MODŘE. NENECHÁVEJ SOUPEŘI DOBRÁ PÍSMENA.", "MEČE", "A NA TAHU JE SOUPEŘ"},
}};

}  // namespace

// `mode` must be the element of `modes` itself. The third one's address minus the first gives 2,
// but a copy lies elsewhere and gives no valid index.
const ModeLook& lookOf(const Mode& mode) { return looks[&mode - modes.data()]; }

}  // namespace verbolina::g2
