// The semantic category names (`sem_name_tab`) and the semantic hierarchy
// (`sem_hier`): constant tables, the hierarchy filled once on first use, and
// the writers of a bitmap's category names for the record dump. Setting the
// categories of a word from its 'D' codes is the area builder's (rget).
#include "dictionary/sem_name.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// A hierarchy row by names, as typed below.
struct NamedRow {
  // The views point at string literals, which live as long as the program, so rows can be copied
  // freely. The digit strings and "*" share these fields with category names without confusion
  // because no name in SEM_NAME_TAB is written that way. Spelling is checked only when resolve
  // turns a row into codes.
  std::string_view child, parent, block;
};

// The names of the semantic categories, by bit of the category bitmap:
// name i is byte 4 + i / 8, bit i % 8 (low bit first).
constexpr std::array<std::string_view, SEM_NAMES> SEM_NAME_TAB = {{
    /* 0x04 */ "ACROSS", "CHSOL", "BOUND", "BOT", "ABSORB", "BIO", "AVIA", "ABSQL",
    /* 0x05 */ "DIR", "DEV", "DELAY", "DECOMP", "CONTNR", "COMP", "CITY", "ADMIN",
    /* 0x06 */ "ETCH", "ENERG", "ELECTR", "ELECTM", "ELECT", "DYN", "DUR", "DRAFT",
    /* 0x07 */ "LOG", "LIQST", "CHLIQ", "LIN", "JUDGE", "INFO", "INAN", "RELA",
    /* 0x08 */ "EQOPT", "MOTION", "METHOD", "METPRT", "METAL", "ANIMAL", "MENTAL", "MATH",
    /* 0x09 */ "PROF", "APPNDG", "PHY", "PRIOR", "PASS", "PARTS", "THING", "ANTI",
    /* 0x0A */ "SECT", "SECR", "SCIOR", "SCINO", "RES", "REQ", "REPET", "PROPUL",
    /* 0x0B */ "BEFORE", "AURAL", "SPVN", "SPBDY", "ASTRON", "SOCIO", "SIZE", "SIM",
    /* 0x0C */ "CHCOM", "QUAL", "RESAC", "CHELM", "VERBP", "USE", "TIMEL", "THERM",
    /* 0x0D */ "PRGEN", "PHYSUB", "CAUSAT", "COND", "ACT", "AGRIC", "BEHIND", "STATE",
    /* 0x0E */ "ATMCS", "PHYSEN", "ECLNG", "CONC", "CAUSE", "COLD", "HUMANS", "COMM",
    /* 0x0F */ "STRAPE", "DISORD", "APERT", "AGRMNT", "ACTIV", "ACCOUS", "DANGER", "ABSEN",
    /* 0x10 */ "CHPOLY", "CHGAS", "CHALS", "DVERB", "CHAG", "CHANGE", "CARDPT", "BIOELM",
    /* 0x11 */ "CONN", "CONFOR", "CONDME", "COMSCI", "COMPLM", "COMMEQ", "COLOR", "CIRC",
    /* 0x12 */ "ENDEAV", "EMOT", "DIS", "DIFFER", "DEVSD", "DESTEL", "DEFIN", "CREAT",
    /* 0x13 */ "EXCLUS", "EVENT", "EQWELD", "EQMET", "EGRESS", "EQELC", "EQDYN", "ENDUR",
    /* 0x14 */ "LABEQ", "INTRCH", "INFLU", "GEOMF", "FUNC", "FEEL", "EXPANS", "EXIST",
    /* 0x15 */ "MICROB", "METEOR", "MENSEN", "MENAT", "MEAS", "EQUAL", "LOCAT", "LIMIT",
    /* 0x16 */ "PATT", "PATHGY", "OSC", "OPTICS", "NUTRI", "NOMUL", "NORMAL", "MINER",
    /* 0x17 */ "ALLOC", "PHYSEL", "PHYPGS", "PHTGRY", "PHENOM", "PHARM", "PERIOD", "PEDAG",
    /* 0x18 */ "PRLOG", "PRLIT", "GARMNT", "FOREST", "PRCR", "EXPER", "PLAN", "PHYSIO",
    /* 0x19 */ "GRANUL", "GIVOUT", "GIVE", "PRPHY", "GEOG", "PRMENT", "PRMECH", "GENET",
    /* 0x1A */ "INTER", "INFRA", "INDIV", "HYPO", "HORIZ", "HISERA", "PRFI", "GUSTA",
    /* 0x1B */ "MACRO", "QUANT", "PUB", "LIVSYS", "LIT", "LING", "LAW", "JOINT",
    /* 0x1C */ "MID", "MICRO", "RTES", "MED", "RELAT", "REGRS", "REDUCT", "RECORD",
    /* 0x1D */ "TRTEND", "???", "THERAP", "MONO", "STABIL", "SPNO", "SOLUT", "SEQ",
    /* 0x1E */ "CONENC", "IMPERS", "STRGEN", "VBZER", "GEOLOC", "ZOOL", "WELD", "VISCOS",
    /* 0x1F */ "MULTI", "AMPLOR", "ALTRN", "ADVDEG", "ADAPT", "ACCUM", "ACHIEV", "ABIL",
    /* 0x20 */ "NOTHAV", "???", "NOTDO", "CNESS", "CMPMNT", "NOTBE", "CMBUST", "CAT",
    /* 0x21 */ "CONSUM", "CONMAT", "OBLIQ", "CONCT", "CONFIN", "CONFS", "CNDUCT", "CMPSTR",
    /* 0x22 */ "DEFIC", "DECRS", "CNTRAC", "CORESP", "CONVOL", "CNTROL", "CNTNT", "CNTITY",
    /* 0x23 */ "PARAST", "OLFAC", "DIFF", "OCEAN", "DEVIA", "DEPLET", "DEPEND", "DEFORM",
    /* 0x24 */ "ENEL", "EFFLOR", "DSTRIB", "???", "DISPER", "DISSLO", "DISCON", "PER",
    /* 0x25 */ "FABRIC", "EXTENT", "PIERCE", "EQUIV", "EQMEAS", "PERI", "EQELE", "EQCON",
    /* 0x26 */ "IMPMEC", "HYDRAL", "HIND", "GEOD", "GNRAL", "FREQ", "FORCEX", "FORCE",
    /* 0x27 */ "LOAD", "LIGHT", "PLANT", "INSTAB", "INSIDE", "INGRSS", "IND", "INCRS",
    /* 0x28 */ "QUASI", "MU", "PROCES", "MNING", "MATHEX", "MATHEL", "MALEAB", "MAG",
    /* 0x29 */ "REFOVR", "PERM", "OUTSD", "ORGAN", "ORALEX", "OPPOS", "NOCARD", "NEGATV",
    /* 0x2A */ "RIVER", "DIRMOT", "PREXP", "RESPON", "PREP", "RELIG", "POSIT", "POSSIB",
    /* 0x2B */ "TINCT", "PROX", "TACTIL", "SUPRA", "SRELA", "SONIFY", "SENSE", "SELF",
    /* 0x2C */ "UNVOL", "RIGID", "UNFORC", "REPSUM", "REMOTE", "RELIAB", "RELPRO", "READ",
    /* 0x2D */ "SUST", "SUPPRT", "VET", "VBCHAR", "ECON", "URGENT", "SEPAR", "SEMILQ",
    /* 0x2E */ "UWGT", "UELC", "TREAT", "TRANSP", "TRANSM", "TRADE", "WATRBD", "SMBREP",
    /* 0x2F */ "WEIGHT", "VISION", "???", "VERBS", "???", "VARIBL", "VALUE", "VERT",
    /* 0x30 */ "???", "BACTOL", "AWARD", "ARTPNT", "ANIMA", "AESTH", "ADPREP", "ACTVTY",
    /* 0x31 */ "CNCEPT", "CMPHYS", "COMPEN", "COLRTN", "CLNING", "CHLIV", "CHARIN", "???",
    /* 0x32 */ "???", "DVLP", "DSTRTN", "DSCRIP", "DEFNS", "COUNTR", "CNFPA", "CNDUIT",
    /* 0x33 */ "EQFGAS", "EQFDIR", "EQAT", "ENVIRN", "ENPRIS", "ECCAFF", "DRAMA", "???",
    /* 0x34 */ "EVEPS", "EQWAR", "EQTHR", "EQSHAP", "EQSELC", "EQPROP", "EQOBS", "EQMOLD",
    /* 0x35 */ "IMPAIR", "GUILT", "GERON", "FURTNC", "FRICTN", "FINAN", "FLMNT", "EXIT",
    /* 0x36 */ "MEACIR", "MSBP", "MSBL", "LNGUNT", "IRREG", "INVLMT", "INTPHY", "IMPLM",
    /* 0x37 */ "NATION", "NADJPA", "MVMNT", "CHMCMB", "???", "MORQAL", "MILRNK", "MEASWD",
    /* 0x38 */ "PRPTM", "ABSTRT", "PERFRM", "OUTL", "ORIENT", "OPIN", "GRDPRP", "NATEF",
    /* 0x39 */ "KIN", "INDSTR", "RECRD", "RECEPT", "PSYCH", "PATNTS", "MNTS", "COLLOQ",
    /* 0x3A */ "DENTRY", "COMBIN", "SOCSCI", "SHPGEO", "BEGIN", "SENADV", "SELECT", "BADQAL",
    /* 0x3B */ "UNVEL", "UNIFRM", "GOAL", "SUBINV", "ERROR", "STRAPR", "STRESS", "ENSURE",
    /* 0x3C */ "DMTFD", "DMFR", "DELMT", "CHGST", "ARRNG", "WORKPL", "WARFAR", "GOOD",
    /* 0x3D */ "DEFECT", "CNTAIN", "CNTACT", "BOX", "ATTACH", "ASSY", "HISTOR", "HAVE",
    /* 0x3E */ "LINKAG", "MAGNTC", "FLUSER", "FLUGEN", "LOOK", "EXPEND", "DRIVIN", "DRIVEN",
    /* 0x3F */ "ELESYS", "AIRSYS", "SYSTEM", "STRUCT", "SKIN", "ROTATE", "PISTON", "PIPING",
    /* 0x40 */ "FPROD", "ANTECH", "PUT", "OVER", "TOOTHD", "MUSIC", "NAVSYS", "HYDSYS",
    /* 0x41 */ "GOVT", "GEOLFM", "GEOL", "MONTH", "GEOERA", "GAP", "EQMNC", "ENTRNC",
    /* 0x42 */ "NOUMEN", "MONEY", "GROUP", "REFBY", "LABEL", "DSCVR", "DMTO", "DMTFI",
    /* 0x43 */ "REFMOT", "RECIP", "PRPSEL", "WKDAY", "UNDO", "PRMEAS", "UNDER", "SOURCE",
    /* 0x44 */ "CHAR", "THERML", "ADJPSC", "SPORTS", "RESULT", "RESMNT", "REQNG", "RELPOS",
    /* 0x45 */ "METALR", "CHEM", "AUTO", "THERMD", "TECHNO", "MAGNET", "RADIAT", "ANIM",
}};

