// The manifest: loading what is on disk, the lookup that records versions, and the save.
#include "launcher/manifest.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform_target.h"
#include "tests/support/temp_folder.h"

namespace {

// Adds nothing to its base. The manifest itself lives in the globals Manifest_Table and
// Manifest_Count, so a test loads its own contents before it looks anything up.
class Manifest : public Temp_Folder_Test {};

// The table as "path|version" per record, LFs shown escaped.
std::vector<std::string> Records()
{
  std::vector<std::string> shown;
  // The bound is the record count, so an empty record still gives an entry, shown as a bare "|".
  for (int i = 0; i < Manifest_Count; ++i) {
    shown.push_back(Escape_Bytes(Manifest_Table[i].path_line) + "|" +
                    Escape_Bytes(Manifest_Table[i].version_line));
  }
  return shown;
}

// Replaces both the file on disk and the table in memory, which lets one test load several
// manifests in turn.
void Load_From(const std::string& bytes)
{
  Write_Bytes("modified.txt", bytes);
  Load_Manifest();
}

struct Load_Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> records;
};

}  // namespace

TEST_F(Manifest, LoadReadsTheCountAndThenTwoLinesPerRecord)
{
  const std::string long_path(300, 'p');
  // A field keeps its line end as a single LF, from CR LF as well, and Escape_Bytes shows it as a
  // backslash and an n. A count of 5 with two pairs of lines still gives five records, the last
  // three empty. For the path of 300 bytes, the remaining 45 and the LF fill the version, so the
  // one record is complete before v1 is reached.
  const Load_Case cases[] = {
      {"CR LF lines",
       "2\r\na.dat\r\nv1\r\nb/c.dat\r\nv2\r\n",
       {"a.dat\\n|v1\\n", "b/c.dat\\n|v2\\n"}},
      {"LF lines", "1\na.dat\nv1\n", {"a.dat\\n|v1\\n"}},
      {"blank lines and blanks after the count",
       "  1 \r\n\r\n\r\n   a.dat\r\nv1\r\n",
       {"a.dat\\n|v1\\n"}},
      {"no LF at the end", "1\r\na.dat\r\nv1", {"a.dat\\n|v1"}},
      {"more records named than follow",
       "5\r\na\r\n1\r\nb\r\n2\r\n",
       {"a\\n|1\\n", "b\\n|2\\n", "|", "|", "|"}},
      {"an odd line at the end", "2\r\na\r\n1\r\nb\r\n", {"a\\n|1\\n", "b\\n|"}},
      {"fewer records named than follow", "1\r\na\r\n1\r\nb\r\n2\r\n", {"a\\n|1\\n"}},
      {"not a number", "x\r\na\r\n1\r\n", {}},
      {"a negative count", "-2\r\na\r\n1\r\n", {}},
      {"zero", "0\r\na\r\n1\r\n", {}},
      {"an empty file", "", {}},
      // A line longer than a field is read in pieces of 255 bytes.
      {"a path line of 300 bytes",
       "1\r\n" + long_path + "\r\nv1\r\n",
       {std::string(255, 'p') + "|" + std::string(45, 'p') + "\\n"}},
  };
  for (const Load_Case& c : cases) {
    Load_From(c.bytes);
    EXPECT_EQ(c.records, Records()) << c.name;
  }
}

TEST_F(Manifest, LoadWithoutAFileGivesAnEmptyManifest)
{
  // Leaves one record in the table, so the zero below shows that a load without a file drops what
  // was there.
  Load_From("1\r\na\r\n1\r\n");
  std::filesystem::remove("modified.txt");
  Load_Manifest();
  EXPECT_EQ(0, Manifest_Count);
}

TEST_F(Manifest, LoadRefusesACountWhoseTableCannotBeAllocated)
{
  if (!Platform_Is_Windows) {
    GTEST_SKIP() << "a 64-bit allocator may grant a terabyte of address space";
  }
  Load_From("2147483647\r\na\r\n1\r\n");
  EXPECT_EQ(0, Manifest_Count);
  // 8388609 times 512 is 4294967808, which wraps to 512 in 32-bit arithmetic: an unchecked product
  // would get room for one record while the count promised 8388609.
  Load_From("8388609\r\na\r\n1\r\n");  // 512 bytes a record: just past 4 GiB
  EXPECT_EQ(0, Manifest_Count);
}

