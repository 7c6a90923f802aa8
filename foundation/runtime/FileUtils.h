#pragma once
// The run time's file-name and file-system routines. Both '/' and '\'
// separate folders, since configurations written on Windows reach us with
// backslashes.

#include <string>
#include <string_view>

namespace vero::rtl {

inline constexpr char PathDelim = '/';

bool IsPathDelimiter(char c);
// Folder part, final delimiter included ("" when none).
std::string ExtractFilePath(std::string_view AFileName);
// Folder part without the final delimiter.
std::string ExtractFileDir(std::string_view AFileName);
std::string ExtractFileName(std::string_view AFileName);
// From the last point of the file part, point included; "" when none.
std::string ExtractFileExt(std::string_view AFileName);
std::string ChangeFileExt(std::string_view AFileName, std::string_view AExtension);
std::string IncludeTrailingPathDelimiter(std::string_view APath);
std::string ExcludeTrailingPathDelimiter(std::string_view APath);
// The path with every '\' turned into '/', for the calls into the system.
std::string NativePath(std::string_view APath);

bool FileExists(std::string_view AFileName);      // regular files (and devices), not folders
bool DirectoryExists(std::string_view ADir);
bool ForceDirectories(std::string_view ADir);      // creates every missing parent
bool DeleteFile(std::string_view AFileName);
bool RenameFile(std::string_view AOldName, std::string_view ANewName);
// Modification time as TDateTime (local time); 0 when the file is missing.
double FileAge(std::string_view AFileName);
// A name for a new temporary file in the system's temporary folder.
std::string GetTempDir();

}  // namespace vero::rtl