// The hierarchy: child, parent (a category, "253" or "254" a top mark,
// "255" a term category, "" none) and blocking code (a category, "*" the
// value 255, "" none), grouped by parent.
constexpr NamedRow SEM_HIER_ROWS[] = {
    // top mark 253
    {"ADJPSC", "253", ""}, {"ADPREP", "253", ""}, {"ADVDEG", "253", ""}, {"CHMCMB", "253", ""},
    {"DEFECT", "253", ""}, {"ECLNG", "253", ""}, {"GRDPRP", "253", ""}, {"IMPERS", "253", ""},
    {"INDSTR", "253", ""}, {"NADJPA", "253", ""}, {"NEGATV", "253", ""}, {"NOCARD", "253", ""},
    {"PRPTM", "253", ""}, {"SENADV", "253", ""}, {"STRAPE", "253", ""}, {"STRAPR", "253", ""},
    {"STRGEN", "253", ""}, {"SUBINV", "253", ""}, {"VBZER", "253", ""}, {"VERBP", "253", ""},
    {"VERBS", "253", ""},
    // top mark 254
    {"ABIL", "254", ""}, {"CHAR", "254", ""}, {"DVERB", "254", ""}, {"RELA", "254", ""},
    {"SRELA", "254", ""}, {"VBCHAR", "254", ""},
    // term mark 255
    {"ABSTRT", "255", ""}, {"ACCOUS", "255", ""}, {"ADMIN", "255", ""}, {"AESTH", "255", ""},
    {"AGRIC", "255", ""}, {"ARTPNT", "255", ""}, {"ASTRON", "255", ""}, {"ATMCS", "255", ""},
    {"AUTO", "255", ""}, {"AVIA", "255", ""}, {"BACTOL", "255", ""}, {"BIO", "255", ""},
    {"BOT", "255", ""}, {"CHEM", "255", ""}, {"CLNING", "255", ""}, {"COLLOQ", "255", ""},
    {"COMM", "255", ""}, {"COMSCI", "255", ""}, {"CONN", "255", ""}, {"DEFIN", "255", ""},
    {"DEFNS", "255", ""}, {"DENTRY", "255", ""}, {"DRAFT", "255", ""}, {"DRAMA", "255", ""},
    {"DYN", "255", ""}, {"ECCAFF", "255", ""}, {"ECON", "255", ""}, {"ELECT", "255", ""},
    {"ELECTM", "255", ""}, {"ELECTR", "255", ""}, {"ENDEAV", "255", ""}, {"ENERG", "255", ""},
    {"FINAN", "255", ""}, {"FOREST", "255", ""}, {"GENET", "255", ""}, {"GEOD", "255", ""},
    {"GEOG", "255", ""}, {"GEOL", "255", ""}, {"GERON", "255", ""}, {"GOVT", "255", ""},
    {"HISTOR", "255", ""}, {"HYDRAL", "255", ""}, {"LAW", "255", ""}, {"LING", "255", ""},
    {"LIT", "255", ""}, {"LOG", "255", ""}, {"MAGNET", "255", ""}, {"MATH", "255", ""},
    {"MED", "255", ""}, {"METALR", "255", ""}, {"METEOR", "255", ""}, {"METHOD", "255", ""},
    {"MICROB", "255", ""}, {"MNTS", "255", ""}, {"MUSIC", "255", ""}, {"NUTRI", "255", ""},
    {"OCEAN", "255", ""}, {"OPTICS", "255", ""}, {"PATHGY", "255", ""}, {"PATNTS", "255", ""},
    {"PEDAG", "255", ""}, {"PHARM", "255", ""}, {"PHTGRY", "255", ""}, {"PHY", "255", ""},
    {"PHYSIO", "255", ""}, {"PRFI", "255", ""}, {"PRIOR", "255", ""}, {"PSYCH", "255", ""},
    {"RADIAT", "255", ""}, {"RELIG", "255", ""}, {"RES", "255", ""}, {"SCINO", "255", ""},
    {"SOCIO", "255", ""}, {"SPNO", "255", ""}, {"SPORTS", "255", ""}, {"TECHNO", "255", ""},
    {"THERAP", "255", ""}, {"THERMD", "255", ""}, {"TRADE", "255", ""}, {"VET", "255", ""},
    {"WARFAR", "255", ""}, {"ZOOL", "255", ""},
    // no parent
    {"CAUSAT", "", ""}, {"LOCAT", "", ""}, {"NOTBE", "", ""}, {"NOTDO", "", ""}, {"NOTHAV", "", ""},
    {"PROCES", "", ""}, {"QUAL", "", ""}, {"RELPOS", "", ""}, {"STATE", "", ""}, {"THING", "", ""},
    {"UNDO", "", ""},
    // ACT
    {"PRMENT", "ACT", "DVERB"}, {"PRPHY", "ACT", "DVERB"},
    // ACTIV
    {"CHAG", "ACTIV", ""},
    // ANIM
    {"GROUP", "ANIM", ""}, {"INDIV", "ANIM", ""},
    // ANIMAL
    {"HUMANS", "ANIMAL", ""},
    // BOUND
    {"CONFIN", "BOUND", ""}, {"GAP", "BOUND", ""},
    // CAUSE
    {"ACTIV", "CAUSE", ""},
    // CHANGE
    {"CHGST", "CHANGE", "DVERB"}, {"MOTION", "CHANGE", "DVERB"},
    // CHGST
    {"ALTRN", "CHGST", ""}, {"DECOMP", "CHGST", ""}, {"DECRS", "CHGST", ""}, {"DEFORM", "CHGST", ""},
    {"INCRS", "CHGST", ""}, {"TINCT", "CHGST", ""},
    // CMPMNT
    {"BOX", "CMPMNT", ""},
    // CNCEPT
    {"OPIN", "CNCEPT", ""},
    // CNTROL
    {"DIR", "CNTROL", ""},
    // COMP
    {"CHCOM", "COMP", ""}, {"CMPHYS", "COMP", ""}, {"CONMAT", "COMP", ""}, {"ENVIRN", "COMP", ""},
    {"FABRIC", "COMP", ""}, {"GEOLFM", "COMP", ""}, {"PUB", "COMP", ""}, {"SPBDY", "COMP", ""},
    // CONCT
    {"WELD", "CONCT", ""},
    // COND
    {"AGRMNT", "COND", ""}, {"CNESS", "COND", ""}, {"CNTITY", "COND", ""}, {"CONDME", "COND", ""},
    {"DELAY", "COND", ""}, {"DEPEND", "COND", ""}, {"DIFF", "COND", ""}, {"LIQST", "COND", ""},
    {"OPPOS", "COND", ""}, {"PHYSEN", "COND", ""}, {"POSSIB", "COND", ""}, {"RELPRO", "COND", ""},
    {"REQ", "COND", ""}, {"SEMILQ", "COND", ""}, {"STRESS", "COND", ""},
    // CONENC
    {"CNFPA", "CONENC", ""}, {"WORKPL", "CONENC", ""},
    // CONFIN
    {"CMPMNT", "CONFIN", ""}, {"CONFS", "CONFIN", ""}, {"GOAL", "CONFIN", ""}, {"LIMIT", "CONFIN", ""},
    {"OUTL", "CONFIN", ""}, {"SECT", "CONFIN", ""}, {"SOURCE", "CONFIN", ""},
    // DECRS
    {"DEPLET", "DECRS", "*"}, {"DISCON", "DECRS", "*"}, {"REDUCT", "DECRS", "*"},
    {"REGRS", "DECRS", "*"},
    // DELMT
    {"DIFFER", "DELMT", "*"}, {"LABEL", "DELMT", "*"}, {"PRMEAS", "DELMT", ""},
    {"SELECT", "DELMT", "*"}, {"SEPAR", "DELMT", "*"},
    // DEV
    {"AMPLOR", "DEV", ""}, {"CNDUIT", "DEV", ""}, {"COMMEQ", "DEV", ""}, {"CONTNR", "DEV", ""},
    {"DEVSD", "DEV", ""}, {"EQAT", "DEV", ""}, {"EQCON", "DEV", ""}, {"EQDYN", "DEV", ""},
    {"EQELC", "DEV", ""}, {"EQELE", "DEV", ""}, {"EQFDIR", "DEV", ""}, {"EQFGAS", "DEV", ""},
    {"EQMEAS", "DEV", ""}, {"EQMET", "DEV", ""}, {"EQMNC", "DEV", ""}, {"EQMOLD", "DEV", ""},
    {"EQOBS", "DEV", ""}, {"EQOPT", "DEV", ""}, {"EQPROP", "DEV", ""}, {"EQSELC", "DEV", ""},
    {"EQSHAP", "DEV", ""}, {"EQTHR", "DEV", ""}, {"EQWAR", "DEV", ""}, {"EQWELD", "DEV", ""},
    {"GARMNT", "DEV", ""}, {"LABEQ", "DEV", ""}, {"PASS", "DEV", ""}, {"RTES", "DEV", ""},
    {"SPVN", "DEV", ""}, {"SUPPRT", "DEV", ""}, {"TRANSP", "DEV", ""},
    // DIRMOT
    {"DMFR", "DIRMOT", ""}, {"DMTFD", "DIRMOT", ""}, {"DMTFI", "DIRMOT", ""}, {"DMTO", "DIRMOT", ""},
    {"OSC", "DIRMOT", ""},
    // DMFR
    {"DEVIA", "DMFR", ""},
    // DMTFI
    {"DISPER", "DMTFI", "*"},
    // DSTRIB
    {"ALLOC", "DSTRIB", ""},
    // DSTRTN
    {"DISSLO", "DSTRTN", "*"},
    // DUR
    {"HISERA", "DUR", ""},
    // EVENT
    {"DIS", "EVENT", ""}, {"EVEPS", "EVENT", ""}, {"PERFRM", "EVENT", "*"},
    // EXIST
    {"COND", "EXIST", ""}, {"MENAT", "EXIST", ""},
    // EXPER
    {"HAVE", "EXPER", ""}, {"SENSE", "EXPER", ""},
    // FORCE
    {"LOAD", "FORCE", ""},
    // FUNC
    {"DSCRIP", "FUNC", ""}, {"LIN", "FUNC", ""}, {"MATHEL", "FUNC", ""}, {"MATHEX", "FUNC", ""},
    {"MEASWD", "FUNC", "RELA"}, {"PATT", "FUNC", ""}, {"READ", "FUNC", ""}, {"REPSUM", "FUNC", ""},
    {"SMBREP", "FUNC", ""},
    // GAP
    {"APERT", "GAP", ""}, {"ENTRNC", "GAP", ""}, {"EXIT", "GAP", ""}, {"INTPHY", "GAP", ""},
    // GEOLOC
    {"CITY", "GEOLOC", ""}, {"COUNTR", "GEOLOC", ""}, {"RIVER", "GEOLOC", ""}, {"WATRBD", "GEOLOC", ""},
    // GIVE
    {"COMPEN", "GIVE", ""}, {"GIVOUT", "GIVE", ""},
    // GIVOUT
    {"DSTRIB", "GIVOUT", ""}, {"TRANSM", "GIVOUT", ""},
    // GROUP
    {"ORGAN", "GROUP", ""},
    // HISERA
    {"GEOERA", "HISERA", ""},
    // INAN
    {"EVENT", "INAN", "RELA"}, {"PHYSUB", "INAN", "RELA"},
    // INCRS
    {"ACCUM", "INCRS", "*"}, {"BEGIN", "INCRS", ""}, {"EXPANS", "INCRS", "*"}, {"FURTNC", "INCRS", "*"},
    // INDIV
    {"ANIMAL", "INDIV", ""}, {"PLANT", "INDIV", ""},
    // INSIDE
    {"MID", "INSIDE", ""},
    // LOCAT
    {"CONENC", "LOCAT", "RELA"}, {"GEOLOC", "LOCAT", "RELA"},
    // MAG
    {"DUR", "MAG", ""}, {"EXTENT", "MAG", ""}, {"MEAS", "MAG", ""}, {"MONTH", "MAG", ""},
    {"NOMUL", "MAG", ""}, {"QUANT", "MAG", ""}, {"SIZE", "MAG", ""}, {"VALUE", "MAG", ""},
    {"WKDAY", "MAG", ""},
    // MEASWD
    {"MAG", "MEASWD", ""}, {"MU", "MEASWD", ""},
    // MENAT
    {"EMOT", "MENAT", ""}, {"MENSEN", "MENAT", ""},
    // MENSEN
    {"GUILT", "MENSEN", ""},
    // MORQAL
    {"BADQAL", "MORQAL", ""}, {"GOOD", "MORQAL", ""},
    // MOTION
    {"DIRMOT", "MOTION", ""}, {"REFMOT", "MOTION", ""},
    // MU
    {"LNGUNT", "MU", ""}, {"MONEY", "MU", ""}, {"PER", "MU", ""}, {"THERML", "MU", ""},
    {"TIMEL", "MU", ""}, {"UELC", "MU", ""}, {"UNFORC", "MU", ""}, {"UNVEL", "MU", ""},
    {"UNVOL", "MU", ""}, {"UWGT", "MU", ""},
    // NOUMEN
    {"CNCEPT", "NOUMEN", ""}, {"FORCE", "NOUMEN", ""}, {"FUNC", "NOUMEN", ""}, {"HIND", "NOUMEN", ""},
    // ORGAN
    {"ENPRIS", "ORGAN", ""}, {"SCIOR", "ORGAN", ""}, {"SOCSCI", "ORGAN", ""},
    // ORIENT
    {"CARDPT", "ORIENT", ""}, {"HORIZ", "ORIENT", ""}, {"OBLIQ", "ORIENT", ""}, {"PROX", "ORIENT", ""},
    {"REMOTE", "ORIENT", ""}, {"VERT", "ORIENT", ""},
    // PARTS
    {"APPNDG", "PARTS", ""}, {"ASSY", "PARTS", ""}, {"ATTACH", "PARTS", ""}, {"CNTAIN", "PARTS", ""},
    {"LINKAG", "PARTS", ""}, {"PIPING", "PARTS", ""}, {"PISTON", "PARTS", ""}, {"SKIN", "PARTS", ""},
    {"SYSTEM", "PARTS", ""}, {"TOOTHD", "PARTS", ""},
    // PHENOM
    {"ANIM", "PHENOM", "RELA"}, {"INAN", "PHENOM", ""},
    // PHYSEL
    {"BIOELM", "PHYSEL", ""}, {"CHELM", "PHYSEL", ""}, {"COLRTN", "PHYSEL", ""},
    {"DESTEL", "PHYSEL", ""}, {"ENEL", "PHYSEL", ""}, {"FLMNT", "PHYSEL", ""}, {"METAL", "PHYSEL", ""},
    {"MINER", "PHYSEL", ""}, {"SECR", "PHYSEL", ""},
    // PHYSUB
    {"COMP", "PHYSUB", "RELA"}, {"DEV", "PHYSUB", "RELA"}, {"PHYSEL", "PHYSUB", "RELA"},
    // POSIT
    {"ACROSS", "POSIT", ""}, {"BEFORE", "POSIT", ""}, {"BEHIND", "POSIT", ""}, {"INSIDE", "POSIT", ""},
    {"OUTSD", "POSIT", ""}, {"OVER", "POSIT", ""}, {"PERI", "POSIT", ""}, {"UNDER", "POSIT", ""},
    // PRCR
    {"PREXP", "PRCR", ""}, {"PRLIT", "PRCR", ""},
    // PRGEN
    {"ACT", "PRGEN", ""}, {"CHANGE", "PRGEN", ""},
    // PRMENT
    {"CORESP", "PRMENT", ""}, {"DSCVR", "PRMENT", ""}, {"GNRAL", "PRMENT", ""}, {"JUDGE", "PRMENT", ""},
    {"PLAN", "PRMENT", ""}, {"PRCR", "PRMENT", ""}, {"PRLOG", "PRMENT", ""}, {"SUST", "PRMENT", ""},
    // PROCES
    {"EXPER", "PROCES", "DVERB"}, {"PRGEN", "PROCES", "DVERB"},
    // PRPHY
    {"ABSORB", "PRPHY", ""}, {"CNTRAC", "PRPHY", ""}, {"CNTROL", "PRPHY", ""}, {"COMPLM", "PRPHY", ""},
    {"CONSUM", "PRPHY", ""}, {"CONVOL", "PRPHY", ""}, {"DELMT", "PRPHY", ""}, {"DSTRTN", "PRPHY", ""},
    {"DVLP", "PRPHY", ""}, {"ENSURE", "PRPHY", ""}, {"FORCEX", "PRPHY", ""}, {"GIVE", "PRPHY", ""},
    {"IMPLM", "PRPHY", ""}, {"IMPMEC", "PRPHY", ""}, {"INTRCH", "PRPHY", ""}, {"INVLMT", "PRPHY", ""},
    {"LOOK", "PRPHY", ""}, {"PHYPGS", "PRPHY", ""}, {"PREP", "PRPHY", ""}, {"PRMECH", "PRPHY", ""},
    {"PUT", "PRPHY", ""}, {"RECEPT", "PRPHY", ""}, {"RECORD", "PRPHY", ""}, {"RELAT", "PRPHY", ""},
    {"SIM", "PRPHY", ""}, {"TREAT", "PRPHY", ""}, {"USE", "PRPHY", ""},
    // PUT
    {"ARRNG", "PUT", ""},
    // QUAL
    {"ABSQL", "QUAL", "CHAR"}, {"ACTVTY", "QUAL", "ABIL"}, {"ADAPT", "QUAL", "ABIL"},
    {"ANIMA", "QUAL", "CHAR"}, {"ANTECH", "QUAL", "CHAR"}, {"ANTI", "QUAL", "CHAR"},
    {"AURAL", "QUAL", "CHAR"}, {"BOUND", "QUAL", "CHAR"}, {"CAT", "QUAL", "CHAR"},
    {"CAUSE", "QUAL", "ABIL"}, {"CHALS", "QUAL", "CHAR"}, {"CHARIN", "QUAL", "CHAR"},
    {"CHGAS", "QUAL", "CHAR"}, {"CHLIQ", "QUAL", "CHAR"}, {"CHLIV", "QUAL", "CHAR"},
    {"CHPOLY", "QUAL", "CHAR"}, {"CHSOL", "QUAL", "CHAR"}, {"CIRC", "QUAL", "CHAR"},
    {"CMBUST", "QUAL", "ABIL"}, {"CMPSTR", "QUAL", "CHAR"}, {"CNDUCT", "QUAL", "ABIL"},
    {"CNTACT", "QUAL", "CHAR"}, {"CNTNT", "QUAL", "CHAR"}, {"COLD", "QUAL", "CHAR"},
    {"COLOR", "QUAL", "CHAR"}, {"CONC", "QUAL", "CHAR"}, {"CONFOR", "QUAL", "ABIL"},
    {"DANGER", "QUAL", "CHAR"}, {"DRIVEN", "QUAL", "CHAR"}, {"DRIVIN", "QUAL", "CHAR"},
    {"ENDUR", "QUAL", "ABIL"}, {"EQUAL", "QUAL", "CHAR"}, {"ERROR", "QUAL", "CHAR"},
    {"EXPEND", "QUAL", "ABIL"}, {"FEEL", "QUAL", "ABIL"}, {"FLUGEN", "QUAL", "CHAR"},
    {"FLUSER", "QUAL", "CHAR"}, {"FPROD", "QUAL", "CHAR"}, {"FREQ", "QUAL", "CHAR"},
    {"FRICTN", "QUAL", "ABIL"}, {"GEOMF", "QUAL", "CHAR"}, {"GRANUL", "QUAL", "CHAR"},
    {"GUSTA", "QUAL", "CHAR"}, {"HYPO", "QUAL", "CHAR"}, {"IND", "QUAL", "ABIL"},
    {"INFLU", "QUAL", "ABIL"}, {"INFO", "QUAL", "CHAR"}, {"INFRA", "QUAL", "CHAR"},
    {"INSTAB", "QUAL", "CHAR"}, {"INTER", "QUAL", "CHAR"}, {"IRREG", "QUAL", "CHAR"},
    {"JOINT", "QUAL", "CHAR"}, {"KIN", "QUAL", "CHAR"}, {"LIGHT", "QUAL", "CHAR"},
    {"MACRO", "QUAL", "CHAR"}, {"MAGNTC", "QUAL", "ABIL"}, {"MALEAB", "QUAL", "ABIL"},
    {"MEACIR", "QUAL", "CHAR"}, {"MENTAL", "QUAL", "CHAR"}, {"MICRO", "QUAL", "CHAR"},
    {"MILRNK", "QUAL", "CHAR"}, {"MONO", "QUAL", "CHAR"}, {"MORQAL", "QUAL", "CHAR"},
    {"MSBL", "QUAL", "CHAR"}, {"MSBP", "QUAL", "CHAR"}, {"MULTI", "QUAL", "CHAR"},
    {"NATEF", "QUAL", "CHAR"}, {"NATION", "QUAL", "CHAR"}, {"NORMAL", "QUAL", "CHAR"},
    {"OLFAC", "QUAL", "CHAR"}, {"PARAST", "QUAL", "CHAR"}, {"PARTS", "QUAL", "CHAR"},
    {"PERIOD", "QUAL", "CHAR"}, {"PERM", "QUAL", "CHAR"}, {"PROF", "QUAL", "CHAR"},
    {"PROPUL", "QUAL", "ABIL"}, {"PRPSEL", "QUAL", "CHAR"}, {"QUASI", "QUAL", "CHAR"},
    {"RECIP", "QUAL", "CHAR"}, {"RELIAB", "QUAL", "ABIL"}, {"REPET", "QUAL", "CHAR"},
    {"REQNG", "QUAL", "CHAR"}, {"RESULT", "QUAL", "CHAR"}, {"RIGID", "QUAL", "CHAR"},
    {"ROTATE", "QUAL", "CHAR"}, {"SELF", "QUAL", "CHAR"}, {"SEQ", "QUAL", "CHAR"},
    {"SHPGEO", "QUAL", "CHAR"}, {"STABIL", "QUAL", "CHAR"}, {"STRUCT", "QUAL", "CHAR"},
    {"SUPRA", "QUAL", "CHAR"}, {"TACTIL", "QUAL", "CHAR"}, {"THERM", "QUAL", "CHAR"},
    {"TRTEND", "QUAL", "CHAR"}, {"UNIFRM", "QUAL", "CHAR"}, {"URGENT", "QUAL", "CHAR"},
    {"VARIBL", "QUAL", "ABIL"}, {"VISCOS", "QUAL", "CHAR"}, {"VISION", "QUAL", "CHAR"},
    {"WEIGHT", "QUAL", "CHAR"},
    // RECORD
    {"ETCH", "RECORD", "*"},
    // REFMOT
    {"EGRESS", "REFMOT", ""}, {"INGRSS", "REFMOT", ""}, {"PIERCE", "REFMOT", ""},
    {"REFBY", "REFMOT", ""}, {"REFOVR", "REFMOT", ""},
    // RELAT
    {"COMBIN", "RELAT", ""}, {"CONCT", "RELAT", ""}, {"MNING", "RELAT", ""},
    // RELPOS
    {"ORIENT", "RELPOS", ""}, {"POSIT", "RELPOS", ""},
    // RELPRO
    {"EQUIV", "RELPRO", ""},
    // REQ
    {"DEFIC", "REQ", ""},
    // RESAC
    {"ACHIEV", "RESAC", ""}, {"AWARD", "RESAC", ""}, {"CREAT", "RESAC", ""}, {"DISORD", "RESAC", ""},
    {"IMPAIR", "RESAC", ""}, {"METPRT", "RESAC", ""}, {"MVMNT", "RESAC", ""}, {"RECRD", "RESAC", ""},
    {"RESPON", "RESAC", ""},
    // RESMNT
    {"SOLUT", "RESMNT", ""},
    // RESPON
    {"RESMNT", "RESPON", ""},
    // RESULT
    {"RESAC", "RESULT", ""},
    // SEPAR
    {"EXCLUS", "SEPAR", "*"},
    // SONIFY
    {"ORALEX", "SONIFY", ""},
    // STATE
    {"ABSEN", "STATE", "SRELA"}, {"EXIST", "STATE", "SRELA"},
    // SYSTEM
    {"AIRSYS", "SYSTEM", ""}, {"ELESYS", "SYSTEM", ""}, {"HYDSYS", "SYSTEM", ""},
    {"LIVSYS", "SYSTEM", ""}, {"NAVSYS", "SYSTEM", ""},
    // THING
    {"NOUMEN", "THING", "RELA"}, {"PHENOM", "THING", "RELA"},
    // TRANSM
    {"EFFLOR", "TRANSM", ""}, {"SONIFY", "TRANSM", ""},
};