TEST_F(Manifest, LookupAnswersUpToDateOnlyForAMatchingRecordWhoseFileOpens)
{
  Load_From("3\r\nhere.dat\r\nv1\r\ngone.dat\r\nv1\r\nold.dat\r\nv1\r\n");
  Write_Bytes("here.dat", "x");
  Write_Bytes("old.dat", "x");
  Write_Bytes("new.dat", "x");
  EXPECT_TRUE(Update_Manifest_Entry("here.dat", "v1"));
  // The version matches, but there is no gone.dat in the folder, so the file must be fetched
  // again.
  EXPECT_FALSE(Update_Manifest_Entry("gone.dat", "v1"));
  EXPECT_FALSE(Update_Manifest_Entry("old.dat", "v2"));
  // The file is there but has no record; the lookup answers false and appends one.
  EXPECT_FALSE(Update_Manifest_Entry("new.dat", "v1"));
  // Versions compare byte for byte: no case folding.
  EXPECT_FALSE(Update_Manifest_Entry("here.dat", "V1"));
  // A miss stores the version asked for at once, without waiting for a download: here.dat now
  // holds V1 and old.dat holds v2.
  const std::vector<std::string> expected = {"here.dat\\n|V1\\n", "gone.dat\\n|v1\\n",
                                             "old.dat\\n|v2\\n", "new.dat\\n|v1\\n"};
  EXPECT_EQ(expected, Records());
}

TEST_F(Manifest, LookupFindsTheFirstOfTwoRecordsWithOnePath)
{
  Load_From("2\r\na.dat\r\nv1\r\na.dat\r\nv2\r\n");
  Write_Bytes("a.dat", "x");
  // Compares with the first record, v1, and stores v2 there, so the same call then answers true. A
  // lookup that took the second record would have answered true the first time.
  EXPECT_FALSE(Update_Manifest_Entry("a.dat", "v2"));
  EXPECT_TRUE(Update_Manifest_Entry("a.dat", "v2"));
  const std::vector<std::string> expected = {"a.dat\\n|v2\\n", "a.dat\\n|v2\\n"};
  EXPECT_EQ(expected, Records());
}

TEST_F(Manifest, ARepeatedPathIsFoundAtItsFirstRecordWhateverCameBefore)
{
  // The lookups walk the records in order up to the second copy of a.dat, where a lookup that
  // tried the next record first would stop.
  Load_From("3\r\na.dat\r\nv1\r\nb.dat\r\nv1\r\na.dat\r\nv2\r\n");
  // None of these files exist, so the lookups answer false even where the version matches. What
  // tells the two copies of a.dat apart is which record receives v9.
  EXPECT_FALSE(Update_Manifest_Entry("a.dat", "v1"));
  EXPECT_FALSE(Update_Manifest_Entry("b.dat", "v1"));
  EXPECT_FALSE(Update_Manifest_Entry("a.dat", "v9"));
  const std::vector<std::string> expected = {"a.dat\\n|v9\\n", "b.dat\\n|v1\\n", "a.dat\\n|v2\\n"};
  EXPECT_EQ(expected, Records());
}

TEST_F(Manifest, LookupsInAnyOrderFindTheirRecords)
{
  Load_From("3\r\na.dat\r\nv1\r\nb.dat\r\nv1\r\nc.dat\r\nv1\r\n");
  // Goes backwards, forwards and to the same path twice, so a lookup cannot rely on the list
  // following the order of the manifest.
  for (const char* path : {"c.dat", "a.dat", "b.dat", "b.dat", "a.dat"}) {
    Write_Bytes(path, "x");
    EXPECT_TRUE(Update_Manifest_Entry(path, "v1")) << path;
  }
  EXPECT_EQ(3, Manifest_Count);
}

TEST_F(Manifest, AListedFailureMatchesARecordedFailure)
{
  Load_From("1\r\na.dat\r\nfailure\r\n");
  Write_Bytes("a.dat", "x");
  // The lookup treats a recorded failure as a version like another: if the list names that same
  // version and the file opens, the file counts as up to date.
  EXPECT_TRUE(Update_Manifest_Entry("a.dat", Manifest_Failure_Version));
}

