#pragma once

#include <string>
#include <string_view>

namespace forms {

// One row of a form's field table: where a field stands, what its cells accept and
// how its text is laid out. Cells of a field count from 1.
struct FieldDef {
  int column = 0;
  int row = 0;
  int width = 0;
  char fieldType = 'C';  // C character, N numeric, D date, Y yes/no, M male/female
  std::string picture;
  float minValue = 0;
  float maxValue = 0;
  int foreColor = 0;
  int backColor = 0;
  int literalCount = 0;
};

// Reads the ten comma-separated values of a row: column, row, width, type, picture,
// minimum, maximum, foreground, background, literal count. Texts stand in double
// quotes; an empty or blank value reads as 0. Throws std::invalid_argument for a row
// that does not hold ten such values.
FieldDef parseFieldRow(std::string_view row);

// The picture characters of the cells the user types into.
bool isEditablePictureChar(char picture);
// Pre: 1 <= cell <= width.
bool isEditableCell(const FieldDef& field, int cell);

// The cell of "." in the picture, or width + 1 when it has none.
int decimalCellOf(const FieldDef& field);

// Throws std::invalid_argument unless the field fits the editor: a picture as long
// as the width, on rows 1 to 24, inside the 80 columns, with an editable first cell.
void requireUsableField(const FieldDef& field);

// The text of a field as it is shown: cut or padded to the width with its literal
// cells filled in, or, for a numeric field, the number right-aligned in the picture.
std::string laidOutText(const FieldDef& field, std::string_view text);

struct FormEngine;
struct FormDef;

// Reads the form's first fieldCount rows into fields 1..fieldCount of the engine.
// Throws std::invalid_argument for more fields than the engine holds or than the
// form has rows, and for a row the editor cannot use (requireUsableField).
void loadFieldTable(FormEngine& engine, const FormDef& form);

// Brings fieldText of field n into its display layout (laidOutText).
void layoutFieldText(FormEngine& engine, int n);

}  // namespace forms
