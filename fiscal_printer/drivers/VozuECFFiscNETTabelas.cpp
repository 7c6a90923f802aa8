// The FiscNET tax rates and payment methods, read code by code.

#include <string>

#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {
bool Contem(const std::exception& e, const char* ATexto) {
  return std::string(e.what()).find(ATexto) != std::string::npos;
}
char Primeira(const std::string& s) { return s.empty() ? ' ' : static_cast<char>(std::toupper(s[0])); }
}  // namespace

void TVozuECFFiscNET::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  try {
    for (int c = 0; c <= 15; ++c) {
      FiscNETComando.SetNomeComando("LeAliquota");
      FiscNETComando.AddParamInteger("CodAliquotaProgramavel", c);
      try {
        EnviaComando("");
      } catch (const EVozuECFErro& e) {
        if (Contem(e, "ErroCMDAliquotaNaoCarregada")) continue;
        throw;
      }
      auto* a = Aliquotas().New();
      a->Indice = FiscNETResposta.Valor("CodAliquotaProgramavel");
      a->Aliquota = vero::foundation::TextoParaFloatDef(FiscNETResposta.Valor("PercentualAliquota"), 0);
      const char t = Primeira(FiscNETResposta.Valor("AliquotaICMS"));
      a->SetTipo(t == 'F' || t == 'N' ? 'S' : 'T');
    }
  } catch (const std::exception&) {
    // Left unloaded so the next use reads it again.
    DescartaAliquotas();
  }
}

void TVozuECFFiscNET::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  try {
    for (int c = -2; c <= 14; c = c == -2 ? 0 : c + 1) {
      FiscNETComando.SetNomeComando("LeMeioPagamento");
      FiscNETComando.AddParamInteger("CodMeioPagamentoProgram", c);
      try {
        EnviaComando("");
      } catch (const EVozuECFErro& e) {
        if (Contem(e, "ErroCMDFormaPagamentoIndefinida")) continue;
        throw;
      }
      auto* f = FormasPagamento().New();
      f->Indice = FiscNETResposta.Valor("CodMeioPagamentoProgram");
      f->Descricao = FiscNETResposta.Valor("NomeMeioPagamento");
      const char v = Primeira(FiscNETResposta.Valor("PermiteVinculado"));
      f->PermiteVinculado = v == 'T' || v == 'Y';
    }
  } catch (const std::exception&) {
    DescartaFormasPagamento();
  }
}

}  // namespace vero::fiscal_printer
