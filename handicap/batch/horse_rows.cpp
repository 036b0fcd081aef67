/*
 * Turns rows of a horse CSV into horses. The header gives each column's field number, and each
 * row's values are then typed into the horse form's field table in field order. The table is
 * parsed from the form's rows once, at first use, with an empty entry at index 0 so that field
 * numbers index it directly.
 */
#include "handicap/batch/horse_rows.h"

#include <algorithm>

#include "handicap/batch/field_entry.h"
#include "handicap/horse_form/horse_form_checks.h"

namespace handicap {

namespace {

constexpr int NAME_FIELD = 1;

// The horse form's field table, fields 1..19 (index 0 unused).
const std::vector<forms::FieldDef>& horseFields() {
  static const std::vector<forms::FieldDef> fields = [] {
    std::vector<forms::FieldDef> parsed(1);
    for (const std::string& row : horseFieldRows()) {
      parsed.push_back(forms::parseFieldRow(row));
    }
    return parsed;
  }();
  return fields;
}

// field must be 1 to HORSE_FIELD_COUNT.
std::string_view columnOf(int field) {
  return HORSE_COLUMNS[static_cast<std::size_t>(field - 1)];
}

// A date field holding no date at all: the text of the field left untouched.
bool noDate(const forms::FieldDef& field, std::string_view text) {
  return field.fieldType == 'D' && text == forms::laidOutText(field, "");
}

}  // namespace

std::variant<HorseColumns, RowFault> readHorseColumns(const std::vector<std::string>& header) {
  // columns[i] is the field of header column i, so a header starting "sex,name" gives 8 and then
  // 1.
  HorseColumns columns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = header[i];
    const auto known = std::find(HORSE_COLUMNS.begin(), HORSE_COLUMNS.end(), name);
    // An empty name is reported by its 1-based position, since it has no name to show.
    if (name.empty()) {
      return RowFault{"", "column " + std::to_string(i + 1) + " has no name"};
    }
    if (known == HORSE_COLUMNS.end()) {
      return RowFault{name, "no such column; handicap --help lists the 19 columns"};
    }
    const int field = static_cast<int>(known - HORSE_COLUMNS.begin()) + 1;
    if (std::find(columns.begin(), columns.end(), field) != columns.end()) {
      return RowFault{name, "the column is named twice"};
    }
    columns.push_back(field);
  }
  for (int field = 1; field <= HORSE_FIELD_COUNT; ++field) {
    if (std::find(columns.begin(), columns.end(), field) == columns.end()) {
      return RowFault{std::string(columnOf(field)), "the column is missing"};
    }
  }
  return columns;
}

std::variant<WorkingHorse, RowFault> horseFromRow(const std::vector<std::string>& values,
                                                  const HorseColumns& columns) {
  if (values.size() != columns.size()) {
    return RowFault{"", std::to_string(values.size()) + " values where the header names " +
                            std::to_string(columns.size()) + " columns"};
  }
  // valueOf is indexed by field number, with 0 unused, which undoes the header's order.
  std::vector<std::string> valueOf(HORSE_FIELD_COUNT + 1);
  for (std::size_t i = 0; i < values.size(); ++i) {
    valueOf[static_cast<std::size_t>(columns[i])] = values[i];
  }

  const std::vector<forms::FieldDef>& fields = horseFields();
  forms::FieldTexts texts(HORSE_FIELD_COUNT + 1);
  // Field order matters here: horseFieldRejection sees the texts of earlier fields already filled
  // and later ones still empty.
  for (int n = 1; n <= HORSE_FIELD_COUNT; ++n) {
    const forms::FieldDef& field = fields[static_cast<std::size_t>(n)];
    const std::string column(columnOf(n));
    std::string value = valueOf[static_cast<std::size_t>(n)];
    if (n == NAME_FIELD && !value.starts_with(' ')) {
      // The added blank must fit in the field, so with a width of 18 the name may hold at most 17
      // characters.
      if (value.size() >= static_cast<std::size_t>(field.width)) {
        return RowFault{column, "No more than " + std::to_string(field.width - 1) +
                                    " characters fit in this field after the leading blank"};
      }
      value.insert(0, " ");
    }
    FieldEntry entry = enterFieldValue(field, value);
    if (const auto* refusal = std::get_if<FieldRefusal>(&entry)) {
      return RowFault{column, refusal->message};
    }
    std::string& text = texts[static_cast<std::size_t>(n)];
    text = std::move(std::get<std::string>(entry));
    // An untouched date skips only the horse form's own check; its text stays laid out as an empty
    // date.
    if (noDate(field, text)) {
      continue;
    }
    if (const auto rejection = horseFieldRejection(texts, n)) {
      return RowFault{column, formMessageText(rejection->message)};
    }
  }
  WorkingHorse horse;
  fieldsToHorse(texts, horse);
  return horse;
}

}  // namespace handicap
