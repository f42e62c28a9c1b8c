/*
 * Checks that WriteFileAtomically leaves a target with either all its old bytes or all the new
 * ones, and no second file beside it. For failures at one chosen step, a file layer passes calls
 * on to the real one and reports an error in place of that step's result. A test on a small file
 * system gets the same kind of failure from a disk that is really full. Each test works in a
 * temporary folder of its own, and most compare both the target's bytes and the folder's names
 * afterwards.
 */
#include "files/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "files/temporary_folder.h"
#include "model/fault.h"

namespace quenzo::files {
namespace {

using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

// KeepPermissions and Remove have no value here: they go to the real layer in each case, so
// cleaning up after a fault can work.
enum class Step { kCreate, kWrite, kFlush, kClose, kRename };

// The real file layer with one step made to fail with an error number; a
// failing write first writes part of the bytes, as a full disk does.
class FailingFileSystem final : public FileSystem {
 public:
  FailingFileSystem(Step step, int error) : step_(step), error_(error) {}

  int CreateExclusive(const std::string& path, int& handle) override {
    // Returns before the real call, so no file is made and `handle` stays unset.
    if (step_ == Step::kCreate) return error_;
    return RealFileSystem().CreateExclusive(path, handle);
  }
  int Write(int handle, const char* data, std::size_t size, std::size_t& written) override {
    // The count moves only when kWrite is the failing step: the first call sees 0 and writes, the
    // second sees 1 and fails.
    if (step_ == Step::kWrite && writes_++ > 0) return error_;
    // At most three bytes go out per call, so the caller has to go on from `written` until all are
    // out: "new\r\n" takes two calls, of 3 and 2 bytes.
    return RealFileSystem().Write(handle, data, std::min<std::size_t>(size, 3), written);
  }
  int KeepPermissions(int handle, const std::string& existing) override {
    return RealFileSystem().KeepPermissions(handle, existing);
  }
  int Flush(int handle) override {
    if (step_ == Step::kFlush) return error_;
    return RealFileSystem().Flush(handle);
  }
  int Close(int handle) override {
    // The handle is really closed even when an error is reported, so a failing case leaks none.
    const int result = RealFileSystem().Close(handle);
    return step_ == Step::kClose ? error_ : result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (step_ == Step::kRename) return error_;
    return RealFileSystem().Rename(from, to);
  }
  int Remove(const std::string& path) override { return RealFileSystem().Remove(path); }

 private:
  Step step_;
  int error_;
  int writes_ = 0;
};

struct FailureCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Step step;
  int error;
  model::FaultCode fault;
};

class AtomicFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

// The new text has 34 bytes, twelve writes of up to three. With kWrite the fault thus comes after
// three bytes are out, and that partial file must be gone too.
TEST_P(AtomicFileFailureTest, KeepsThePreviousFileAndLeavesNoTemporaryFile) {
  TemporaryFolder folder;
  const std::string target = folder.File("project.qz2");
  WriteBytes(target, "old contents\r\n");
  FailingFileSystem file_system(GetParam().step, GetParam().error);
  try {
    WriteFileAtomically(target, "entirely new and longer contents\r\n", file_system);
    // Reached only when nothing was thrown. FAIL also leaves the test, so the checks below run
    // only after a fault.
    FAIL() << "no fault raised";
  } catch (const model::Fault& fault) {
    EXPECT_EQ(fault.code(), GetParam().fault);
  }
  EXPECT_EQ(ReadBytes(target), "old contents\r\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"project.qz2"});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AtomicFileFailureTest,
    ::testing::Values(
        FailureCase{"CreateDenied", Step::kCreate, EACCES, model::FaultCode::kPermissionDenied},
        FailureCase{"DiskFullWhileWriting", Step::kWrite, ENOSPC, model::FaultCode::kDiskFull},
        FailureCase{"FlushFails", Step::kFlush, EIO, model::FaultCode::kDeviceIo},
        FailureCase{"CloseReportsDiskFull", Step::kClose, ENOSPC, model::FaultCode::kDiskFull},
        FailureCase{"RenameFails", Step::kRename, EXDEV, model::FaultCode::kPathFileAccess}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, ReplacesTheFileWhole) {
  TemporaryFolder folder;
  const std::string target = folder.File("project.qz2");
  WriteBytes(target, "a much longer previous content than the new one\r\n");
  WriteFileAtomically(target, "new\r\n");
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"project.qz2"});
}

// A large previous file survives a failed rename whole, and a commit
// replaces it leaving nothing else behind.
TEST(AtomicFileTest, ALargePreviousFileIsReplacedAndLeavesNothingBehind) {
  TemporaryFolder folder;
  const std::string target = folder.File("million.res");
  // 17 << 20 is 17 times 1,048,576, or 17,825,792 bytes.
  const std::string previous(17 << 20, 'p');
  WriteBytes(target, previous);
  FailingFileSystem failing_rename(Step::kRename, EIO);
  EXPECT_THROW(WriteFileAtomically(target, "new\r\n", failing_rename), model::Fault);
  EXPECT_EQ(ReadBytes(target), previous);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"million.res"});

  // The same target again, now with the real layer: the failed attempt must not hinder a later
  // one.
  WriteFileAtomically(target, "new\r\n");
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"million.res"});
}

