#pragma once
// Writes an NF-e model as the NF-e INI layout, the text the INI reader
// takes back. The keys of each section are the tables of NFeIniCampos.h;
// the code here says which sections are written, under which names and
// when.

#include <string>

#include "documents/nfe/VozuNFeClasses.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::documents::nfe {

class TNFeIniWriter {
 public:
  explicit TNFeIniWriter(const TNFe& ANFe) : FNFe(ANFe) {}

  // Raises EVozuNFeException "NFe Inconsistente para gerar INI. Chave
  // Inválida." when the note's access key does not check.
  std::string GravarIni() const;

 private:
  void GravarIdentificacao(vero::rtl::TCustomIniFile& ini) const;
  void GravarPartes(vero::rtl::TCustomIniFile& ini) const;
  void GravarItem(vero::rtl::TCustomIniFile& ini, const TDetCollectionItem& det, int posicao) const;
  void GravarImpostos(vero::rtl::TCustomIniFile& ini, const TDetCollectionItem& det, const std::string& item) const;
  void GravarReforma(vero::rtl::TCustomIniFile& ini, const TIBSCBS& ibs, const std::string& item) const;
  void GravarTotais(vero::rtl::TCustomIniFile& ini) const;
  void GravarTransporteEPagamento(vero::rtl::TCustomIniFile& ini) const;
  void GravarFechamento(vero::rtl::TCustomIniFile& ini) const;

  const TNFe& FNFe;
};

}  // namespace vero::documents::nfe
