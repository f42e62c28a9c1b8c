#pragma once

#include <string>
#include <string_view>

namespace quenzo::fuzz {

// A folder of this process's own, in memory where the machine offers it, so
// that the readers and writers can work on real files at fuzzing speed. It
// is removed when the process ends.
const std::string& ScratchFolder();

// The path of a file in the scratch folder.
std::string ScratchPath(std::string_view name);

// Replaces the file with the bytes; aborts when it cannot.
void WriteWholeFile(const std::string& path, std::string_view bytes);
// The whole file; empty when it does not exist.
std::string ReadWholeFile(const std::string& path);

// Reports a broken property with the input's context and ends the process,
// so that libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what, std::string_view detail);

}  // namespace quenzo::fuzz
