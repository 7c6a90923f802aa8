#pragma once
// Test support: a temporary folder that disappears with the object, where
// bytes are written and independent tools (gzip, openssl, xmllint, python3 …)
// are run on them as judges of our output.

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vero::testsupport {

struct TToolResult {
  int exitCode;
  std::string output;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TToolSandbox {
 public:
  explicit TToolSandbox(const std::string& prefix = "vero-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
  }
  ~TToolSandbox() {
    // A test may have taken the folder's own permissions away to make writes fail.
    std::error_code ignored;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }
  TToolSandbox(const TToolSandbox&) = delete;
  TToolSandbox& operator=(const TToolSandbox&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string operator/(const std::string& name) const { return Path(name); }
  // The folder ending in '/', for code under test that joins names by hand.
  std::string DirWithSlash() const { return dir_.string() + "/"; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Path(name);
  }

  std::string Read(const std::string& name) const { return ReadWholeFile(Path(name)); }

  // Runs a shell command inside the folder with `input` on its standard
  // input; answers its exit code and standard output.
  TToolResult Run(const std::string& command, const std::string& input = "") const {
    Write("tool-in.bin", input);
    const std::string line =
        "cd '" + dir_.string() + "' && ( " + command + " ) < tool-in.bin > tool-out.bin 2> tool-err.txt";
    const int status = std::system(line.c_str());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {code, Read("tool-out.bin")};
  }

  // Like Run, but a failing command is an error carrying its error output.
  std::string Must(const std::string& command, const std::string& input = "") const {
    TToolResult r = Run(command, input);
    if (r.exitCode != 0) throw std::runtime_error(command + " failed: " + Read("tool-err.txt"));
    return r.output;
  }

  // A python3 script, with the input bytes on standard input.
  TToolResult Python(const std::string& script, const std::string& input = "") const {
    Write("tool-script.py", script);
    return Run("python3 tool-script.py", input);
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace vero::testsupport
