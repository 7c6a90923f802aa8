// Reed-Solomon over GF(256): field tables, the standard's worked example,
// and EC codewords of every block shape of the version tables against
// libqrencode.

#include "foundation/qr/ReedSolomonEncoder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "QRReference.h"
#include "foundation/qr/QREncoder.h"
#include "foundation/qr/QRVersion.h"

namespace vero::foundation::qr {
namespace {

TEST(TGenericGF, TablesOfTheQRField) {
  TGenericGF field(TGenericGF::QRCodeFieldPrimitive, 256, 0);
  EXPECT_EQ(field.Exp(0), 1);
  EXPECT_EQ(field.Exp(1), 2);
  EXPECT_EQ(field.Exp(7), 128);
  EXPECT_EQ(field.Exp(8), 29);  // 256 xor 285
  EXPECT_EQ(field.Exp(255), 1);
  std::set<int> seen;
  for (int i = 0; i < 255; ++i) {
    seen.insert(field.Exp(i));
    EXPECT_EQ(field.Log(field.Exp(i)), i);
  }
  EXPECT_EQ(seen.size(), 255u);  // every non-zero element once
  for (int a = 1; a < 256; ++a) EXPECT_EQ(field.Multiply(a, field.Inverse(a)), 1) << a;
  EXPECT_EQ(field.Multiply(0, 7), 0);
  EXPECT_EQ(field.Multiply(7, 0), 0);
  EXPECT_EQ(TGenericGF::AddOrSubtract(0x53, 0xCA), 0x99);
}

TEST(TGenericGFPoly, LeadingZerosAndArithmetic) {
  TGenericGF field(TGenericGF::QRCodeFieldPrimitive, 256, 0);
  TGenericGFPoly* p = field.CreatePoly({0, 0, 3, 1});
  EXPECT_EQ(p->GetCoefficients(), (std::vector<int>{3, 1}));
  EXPECT_EQ(p->GetDegree(), 1);
  EXPECT_EQ(p->GetCoefficient(0), 1);
  EXPECT_TRUE(field.CreatePoly({0, 0})->IsZero());
  EXPECT_EQ(field.CreatePoly({0, 0})->GetDegree(), 0);

  // (x + 1)(x + 2) = x^2 + 3x + 2
  TGenericGFPoly* product = field.CreatePoly({1, 1})->Multiply(field.CreatePoly({1, 2}));
  EXPECT_EQ(product->GetCoefficients(), (std::vector<int>{1, 3, 2}));
  EXPECT_TRUE(product->Remainder(field.CreatePoly({1, 2}))->IsZero());
  EXPECT_EQ(product->AddOrSubtract(product)->GetCoefficients(), (std::vector<int>{0}));
  EXPECT_EQ(product->MultiplyByMonomial(2, 1)->GetCoefficients(), (std::vector<int>{1, 3, 2, 0, 0}));
  // x^2 + 3x + 2 = (x + 1) x + (2x + 2)
  EXPECT_EQ(product->Remainder(field.CreatePoly({1, 0}))->GetCoefficients(), (std::vector<int>{2}));
}

TEST(TReedSolomonEncoder, WorkedExampleOfTheStandard) {
  // Version 1-M, "01234567": 16 data codewords, 10 EC codewords.
  const std::vector<uint8_t> data = {0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                                     0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
  EXPECT_EQ(TEncoder::GenerateECBytes(data, 10),
            (std::vector<uint8_t>{0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));
}

TEST(TReedSolomonEncoder, EveryBlockShapeMatchesTheReference) {
  std::set<std::pair<int, int>> shapes;  // data codewords, EC codewords
  for (int number = 1; number <= 40; ++number) {
    auto version = TVersion::GetVersionForNumber(number);
    for (int bits : {TErrorCorrectionLevel::L, TErrorCorrectionLevel::M, TErrorCorrectionLevel::Q,
                     TErrorCorrectionLevel::H}) {
      const TECBlocks& blocks = version->GetECBlocksForLevel(TErrorCorrectionLevel(bits));
      for (const TECB& g : blocks.GetECBlocks()) shapes.insert({g.GetDataCodewords(), blocks.GetECCodewordsPerBlock()});
    }
  }
  std::mt19937 random(18004);
  for (const auto& [dataLength, ecLength] : shapes) {
    std::vector<uint8_t> data(dataLength);
    for (auto& b : data) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> expected(ecLength);
    ASSERT_EQ(RSECC_encode(data.size(), expected.size(), data.data(), expected.data()), 0);
    EXPECT_EQ(TEncoder::GenerateECBytes(data, ecLength), expected) << dataLength << "+" << ecLength;
  }
}

TEST(TReedSolomonEncoder, LeadingZeroRemainderKeepsItsPlace) {
  // An all-zero block has an all-zero remainder: ecBytes zeros, not one.
  EXPECT_EQ(TEncoder::GenerateECBytes(std::vector<uint8_t>(19, 0), 7), std::vector<uint8_t>(7, 0));
  TGenericGF field(TGenericGF::QRCodeFieldPrimitive, 256, 0);
  TReedSolomonEncoder encoder(&field);
  std::vector<int> block = {0, 0, 0, 1, 0, 0, 0, 0};
  encoder.Encode(block, 4);
  std::vector<unsigned char> data = {0, 0, 0, 1};
  std::vector<unsigned char> expected(4);
  RSECC_encode(4, 4, data.data(), expected.data());
  EXPECT_EQ(std::vector<int>(block.begin() + 4, block.end()), std::vector<int>(expected.begin(), expected.end()));
}

TEST(TReedSolomonEncoder, NoDataOrNoECGivesNoECBytes) {
  EXPECT_TRUE(TEncoder::GenerateECBytes({}, 10).empty());
  EXPECT_TRUE(TEncoder::GenerateECBytes({1, 2, 3}, 0).empty());
}

TEST(TReedSolomonEncoder, GeneratorsAreCachedAcrossBlocks) {
  // One encoder, several degrees in any order: each result still matches.
  TGenericGF field(TGenericGF::QRCodeFieldPrimitive, 256, 0);
  TReedSolomonEncoder encoder(&field);
  for (int ec : {30, 7, 18, 30, 10}) {
    std::vector<unsigned char> data(20);
    for (int i = 0; i < 20; ++i) data[i] = static_cast<unsigned char>(i * 13 + ec);
    std::vector<int> block(data.begin(), data.end());
    block.resize(20 + ec, 0);
    encoder.Encode(block, ec);
    std::vector<unsigned char> expected(ec);
    RSECC_encode(20, ec, data.data(), expected.data());
    EXPECT_EQ(std::vector<int>(block.begin() + 20, block.end()), std::vector<int>(expected.begin(), expected.end()))
        << ec;
  }
}

}  // namespace
}  // namespace vero::foundation::qr
