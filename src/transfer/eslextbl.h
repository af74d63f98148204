// The lexical routines of the transfer rules, by the name of each table
// entry (routines 1 to 5 English, 6 to 99 Spanish transfer routines), and
// the English decision routines that the transfer routines run first. The
// table itself (lexical_routine_table) is declared with the pass.
#pragma once

// Table entries 1 to 99.
int LEXASMBL();
int LEXFORMR();
int LEXPOS2C();
int LEXTHEIR();
int LEXTHESE();
int LESAARTN();
int LESALLOW();
int LESALLRT();
int LESANYRT();
int LESAPPRR();
int LESASKRT();
int LESASRTN();
int LESBCOMR();
int LESBOTHR();
int LESBUTRT();
int LESBYRTN();
int LESCANRT();
int LESCASER();
int LESCAUSE();
int LESCERTN();
int LESCHECK();
int LESCNDTN();
int LESCOULD();
int LESDATER();
int LESDVLOP();
int LESEITHR();
int LESENDRT();
int LESENTER();
int LESEXPCT();
int LESEXTND();
int LESFAILR();
int LESFALLR();
int LESFLWNG();
int LESFORTO();
int LESFRTHR();
int LESGONCR();
int LESGORTN();
int LESGRADE();
int LESHAVER();
int LESICONR();
int LESIMPAD();
int LESINSOB();
int LESITRTN();
int LESITSLF();
int LESJUSTR();
int LESKNOWR();
int LESLEAVE();
int LESLETSR();
int LESLIKER();
int LESLOCAT();
int LESMAKER();
int LESMAYRT();
int LESMEASR();
int LESMIGHT();
int LESMORER();
int LESMSABV();
int LESMSAUX();
int LESMUSTR();
int LESNEGRT();
int LESOCLOK();
int LESONERT();
int LESORDER();
int LESORRTN();
int LESOTHER();
int LESPARAI();
int LESPARTR();
int LESPLAYR();
int LESPOS40();
int LESPOS7C();
int LESPRVNT();
int LESRQUIR();
int LESSAMER();
int LESSCHAS();
int LESSHLDR();
int LESSINCE();
int LESSOMER();
int LESSTART();
int LESSTATE();
int LESSTILL();
int LESTHANR();
int LESTHATR();
int LESTHENR();
int LESTHERE();
int LESTHERT();
int LESTHEYR();
int LESTHRUR();
int LESTIMER();
int LESTORTN();
int LESUSDTO();
int LESUSING();
int LESVIEWR();
int LESWANTR();
int LESWHENR();
int LESWHERE();
int LESWHILE();
int LESWITHN();
int LESWITHR();
int LESWKDAY();
int LESYOURT();

// Decision routines: each writes LXMNG (B104) of CW, or leaves it as it
// stands when it finds no value.
int LEXALLOW();
int LEXALLRT();
int LEXBYRTN();
int LEXCASER();
int LEXDVLOP();
int LEXEITHR();
int LEXGORTN();
int LEXGRADE();
int LEXIMPAD();
int LEXITSLF();
int LEXJUSTR();
int LEXMSABV();
int LEXMUSTR();
int LEXPARTR();
int LEXPLAYR();
int LEXPOS40();
int LEXPRVNT();
int LEXSAMER();
int LEXSCHAS();
int LEXTHENR();
int LEXTHERE();
int LEXTHRUR();
int LEXWHENR();
int LEXWHILE();

// The Spanish gender and number of the word in WP into TC (in the layout of
// B44) and its person and number into ANDRES (in the layout of B2); WP is
// left on the last conjunct the walk along B47 or B48 visited.
int LEXDGDNO();
