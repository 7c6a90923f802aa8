#pragma once
// Helpers of the label tests: hand-made images, a shell judge and a temporary file.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vero::devices::test {

inline void PutLE(std::string& s, std::size_t pos, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s[pos + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// A 1-bit BMP whose rows (top first) are given as bytes, already padded to
// the row's whole bytes; rows are stored bottom-up, each padded to 4 bytes.
inline std::string MonoBMP(int width, const std::vector<std::string>& rows, int bitsPerPixel = 1) {
  const int height = int(rows.size());
  const int rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
  const uint32_t dataStart = 14 + 40 + 8;
  std::string bmp(dataStart, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  PutLE(bmp, 10, dataStart, 4);
  PutLE(bmp, 14, 40, 4);
  PutLE(bmp, 18, uint32_t(width), 4);
  PutLE(bmp, 22, uint32_t(height), 4);
  PutLE(bmp, 26, 1, 2);
  PutLE(bmp, 28, uint32_t(bitsPerPixel), 2);
  PutLE(bmp, 34, uint32_t(rowBytes * height), 4);
  for (int r = height - 1; r >= 0; --r) {
    std::string row(std::size_t(rowBytes), '\0');
    row.replace(0, rows[std::size_t(r)].size(), rows[std::size_t(r)]);
    bmp += row;
  }
  PutLE(bmp, 2, uint32_t(bmp.size()), 4);
  return bmp;
}

// The 128-byte header of a PCX file and a little data.
inline std::string PCX(int bitsPerPixel, int planes) {
  std::string pcx(128, '\0');
  pcx[0] = 10;
  pcx[1] = 5;
  pcx[2] = 1;
  pcx[3] = char(bitsPerPixel);
  pcx[65] = char(planes);
  return pcx + std::string("\xC1\xFF\x0D\x0A\x22", 5);
}

// A PNG signature and an IHDR with the given bit depth (enough for the checks).
inline std::string PNG(int bitDepth) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += std::string("\0\0\0\x0DIHDR", 8);
  png += std::string("\0\0\0\x08\0\0\0\x08", 8);
  png += char(bitDepth);
  png += std::string("\0\0\0\0", 4);
  return png;
}

// stdout of a shell command fed with the input.
inline std::string Shell(const std::string& cmd, const std::string& input) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto in = dir / ("lbl_in_" + std::to_string(::getpid()));
  { std::ofstream(in, std::ios::binary) << input; }
  std::string out;
  if (FILE* p = ::popen((cmd + " < " + in.string()).c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  std::filesystem::remove(in);
  return out;
}

inline std::string LerArquivo(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace vero::devices::test