// Several bits carry this same text, so it cannot serve as a key. Looking a category up by it must
// fail, whereas the writers of a bitmap's names still print it when such a bit is set.
constexpr std::string_view UNNAMED = "???";

// The code of a named bit, or 0.
constexpr uint32_t named_code(std::string_view name) {
  // Without this test the search below would stop at the first bit so marked, the second of byte
  // 0x1D, and return 0x1D02 as if it were a real category.
  if (name == UNNAMED) return 0;
  // The code is rebuilt from the position in the table. "MONTH" is entry 491: 491 / 8 = 61, plus
  // the first byte 4 gives 0x41, and 491 % 8 = 3 gives the mask 0x08, so the code is 0x4108.
  // Moving an entry therefore changes its code, and with it the meaning of the codes stored in
  // dictionary records.
  for (unsigned i = 0; i < SEM_NAMES; ++i)
    if (SEM_NAME_TAB[i] == name) return (SEM_FIRST_BYTE + i / 8) << 8 | 1u << (i % 8);
  // Zero cannot be mistaken for a category, since every code found above has exactly one bit set
  // in its low byte.
  return 0;
}

// A row's names as codes. A name that is no category stops the build.
constexpr sem_hier_row resolve(const NamedRow& r) {
  // The row starts with no parent and no blocking code, so empty strings in the typed row need no
  // branch of their own. THING, for example, keeps both defaults and becomes a root of the
  // hierarchy.
  sem_hier_row row{named_code(r.child), SEM_NO_PARENT, 0};
  if (!row.code) throw "hierarchy row of an unknown category";
  // The marks must be tested before the name lookup: they are not in the table, so "253" would
  // otherwise reach the throw for an unknown parent. With each of the three marks, postsem still
  // sets the child's own category and then ends the climb.
  if (r.parent == "253") {
    row.parent = SEM_TOP_253;
  } else if (r.parent == "254") {
    row.parent = SEM_TOP_254;
  } else if (r.parent == "255") {
    // For postsem this differs from the two top marks only in the trace line it writes before it
    // returns.
    row.parent = SEM_TERM;
  } else if (!r.parent.empty()) {
    row.parent = named_code(r.parent);
    if (!row.parent) throw "hierarchy row with an unknown parent";
  }
  // postsem treats any non-zero block as a reason to set B148_BLOCKED, so "*" marks the word. It
  // does not end the climb: a word's codes have a single bit in the low byte, and 255 has eight,
  // so the value never matches one of them.
  if (r.block == "*") {
    row.block = SEM_BLOCK_NEVER;
  } else if (!r.block.empty()) {
    // The blocking code belongs to the step from this child to its parent. The row for DEV has
    // parent PHYSUB and block RELA: if RELA is among the word's blocking codes, postsem sets DEV
    // and stops, so PHYSUB and everything above it stay unset.
    row.block = named_code(r.block);
    if (!row.block) throw "hierarchy row with an unknown blocking code";
  }
  return row;
}