TEST(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndItsLinks) {
  TemporaryFolder folder;
  const std::string target = folder.File("project.qz2");
  WriteBytes(target, "old\r\n");
  // Mode 0640. A file newly created with mode 0666 under the common umask 022 would get 0644, so
  // the mode shows whether the old one was carried over.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
  const std::string link = folder.File("link.qz2");
  std::filesystem::create_symlink(target, link);

  // Renaming onto the link's own path would put a plain file in its place, so the link must be
  // followed to its target first.
  WriteFileAtomically(link, "new\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.qz2", "project.qz2"}));
}

TEST(AtomicFileTest, CreatesAFileInAFolderWithoutOne) {
  TemporaryFolder folder;
  // With no previous file there are no permissions to take over.
  WriteFileAtomically(folder.File("fresh.qz2"), std::string(100000, 'x'));
  EXPECT_EQ(ReadBytes(folder.File("fresh.qz2")), std::string(100000, 'x'));
}

TEST(AtomicFileTest, MissingFolderOrFolderAsTargetIsAFault) {
  TemporaryFolder folder;
  // Three targets that cannot be written: one in a folder that does not exist, an existing folder,
  // and a path that ends in a slash and so names no file.
  EXPECT_THROW(WriteFileAtomically(folder.File("no-such-folder/p.qz2"), "x"), model::Fault);
  EXPECT_THROW(WriteFileAtomically(folder.path(), "x"), model::Fault);
  EXPECT_THROW(WriteFileAtomically(folder.path() + "/", "x"), model::Fault);
  EXPECT_TRUE(folder.Names().empty());
}

// A real full file system.
TEST(AtomicFileTest, DiskFullKeepsTheOldFileIntact) {
  TemporaryFolder folder;
  // Mounted before any file is written, since a mount hides what the folder held. The 20000 old
  // bytes fit into 64k (65536 bytes), the 200000 new ones cannot.
  const testing::SmallFileSystem small(folder.path(), "64k");
  if (!small.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here";
  const std::string target = folder.File("project.qz2");
  const std::string old_bytes(20000, 'o');
  WriteFileAtomically(target, old_bytes);
  try {
    WriteFileAtomically(target, std::string(200000, 'n'));
    FAIL() << "no fault raised";
  } catch (const model::Fault& fault) {
    EXPECT_EQ(fault.code(), model::FaultCode::kDiskFull);
  }
  EXPECT_EQ(ReadBytes(target), old_bytes);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"project.qz2"});
}

}  // namespace
}  // namespace quenzo::files
