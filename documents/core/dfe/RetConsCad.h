#pragma once
// The answer of a State's taxpayer registry (retConsCad): the header that
// echoes the query with its status, and one entry per registration found.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"

namespace vero::documents {

class TInfCadCollectionItem {
 public:
  std::string IE, CNPJ, CPF, UF;
  int32_t cSit = 0, indCredNFe = 0, indCredCTe = 0;
  std::string xNome, xFant, xRegApur;
  int32_t CNAE = 0;
  vero::rtl::TDateTime dIniAtiv = 0, dUltSit = 0, dBaixa = 0;
  std::string IEUnica, IEAtual;
  std::string xLgr, nro, xCpl, xBairro;
  int32_t cMun = 0;
  std::string xMun, CEP;
};

class TInfCadCollection {
 public:
  TInfCadCollectionItem& New();
  TInfCadCollectionItem& Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TInfCadCollectionItem& Items(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(fItens.size()); }
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TInfCadCollectionItem>> fItens;
};

class TRetConsCad {
 public:
  // False for an empty or unreadable text (what was read before stays).
  bool LerXml();

  std::string versao, verAplic;
  int32_t cStat = 0;
  std::string xMotivo, UF, IE, CNPJ, CPF;
  vero::rtl::TDateTime dhCons = 0;
  int32_t cUF = 0;
  TInfCadCollection InfCad;
  std::string XmlRetorno;
};

}  // namespace vero::documents