// Spot checks spread over the name table. An entry inserted or lost shifts every later name by one
// bit, which these catch for the part of the table before them. MU is the second name of byte
// 0x28, hence bit 1 and 0x2802.
static_assert(named_code("MONTH") == 0x4108 && named_code("MU") == 0x2802);
static_assert(named_code("GEOLOC") == 0x1E10 && named_code("THING") == 0x0940);
// These and the next two lines tie the named constants to the positions in the table, so that
// neither can be changed alone.
static_assert(named_code("RELA") == SEM_RELA && named_code("SRELA") == SEM_SRELA);
static_assert(named_code("ABIL") == SEM_ABIL && named_code("CHAR") == SEM_CHAR);
static_assert(named_code("DVERB") == SEM_DVERB);

// Taken from the typed rows themselves, so the arrays and chunk counts below follow when a row is
// added.
constexpr size_t ROW_COUNT = sizeof SEM_HIER_ROWS / sizeof SEM_HIER_ROWS[0];
// A new named category needs a row as well, or its entry in sem_hier would stay all zero. Only the
// number of rows is compared, so keep each child to a single row: of two rows for one child, the
// later would overwrite the earlier when the table is filled.
static_assert(ROW_COUNT == SEM_ROWS, "one hierarchy row per named category");

// The rows are resolved CHUNK_ROWS at a time, each chunk in a constant
// evaluation of its own: resolving all rows in one evaluation (a linear
// search of the names per row) would take several million steps, past the
// default limit of some compilers.
constexpr size_t CHUNK_ROWS = 16;
// Rounds up so that a partly filled last chunk is counted: 40 rows would give (40 + 15) / 16 = 3
// chunks, the last holding 8 rows.
constexpr size_t CHUNKS = (ROW_COUNT + CHUNK_ROWS - 1) / CHUNK_ROWS;

