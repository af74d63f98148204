// prep_index and its tables: preposition texts of the source languages with
// their ids, searched in a fixed order. The English rows are those of
// exprptbl, each with its PREPID minus 1. Only prep_index reads these
// tables; the governance bytes of their rows are unused and left 0.
#include "rules/prep_ind.h"

#include "english/exprptbl.h"
#include "rules/preplu.h"

namespace {

// Spelling variants and contracted forms repeat an id, so the id stands for the preposition and
// not for the row: "IZ" and "IZO" both give 4, and "IM", "IN" and "INS" all give 10. Ids therefore
// need not be unique or ascending within a table, and a row's position says nothing about its id.
// The text is kept as a pointer, so it must outlive the table, as the string literals here do.
constexpr prep_row row(uint8_t id, const char* text) { return {id, 1, 0, 0, 0, 1, text}; }
// Every table defined here must close with this row. prep_find_row gets no length and stops on the
// id 255 before it looks at the text, so a table without it would be read past its end. For the
// same reason no real preposition may have the id 255.
constexpr prep_row END_ROW = {PREP_TABLE_END, 0, 0, 0, 0, 0, nullptr};

// Russian: 54 rows.
const prep_row russian[] = {
    row(0, "BEZ"), row(1, "CEREZ"), row(2, "DL4"), row(3, "DO"), row(4, "IZ"), row(4, "IZO"),
    row(5, "IZ-POD"), row(6, "IZ-ZA"), row(7, "K"), row(7, "KO"), row(8, "MEJDU"), row(9, "NA"),
    row(10, "NAD"), row(10, "NADO"), row(11, "O"), row(11, "OB"), row(12, "OT"), row(13, "PERED"),
    row(14, "PO"), row(15, "POD"), row(16, "PRI"), row(17, "PRO"), row(18, "PROTIV"),
    row(19, "RADI"), row(20, "S"), row(20, "SO"), row(21, "U"), row(22, "V"), row(22, "VO"),
    row(23, "ZA"), row(24, "BLAGODAR4"), row(25, "BLIZ"), row(26, "MIMO"), row(27, "NAPEREKOR"),
    row(28, "NAVSTRECU"), row(29, "OKOLO"), row(30, "POPEREK"), row(31, "POSLE"),
    row(32, "POSREDI"), row(33, "PREJDE"), row(34, "SKVOZ6"), row(35, "SREDI"), row(35, "SRED6"),
    row(36, "VDOL6"), row(37, "VNE"), row(38, "VNUTRI"), row(39, "VOKRUG"), row(40, "VOPREKI"),
    row(41, "VOZLE"), row(42, "VPEREDI"), row(43, "VRODE"), row(44, "VSLED"),
    row(45, "VSLEDSTVIE"), row(46, "VVIDU"), END_ROW,
};

// German: 56 rows.
const prep_row german[] = {
    row(0, "AM"), row(0, "AN"), row(0, "ANS"), row(1, "AUF"), row(2, "AUS"), row(3, "AUSSER"),
    row(4, "BEI"), row(4, "BEIM"), row(5, "BIS"), row(5, "BIS.AN"), row(5, "BIS.AUF"),
    row(5, "BIS.ZU"), row(5, "BIS.ZUM"), row(5, "BIS.ZUR"), row(4, "DABEI"), row(6, "DADURCH"),
    row(7, "DAFUER"), row(8, "DAGEGEN"), row(9, "DAHINTER"), row(11, "DAMIT"), row(12, "DANACH"),
    row(13, "DANEBEN"), row(0, "DARAN"), row(1, "DARAUF"), row(2, "DARAUS"), row(10, "DARIN"),
    row(16, "DARUEBER"), row(17, "DARUM"), row(18, "DARUNTER"), row(19, "DAVON"),
    row(20, "DAVOR"), row(22, "DAZU"), row(23, "DAZWISCHEN"), row(6, "DURCH"), row(7, "FUER"),
    row(8, "GEGEN"), row(9, "HINTER"), row(10, "IM"), row(10, "IN"), row(10, "INS"),
    row(11, "MIT"), row(12, "NACH"), row(13, "NEBEN"), row(14, "OHNE"), row(15, "SEIT"),
    row(16, "UEBER"), row(17, "UM"), row(18, "UNTER"), row(19, "VOM"), row(19, "VON"),
    row(20, "VOR"), row(21, "WEGEN"), row(22, "ZU"), row(22, "ZUM"), row(22, "ZUR"),
    row(23, "ZWISCHEN"), END_ROW,
};

// Portuguese: 24 rows.
const prep_row portuguese[] = {
    row(0, "A"), row(1, "ANTE"), row(2, "ANTES.DE"), row(3, "AP3OS"), row(4, "ATRA'S.DE"),
    row(5, "AT3E"), row(6, "COM"), row(7, "CONTRA"), row(8, "DE"), row(9, "DEPOIS.DE"),
    row(10, "DESDE"), row(11, "DURANTE"), row(12, "EM"), row(13, "EM.CIMA.DE"),
    row(14, "EMBAIXO.DE"), row(15, "ENTRE"), row(16, "PARA"), row(17, "PERANTE"),
    row(18, "PERTO.DE"), row(19, "POR"), row(20, "SEGUNDO"), row(21, "SEM"), row(22, "SOB"),
    row(23, "SOBRE"), END_ROW,
};

// Italian: 24 rows.
const prep_row italian[] = {
    row(0, "A"), row(1, "ATTRAVERSO"), row(2, "CIRCA"), row(3, "CON"), row(4, "DA"),
    row(5, "DAVANTI"), row(6, "DENTRO"), row(7, "DI"), row(8, "DIETRO"), row(9, "DOPO"),
    row(10, "DURANTE"), row(11, "FINO"), row(12, "FRA"), row(13, "FUORI"), row(14, "IN"),
    row(15, "PER"), row(16, "PRIMA.DI"), row(17, "SALVO"), row(18, "SECONDO"), row(19, "SENZA"),
    row(20, "SOPRA"), row(21, "SOTTO"), row(22, "SU"), row(23, "VERSO"), END_ROW,
};

// Spanish: 24 rows.
const prep_row spanish[] = {
    row(0, "A"), row(1, "ACERCA.DE"), row(2, "ANTE"), row(3, "ANTES.DE"), row(4, "BAJO"),
    row(5, "CON"), row(6, "CONTRA"), row(7, "DE"), row(8, "DENTRO.DE"), row(9, "DESDE"),
    row(10, "DESPUE'S.DE"), row(11, "DURANTE"), row(12, "EN"), row(13, "ENTRE"),
    row(14, "EXCEPTO"), row(15, "HACIA"), row(16, "HASTA"), row(17, "PARA"), row(18, "POR"),
    row(19, "SALVO"), row(20, "SEGU'N"), row(21, "SIN"), row(22, "SOBRE"), row(23, "TRAS"), END_ROW,
};

// French: 43 rows.
const prep_row french[] = {
    row(0, "AU"), row(0, "AUQUEL"), row(0, "AUX"), row(0, "AUXQUELLES"), row(0, "AUXQUELS"),
    row(0, "Y"), row(0, "2A"), row(0, "2A.L'"), row(0, "2A.LA"), row(0, "2A.LAQUELLE"),
    row(1, "2A.TRAVERS"), row(2, "APR2ES"), row(3, "AVANT"), row(4, "AVEC"), row(5, "COMME"),
    row(6, "CONTRE"), row(7, "DANS"), row(8, "DE"), row(8, "D'"), row(8, "DE.L'"),
    row(8, "DE.LA"), row(8, "DE.LAQUELLE"), row(8, "DES"), row(8, "DESQUELLES"),
    row(8, "DESQUELS"), row(8, "DONT"), row(8, "DU"), row(8, "DUQUEL"), row(9, "DEPUIS"),
    row(10, "DERRI2ERE"), row(11, "DEVANT"), row(12, "D2ES"), row(13, "EN"), row(14, "ENTRE"),
    row(15, "PAR"), row(16, "PARMI"), row(17, "PENDANT"), row(18, "POUR"), row(19, "SELON"),
    row(20, "SOUS"), row(21, "SUIVANT"), row(22, "SUR"), row(23, "VERS"), END_ROW,
};

// Japanese: 14 rows.
const prep_row japanese[] = {
    row(0, "Q#DE"), row(1, "Q#AVAIL1"), row(2, "Q#AVAIL2"), row(3, "Q#HE"), row(4, "Q#KARA"),
    row(5, "Q#MADE"), row(6, "Q#MO"), row(7, "Q#NI"), row(8, "Q#NITE"), row(9, "Q#NO"),
    row(10, "Q#TO"), row(11, "Q#AVAIL3"), row(12, "Q#WO"), row(13, "Q#YORI"), END_ROW,
};

// The order of the search.
const prep_row* const search_order[] = {russian, german,  exprptbl, portuguese,
                                        italian, spanish, french,   japanese};

}  // namespace

// Tries the tables one after another and stops at the first match, so a text that several
// languages share gets the id of the earliest table. "IN" gives the German 10, although the
// Italian table has it as 14. The result does not tell which language matched: "IZ", "BEI" and
// "DA" all give 4. Changing the order of the tables can thus change the ids of shared texts.
int prep_index(const char* text) {
  if (!text) return 0;
  for (const prep_row* table : search_order) {
    // The comparison is exact and case-sensitive, so the text must be spelled as in the tables,
    // with their capitals, dots and accent marks.
    const prep_row* found = prep_find_row(text, table);
    // The test is on the row pointer and not on its id, because 0 is a valid id: "BEZ" is found
    // with id 0 and must end the search here.
    if (!found) continue;
    // The English table counts from 1 and the others from 0. Comparing the table's address picks
    // out the English one, whose ids 1 to 24 become 0 to 23. This works because search_order holds
    // exprptbl itself; a copy of that table would miss the subtraction.
    return table == exprptbl ? found->id - 1 : found->id;
  }
  return 0;
}
