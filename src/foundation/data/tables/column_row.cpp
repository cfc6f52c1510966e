/*
 * Fills a row from one packed segment, in text or binary form. ParseDataRow wraps the matching
 * cell source in a ColumnReader and has the row list its columns; each column shown takes the next
 * value, so the row's own list drives the reading position. A bad cell leaves as a ContentError
 * that starts with the column's name.
 */
#include "foundation/data/tables/column_row.h"

#include "engine/base/error.h"
#include "foundation/data/tables/binary_reader_extension.h"
#include "foundation/data/tables/data_table_extension.h"
#include "framework/text.h"

namespace modara {
namespace {

// The cells are views into the line, which must outlive this object. Cells beyond the last listed
// column are ignored.
class TextCells {
 public:
  explicit TextCells(std::string_view line)
      : cells(SplitAt(line, DataTableExtension::DataSplitSeparators)) {}

  void Read(int& cell) { cell = DataTableExtension::ParseInt32(Next()); }
  void Read(bool& cell) { cell = DataTableExtension::ParseBool(Next()); }
  void Read(float& cell) { cell = DataTableExtension::ParseFloat(Next()); }
  void Read(std::string& cell) { cell = Next(); }
  void Read(std::vector<int>& cell) { cell = DataTableExtension::ParseInt32Array(Next()); }

 private:
  std::string_view Next() {
    if (next == cells.size()) throw ContentError("the cell is missing");
    // Quotes are stripped from the ends, so a quoted "1,2" reaches the list parser as 1,2.
    return Trimmed(cells[next++], DataTableExtension::DataTrimSeparators);
  }

  std::vector<std::string_view> cells;
  /// Cell 0 is the author's own.
  size_t next = 1;
};

class BinaryCells {
 public:
  BinaryCells(std::string_view bytes, StringTable strings) : reader(bytes), strings(strings) {}

  // Single integers are packed, whereas the elements of a list are plain 32-bit values.
  void Read(int& cell) { cell = reader.PackedInt(); }
  void Read(bool& cell) { cell = reader.Byte() != 0; }
  void Read(float& cell) { cell = reader.Float(); }
  void Read(std::vector<int>& cell) { cell = BinaryReaderExtension::ReadInt32Array(reader); }

  void Read(std::string& cell) {
    const int index = reader.PackedInt();
    // With three strings, only the indices 0 to 2 pass.
    if (index < 0 || index >= std::ssize(strings))
      throw ContentError("there is no string {}", index);
    cell = strings[index];
  }

 private:
  ByteReader reader;
  StringTable strings;
};

template <class Cells>
class ColumnReader final : public Columns {
 public:
  ColumnReader(Cells cells) : cells(std::move(cells)) {}

 private:
  void Visit(std::string_view name, Cell cell) override {
    try {
      // The pointer's type picks the Read overload, so a type added to Cell needs a Read in both
      // cell classes to compile.
      std::visit([this](auto* value) { cells.Read(*value); }, cell);
    } catch (const ContentError& error) {
      throw ContentError("{}: {}", name, error.what());
    }
  }

  Cells cells;
};

}  // namespace

bool ColumnRow::ParseDataRow(PackagedData dataRowSegment, StringTable dataTableUserData) {
  if (dataRowSegment.kind == PackagedData::Kind::Text) {
    ColumnReader reader{TextCells(dataRowSegment.content)};
    ListAllColumns(reader);
  } else {
    ColumnReader reader{BinaryCells(dataRowSegment.content, dataTableUserData)};
    ListAllColumns(reader);
  }
  // Has to follow the listing, since it copies cells that were just read.
  GeneratePropertyArray();
  return true;
}

}  // namespace modara
