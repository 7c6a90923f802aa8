#pragma once
// The NFC-e security-code administration request (admCscNFCe) and its
// answer with the list of codes. The codes pass through at run time only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoNFe.h"

namespace vero::documents::nfe {

using vknConversaoNFe::TvknOperacaoCSC;

class TAdmCSCNFCe {
 public:
  void GerarXML(std::string& AXML) const;

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  TvknOperacaoCSC indOp = TvknOperacaoCSC::ocConsultaCSC;
  std::string raizCNPJ;
  int32_t idCsc = 0;
  std::string codigoCsc;
};

class TRetdadosCscCollectionItem {
 public:
  int32_t idCsc = 0;
  std::string codigoCsc;
};

class TRetdadosCscCollection {
 public:
  TRetdadosCscCollectionItem& New();
  TRetdadosCscCollectionItem& Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TRetdadosCscCollectionItem& Items(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(fItens.size()); }
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TRetdadosCscCollectionItem>> fItens;
};

class TRetAdmCSCNFCe {
 public:
  bool LerXml();

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  TvknOperacaoCSC indOp = TvknOperacaoCSC::ocConsultaCSC;
  int32_t cStat = 0;
  std::string xMotivo;
  TRetdadosCscCollection dadosCsc;
  std::string XmlRetorno;
};

}  // namespace vero::documents::nfe
