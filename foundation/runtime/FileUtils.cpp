#include "foundation/runtime/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "foundation/runtime/DateTime.h"

namespace vero::rtl {

bool IsPathDelimiter(char c) { return c == '/' || c == '\\'; }

namespace {

size_t LastDelimiter(std::string_view s) {
  for (size_t i = s.size(); i > 0; --i)
    if (IsPathDelimiter(s[i - 1])) return i - 1;
  return std::string_view::npos;
}

}  // namespace

std::string ExtractFilePath(std::string_view AFileName) {
  size_t p = LastDelimiter(AFileName);
  return p == std::string_view::npos ? std::string() : std::string(AFileName.substr(0, p + 1));
}

std::string ExtractFileDir(std::string_view AFileName) {
  size_t p = LastDelimiter(AFileName);
  if (p == std::string_view::npos) return {};
  if (p == 0) return std::string(AFileName.substr(0, 1));  // the root keeps its delimiter
  return std::string(AFileName.substr(0, p));
}

std::string ExtractFileName(std::string_view AFileName) {
  size_t p = LastDelimiter(AFileName);
  return std::string(p == std::string_view::npos ? AFileName : AFileName.substr(p + 1));
}

std::string ExtractFileExt(std::string_view AFileName) {
  std::string name = ExtractFileName(AFileName);
  size_t p = name.rfind('.');
  return p == std::string::npos ? std::string() : name.substr(p);
}

std::string ChangeFileExt(std::string_view AFileName, std::string_view AExtension) {
  std::string name = ExtractFileName(AFileName);
  size_t p = name.rfind('.');
  std::string base(AFileName);
  if (p != std::string::npos) base.resize(base.size() - (name.size() - p));
  return base + std::string(AExtension);
}

std::string IncludeTrailingPathDelimiter(std::string_view APath) {
  std::string r(APath);
  if (r.empty() || !IsPathDelimiter(r.back())) r += PathDelim;
  return r;
}

std::string ExcludeTrailingPathDelimiter(std::string_view APath) {
  std::string r(APath);
  if (!r.empty() && IsPathDelimiter(r.back())) r.pop_back();
  return r;
}

std::string NativePath(std::string_view APath) {
  std::string r(APath);
  for (char& c : r)
    if (c == '\\') c = '/';
  return r;
}

bool FileExists(std::string_view AFileName) {
  if (AFileName.empty()) return false;
  struct stat st;
  if (::stat(NativePath(AFileName).c_str(), &st) != 0) return false;
  return !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view ADir) {
  if (ADir.empty()) return false;
  struct stat st;
  return ::stat(NativePath(ADir).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(std::string_view ADir) {
  std::string dir = ExcludeTrailingPathDelimiter(NativePath(ADir));
  if (dir.empty()) return false;
  if (DirectoryExists(dir)) return true;
  std::string parent = ExtractFileDir(dir);
  if (!parent.empty() && parent != dir && !DirectoryExists(parent))
    if (!ForceDirectories(parent)) return false;
  // A file already standing at the path is no folder.
  return ::mkdir(dir.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(dir));
}

bool DeleteFile(std::string_view AFileName) { return ::unlink(NativePath(AFileName).c_str()) == 0; }

bool RenameFile(std::string_view AOldName, std::string_view ANewName) {
  return std::rename(NativePath(AOldName).c_str(), NativePath(ANewName).c_str()) == 0;
}

double FileAge(std::string_view AFileName) {
  struct stat st;
  if (::stat(NativePath(AFileName).c_str(), &st) != 0) return 0;
  TDateTime utc = UnixToDateTime(st.st_mtim.tv_sec, true);
  return IncMilliSecond(UniversalTimeToLocal(utc), st.st_mtim.tv_nsec / 1000000);
}

std::string GetTempDir() {
  const char* t = std::getenv("TMPDIR");
  return IncludeTrailingPathDelimiter(t && *t ? t : "/tmp");
}

}  // namespace vero::rtl