// First is the index of the chunk's first row. It is a template argument rather than a function
// parameter so that each chunk can be a separate constant.
template <size_t First>
constexpr std::array<sem_hier_row, CHUNK_ROWS> resolve_chunk() {
  // The braces zero every element. In the last chunk the elements past the final row keep that
  // zero value, and join_chunks drops them.
  std::array<sem_hier_row, CHUNK_ROWS> rows{};
  // The second condition keeps the last chunk from reading past the end of SEM_HIER_ROWS, which
  // would also stop the build.
  for (size_t i = 0; i < CHUNK_ROWS && First + i < ROW_COUNT; ++i) rows[i] = resolve(SEM_HIER_ROWS[First + i]);
  return rows;
}

// Each instantiation is a constexpr variable with its own initialiser, and this is what gives each
// chunk an evaluation, and so a step count, of its own. Calling resolve_chunk directly from
// join_chunks would put all the work back into one evaluation.
template <size_t First>
constexpr std::array<sem_hier_row, CHUNK_ROWS> RESOLVED_CHUNK = resolve_chunk<First>();

// The fold over the comma operator runs append from left to right, so the rows come out in the
// order they were typed. Chunk counts 0, 1, 2 and so on, and the multiplication turns these into
// first rows 0, 16, 32.
template <size_t... Chunk>
constexpr std::array<sem_hier_row, ROW_COUNT> join_chunks(std::index_sequence<Chunk...>) {
  std::array<sem_hier_row, ROW_COUNT> rows{};
  // The lambda captures this by reference, so the write position carries on from one chunk to the
  // next.
  size_t n = 0;
  auto append = [&](const std::array<sem_hier_row, CHUNK_ROWS>& chunk) {
    // The test on n discards the zero rows that pad the last chunk. Without it the copy would run
    // past the end of rows whenever the row count is not a multiple of 16.
    for (const sem_hier_row& r : chunk)
      if (n < ROW_COUNT) rows[n++] = r;
  };
  (append(RESOLVED_CHUNK<Chunk * CHUNK_ROWS>), ...);
  return rows;
}

