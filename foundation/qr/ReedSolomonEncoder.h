#pragma once
// Reed-Solomon error correction for the QR encoder: a Galois field, its
// polynomials and the encoder that appends EC codewords to a block.
//
// Every polynomial is created through its field and owned by it: results,
// cached generators and remainders live until the field is destroyed.

#include <memory>
#include <vector>

namespace vero::foundation::qr {

class TGenericGFPoly;

class TGenericGF {
 public:
  // The field of QR codes: x^8 + x^4 + x^3 + x^2 + 1, size 256, base 0.
  static constexpr int QRCodeFieldPrimitive = 0x011D;

  TGenericGF(int primitive, int size, int generatorBase);
  ~TGenericGF();
  TGenericGF(const TGenericGF&) = delete;
  TGenericGF& operator=(const TGenericGF&) = delete;

  // A new polynomial over this field, recorded for freeing with the field.
  TGenericGFPoly* CreatePoly(std::vector<int> coefficients);
  TGenericGFPoly* GetZero();
  TGenericGFPoly* GetOne();
  TGenericGFPoly* BuildMonomial(int degree, int coefficient);

  static int AddOrSubtract(int a, int b) { return a ^ b; }
  int Exp(int a);
  int Log(int a);
  int Inverse(int a);
  int Multiply(int a, int b);
  int GetSize() const { return FSize; }
  int GetGeneratorBase() const { return FGeneratorBase; }

 private:
  void Initialize();

  int FPrimitive;
  int FSize;
  int FGeneratorBase;
  bool FInitialized = false;
  std::vector<int> FExpTable;
  std::vector<int> FLogTable;
  TGenericGFPoly* FZero = nullptr;
  TGenericGFPoly* FOne = nullptr;
  std::vector<std::unique_ptr<TGenericGFPoly>> FPolys;
};

class TGenericGFPoly {
 public:
  // Coefficients from the highest degree down; leading zeros are dropped.
  TGenericGFPoly(TGenericGF* field, std::vector<int> coefficients);

  const std::vector<int>& GetCoefficients() const { return FCoefficients; }
  int GetDegree() const { return static_cast<int>(FCoefficients.size()) - 1; }
  bool IsZero() const { return FCoefficients[0] == 0; }
  int GetCoefficient(int degree) const { return FCoefficients[FCoefficients.size() - 1 - degree]; }

  TGenericGFPoly* AddOrSubtract(TGenericGFPoly* other);
  TGenericGFPoly* Multiply(TGenericGFPoly* other);
  TGenericGFPoly* MultiplyByMonomial(int degree, int coefficient);
  // Remainder of the division by other (not zero).
  TGenericGFPoly* Remainder(TGenericGFPoly* other);

 private:
  TGenericGF* FField;
  std::vector<int> FCoefficients;
};

class TReedSolomonEncoder {
 public:
  explicit TReedSolomonEncoder(TGenericGF* field);

  // toEncode holds the data bytes followed by ecBytes places, which receive
  // the EC codewords.
  void Encode(std::vector<int>& toEncode, int ecBytes);

 private:
  TGenericGFPoly* BuildGenerator(int degree);

  TGenericGF* FField;
  std::vector<TGenericGFPoly*> FCachedGenerators;
};

}  // namespace vero::foundation::qr
