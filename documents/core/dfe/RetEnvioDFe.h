#pragma once
// The answers of asynchronous authorisation: the dispatch answer with its
// receipt (retEnvi+family) and the receipt-query answer with one protocol
// per document (retConsReci+family). Family-neutral.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {

class TInfRec {
 public:
  std::string nRec;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t tMed = 0;
};

class TretEnvDFe {
 public:
  // False for an empty or unreadable answer, or an unknown environment.
  bool LerXml();

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  int32_t cStat = 0, cUF = 0;
  std::string verAplic, xMotivo;
  TInfRec infRec;
  std::string XmlRetorno;
};

class TProtDFeCollectionItem {
 public:
  std::string Id;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic, chDFe;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt, digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string XMLprotDFe;
  int32_t cMsg = 0;
  std::string xMsg;
};

class TProtDFeCollection {
 public:
  TProtDFeCollectionItem& New();
  TProtDFeCollectionItem& Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TProtDFeCollectionItem& Items(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(fItens.size()); }

 private:
  std::vector<std::unique_ptr<TProtDFeCollectionItem>> fItens;
};

class TRetConsReciDFe {
 public:
  explicit TRetConsReciDFe(std::string ATagDFe) : TagDFe(std::move(ATagDFe)) {}
  // Reads the text in Leitor's Arquivo; protocols only for status 104. The
  // list is not emptied first.
  bool LerXml();

  TLeitor Leitor;
  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic, nRec;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0, cMsg = 0;
  std::string xMsg;
  TProtDFeCollection ProtDFe;
  std::string TagDFe;
};

}  // namespace vero::documents