// Being constexpr, this forces all names to be resolved during the build. At run time only
// finished codes are copied, and none of the throws in resolve can be reached through this table.
constexpr std::array<sem_hier_row, ROW_COUNT> RESOLVED_ROWS = join_chunks(std::make_index_sequence<CHUNKS>{});

// The hierarchy by bit number; filled once.
std::array<sem_hier_row, SEM_HIER_SIZE> sem_hier{};
// Set by sem_hier_init alone, not by sem_hier_set. It is a plain bool with no lock, so the first
// fill must not run in two threads at once.
bool sem_hier_filled = false;

// Calls put(name) for each set bit of bytes 4-69 of bitmap.
template <typename Put>
void for_each_name(const uint8_t* bitmap, Put put) {
  // A null bitmap counts as one with no categories: put is not called at all, and the two writers
  // built on this function produce no names.
  if (!bitmap) return;
  // The walk follows the table, so names come out in bit order and not in the order the categories
  // were set. The bitmap must reach at least to byte 69, since all 66 bytes from byte 4 on are
  // read. Bytes 0 to 3 are skipped.
  for (unsigned i = 0; i < SEM_NAMES; ++i)
    if (bitmap[SEM_FIRST_BYTE + i / 8] & (1u << (i % 8))) put(SEM_NAME_TAB[i]);
}

}  // namespace

