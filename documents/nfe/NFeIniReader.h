#pragma once
// Fills an NF-e model from the NF-e INI layout: the header sections, the
// items with their detail and tax sections, then totals, transport,
// billing, payment and the closing groups. The keys of each section are
// the tables of NFeIniCampos.h; what the code here adds is which sections
// are read, under which of their names, and where a series ends.

#include <string>

#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/VozuNFeClasses.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::documents::nfe {

class TNFeIniReader {
 public:
  explicit TNFeIniReader(TNFe* ANFe) : FNFe(ANFe) {}

  // The INI text, or the name of a file holding it. Always true; failures
  // are raised, leaving the model partly filled.
  bool LerIni(const std::string& AIniString);

  vknConversaoNFe::TvknVersaoDF VersaoDF = vknConversaoNFe::TvknVersaoDF::ve400;
  int Ambiente = 2;
  int tpEmis = 1;

 private:
  void LerIdentificacao(const vero::rtl::TCustomIniFile& ini);
  void LerReferencias(const vero::rtl::TCustomIniFile& ini);
  void LerEmitente(const vero::rtl::TCustomIniFile& ini);
  void LerPartes(const vero::rtl::TCustomIniFile& ini);
  void LerItens(const vero::rtl::TCustomIniFile& ini);
  void LerDetalhesProduto(const vero::rtl::TCustomIniFile& ini, TDetCollectionItem& det, const std::string& item);
  void LerImpostos(const vero::rtl::TCustomIniFile& ini, TDetCollectionItem& det, const std::string& item);
  void LerReforma(const vero::rtl::TCustomIniFile& ini, TDetCollectionItem& det, const std::string& item);
  void LerTotais(const vero::rtl::TCustomIniFile& ini);
  void LerTransporteEPagamento(const vero::rtl::TCustomIniFile& ini);
  void LerFechamento(const vero::rtl::TCustomIniFile& ini);

  TNFe* FNFe;
};

}  // namespace vero::documents::nfe
