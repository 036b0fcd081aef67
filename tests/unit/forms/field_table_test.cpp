/*
 * Tests how a ten-value field row is parsed into a FieldDef, how laidOutText places a field's text
 * in that field's picture, and how loadFieldTable fills a form engine's fields. Parsing is tested
 * alone on row strings. Layout cases build their FieldDef from a parsed row, so any parse fault
 * also shows up as a layout failure. The table tests go through FormHarness, whose field(n) reads
 * the engine's loaded fields by 1-based number. They also check that loading is all-or-nothing.
 */
#include "forms/field_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/form_engine.h"
#include "unit/forms/form_harness.h"

namespace {

using forms::form_harness::FormHarness;

// The order is column, row, width, quoted type letter, quoted picture, minimum, maximum, fore
// colour, back colour and literal count; both bounds come back as floats.
TEST(FieldRow, ReadsTheTenValuesOfARaceFormRow) {
  const forms::FieldDef date =
      forms::parseFieldRow(R"( 21,11,8,"D","88/88/88",870101,991231,0,7,2)");
  EXPECT_EQ(date.column, 21);
  EXPECT_EQ(date.row, 11);
  EXPECT_EQ(date.width, 8);
  EXPECT_EQ(date.fieldType, 'D');
  EXPECT_EQ(date.picture, "88/88/88");
  EXPECT_EQ(date.minValue, 870101.0f);
  EXPECT_EQ(date.maxValue, 991231.0f);
  EXPECT_EQ(date.foreColor, 0);
  EXPECT_EQ(date.backColor, 7);
  EXPECT_EQ(date.literalCount, 2);
}

// Blanks between commas and no characters at all both give a bound of zero, and the values after
// them still parse in place.
TEST(FieldRow, EmptyAndBlankBoundsReadAsZero) {
  for (const char* row :
       {R"(51,16,8,"D","88/88/88",      ,      ,0,7,2)", R"(51,16,8,"D","88/88/88",,,0,7,2)"}) {
    const forms::FieldDef date = forms::parseFieldRow(row);
    EXPECT_EQ(date.minValue, 0.0f) << row;
    EXPECT_EQ(date.maxValue, 0.0f) << row;
    EXPECT_EQ(date.literalCount, 2) << row;
  }
}

// The comma inside the quoted picture does not split a value, so this row still counts ten; bounds
// may be negative or fractional.
TEST(FieldRow, AQuotedPictureMayHoldACommaAndNegativeBoundsRead) {
  const forms::FieldDef field = forms::parseFieldRow(R"(5,6,5,"N","#,###",-10,10.5,15,1,0)");
  EXPECT_EQ(field.picture, "#,###");
  EXPECT_EQ(field.minValue, -10.0f);
  EXPECT_EQ(field.maxValue, 10.5f);
  EXPECT_EQ(field.foreColor, 15);
  EXPECT_EQ(field.backColor, 1);
}

// Every listed row must throw std::invalid_argument; the trailing comments name the rule each row
// breaks.
TEST(FieldRow, RejectsRowsThatAreNotTenValues) {
  for (const char* row : {
           R"(21,9,34,"C","UUU",,,0,7)",       // nine values
           R"(21,9,34,"C","UUU",,,0,7,0,1)",   // eleven
           R"(21,9,34,"C","UUU,,,0,7,0)",      // unclosed text
           R"(21,9,34,C,"UUU",,,0,7,0)",       // type without quotes
           R"(21,9,34,"CX","UUU",,,0,7,0)",    // type of two letters
           R"(21,nine,34,"C","UUU",,,0,7,0)",  // not a number
           R"(21,9.5,34,"C","UUU",,,0,7,0)",   // a row is whole
           R"(21,9,34,"C","UUU" x,,,0,7,0)",   // junk after a text
       }) {
    EXPECT_THROW(forms::parseFieldRow(row), std::invalid_argument) << row;
  }
}

// One layout case: the field row, the text passed in and the exact string laidOutText must return.
struct LayoutCase {
  const char* row;
  const char* text;
  const char* shown;
};

// Lets gtest print a failing case by its row and text rather than as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.row << " '" << c.text << "'";
}

class Layout : public testing::TestWithParam<LayoutCase> {};

// The text is cut or padded to the width, then literal cells are overwritten: "148" in "8:88:8"
// pads to "148   ", and cells 2 and 5 become ':', giving "1:8 : ".
TEST_P(Layout, ShowsTheTextInTheFieldsLayout) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(forms::laidOutText(forms::parseFieldRow(c.row), c.text), c.shown)
      << c.row << " '" << c.text << "'";
}