// The argument is an index into the names, not a bit number as sem_bit_index gives it; the two
// differ by 32. Index 0 is ACROSS, code 0x0401. The result can be used as a C string because each
// view covers a whole literal, which ends in a NUL.
const char* sem_name_at(unsigned i) { return i < SEM_NAMES ? SEM_NAME_TAB[i].data() : ""; }

uint16_t sem_code_of(const char* name) {
  return name ? static_cast<uint16_t>(named_code(name)) : 0;
}

// Turns a code into a bit number counted from byte 0: 0x4108 gives 0x41 * 8 + 3 = 523. Both the
// hierarchy table and sem_name_of are addressed through this number.
unsigned sem_bit_index(uint32_t code) {
  unsigned mask = code & 0xFF, position = 0;
  // Counts the shifts needed to bring the highest set bit down to bit 0. If several bits are set,
  // the highest one decides, so a mask of 0x0C gives 3. An empty mask gives 0, the same as mask
  // 0x01.
  while (mask > 1) {
    mask >>= 1;
    ++position;
  }
  // Limiting the byte part to 16 bits keeps the result at or below 65535 * 8 + 7, so the
  // multiplication cannot wrap round to a small index. The result may still lie beyond the tables,
  // and callers must compare it with their own bounds.
  return ((code >> 8) & 0xFFFF) * 8 + position;
}