TEST_F(Manifest, EmptyRecordsMatchNoPath)
{
  Load_From("3\r\na.dat\r\nv1\r\n");
  EXPECT_FALSE(Update_Manifest_Entry("b.dat", "v1"));
  // The new path goes behind the two empty records; it does not fill one of them.
  const std::vector<std::string> expected = {"a.dat\\n|v1\\n", "|", "|", "b.dat\\n|v1\\n"};
  EXPECT_EQ(expected, Records());
}

TEST_F(Manifest, AppendedPathsKeepTheirOrderAndAreFoundAgain)
{
  Load_From("2\r\nkept0\r\nv\r\nkept1\r\nv\r\n");
  const int appended = 5000;  // enough to grow the table and its index many times
  for (int i = 0; i < appended; ++i) {
    // Manifest_Recorded is the answer both for a path just appended and, in the second loop, for a
    // known path whose version changes.
    ASSERT_EQ(Manifest_Recorded, Look_Up_Manifest_Entry(("new" + std::to_string(i)).c_str(), "v1"));
  }
  // Must hold before the next loop, which indexes the table up to record 5001.
  ASSERT_EQ(2 + appended, Manifest_Count);
  for (int i = 0; i < appended; ++i) {
    const std::string path = "new" + std::to_string(i);
    ASSERT_EQ(path + "\n", Manifest_Table[2 + i].path_line);
    ASSERT_EQ(Manifest_Recorded, Look_Up_Manifest_Entry(path.c_str(), "v2"));
    ASSERT_STREQ("v2\n", Manifest_Table[2 + i].version_line);
  }
  // The second round changed versions in place; had any path been missed, it would have been
  // appended and the count would be higher.
  EXPECT_EQ(2 + appended, Manifest_Count);
  EXPECT_STREQ("kept1\n", Manifest_Table[1].path_line);
}

TEST_F(Manifest, SaveWritesTheCountAndEveryLineVerbatimInTextMode)
{
  // Two pairs under a count of 5 leave three empty records, and c/d.dat becomes the sixth. In the
  // saved file its lines follow those of b directly, so a reload would put it third and the empty
  // records last.
  Load_From("5\na\n1\nb\n2\n");
  Update_Manifest_Entry("c/d.dat", "v9");
  Save_Manifest();
  // The empty records count but write nothing.
  EXPECT_EQ("6\r\na\r\n1\r\nb\r\n2\r\nc/d.dat\r\nv9\r\n", Read_Bytes("modified.txt"));
  EXPECT_FALSE(File_Exists("modified.new"));
}

TEST_F(Manifest, SaveWithoutATableWritesAZeroCount)
{
  std::filesystem::remove("modified.txt");
  Load_Manifest();
  Save_Manifest();
  // The count is written even with no records, so the file exists afterwards and loads as an empty
  // manifest.
  EXPECT_EQ("0\r\n", Read_Bytes("modified.txt"));
}

TEST_F(Manifest, ASaveThatCannotWriteLeavesTheOldManifestWhole)
{
  const std::string old = "1\r\na\r\n1\r\n";
  Load_From(old);
  // Makes the table differ from the file; without this a save that went through could leave the
  // same bytes and pass unnoticed.
  Update_Manifest_Entry("b", "2");
  // The new manifest is written beside the old one; a folder in its place stops it.
  std::filesystem::create_directory("modified.new");
  Save_Manifest();
  EXPECT_EQ(old, Read_Bytes("modified.txt"));
}

TEST_F(Manifest, AFullDiskLeavesTheOldManifestWhole)
{
  if (Platform_Is_Windows || !File_Exists("/dev/full")) {
    GTEST_SKIP() << "needs a device that is always full";
  }
  const std::string old = "1\r\na\r\n1\r\n";
  Load_From(old);
  Update_Manifest_Entry("b", "2");
  // Unlike a folder in its place, the link can be opened, and it is the writing that fails. With
  // so few bytes a buffered stream may report that only when it is flushed or closed, so a save
  // that ignored those results would replace the good manifest.
  std::filesystem::create_symlink("/dev/full", "modified.new");
  Save_Manifest();
  EXPECT_EQ(old, Read_Bytes("modified.txt"));
  // symlink_status looks at the link and not at its target, so this shows that the failed save
  // removed modified.new.
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status("modified.new")));
}
