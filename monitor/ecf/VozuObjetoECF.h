#pragma once
// The ECF command object: the family's 210 names in one constant table of
// name and command class, over the fiscal-printer component the window
// owns. A name outside the table is refused; no generic command runs
// through this object.

#include <string>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/StringList.h"
#include "monitor/command/VozuObjeto.h"
#include "monitor/ecf/EcfBlocoX.h"

namespace vero::monitor::ecf {

class TVozuObjetoECF : public TVozuObjeto {
 public:
  // ABlocoX may be none: the Bloco X commands then refuse.
  TVozuObjetoECF(TMonitorConfig* config, vero::fiscal_printer::TVozuECF& AECF, EcfBlocoX* ABlocoX = nullptr);

  vero::fiscal_printer::TVozuECF& ComponenteECF() const { return *fECF; }
  // Raises when no Bloco X component was given.
  EcfBlocoX& ComponenteBlocoX() const;

  // What the last search command found (or none); they point into the
  // component's lists.
  vero::fiscal_printer::TVozuECFFormaPagamento* UltimaFormaPagamento = nullptr;
  vero::fiscal_printer::TVozuECFRelatorioGerencial* UltimoRelatorioGerencial = nullptr;
  vero::fiscal_printer::TVozuECFAliquota* UltimaAliquota = nullptr;
  vero::fiscal_printer::TVozuECFComprovanteNaoFiscal* UltimoComprovanteNaoFiscal = nullptr;
  // The choices of the last "arquivomfd_dll".
  vero::fiscal_printer::TVozuECFFinalizaArqMFD FinalidadeMFD = vero::fiscal_printer::TVozuECFFinalizaArqMFD::finMFD;
  vero::fiscal_printer::TVozuECFTipoDocumento TipoDocumentoMFD =
      vero::fiscal_printer::TVozuECFTipoDocumento::docTodos;

 private:
  vero::fiscal_printer::TVozuECF* fECF;
  EcfBlocoX* fBlocoX;
};

// ---- the record forms of the table lists ----
std::string FormatarAliquota(const vero::fiscal_printer::TVozuECFAliquota& A);
std::string FormatarFormaPagamento(const vero::fiscal_printer::TVozuECFFormaPagamento& F);
std::string FormatarComprovanteNaoFiscal(const vero::fiscal_printer::TVozuECFComprovanteNaoFiscal& C);
std::string FormatarRelatorioGerencial(const vero::fiscal_printer::TVozuECFRelatorioGerencial& R);

// ---- the table lists: records joined by "|"; an empty list loaded first ----
std::string ListaAliquotas(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaTotaisAliquotas(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaFormasPagamento(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaTotaisFormasPagamento(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaComprovantesNaoFiscais(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaTotaisComprovantesNaoFiscais(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaRelatoriosGerenciais(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaTotaisRelatoriosGerenciais(vero::fiscal_printer::TVozuECF& ECF);
std::string ListaUnidadesMedida(vero::fiscal_printer::TVozuECF& ECF);

// CR LF, a lone LF and "|" each end a line.
void TextoParaLinhas(const std::string& ATexto, vero::rtl::TStringList& Linhas);

// ---- enumeration parameters: digits are the ordinal, other text the
// value's name; anything that is no value of the type is refused ----
vero::fiscal_printer::TVozuECFTipoDocumento TextoParaTipoDocumento(const std::string& ATexto);
vero::fiscal_printer::TVozuECFFinalizaArqMFD TextoParaFinalizaArqMFD(const std::string& ATexto);

}  // namespace vero::monitor::ecf
