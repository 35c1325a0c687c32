#include "core/base/textfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "core/app/planfile.h"
#include "core/results/swatoutput.h"
#include "core/swatin/modelfile.h"
#include "support/fiforescue.h"
#include "support/tempdir.h"

namespace zel {
namespace {

TEST(TextFile, WritesCrLfInWindows1252AndReadsBack) {
  test::TempDir dir;
  ASSERT_TRUE(writeTextFile(dir.file("a.txt"), {"José", "", "€ 5"}));
  EXPECT_EQ(dir.read("a.txt"), "Jos\xE9\r\n\r\n\x80 5\r\n");
  auto lines = readTextLines(dir.file("a.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"José", "", "€ 5"}));
}

TEST(TextFile, LastLineWithoutLineEnd) {
  test::TempDir dir;
  ASSERT_TRUE(writeTextFile(dir.file("a.txt"), {"one", "two"}, nullptr, false));
  EXPECT_EQ(dir.read("a.txt"), "one\r\ntwo");
}

TEST(TextFile, ReadsLfAndMixedLineEnds) {
  test::TempDir dir;
  dir.write("a.txt", "a\nb\r\nc");
  EXPECT_EQ(*readTextLines(dir.file("a.txt")), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(readTextLines(dir.file("missing.txt")));
}

TEST(TextFile, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(toCp1252("日本"), "??");
  EXPECT_EQ(fromCp1252(toCp1252("ÀÿŒ™")), "ÀÿŒ™");
}

TEST(TextFile, AtomicWriteKeepsTheEarlierFileWhenItFails) {
  test::TempDir dir;
  ASSERT_TRUE(writeTextFileAtomic(dir.file("plan.zel"), {"first"}));
  EXPECT_EQ(dir.read("plan.zel"), "first\r\n");
  ASSERT_TRUE(writeTextFileAtomic(dir.file("plan.zel"), {"second"}));
  EXPECT_EQ(dir.read("plan.zel"), "second\r\n");
  std::string error;
  EXPECT_FALSE(writeTextFileAtomic(dir.file("nofolder/plan.zel"), {"x"}, &error));
  EXPECT_FALSE(error.empty());
}

namespace fs = std::filesystem;

// Every way the program writes a file, each writing "new" at a path.
struct Writer {
  const char* name;
  std::function<bool(const test::TempDir&, const std::string&)> write;
};
const std::vector<Writer>& writers() {
  static const std::vector<Writer> all = {
      {"writeTextFile",
       [](const test::TempDir&, const std::string& p) {
         return writeTextFile(p, {"new"}, nullptr, false);
       }},
      {"writeTextFileAtomic",
       [](const test::TempDir&, const std::string& p) {
         return writeTextFileAtomic(p, {"new"}, nullptr, false);
       }},
      {"writeFileAtomic",
       [](const test::TempDir&, const std::string& p) { return writeFileAtomic(p, "new"); }},
      {"copyModelFile",
       [](const test::TempDir& d, const std::string& p) {
         d.write("installed", "new");
         return copyModelFile(d.file("installed"), p);
       }},
  };
  return all;
}

// A link planted where the program writes is replaced by the file; what it
// points to (an existing file, or a name to be created) is never touched.
TEST(TextFile, LinksAtTheTargetAreReplacedNeverFollowed) {
  for (const auto& w : writers()) {
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(w.name) + (dangling ? " dangling" : " existing"));
      test::TempDir dir, outside;
      if (!dangling) outside.write("victim", "keep");
      fs::create_symlink(outside.file("victim"), dir.file("output.txt"));
      EXPECT_TRUE(w.write(dir, dir.file("output.txt")));
      EXPECT_FALSE(fs::is_symlink(dir.file("output.txt")));
      EXPECT_EQ(dir.read("output.txt"), "new");
      if (dangling) {
        EXPECT_FALSE(outside.exists("victim"));
      } else {
        EXPECT_EQ(outside.read("victim"), "keep");
      }
    }
  }
}

// A disk that fills up half-way through (here: a file size limit) leaves the
// earlier file whole and no stray file beside it.
TEST(TextFile, AWriteThatFailsHalfWayKeepsTheEarlierFile) {
  for (const auto& w : writers()) {
    SCOPED_TRACE(w.name);
    test::TempDir dir;
    dir.write("report.txt", "earlier report");
    dir.write("installed-big", std::string(100000, 'x'));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      const std::string big(100000, 'x');
      bool ok = std::string(w.name) == "copyModelFile"
                    ? copyModelFile(dir.file("installed-big"), dir.file("report.txt"))
                : std::string(w.name) == "writeFileAtomic"
                    ? writeFileAtomic(dir.file("report.txt"), big)
                    : writeTextFile(dir.file("report.txt"), {big});
      ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success";
    if (std::string(w.name) == "copyModelFile") {
      // A copy removes the old file first: no stale file, no partial one.
      EXPECT_FALSE(dir.exists("report.txt"));
    } else {
      EXPECT_EQ(dir.read("report.txt"), "earlier report");
    }
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, std::string(w.name) == "copyModelFile" ? 1 : 2);
  }
}

TEST(TextFile, AReplacedFileKeepsItsModeAndAReadOnlyOneIsRefused) {
  test::TempDir dir;
  dir.write("plan.zel", "old");
  fs::permissions(dir.file("plan.zel"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(writeTextFileAtomic(dir.file("plan.zel"), {"new"}));
  EXPECT_EQ(fs::status(dir.file("plan.zel")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  for (auto mode : {fs::perms::owner_read,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read}) {
    fs::permissions(dir.file("plan.zel"), mode);
    std::string error;
    EXPECT_FALSE(writeTextFileAtomic(dir.file("plan.zel"), {"newer"}, &error));
    EXPECT_EQ(error, dir.file("plan.zel") + ": the file is read-only");
    EXPECT_EQ(dir.read("plan.zel"), "new\r\n");
    EXPECT_EQ(fs::status(dir.file("plan.zel")).permissions(), mode);
  }
  // A new file is 0644.
  ASSERT_TRUE(writeTextFile(dir.file("fresh.txt"), {"x"}));
  EXPECT_EQ(fs::status(dir.file("fresh.txt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST(TextFile, EveryByteButLineEndsSurvivesARoundTrip) {
  std::string bytes;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  EXPECT_EQ(toCp1252(fromCp1252(bytes)), bytes);
  // The five undefined bytes are the control characters of the same number.
  EXPECT_EQ(fromCp1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
  test::TempDir dir;
  dir.write("a.txt", bytes + "\r\n");
  auto lines = readTextLines(dir.file("a.txt"));
  ASSERT_TRUE(lines);
  ASSERT_TRUE(writeTextFile(dir.file("b.txt"), *lines));
  EXPECT_EQ(dir.read("b.txt"), dir.read("a.txt"));
}

// A file the program creates gets what the user's umask allows, as any file
// the user makes (a report names its owner: under 077 nobody else reads it);
// a file it replaces keeps its own mode whatever the umask.
TEST(TextFile, ANewFileHonoursTheUmask) {
  test::TempDir dir;
  dir.write("kept.txt", "old");
  ASSERT_EQ(::chmod(dir.file("kept.txt").c_str(), 0640), 0);
  struct Case {
    mode_t mask;
    mode_t mode;
  };
  for (const Case c : {Case{077, 0600}, Case{022, 0644}, Case{002, 0664}, Case{0, 0666}}) {
    SCOPED_TRACE(c.mask);
    const std::string path = dir.file("new-" + std::to_string(c.mask) + ".txt");
    const mode_t before = ::umask(c.mask);
    const bool written = writeTextFile(path, {"x"});
    const bool rewritten = writeTextFile(dir.file("kept.txt"), {"y"});
    ::umask(before);
    ASSERT_TRUE(written);
    ASSERT_TRUE(rewritten);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.mode);
    ASSERT_EQ(::stat(dir.file("kept.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640U);
  }
}

// A FIFO (or a device) named like a file is not opened for reading: the read
// fails at once instead of waiting for a writer that never comes.
TEST(TextFile, AFifoIsNoFileToRead) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("plan.zel").c_str(), 0644), 0);
  test::FifoRescue rescue(dir.file("plan.zel"));
  EXPECT_FALSE(readTextLines(dir.file("plan.zel")));
  EXPECT_FALSE(readFileBytes(dir.file("plan.zel")));
  EXPECT_FALSE(readTextLines("/dev/zero"));
  EXPECT_FALSE(rescue.finish()) << "the read waited for a writer";
}

TEST(TextFile, ReadsOnlyTheLinesAsked) {
  test::TempDir dir;
  dir.write("a.txt", "1\r\n2\n3\r\n4\n");
  EXPECT_EQ(*readTextLines(dir.file("a.txt"), 2), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(*readTextLines(dir.file("a.txt"), 9), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(*readRawLines(dir.file("a.txt"), 0), std::vector<std::string>{});
}

// A huge plan file or model output is read only as far as it is used: under
// an address-space limit far below the file's size the reads still work.
TEST(TextFile, HugeFilesAreReadOnlyAsFarAsNeeded) {
  test::TempDir dir;
  {
    std::ofstream big(dir.file("huge"), std::ios::binary);
    const std::string block(1 << 20, '\n');
    for (int i = 0; i < 96; ++i) big << block;
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The limit: what the process uses now and 32 MB more.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    rlimit limit{now + (32U << 20), now + (32U << 20)};
    ::setrlimit(RLIMIT_AS, &limit);
    try {
      Session session;
      std::string error;
      const bool loaded = loadBatchPlan(session, dir.file("huge"), &error);
      const bool hay = readHayHarvest(dir.file("huge")).has_value();
      ::_exit(!loaded && !hay ? 0 : 2);
    } catch (...) {
      ::_exit(3);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zel
