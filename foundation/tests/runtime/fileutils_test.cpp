/*
 * Checks the path helpers on plain strings first, then the calls that touch the disk, inside a
 * sandbox folder. The name cases compare text alone and need no file to exist. The disk cases form
 * one chain, where later steps rely on what earlier ones left: folders, then a file, then its
 * rename and deletion.
 */
#include "foundation/runtime/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "testsupport/ToolSandbox.h"

using namespace vero::rtl;

TEST(FileUtilsNames, BothSlashesSeparateFolders) {
  struct Case {
    const char* name;
    const char* path;
    const char* file;
    const char* ext;
  } cases[] = {
      {"/a/b/c.txt", "/a/b/", "c.txt", ".txt"},
      {"C:\\dados\\nota.xml", "C:\\dados\\", "nota.xml", ".xml"},
      {"dir\\sub/x.tar.gz", "dir\\sub/", "x.tar.gz", ".gz"},
      {"semext", "", "semext", ""},
      {"/pasta.d/arquivo", "/pasta.d/", "arquivo", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
    EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
  }
  EXPECT_EQ(ExtractFileDir("/a/b/c.txt"), "/a/b");
  EXPECT_EQ(ExtractFileDir("/c.txt"), "/");
  EXPECT_EQ(ChangeFileExt("/a/b.txt", ".ini"), "/a/b.ini");
  // The dot in the folder name is no extension, so .ini is added after b and a.d stays whole.
  EXPECT_EQ(ChangeFileExt("/a.d/b", ".ini"), "/a.d/b.ini");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\a\\"), "C:\\a\\");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
  EXPECT_EQ(NativePath("C:\\a\\b"), "C:/a/b");
}

TEST(FileUtilsFiles, ExistsForceRenameDelete) {
  const vero::testsupport::TToolSandbox pasta("vero-fileutils");
  const std::string dir = pasta.Dir().string();
  std::string deep = dir + "\\x\\y";  // backslashes reach the system as slashes
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_TRUE(DirectoryExists(dir + "/x/y"));
  std::string f = dir + "/x/f.txt";
  std::ofstream(f) << "1";
  EXPECT_TRUE(FileExists(f));
  EXPECT_FALSE(FileExists(dir + "/x"));
  EXPECT_FALSE(ForceDirectories(f));  // a file stands there
  EXPECT_FALSE(ForceDirectories(f + "/sub"));
  // A file just written already gives a large number, so this is a point in time, not time
  // elapsed; 0 stands for a missing file.
  EXPECT_GT(FileAge(f), 40000.0);
  EXPECT_EQ(FileAge(dir + "/none"), 0);
  EXPECT_TRUE(RenameFile(f, dir + "/x/g.txt"));
  EXPECT_TRUE(DeleteFile(dir + "/x/g.txt"));
  EXPECT_FALSE(DeleteFile(dir + "/x/g.txt"));
}
