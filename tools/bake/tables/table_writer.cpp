/*
 * Turns a table's text into bytes: a length, the counted row records, then a counted pool of
 * distinct strings. The text's shape is checked first, then a RowStore parses it, and each row
 * lists its columns to a visitor that appends every encoded cell to that row's record. A text cell
 * holds its index in the pool, so the pool is complete once the last row has been added.
 */
#include "bake/tables/table_writer.h"

#include <algorithm>
#include <bit>

#include "engine/base/error.h"
#include "foundation/data/tables/column_row.h"
#include "foundation/data/tables/table_list.h"
#include "framework/tables/row_store.h"
#include "framework/text.h"

namespace modara::bake {
namespace {

// Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
std::string Int32(uint32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

// Seven bits a byte, lowest first, with the top bit set on each byte but the last. So 300 becomes
// AC 02, and a value below 128 takes one byte.
std::string PackedInt(uint32_t value) {
  std::string bytes;
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}

std::string CountedBlocks(const std::vector<std::string>& blocks) {
  std::string bytes = PackedInt(blocks.size());
  for (const std::string& block : blocks) bytes += PackedInt(block.size()) + block;
  return bytes;
}

class TableWriter final : Columns {
 public:
  void Add(ColumnRow& row) {
    rows.emplace_back();
    row.ListAllColumns(*this);
  }

  std::string Bytes() const {
    const std::string records = CountedBlocks(rows);
    // The length counts its own four bytes and the records, which makes it the offset of the
    // string pool. A table with no rows has one zero byte for records, so its pool starts at 5.
    return Int32(sizeof(int32_t) + records.size()) + records + CountedBlocks(strings);
  }

 private:
  void Visit(std::string_view, Cell cell) override {
    rows.back() += std::visit([this](auto* value) { return this->Encode(*value); }, cell);
  }

  // A negative number converts to a large unsigned one and takes five bytes: -1 becomes FF FF FF
  // FF 0F.
  static std::string Encode(int value) { return PackedInt(value); }
  static std::string Encode(bool value) { return {static_cast<char>(value)}; }
  static std::string Encode(float value) { return Int32(std::bit_cast<uint32_t>(value)); }

  // Unlike a lone int, the count and the items have a fixed width, so a list of two takes 12
  // bytes.
  static std::string Encode(const std::vector<int>& values) {
    std::string bytes = Int32(values.size());
    for (const int value : values) bytes += Int32(value);
    return bytes;
  }

  std::string Encode(const std::string& value) {
    const size_t index = std::find(strings.begin(), strings.end(), value) - strings.begin();
    // A new string lands at the old size, which is the index that the search has just given.
    if (index == strings.size()) strings.push_back(value);
    return PackedInt(index);
  }

  std::vector<std::string> rows;
  std::vector<std::string> strings;
};

struct HeaderWriter final : Columns {
  void Visit(std::string_view name, Cell) override { header.append("|").append(name); }

  std::string header = "#";
};

/// The game ignores both, but in a source they are mistakes: a "|" in a text, or a stale header.
void CheckShape(RowType rowType, std::string_view text) {
  HeaderWriter columns;
  static_cast<ColumnRow&>(*rowType.make()).ListAllColumns(columns);
  // The leading "#" counts as a cell too, as does what stands before the first "|" of a row:
  // "#|Id|Name" allows three.
  const size_t cells = SplitAt(columns.header, "|").size();

  int number = 0;
  for (const std::string_view line : Lines(text)) {
    ++number;
    if (line.starts_with("#|Id|") && line != columns.header) {
      throw ContentError("line {}: the header should be {}", number, columns.header);
    }
    if (!line.starts_with('#') && SplitAt(line, "|").size() > cells) {
      throw ContentError("line {}: there are more cells than columns", number);
    }
  }
}

}  // namespace

std::string BinaryTable(std::string_view name, std::string_view text) {
  const TableEntry* table = FindTable(name);
  if (!table) throw ContentError("the game has no table named {}", name);
  CheckShape(table->rowType, text);

  TableWriter writer;
  const RowStore store(table->rowType, PackagedData::Text(text));
  for (const auto& row : store.Rows()) writer.Add(static_cast<ColumnRow&>(*row));
  return writer.Bytes();
}

}  // namespace modara::bake
