// The table-driven CRC-16 routines beside Boost's own CRC engine, which
// knows nothing of ours: every length around the eight-byte steps, every
// byte value, and the polynomials and initial values the callers use.

#include <boost/crc.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/system/VozuUtilFilesIO.h"

using vero::foundation::CalcularCRC16;
using vero::foundation::CalcularCRC16MSB;

namespace {

uint16_t BoostARC(const std::string& s) {
  boost::crc_16_type crc;
  crc.process_bytes(s.data(), s.size());
  return crc.checksum();
}

// No reflection, no final xor: the register as it stands.
uint16_t BoostMSB(const std::string& s, uint16_t inicial, uint16_t polinomio) {
  boost::crc_basic<16> crc(polinomio, inicial, 0, false, false);
  crc.process_bytes(s.data(), s.size());
  return static_cast<uint16_t>(crc.checksum());
}

// Texts of every length up to a few steps, then some long ones; random
// bytes, including NUL and the high half.
std::vector<std::string> Textos() {
  std::mt19937 gerador(54);
  std::vector<std::string> textos{"", std::string(1, '\0'), std::string(9, '\xFF'), "123456789",
                                  "a\xE7\xE3o \xE9 acentua\xE7\xE3o", "\xC3\xA7\xC3\xA3o em UTF-8"};
  for (size_t n = 1; n <= 40; ++n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gerador() & 0xFF);
    textos.push_back(s);
  }
  for (size_t n : {511u, 512u, 513u, 4099u, 100000u}) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gerador() & 0xFF);
    textos.push_back(s);
  }
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  textos.push_back(todos);
  return textos;
}

TEST(CRC16, AgreesWithBoostOnEveryLength) {
  for (const std::string& s : Textos()) EXPECT_EQ(CalcularCRC16(s), BoostARC(s)) << "length " << s.size();
}

TEST(CRC16, MostSignificantBitFirstAgreesWithBoost) {
  struct Caso {
    uint16_t inicial;
    uint16_t polinomio;
  };
  // 0x1021 as the PIX and label codes use it, and other polynomials that
  // take the general road.
  const Caso casos[] = {{0xFFFF, 0x1021}, {0x0000, 0x1021}, {0x1D0F, 0x1021}, {0x0000, 0x8005},
                        {0xFFFF, 0x8005}, {0x0000, 0x3D65}, {0x1234, 0x0001}, {0xFFFF, 0xFFFF}};
  for (const Caso& c : casos)
    for (const std::string& s : Textos())
      EXPECT_EQ(CalcularCRC16MSB(s, c.inicial, c.polinomio), BoostMSB(s, c.inicial, c.polinomio))
          << std::hex << c.inicial << "/" << c.polinomio << " length " << std::dec << s.size();
}

}  // namespace
