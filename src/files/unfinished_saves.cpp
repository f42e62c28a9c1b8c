#include "files/unfinished_saves.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <utility>

namespace quenzo::files {
namespace {

// A note is free, being written, or ready to be read by the handler. The
// path lives in the note itself: a handler may run while the save that made
// the note goes on, and must never read memory that save frees.
enum NoteState : int { kFree, kWriting, kReady };

struct Note {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

// Each save has its temporary file, and a run saves a few files at a time
// per job: far fewer than this. The notes are zero until used, so the pages of those never used are
// never touched.
constexpr std::size_t kNotes = 256;
std::array<Note, kNotes> notes;

}  // namespace

UnfinishedSave::UnfinishedSave(std::string_view path) {
  if (path.empty() || path.size() >= PATH_MAX) return;
  for (std::size_t i = 0; i < kNotes; ++i) {
    int expected = kFree;
    if (!notes[i].state.compare_exchange_strong(expected, kWriting, std::memory_order_acquire)) {
      continue;
    }
    std::memcpy(notes[i].path, path.data(), path.size());
    notes[i].path[path.size()] = '\0';
    notes[i].state.store(kReady, std::memory_order_release);
    slot_ = static_cast<int>(i);
    return;
  }
}

UnfinishedSave::~UnfinishedSave() {
  if (slot_ >= 0) notes[static_cast<std::size_t>(slot_)].state.store(kFree, std::memory_order_release);
}

UnfinishedSave::UnfinishedSave(UnfinishedSave&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

UnfinishedSave& UnfinishedSave::operator=(UnfinishedSave&& other) noexcept {
  if (this != &other) {
    UnfinishedSave gone(std::move(*this));
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

void RemoveUnfinishedSaves() noexcept {
  for (Note& note : notes) {
    if (note.state.load(std::memory_order_acquire) == kReady) ::unlink(note.path);
  }
}

}  // namespace quenzo::files