// Numbers are right-aligned and get the picture's decimals: "12.5" in "###.##" shows as " 12.50",
// and "3.14159" is cut to "  3.14".
INSTANTIATE_TEST_SUITE_P(FieldKinds, Layout,
                         testing::Values(
                             // Character fields are cut or padded, then get their literals.
                             LayoutCase{R"(1,1,5,"C","UUUUU",,,0,7,0)", "AB", "AB   "},
                             LayoutCase{R"(1,1,5,"C","UUUUU",,,0,7,0)", "ABCDEFG", "ABCDE"},
                             LayoutCase{R"(1,1,4,"C","88:8",,,0,7,1)", "", "  : "},
                             LayoutCase{R"(1,1,6,"C","8:88:8",,,0,7,2)", "148", "1:8 : "},
                             LayoutCase{R"(1,1,8,"D","88/88/88",,,0,7,2)", "", "  /  /  "},
                             LayoutCase{R"(1,1,8,"D","88/88/88",,,0,7,2)", "12319099", "12/19/99"},
                             LayoutCase{R"(1,1,19,"C","9999-9999-9999-9999",,,0,7,3)", "4",
                                        "4   -    -    -    "},
                             // Only literalCount literals are filled in.
                             LayoutCase{R"(1,1,6,"C","8:88:8",,,0,7,1)", "123456", "1:3456"},
                             // Yes/no fields get no literals.
                             LayoutCase{R"(1,1,1,"Y","U",,,0,7,0)", "", " "},
                             // Numbers stand right-aligned; zero, empty and blank show a 0.
                             LayoutCase{R"(1,1,2,"N","##",1,99,0,7,0)", "5", " 5"},
                             LayoutCase{R"(1,1,2,"N","##",1,99,0,7,0)", " 5", " 5"},
                             LayoutCase{R"(1,1,2,"N","##",1,99,0,7,0)", "", " 0"},
                             LayoutCase{R"(1,1,3,"N","###",0,200,0,7,0)", " 0", "  0"},
                             LayoutCase{R"(1,1,3,"N","###",0,200,0,7,0)", "   ", "  0"},
                             LayoutCase{R"(1,1,3,"N","###",0,200,0,7,0)", " 123", "123"},
                             LayoutCase{R"(1,1,3,"N","###",0,200,0,7,0)", "-5", " -5"},
                             LayoutCase{R"(1,1,6,"N","###.##",0,500,0,7,0)", "12.5", " 12.50"},
                             LayoutCase{R"(1,1,6,"N","###.##",0,500,0,7,0)", "7", "  7.00"},
                             LayoutCase{R"(1,1,6,"N","###.##",0,500,0,7,0)", "0", "  0.00"},
                             LayoutCase{R"(1,1,6,"N","###.##",0,500,0,7,0)", "3.14159", "  3.14"}));

// Row n of RACE_ROWS becomes field n, so the fourth row sets field 4's column and width.
TEST(FieldTable, LoadsTheRowsIntoFieldsOneToCount) {
  FormHarness harness(forms::form_harness::RACE_ROWS, {"", "", "", ""});
  forms::loadFieldTable(harness.engine, harness.form);
  EXPECT_EQ(harness.field(1).width, 34);
  EXPECT_EQ(harness.field(2).picture, "88/88/88");
  EXPECT_EQ(harness.field(3).maxValue, 99.0f);
  EXPECT_EQ(harness.field(4).column, 16);
  EXPECT_EQ(harness.field(4).width, 56);
}

// The third FormHarness argument sets the engine's field limit: twenty rows fit a limit of 20 but
// throw at 19.
TEST(FieldTable, HoldsAsManyFieldsAsTheEnginesPolicyAllows) {
  const std::vector<std::string> twenty(20, R"(1,1,1,"C","U",,,0,7,0)");
  FormHarness roomy(twenty, std::vector<std::string>(20), 20);
  EXPECT_NO_THROW(forms::loadFieldTable(roomy.engine, roomy.form));
  FormHarness small(twenty, std::vector<std::string>(20), 19);
  EXPECT_THROW(forms::loadFieldTable(small.engine, small.form), std::invalid_argument);
}

// Each of these rows parses, yet loading rejects it; for example, a field at column 79 with width
// 3 would end at column 81.
TEST(FieldTable, RefusesRowsTheEditorCannotUse) {
  for (const char* row : {
           R"(1,1,4,"C","UUU",,,0,7,0)",     // width is not the picture's length
           R"(1,25,3,"C","UUU",,,0,7,0)",    // on the message line
           R"(79,1,3,"C","UUU",,,0,7,0)",    // past column 80
           R"(0,1,3,"C","UUU",,,0,7,0)",     // before column 1
           R"(1,1,3,"C","/UU",,,0,7,1)",     // literal first cell
           R"(1,1,0,"C","",,,0,7,0)",        // no cell
           R"(1,1,4,"N","#/##",0,9,0,7,0)",  // a number with a literal besides its point
       }) {
    FormHarness harness({row}, {""});
    EXPECT_THROW(forms::loadFieldTable(harness.engine, harness.form), std::invalid_argument) << row;
  }
}

// The nine-value second row fails mid-load, and the fields from the earlier good load must still
// be there, unchanged.
TEST(FieldTable, AFaultyTableLeavesTheLoadedOneInPlace) {
  FormHarness harness;
  forms::loadFieldTable(harness.engine, harness.form);
  forms::FormDef faulty = harness.form;
  faulty.fieldRows[1] = R"(10,5,2,"N","##",1,99,0,7)";
  EXPECT_THROW(forms::loadFieldTable(harness.engine, faulty), std::invalid_argument);
  EXPECT_EQ(harness.field(1).picture, "UUULLX");
  EXPECT_EQ(harness.field(2).picture, "##");
}

}  // namespace
