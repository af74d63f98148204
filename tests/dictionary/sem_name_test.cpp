#include "dictionary/sem_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "sem_codes.h"

namespace {

TEST(SemNameTest, FiveHundredTwentyEightNamesOfWhichTenUnnamed) {
  std::set<std::string> named;
  unsigned unnamed = 0;
  for (unsigned i = 0; i < SEM_NAMES; ++i) {
    std::string name = sem_name_at(i);
    ASSERT_FALSE(name.empty()) << i;
    if (name == "???") {
      ++unnamed;
    } else {
      EXPECT_TRUE(named.insert(name).second) << "twice: " << name;
    }
  }
  EXPECT_EQ(unnamed, 10u);
  EXPECT_EQ(named.size(), 518u);
  // The index just past the last name gives an empty text and not null, so within the table an
  // empty name can count as an error.
  EXPECT_STREQ(sem_name_at(SEM_NAMES), "");
}

TEST(SemNameTest, TheNamedConstantsAreTheCodesOfTheNameTableInItsOrder) {
  struct Constant {
    const char* name;
    uint16_t code;
  };
// The row macro ignores the list's own code and takes the `cat::` constant, so the comparison
// below tests the constants themselves.
#define KELMORA_SEM_ROW(name, code) {#name, cat::name},
  const Constant constants[] = {KELMORA_SEM_CATEGORIES(KELMORA_SEM_ROW)};
#undef KELMORA_SEM_ROW
  std::vector<Constant> table;  // every named bit, in bitmap order
  // Index i becomes a code again: i = 9 gives the byte after SEM_FIRST_BYTE and, from 9 % 8 = 1,
  // the low byte 0x02.
  for (unsigned i = 0; i < SEM_NAMES; ++i)
    if (std::strcmp(sem_name_at(i), "???") != 0)
      table.push_back({sem_name_at(i), static_cast<uint16_t>((SEM_FIRST_BYTE + i / 8) * 256 + (1u << (i % 8)))});
  // The loop indexes both arrays up to the table's size, so a shorter constant list has to stop
  // the test here.
  ASSERT_EQ(std::size(constants), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_STREQ(constants[i].name, table[i].name) << i;
    EXPECT_EQ(constants[i].code, table[i].code) << table[i].name;
    EXPECT_EQ(sem_code_of(constants[i].name), constants[i].code) << constants[i].name;
  }
  EXPECT_EQ(cat::HUMANS, 0x0E40);
}

TEST(SemNameTest, EveryNamedBitHasItsOwnHierarchyRowAndNoOtherBitHasOne) {
  unsigned rows = 0;
  for (unsigned code = 0; code < 70u << 8; ++code) {
    if (__builtin_popcount(code & 0xFF) != 1) continue;
    const sem_hier_row* row = sem_hier_of(code);
    ASSERT_NE(row, nullptr);
    // A bit without a category still yields a row pointer; its code of 0 marks the row as empty.
    if (row->code == 0) continue;
    ++rows;
    EXPECT_EQ(row->code, code);
    unsigned i = ((code >> 8) - SEM_FIRST_BYTE) * 8 + sem_bit_index(code) % 8;
    EXPECT_STRNE(sem_name_at(i), "???") << std::hex << code;
  }
  EXPECT_EQ(rows, SEM_ROWS);
  // This is 0x4601, the first byte number past the 70-byte bitmap, where the answer is null and
  // not an empty row.
  EXPECT_EQ(sem_hier_of(70u << 8 | 1), nullptr);
}

TEST(SemNameTest, NamesAndCodesOfTheCategoriesThePassesTest) {
  struct Case {
    const char* name;
    uint16_t code;
  } cases[] = {{"MONTH", 0x4108}, {"MU", 0x2802},  {"GEOLOC", 0x1E10}, {"THING", 0x0940},
               {"ACROSS", 0x0401}, {"ANIM", 0x4580}, {"RELA", 0x0780},  {"DVERB", 0x1008}};
  for (const Case& c : cases) {
    EXPECT_EQ(sem_code_of(c.name), c.code) << c.name;
    char name[16];
    sem_name_of(c.code, name, sizeof name);
    EXPECT_STREQ(name, c.name);
  }
  EXPECT_EQ(sem_code_of("???"), 0);
  EXPECT_EQ(sem_code_of("NOSUCH"), 0);
  EXPECT_EQ(sem_code_of(nullptr), 0);
}

TEST(SemNameTest, RowsKeepTheirParentsMarksAndBlockingCodes) {
  struct Case {
    const char* child;
    uint32_t parent, block;
  } cases[] = {
      {"VERBS", SEM_TOP_253, 0},          {"DVERB", SEM_TOP_254, 0},
      {"ZOOL", SEM_TERM, 0},              {"THING", SEM_NO_PARENT, 0},
      {"PRMENT", sem_code_of("ACT"), SEM_DVERB},  {"CHGST", sem_code_of("CHANGE"), SEM_DVERB},
      {"INCRS", sem_code_of("CHGST"), 0}, {"DEPLET", sem_code_of("DECRS"), SEM_BLOCK_NEVER},
      {"ABSQL", sem_code_of("QUAL"), SEM_CHAR}, {"ACTVTY", sem_code_of("QUAL"), SEM_ABIL},
      {"ABSEN", sem_code_of("STATE"), SEM_SRELA}, {"EFFLOR", sem_code_of("TRANSM"), 0},
  };
  for (const Case& c : cases) {
    const sem_hier_row* row = sem_hier_of(sem_code_of(c.child));
    ASSERT_NE(row, nullptr) << c.child;
    EXPECT_EQ(row->parent, c.parent) << c.child;
    EXPECT_EQ(row->block, c.block) << c.child;
  }
}

TEST(SemNameTest, BitIndexIsByteTimesEightPlusHighestBit) {
  EXPECT_EQ(sem_bit_index(0x0401), 32u);
  EXPECT_EQ(sem_bit_index(0x0480), 39u);
  EXPECT_EQ(sem_bit_index(0x0406), 34u);  // the highest bit counts
  // A low byte without bits gives the same index as bit 0, so the result alone can't tell 0x0400
  // from 0x0401.
  EXPECT_EQ(sem_bit_index(0x0400), 32u);
  EXPECT_EQ(sem_bit_index(0x4580), 559u);
}

TEST(SemNameTest, NamesOfABitmapLowBitFirstSeparatedByCommas) {
  uint8_t bitmap[70] = {};
  bitmap[0x04] = 0x81;   // ACROSS, ABSQL
  bitmap[0x1D] = 0x02;   // ???
  bitmap[0x45] = 0x80;   // ANIM
  bitmap[0x02] = 0xFF;   // below the named bytes
  char buffer[64];
  sem_names(bitmap, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "ACROSS,ABSQL,???,ANIM");
  // Ten bytes hold nine characters and the terminator: "ACROSS," takes seven and the next name is
  // cut after two.
  sem_names(bitmap, buffer, 10);
  EXPECT_STREQ(buffer, "ACROSS,AB");

  char* text = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&text, &size);
  sem_names_print(bitmap, stream);
  sem_names_print(nullptr, stream);
  // Closing the memory stream brings `text` up to date; the buffer stays allocated and is freed
  // below.
  std::fclose(stream);
  EXPECT_STREQ(text, "ACROSS,ABSQL,???,ANIM");
  std::free(text);
}

}  // namespace
