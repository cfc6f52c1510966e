#include "framework/tables/row_store.h"

#include <algorithm>

#include "engine/base/error.h"
#include "framework/tables/byte_reader.h"
#include "framework/text.h"

namespace modara {
namespace {

std::vector<std::string_view> ReadBlocks(ByteReader& reader, int32_t count) {
  std::vector<std::string_view> blocks(reader.CheckedCount(count, 1));
  for (std::string_view& block : blocks) block = reader.Block();
  return blocks;
}

}  // namespace

RowStore::RowStore(RowType rowType, PackagedData table) : rowType(rowType) {
  if (table.kind == PackagedData::Kind::Bytes) {
    ReadBytes(table.content);
  } else {
    ReadText(table.content);
  }
}

const DataRow* RowStore::Find(int id) const {
  const auto found = rowsById.find(id);
  return found == rowsById.end() ? nullptr : found->second;
}

void RowStore::ReadText(std::string_view text) {
  size_t number = 0;
  for (const std::string_view line : Lines(text)) {
    ++number;
    if (!line.empty() && !line.starts_with('#')) Add(PackagedData::Text(line), {}, "line", number);
  }
}

void RowStore::ReadBytes(std::string_view bytes) {
  ByteReader reader(bytes);
  const int32_t stringsOffset = reader.Int32();
  const auto segments = ReadBlocks(reader, reader.PackedInt());
  if (static_cast<int64_t>(reader.Position()) != stringsOffset) {
    throw ContentError("the rows end at byte {}, but the strings begin at {}", reader.Position(),
                       stringsOffset);
  }
  const auto strings = ReadBlocks(reader, std::max(reader.PackedInt(), 0));
  for (const std::string_view segment : segments) {
    Add(PackagedData::Bytes(segment), strings, "row", rows.size() + 1);
  }
}

void RowStore::Add(PackagedData segment, StringTable strings, std::string_view place,
                   size_t number) {
  std::unique_ptr<DataRow> row = rowType.make();
  try {
    if (!row->ParseDataRow(segment, strings)) throw Error("it cannot be parsed");
    if (!rowsById.emplace(row->Id, row.get()).second) throw Error("id {} is used twice", row->Id);
  } catch (const std::exception& error) {
    throw ContentError("{} {}: {}", place, number, error.what());
  }
  rows.push_back(std::move(row));
}

}  // namespace modara
