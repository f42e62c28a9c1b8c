#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "files/field_reader.h"
#include "files/loaded_data_points.h"
#include "toolkit/cell_texts.h"

namespace quenzo::files {

// The reading records and the saved Ignore keys of a large project file,
// read ahead of the record readers in blocks on the machine's cores. The
// bytes ahead are cut into blocks at line starts; each block takes its
// records of the form the program writes them in (ParsePlainQuotedPair,
// ParsePlainQuotedField) until it meets any other record or its end. The reader takes a block only
// when it stands exactly at the block's start, which is where reading record after record would
// have come, so the readings and everything else are read as in one pass; a block that a record of
// several lines runs into is never taken. A small file, or one whose next record is not a reading,
// is left to the record readers alone and starts no thread.
class ReadingBlocks {
 public:
  // `reading_head` opens every reading record (the section and key
  // fields), `key_head` every Ignore key record (the section field).
  ReadingBlocks(std::string reading_head, std::string key_head)
      : reading_head_(std::move(reading_head)), key_head_(std::move(key_head)) {}

  // When the reader stands at the start of a block read ahead, or at
  // records enough to read ahead, moves it past the block's records, adds
  // their readings to `loaded` and their keys to `ignore_list`, and returns
  // true. False when it added nothing.
  bool TakeRecords(FieldReader& reader, LoadedDataPoints& loaded,
                   std::vector<std::string>& ignore_list);

 private:
  struct Block {
    std::size_t start = 0;   // in the file
    std::size_t length = 0;  // of the records taken, from the start on
    toolkit::CellTexts rows{3};
    std::vector<std::string> keys;
  };

  // Reads the bytes ahead in blocks; false when they are too few to share.
  bool ReadAhead(FieldReader& reader);
  void ReadBlock(std::string_view bytes, Block& block) const;
  bool StartsWithRecord(std::string_view bytes) const;

  std::string reading_head_;
  std::string key_head_;
  std::deque<Block> blocks_;
  // Where the bytes read ahead last ended, in the file: they are not read
  // ahead a second time.
  std::size_t read_ahead_to_ = 0;
};

}  // namespace quenzo::files
