#include "fiscal_printer/paf/VozuAACECF.h"

#include <vector>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

double ArredondarGT(double AValor) { return vero::foundation::ArredondarABNT(AValor, -2); }

std::string TVozuAACECF::GetLinhaDados() const {
  return NumSerie + "|" + vero::rtl::IntToStr(CRO) + "|" + vero::rtl::FloatToStr(fValorGT) + "|" +
         vero::foundation::DTtoS(DtHrAtualizado) + "|" + vero::rtl::IntToStr(CNI);
}

void TVozuAACECF::SetLinhaDados(std::string_view ALinha) {
  // Split as a list of lines would be: a final separator opens no part.
  std::vector<std::string> partes;
  size_t inicio = 0;
  while (inicio < ALinha.size()) {
    size_t fim = ALinha.find('|', inicio);
    if (fim == std::string_view::npos) fim = ALinha.size();
    partes.emplace_back(ALinha.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  if (partes.size() < 4) return;

  // Both conversions that can fail run first, so a bad line leaves the
  // record as it was.
  const double valor = vero::foundation::TextoParaFloatDef(vero::rtl::Trim(partes[2]), 0);
  const vero::rtl::TDateTime data = vero::foundation::TextoDTParaDataHora(partes[3]);
  NumSerie = partes[0];
  CRO = vero::rtl::StrToIntDef(partes[1], 0);
  SetValorGT(valor);
  DtHrAtualizado = data;
  CNI = partes.size() > 4 ? vero::rtl::StrToIntDef(partes[4], 0) : 0;
}

TVozuAACECF* TVozuAACECFs::New() {
  auto* ecf = new TVozuAACECF();
  Add(ecf);
  return ecf;
}

}  // namespace vero::fiscal_printer
