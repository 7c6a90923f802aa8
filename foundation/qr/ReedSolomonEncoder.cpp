#include "foundation/qr/ReedSolomonEncoder.h"

#include <algorithm>

namespace vero::foundation::qr {

// ---- TGenericGF ----

TGenericGF::TGenericGF(int primitive, int size, int generatorBase)
    : FPrimitive(primitive), FSize(size), FGeneratorBase(generatorBase) {}

TGenericGF::~TGenericGF() = default;

void TGenericGF::Initialize() {
  if (FInitialized) return;
  FInitialized = true;
  // Exp runs on for a second cycle, so a sum of two logarithms needs no
  // reduction in Multiply.
  FExpTable.assign(2 * FSize, 0);
  FLogTable.assign(FSize, 0);
  int x = 1;
  for (int i = 0; i < 2 * FSize; ++i) {
    FExpTable[i] = x;
    x <<= 1;
    if (x >= FSize) {
      x ^= FPrimitive;
      x &= FSize - 1;
    }
  }
  for (int i = 0; i < FSize - 1; ++i) FLogTable[FExpTable[i]] = i;
  FZero = CreatePoly({0});
  FOne = CreatePoly({1});
}

TGenericGFPoly* TGenericGF::CreatePoly(std::vector<int> coefficients) {
  FPolys.push_back(std::make_unique<TGenericGFPoly>(this, std::move(coefficients)));
  return FPolys.back().get();
}

TGenericGFPoly* TGenericGF::GetZero() {
  Initialize();
  return FZero;
}

TGenericGFPoly* TGenericGF::GetOne() {
  Initialize();
  return FOne;
}

TGenericGFPoly* TGenericGF::BuildMonomial(int degree, int coefficient) {
  Initialize();
  if (coefficient == 0) return FZero;
  std::vector<int> coefficients(degree + 1, 0);
  coefficients[0] = coefficient;
  return CreatePoly(std::move(coefficients));
}

int TGenericGF::Exp(int a) {
  Initialize();
  return FExpTable[a];
}

int TGenericGF::Log(int a) {
  Initialize();
  return FLogTable[a];
}

int TGenericGF::Inverse(int a) {
  Initialize();
  return FExpTable[FSize - 1 - FLogTable[a]];
}

int TGenericGF::Multiply(int a, int b) {
  Initialize();
  if (a == 0 || b == 0) return 0;
  return FExpTable[FLogTable[a] + FLogTable[b]];
}

// ---- TGenericGFPoly ----

TGenericGFPoly::TGenericGFPoly(TGenericGF* field, std::vector<int> coefficients) : FField(field) {
  if (coefficients.empty()) coefficients.push_back(0);
  auto firstNonZero = std::find_if(coefficients.begin(), coefficients.end(), [](int c) { return c != 0; });
  if (firstNonZero == coefficients.end())
    FCoefficients = {0};
  else
    FCoefficients.assign(firstNonZero, coefficients.end());
}

TGenericGFPoly* TGenericGFPoly::AddOrSubtract(TGenericGFPoly* other) {
  if (IsZero()) return other;
  if (other->IsZero()) return this;
  const std::vector<int>* smaller = &FCoefficients;
  const std::vector<int>* larger = &other->FCoefficients;
  if (smaller->size() > larger->size()) std::swap(smaller, larger);
  std::vector<int> sum(*larger);
  const std::size_t lengthDiff = larger->size() - smaller->size();
  for (std::size_t i = lengthDiff; i < larger->size(); ++i)
    sum[i] = TGenericGF::AddOrSubtract((*smaller)[i - lengthDiff], (*larger)[i]);
  return FField->CreatePoly(std::move(sum));
}

TGenericGFPoly* TGenericGFPoly::Multiply(TGenericGFPoly* other) {
  if (IsZero() || other->IsZero()) return FField->GetZero();
  const std::vector<int>& a = FCoefficients;
  const std::vector<int>& b = other->FCoefficients;
  std::vector<int> product(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      product[i + j] = TGenericGF::AddOrSubtract(product[i + j], FField->Multiply(a[i], b[j]));
  return FField->CreatePoly(std::move(product));
}

TGenericGFPoly* TGenericGFPoly::MultiplyByMonomial(int degree, int coefficient) {
  if (coefficient == 0) return FField->GetZero();
  std::vector<int> product(FCoefficients.size() + degree, 0);
  for (std::size_t i = 0; i < FCoefficients.size(); ++i)
    product[i] = FField->Multiply(FCoefficients[i], coefficient);
  return FField->CreatePoly(std::move(product));
}

TGenericGFPoly* TGenericGFPoly::Remainder(TGenericGFPoly* other) {
  TGenericGFPoly* remainder = this;
  const int inverseDenominatorLeadingTerm = FField->Inverse(other->GetCoefficient(other->GetDegree()));
  while (remainder->GetDegree() >= other->GetDegree() && !remainder->IsZero()) {
    const int degreeDifference = remainder->GetDegree() - other->GetDegree();
    const int scale = FField->Multiply(remainder->GetCoefficient(remainder->GetDegree()), inverseDenominatorLeadingTerm);
    remainder = remainder->AddOrSubtract(other->MultiplyByMonomial(degreeDifference, scale));
  }
  return remainder;
}

// ---- TReedSolomonEncoder ----

TReedSolomonEncoder::TReedSolomonEncoder(TGenericGF* field) : FField(field) {
  FCachedGenerators.push_back(FField->GetOne());
}

TGenericGFPoly* TReedSolomonEncoder::BuildGenerator(int degree) {
  if (degree >= static_cast<int>(FCachedGenerators.size())) {
    TGenericGFPoly* lastGenerator = FCachedGenerators.back();
    for (int d = static_cast<int>(FCachedGenerators.size()); d <= degree; ++d) {
      TGenericGFPoly* factor = FField->CreatePoly({1, FField->Exp(d - 1 + FField->GetGeneratorBase())});
      lastGenerator = lastGenerator->Multiply(factor);
      FCachedGenerators.push_back(lastGenerator);
    }
  }
  return FCachedGenerators[degree];
}

void TReedSolomonEncoder::Encode(std::vector<int>& toEncode, int ecBytes) {
  const int dataBytes = static_cast<int>(toEncode.size()) - ecBytes;
  if (ecBytes <= 0 || dataBytes <= 0) return;
  // The remainder of data(x) * x^ecBytes by the generator (monic, highest
  // coefficient first), worked in place as a shift register: dividing the
  // polynomial objects allocated a new polynomial at every step.
  const std::vector<int>& g = BuildGenerator(ecBytes)->GetCoefficients();
  int* ec = toEncode.data() + dataBytes;
  std::fill(ec, ec + ecBytes, 0);
  for (int k = 0; k < dataBytes; ++k) {
    const int factor = toEncode[static_cast<std::size_t>(k)] ^ ec[0];
    std::copy(ec + 1, ec + ecBytes, ec);
    ec[ecBytes - 1] = 0;
    if (factor == 0) continue;
    for (int i = 0; i < ecBytes; ++i) ec[i] ^= FField->Multiply(g[static_cast<std::size_t>(i) + 1], factor);
  }
}

}  // namespace vero::foundation::qr
