// The conjugation table verb_endings: 80 classes of 45 form slots each.
//
// Each class is one text row in the table's own notation: a tense name
// followed by its six endings in the person order 1st, 2nd, 3rd singular,
// 1st, 2nd, 3rd plural (pres, impf, pret, fut, cond, subj, isubj), or a
// non-finite name with its one ending (inf, ger, part); tenses are
// separated by ";". "-" is an absent form, "0" the empty ending (the stem
// alone), and a tense the row does not name is absent. The slots are
// present 0-5, imperfect 6-11, preterite 12-17, future 18-23, conditional
// 24-29, present subjunctive 30-35, imperfect subjunctive 36-41, infinitive
// 42, gerund 43, participle 44. The rows are read into the cell table once,
// on first use. Texts are upper case, an accent is an apostrophe after its
// vowel, "U!" is u with diaeresis and "N~" the eñe. The second column of
// each comment names verbs and stems that carry the class.
#include "spanish/ssynvtbl.h"

#include <cstring>

namespace {

const char* const verb_ending_rows[VERB_CLASSES] = {
    // 0: -
    "",
    // 1: CARBONIZAR CARBONIZ, CONSTERNAR CONSTERN
    "pres O AS A AMOS A'IS AN; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; pret E' ASTE O' AMOS ASTEIS ARON; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; subj E ES E EMOS E'IS EN; isubj ARA ARAS ARA A'RAMOS ARAIS ARAN; inf AR; ger ANDO; part ADO",
    // 2: CORROMPER CORROMP, PRETENDER PRETEND
    "pres O ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; subj A AS A AMOS A'IS AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO; part IDO",
    // 3: COMPRIMIR COMPRIM, EXPRIMIR EXPRIM
    "pres O ES E IMOS I'S EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; subj A AS A AMOS A'IS AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf IR; ger IENDO; part IDO",
    // 4: EMPEDERNIR EMPEDERN, GARANTIR GARANT
    "pres 0 0 0 IMOS I'S 0; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; subj 0 0 0 0 0 0; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf IR; ger IENDO; part IDO",
    // 5: INTERROGAR INTERROG, CONJUGAR CONJUG
    "pres O AS A AMOS A'IS AN; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; pret - ASTE O' AMOS ASTEIS ARON; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; isubj ARA ARAS ARA A'RAMOS ARAIS ARAN; inf AR; ger ANDO; part ADO",
    // 6: INTERROGAR INTERROGU, CONJUGAR CONJUGU
    "pret E' - - - - -; subj E ES E EMOS E'IS EN",
    // 7: @SCRIBIR SCRIB, @PRIMIR PRIM
    "pres O ES E IMOS I'S EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; subj A AS A AMOS A'IS AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf IR; ger IENDO",
    // 8: PROVEER PROVIST, PREVER PREVIST
    "part O",
    // 9: LLOVER LLUEV, QUERER QUIER
    "pres O ES E - - EN; subj A AS A - - AN",
    // 10: @OLVER OLV
    "pres - - - EMOS E'IS -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; subj - - - AMOS A'IS -; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO",
    // 11: FREI'R FRE
    "pres - - - I'MOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' I'STE - I'MOS I'STEIS -; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; inf I'R",
    // 12: CONTRARIAR CONTRARI', AMNISTIAR AMNISTI'
    "pres O AS A - - AN; subj E ES E - - EN",
    // 13: CONTRARIAR CONTRARI, AMNISTIAR AMNISTI
    "pres - - - AMOS A'IS -; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; pret E' ASTE O' AMOS ASTEIS ARON; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; subj - - - EMOS E'IS -; isubj ARA ARAS ARA A'RAMOS ARAIS ARAN; inf AR; ger ANDO; part ADO",
    // 14: @CERNIR CERN, @QUIRIR QUIR
    "pres - - - IMOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; subj - - - AMOS A'IS -; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf IR; ger IENDO; part IDO",
    // 15: MORIR MOR
    "pres - - - IMOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE - IMOS ISTEIS -; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; inf IR",
    // 16: ARGU!IR ARGU!, DORMIR DORM
    "pres - - - IMOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE - IMOS ISTEIS -; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; inf IR; part IDO",
    // 17: DORMIR DURM, HERVIR HIRV
    "pret - - IO' - - IERON; subj - - - AMOS A'IS -; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; ger IENDO",
    // 18: CABER QUEP, @FACER FAG
    "pres O - - - - -; subj A AS A AMOS A'IS AN",
    // 19: MECER MEC, @NCER NC
    "pres - ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO; part IDO",
    // 20: ALONGAR ALUENG, @GONZAR GU!ENZ
    "pres O AS A - - AN",
    // 21: ALONGAR ALONG, @GONZAR GONZ
    "pres - - - AMOS A'IS -; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; pret - ASTE O' AMOS ASTEIS ARON; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; isubj ARA ARAS ARA A'RAMOS ARAIS ARAN; inf AR; ger ANDO; part ADO",
    // 22: ALONGAR ALONGU, @GONZAR GONC
    "pret E' - - - - -; subj - - - EMOS E'IS -",
    // 23: ALONGAR ALUENGU, @GONZAR GU!ENC
    "subj E ES E - - EN",
    // 24: ANDAR AND
    "pres O AS A AMOS A'IS AN; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; subj E ES E EMOS E'IS EN; inf AR; ger ANDO; part ADO",
    // 25: ANDAR ANDUV, QUERER QUIS
    "pret E ISTE O IMOS ISTEIS IERON; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN",
    // 26: COCER CUEC, @ORCER UERC
    "pres - ES E - - EN",
    // 27: @FACER FA, HACER HA
    "fut RE' RA'S RA' REMOS RE'IS RA'N; cond RI'A RI'AS RI'A RI'AMOS RI'AIS RI'AN",
    // 28: TENER TEN
    "pres - - - EMOS E'IS -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; inf ER; ger IENDO; part IDO",
    // 29: TRAER TRA
    "pres - ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; inf ER; ger YENDO; part I'DO",
    // 30: TRAER TRAJ, BENDECIR BENDIJ
    "pret E ISTE O IMOS ISTEIS ERON; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN",
    // 31: BENDECIR BENDIC, MALDECIR MALDIC
    "pres - ES E - - EN; ger IENDO",
    // 32: BENDECIR BENDEC, MALDECIR MALDEC
    "pres - - - IMOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; inf IR; part IDO",
    // 33: @ULLIR ULL, @UN~IR UN~
    "pres O ES E IMOS I'S EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE O' IMOS ISTEIS ERON; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; subj A AS A AMOS A'IS AN; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN; inf IR; ger IENDO; part IDO",
    // 34: CABER CAB, SABER SAB
    "pres - ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; fut RE' RA'S RA' REMOS RE'IS RA'N; cond RI'A RI'AS RI'A RI'AMOS RI'AIS RI'AN; inf ER; ger IENDO; part IDO",
    // 35: @AER A
    "pres - ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE - I'MOS I'STEIS -; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; inf ER; part I'DO",
    // 36: ROER ROY, @AER AY
    "pret - - O' - - ERON; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN; ger ENDO",
    // 37: COCER CUEZ, @ORCER UERZ
    "pres O - - - - -; subj A AS A - - AN",
    // 38: COCER COC, @ORCER ORC
    "pres - - - EMOS E'IS -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO; part IDO",
    // 39: COCER COZ, @ORCER ORZ
    "subj - - - AMOS A'IS -",
    // 40: ERGUIR IRGU, SEGUIR SIGU
    "pres - ES E - - EN; pret - - IO' - - IERON; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; ger IENDO",
    // 41: @FACER FAC, HACER HAC
    "pres - ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; inf ER; ger IENDO",
    // 42: @DUCIR DUC
    "pres - ES E IMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; inf IR; ger IENDO; part IDO",
    // 43: ARGU!IR ARGUY, @EN~IR IN~
    "pres O ES E - - EN; pret - - O' - - ERON; subj A AS A AMOS A'IS AN; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN; ger ENDO",
    // 44: ROER RO, @EER E
    "pres O ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' I'STE - I'MOS I'STEIS -; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; subj A AS A AMOS A'IS AN; inf ER; part I'DO",
    // 45: DAR D
    "pres OY AS A AMOS A'IS AN; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; pret I ISTE IO IMOS ISTEIS IERON; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; subj E' E'S E' EMOS EIS EN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf AR; ger ANDO; part ADO",
    // 46: LLOVER LLOV, TENDER TEND
    "pres - - - EMOS E'IS -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; subj - - - AMOS A'IS -; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO; part IDO",
    // 47: ASIR AS, @GUIR GU
    "pres - ES E IMOS I'S EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf IR; ger IENDO; part IDO",
    // 48: @ENCHIR INCH, SERVIR SIRV
    "pres O ES E - - EN; pret - - IO' - - IERON; subj A AS A AMOS A'IS AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; ger IENDO",
    // 49: LEI'R LE, REI'R RE
    "pres - - - I'MOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE - I'MOS I'STEIS -; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; inf I'R; part I'DO",
    // 50: ESTAR EST
    "pres OY A'S A' AMOS A'IS A'N; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; pret UVE UVISTE UVO UVIMOS UVISTEIS UVIERON; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; subj E' E'S E' EMOS E'IS E'N; isubj UVIERA UVIERAS UVIERA UVIE'RAMOS UVIERAIS UVIERAN; inf AR; ger ANDO; part ADO",
    // 51: FREI'R FRI, LEI'R LI
    "pret - - O' - - ERON; subj - - - AMOS A'IS -; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN; ger ENDO",
    // 52: HABER H
    "pres E AS A EMOS ABE'IS AN; impf ABI'A ABI'AS ABI'A ABI'AMOS ABI'AIS ABI'AN; pret UBE UBISTE UBO UBIMOS UBISTEIS UBIERON; fut ABRE' ABRA'S ABRA' ABREMOS ABRE'IS ABRA'N; cond ABRI'A ABRI'AS ABRI'A ABRI'AMOS ABRI'AIS ABRI'AN; subj AYA AYAS AYA AYAMOS AYA'IS AYAN; isubj UBIERA UBIERAS UBIERA UBIE'RAMOS UBIERAIS UBIERAN; inf ABER; ger ABIENDO; part ABIDO",
    // 53: the meaning "H" that the transfer routine for THERE writes
    "pres E AS AY EMOS ABE'IS AN; impf ABI'A ABI'AS ABI'A ABI'AMOS ABI'AIS ABI'AN; pret UBE UBISTE UBO UBIMOS UBISTEIS UBIERON; fut ABRE' ABRA'S ABRA' ABREMOS ABRE'IS ABRA'N; cond ABRI'A ABRI'AS ABRI'A ABRI'AMOS ABRI'AIS ABRI'AN; subj AYA AYAS AYA AYAMOS AYA'IS AYAN; isubj UBIERA UBIERAS UBIERA UBIE'RAMOS UBIERAIS UBIERAN; inf ABER; ger ABIENDO; part ABIDO",
    // 54: SABER SEP
    "subj A AS A AMOS A'IS AN",
    // 55: @FACER FIC, HACER HIC
    "pret E ISTE - IMOS ISTEIS IERON; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN",
    // 56: @FACER FIZ, HACER HIZ
    "pret - - O - - -",
    // 57: IR V
    "pres OY AS A AMOS AIS AN; subj AYA AYAS AYA AYAMOS AYA'IS AYAN",
    // 58: IR I
    "impf BA BAS BA - BAIS BAN; fut RE' RA'S RA' REMOS RE'IS RA'N; cond RI'A RI'AS RI'A RI'AMOS RI'AIS RI'AN; inf R; part DO",
    // 59: IR I'
    "impf - - - BAMOS - -",
    // 60: IR FU
    "pret I ISTE E IMOS ISTEIS ERON; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN",
    // 61: OI'R OY
    "pres - ES E - - EN; pret - - O' - - ERON; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN; ger ENDO",
    // 62: OI'R O
    "pres - - - I'MOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE - I'MOS I'STEIS -; fut IRE' IRA'S IRA' IREMOS IRE'IS IRA'N; cond IRI'A IRI'AS IRI'A IRI'AMOS IRI'AIS IRI'AN; inf I'R; part I'DO",
    // 63: PODER POD
    "pres - - - EMOS E'IS -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; fut RE' RA'S RA' REMOS RE'IS RA'N; cond RI'A RI'AS RI'A RI'AMOS RI'AIS RI'AN; inf ER; part IDO",
    // 64: PODER PUD, VENIR VIN
    "pret E ISTE O IMOS ISTEIS IERON; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; ger IENDO",
    // 65: QUERER QUER
    "pres - - - EMOS E'IS -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; fut RE' RA'S RA' REMOS RE'IS RA'N; cond RI'A RI'AS RI'A RI'AMOS RI'AIS RI'AN; subj - - - AMOS A'IS -; inf ER; ger IENDO; part IDO",
    // 66: PROVEER PROVE, ROMPER ROMP
    "pres O ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; subj A AS A AMOS A'IS AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO",
    // 67: SABER S
    "pres E' - - - - -",
    // 68: SALIR SAL
    "pres - ES E IMOS I'S EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf IR; ger IENDO; part IDO",
    // 69: SER "$$$"
    "pres SOY ERES ES SOMOS SOIS SON; impf ERA ERAS ERA E'RAMOS ERAIS ERAN; pret FUI FUISTE FUE FUIMOS FUISTEIS FUERON; fut SERE' SERA'S SERA' SEREMOS SERE'IS SERA'N; cond SERI'A SERI'AS SERI'A SERI'AMOS SERI'AIS SERI'AN; subj SEA SEAS SEA SEAMOS SEA'IS SEAN; isubj FUERA FUERAS FUERA FUE'RAMOS FUERAIS FUERAN; inf SER; ger SIENDO; part SIDO",
    // 70: VENIR VEN
    "pres - - - IMOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; inf IR; part IDO",
    // 71: -
    "",
    // 72: -
    "pres O AS A - - AN; subj E ES E - - EN; part O",
    // 73: -
    "pres - - - AMOS A'IS -; impf ABA ABAS ABA A'BAMOS ABAIS ABAN; pret E' ASTE O' AMOS ASTEIS ARON; fut ARE' ARA'S ARA' AREMOS ARE'IS ARA'N; cond ARI'A ARI'AS ARI'A ARI'AMOS ARI'AIS ARI'AN; subj - - - EMOS E'IS -; isubj ARA ARAS ARA A'RAMOS ARAIS ARAN; inf AR; ger ANDO",
    // 74: EMPELLER EMPELL, TAN~ER TAN~
    "pres O ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE O' IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; subj A AS A AMOS A'IS AN; isubj ERA ERAS ERA E'RAMOS ERAIS ERAN; inf ER; ger ENDO; part IDO",
    // 75: PREVER PREVE, VER VE
    "pres O - - - - -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; subj A AS A AMOS A'IS AN; inf R",
    // 76: PREVER PREV, VER V
    "pres - ES E EMOS E'IS EN; pret I ISTE IO IMOS ISTEIS IERON; fut ERE' ERA'S ERA' EREMOS ERE'IS ERA'N; cond ERI'A ERI'AS ERI'A ERI'AMOS ERI'AIS ERI'AN; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; ger IENDO",
    // 77: IR YEND
    "ger O",
    // 78: DECIR DEC
    "pres - - - IMOS I'S -; impf I'A I'AS I'A I'AMOS I'AIS I'AN; inf IR",
    // 79: VALER VAL
    "pres - ES E EMOS E'IS EN; impf I'A I'AS I'A I'AMOS I'AIS I'AN; pret I' ISTE IO' IMOS ISTEIS IERON; isubj IERA IERAS IERA IE'RAMOS IERAIS IERAN; inf ER; ger IENDO; part IDO",
};

struct TenseName {
  const char* name;
  unsigned first_slot;
  unsigned cells;
};
constexpr TenseName tense_names[] = {
    {"pres", 0, 6},  {"impf", 6, 6},  {"pret", 12, 6}, {"fut", 18, 6}, {"cond", 24, 6},
    {"subj", 30, 6}, {"isubj", 36, 6}, {"inf", 42, 1},  {"ger", 43, 1}, {"part", 44, 1},
};

// The cells of every row, pointing into one buffer of NUL-ended endings;
// null for an absent form. Trivially destructible.
struct EndingCells {
  const char* cell[VERB_CLASSES][VERB_SLOTS];
  char text[16384];
  bool complete;  // every row read as written
};

// Reads one row into its cells; false on a tense name or a count of
// endings that the notation does not know.
bool read_row(EndingCells& t, unsigned cls, size_t& used) {
  const char* p = verb_ending_rows[cls];
  while (*p) {
    while (*p == ' ' || *p == ';') ++p;
    if (!*p) break;
    const char* name = p;
    while (*p && *p != ' ') ++p;
    size_t name_len = static_cast<size_t>(p - name);
    const TenseName* tense = nullptr;
    for (const TenseName& n : tense_names)
      if (std::strlen(n.name) == name_len && std::strncmp(n.name, name, name_len) == 0) tense = &n;
    if (!tense) return false;
    for (unsigned i = 0; i < tense->cells; ++i) {
      while (*p == ' ') ++p;
      const char* word = p;
      while (*p && *p != ' ' && *p != ';') ++p;
      size_t len = static_cast<size_t>(p - word);
      if (len == 0 || used + len + 1 > sizeof t.text) return false;
      if (len == 1 && *word == '-') continue;
      char* out = t.text + used;
      if (!(len == 1 && *word == '0')) {
        std::memcpy(out, word, len);
        out[len] = '\0';
        used += len + 1;
      } else {
        out[0] = '\0';
        used += 1;
      }
      t.cell[cls][tense->first_slot + i] = out;
    }
    while (*p == ' ') ++p;
    if (*p && *p != ';') return false;
  }
  return true;
}

EndingCells read_rows() {
  EndingCells t{};
  size_t used = 0;
  t.complete = true;
  for (unsigned cls = 0; cls < VERB_CLASSES; ++cls)
    if (!read_row(t, cls, used)) t.complete = false;
  return t;
}

const EndingCells& cells() {
  static const EndingCells table = read_rows();
  return table;
}

}  // namespace

const char* verb_ending(unsigned cls, unsigned slot) {
  if (cls >= VERB_CLASSES || slot >= VERB_SLOTS) return nullptr;
  return cells().cell[cls][slot];
}

const char* verb_ending_row(unsigned cls) { return cls < VERB_CLASSES ? verb_ending_rows[cls] : nullptr; }

bool verb_endings_complete() { return cells().complete; }
