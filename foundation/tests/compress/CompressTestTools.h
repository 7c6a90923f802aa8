#pragma once
// Runs the independent tools (gzip, python3's zlib and zipfile, unzip) on
// bytes kept in a temporary folder that disappears with the object.

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vero::foundation::testing {

struct TToolResult {
  int exitCode;
  std::string output;
};

class TToolSandbox {
 public:
  TToolSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vero-compress-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
  }
  ~TToolSandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TToolSandbox(const TToolSandbox&) = delete;
  TToolSandbox& operator=(const TToolSandbox&) = delete;

  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Path(name).string();
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Runs `command` inside the folder with `input` on its standard input.
  TToolResult Run(const std::string& command, const std::string& input = "") const {
    Write("tool-in.bin", input);
    std::string line = "cd '" + dir_.string() + "' && " + command + " < tool-in.bin > tool-out.bin 2> tool-err.txt";
    int status = std::system(line.c_str());
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {code, Read("tool-out.bin")};
  }

  // python3 -c SCRIPT, with the input bytes on standard input.
  TToolResult Python(const std::string& script, const std::string& input = "") const {
    Write("tool-script.py", script);
    return Run("python3 tool-script.py", input);
  }

 private:
  std::filesystem::path dir_;
};

// Bytes that compress but are not trivially repetitive.
inline std::string SampleBytes(std::size_t size, unsigned seed = 1) {
  std::string bytes(size, '\0');
  unsigned state = seed;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(i % 7 == 0 ? (state >> 16) & 0xFF : 'a' + (i / 13) % 26);
  }
  return bytes;
}

}  // namespace vero::foundation::testing
