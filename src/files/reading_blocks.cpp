#include "files/reading_blocks.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "files/plain_quoted_pair.h"
#include "model/plain_text.h"
#include "model/project_record.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::files {
namespace {

// The bytes read ahead at once: enough for every core to take a share worth
// a thread, few enough to hold beside the readings made of them.
constexpr std::size_t kBytesAhead = 16 << 20;
// A block smaller than this is not worth a thread of its own.
constexpr std::size_t kSmallestBlock = 1 << 19;

// Where the line after `from` starts: past the next LF (a CR LF ends there
// too); the end when there is none.
std::size_t NextLineStart(std::string_view bytes, std::size_t from) {
  const std::size_t line_feed = bytes.find('\n', from);
  return line_feed == std::string_view::npos ? bytes.size() : line_feed + 1;
}

}  // namespace

bool ReadingBlocks::StartsWithRecord(std::string_view bytes) const {
  return ParsePlainQuotedPair(bytes, reading_head_) || ParsePlainQuotedField(bytes, key_head_);
}

// The records as the record readers take them: a reading's texts trimmed,
// a key as it stands.
void ReadingBlocks::ReadBlock(std::string_view bytes, Block& block) const {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::string_view rest = bytes.substr(at);
    if (const std::optional<PlainQuotedPair> pair = ParsePlainQuotedPair(rest, reading_head_)) {
      std::array<std::string_view, 3> texts;
      texts[model::kReadingTimeColumn] = model::TrimBlanks(pair->first);
      texts[model::kReadingLevelColumn] = model::TrimBlanks(pair->second);
      block.rows.AppendRow(texts);
      at += pair->length;
    } else if (const std::optional<PlainQuotedPair> key = ParsePlainQuotedField(rest, key_head_)) {
      block.keys.emplace_back(key->first);
      at += key->length;
    } else {
      break;
    }
  }
  block.length = at;
}

bool ReadingBlocks::ReadAhead(FieldReader& reader) {
  // Only these records are read ahead, and only as many as several threads share.
  if (reader.BytesLeft() < 2 * kSmallestBlock || !StartsWithRecord(reader.Rest())) {
    return false;
  }
  std::string_view bytes = reader.LoadAhead(kBytesAhead);
  const std::size_t offset = reader.Offset();
  // What is not read ahead now is left to the record readers.
  read_ahead_to_ = offset + bytes.size();
  // With more of the file to come, the last line in hand may go on: the
  // blocks end with the last whole line.
  if (!reader.AllLoaded()) {
    const std::size_t line_feed = bytes.rfind('\n');
    if (line_feed == std::string_view::npos) return false;
    bytes = bytes.substr(0, line_feed + 1);
  }
  const std::size_t count = toolkit::BlocksFor(bytes.size(), kSmallestBlock);
  if (count < 2) return false;
  std::vector<std::size_t> starts{0};
  for (std::size_t block = 1; block < count; ++block) {
    starts.push_back(std::max(starts.back(), NextLineStart(bytes, block * bytes.size() / count)));
  }
  starts.push_back(bytes.size());
  // The blocks' room is taken here, not on the threads: the threads'
  // allocators would keep it once the readings are joined, beside what the
  // program asks for next.
  std::vector<Block> read(count);
  for (std::size_t block = 0; block < count; ++block) {
    // A reading record takes its head and at least five more bytes: the
    // readings are gathered without moving them.
    const std::size_t size = starts[block + 1] - starts[block];
    read[block].rows.Reserve(size / (reading_head_.size() + 5) + 1, size);
  }
  toolkit::RunBlocksInParallel<char>(count, [&](std::size_t block) {
    ReadBlock(bytes.substr(starts[block], starts[block + 1] - starts[block]), read[block]);
    return char{};
  });
  for (std::size_t block = 0; block < count; ++block) {
    if (read[block].length == 0) continue;
    read[block].start = offset + starts[block];
    blocks_.push_back(std::move(read[block]));
  }
  return true;
}

bool ReadingBlocks::TakeRecords(FieldReader& reader, LoadedDataPoints& loaded,
                                std::vector<std::string>& ignore_list) {
  while (!blocks_.empty() && blocks_.front().start < reader.Offset()) blocks_.pop_front();
  if (blocks_.empty() && (reader.Offset() < read_ahead_to_ || !ReadAhead(reader))) return false;
  if (blocks_.empty() || blocks_.front().start != reader.Offset()) return false;
  Block& block = blocks_.front();
  loaded.AppendRows(std::move(block.rows));
  ignore_list.insert(ignore_list.end(), std::make_move_iterator(block.keys.begin()),
                     std::make_move_iterator(block.keys.end()));
  reader.Skip(block.length);
  blocks_.pop_front();
  return true;
}

}  // namespace quenzo::files
