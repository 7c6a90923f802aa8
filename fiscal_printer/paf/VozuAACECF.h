#pragma once
// One fiscal printer authorised for this installation, with the last grand
// total recorded for it, and the owning list of them. The auxiliary file
// keeps each record as one "|"-separated line.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

// Hundredths, an exact decimal half to the even neighbour (0.125 -> 0.12,
// 0.375 -> 0.38, 1.015 -> 1.02): the grand totals are compared this way.
double ArredondarGT(double AValor);

class TVozuAACECF {
 public:
  int32_t CRO = 0;
  vero::rtl::TDateTime DtHrAtualizado = 0;
  std::string NumSerie;
  // Supplied by the host when it registers a printer the file lacked.
  int32_t CNI = 0;

  double ValorGT() const { return fValorGT; }
  void SetValorGT(double AValor) { fValorGT = ArredondarGT(AValor); }

  // NumSerie|CRO|ValorGT|yyyymmddhhnnss|CNI, the total in the process's
  // decimal separator.
  std::string GetLinhaDados() const;
  // Fewer than 4 parts change nothing; a fourth part that is no date
  // raises the date conversion error.
  void SetLinhaDados(std::string_view ALinha);

 private:
  double fValorGT = 0;
};

class TVozuAACECFs : public vero::foundation::TVozuObjectList<TVozuAACECF> {
 public:
  TVozuAACECF* New();
  TVozuAACECF* GetObject(int AIndex) const { return Items(AIndex); }
};

}  // namespace vero::fiscal_printer