// Replaces the whole row of one bit, and ignores a code whose bit lies outside the table. It does
// not trigger the initial fill: a row set before the first sem_hier_init is overwritten if the
// built-in table has a row for the same bit. Call sem_hier_init first if the change is to last.
void sem_hier_set(uint32_t code, uint32_t parent, uint32_t block) {
  unsigned i = sem_bit_index(code);
  if (i < SEM_HIER_SIZE) sem_hier[i] = {code, parent, block};
}

// Can be called any number of times; after the first call it returns at once, so rows changed
// later through sem_hier_set are kept.
void sem_hier_init() {
  if (sem_hier_filled) return;
  // Rows are stored by bit number, so the order of the typed table plays no part in lookups. Bits
  // without a category keep their zero entries.
  for (const sem_hier_row& r : RESOLVED_ROWS) sem_hier_set(r.code, r.parent, r.block);
  sem_hier_filled = true;
}

// Fills the table on demand, so callers need no set-up. Null means only that the bit lies beyond
// the table; a bit inside it that has no category yields a zero row. The pointer refers to the
// static table, so it stays valid, but a later sem_hier_set on the same bit changes what it shows.
const sem_hier_row* sem_hier_of(uint32_t code) {
  sem_hier_init();
  // One step of the climb in postsem: DEV is 0x0502, index 5 * 8 + 1 = 41, and its row names the
  // parent PHYSUB, 0x0D02. Repeated without a block, this leads on through INAN and PHENOM to
  // THING, which has no parent.
  unsigned i = sem_bit_index(code);
  return i < SEM_HIER_SIZE ? &sem_hier[i] : nullptr;
}

// Writes the names separated by commas, with no line end, so the caller can continue the line. A
// null stream writes nothing.
void sem_names_print(const uint8_t* bitmap, FILE* stream) {
  if (!stream) return;
  // Starts empty and becomes a comma after the first name. It lives outside the lambda and is
  // captured by reference, so it keeps its value between names.
  const char* separator = "";
  for_each_name(bitmap, [&](std::string_view name) {
    // The precision argument for "%.*s" must be an int, hence the cast from the view's size.
    std::fprintf(stream, "%s%.*s", separator, static_cast<int>(name.size()), name.data());
    separator = ",";
  });
}

// The same list as sem_names_print, written to memory. What does not fit is cut off, possibly in
// the middle of a name: ACROSS and CHSOL in a buffer of 8 give "ACROSS,". There is no sign of the
// cut in the result. A null buffer or size 0 leaves everything untouched.
void sem_names(const uint8_t* bitmap, char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  size_t used = 0;
  // Needed for a null or empty bitmap, where the lambda never runs and nothing else would end the
  // string.
  buffer[0] = '\0';
  for_each_name(bitmap, [&](std::string_view name) {
    // A comma is due only when something has already been written, which used tells without a
    // separate flag.
    for (char c : used ? std::string_view(",") : std::string_view())
      if (used + 1 < size) buffer[used++] = c;
    // Comparing used + 1 rather than used holds back one byte, so the NUL written below fits even
    // when the buffer is full.
    for (char c : name)
      if (used + 1 < size) buffer[used++] = c;
    buffer[used] = '\0';
  });
}

// Writes the name of a single code, cut to fit and always ended by NUL. A code outside the named
// bytes gives an empty string, and one with several mask bits gives the name of the highest.
void sem_name_of(uint32_t code, char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  unsigned i = sem_bit_index(code);
  // Bit numbers start at byte 0 and the names at byte 4, so 32 is taken off: 0x4108 is bit 523 and
  // name 491, MONTH. The lower bound must be tested first, because the unsigned subtraction would
  // wrap for bytes 0 to 3.
  std::string_view name = i >= SEM_FIRST_BYTE * 8 && i < SEM_FIRST_BYTE * 8 + SEM_NAMES
                              ? SEM_NAME_TAB[i - SEM_FIRST_BYTE * 8]
                              : std::string_view();
  // Leaves a byte for the NUL: "MONTH" with size 4 copies 3 characters and gives "MON". The
  // subtraction cannot wrap, as size 0 has already returned.
  size_t n = name.size() < size ? name.size() : size - 1;
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
}

// Prints the typed rows, one line per parent with its children after it. It does not read
// sem_hier, so changes made with sem_hier_set do not appear. The stream must not be null.
void sem_hier_rows_print(FILE* stream) {
  // Points to the first row of the line being written, and is null until the first row has been
  // seen.
  const NamedRow* group = nullptr;
  for (const NamedRow& r : SEM_HIER_ROWS) {
    // Only the current line's parent is compared, so this relies on the rows being grouped by
    // parent. A parent that came up again later in the table would get a second line.
    if (!group || r.parent != group->parent) {
      if (group) std::fputc('\n', stream);
      group = &r;
      // A dash stands for the empty parent, so that the line still begins with a word and its
      // first child is not taken for the parent.
      std::string_view parent = r.parent.empty() ? std::string_view("-") : r.parent;
      std::fprintf(stream, "%.*s", static_cast<int>(parent.size()), parent.data());
    }
    std::fprintf(stream, " %.*s", static_cast<int>(r.child.size()), r.child.data());
    // The block is attached to the child without a space. The rows under CHANGE print as "CHANGE
    // CHGST/DVERB MOTION/DVERB", and a "*" block as in "DEPLET*".
    if (r.block == "*")
      std::fputc('*', stream);
    else if (!r.block.empty())
      std::fprintf(stream, "/%.*s", static_cast<int>(r.block.size()), r.block.data());
  }
  // Line ends are otherwise written only when the next group starts, so the last line needs its
  // own.
  if (group) std::fputc('\n', stream);
}
