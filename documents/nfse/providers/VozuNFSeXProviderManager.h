#pragma once
// The provider factory: which class serves a system, a layout version and
// the own-API flag (the registry generated from provedores.csv), and the
// classes built so far. A combination without a row, or whose class is not
// built yet, gives no provider.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"

namespace vero::documents::nfse {

class TVozuNFSeX;

inline constexpr int8_t kQualquerVersao = -1;
inline constexpr int8_t kQualquerAPI = -1;
constexpr int8_t LinhaVersao(TVersaoNFSe v) { return static_cast<int8_t>(v); }

// One row of the registry. Versao: the version's ordinal or any; APIPropria:
// 0, 1, or any when the system has no own-API class; Base: the class Classe
// derives from, a family base or the class of another row.
struct TLinhaProvedor {
  TnfseProvedor Provedor;
  int8_t Versao;
  int8_t APIPropria;
  std::string_view Classe;
  std::string_view Base;
};

// The registry, in the order of provedores.csv (ProvedoresNFSe.cpp).
std::span<const TLinhaProvedor> LinhasProvedores();

// A class built: its name and how it is made. Generated with the registry
// from the csv's build columns: a row-only provider is the definition
// template over its base, another its own class.
struct TClasseProvedor {
  std::string_view Classe;
  std::unique_ptr<IVozuNFSeXProvider> (*Criar)(TVozuNFSeX& AComponente);
};
std::span<const TClasseProvedor> ClassesProvedores();

class TVozuNFSeXProviderManager {
 public:
  // The row serving the combination: the flag first where the system has
  // own-API rows, the version second; nullptr when none.
  static const TLinhaProvedor* ProcurarProvedor(TnfseProvedor AProvedor, TVersaoNFSe AVersao, bool AAPIPropria);
  // The provider of the row's class, made with the component as owner;
  // nullptr without a row or while the class is not built.
  static std::unique_ptr<IVozuNFSeXProvider> GetProvider(TVozuNFSeX& AComponente, TnfseProvedor AProvedor,
                                                          TVersaoNFSe AVersao, bool AAPIPropria);
};

}  // namespace vero::documents::nfse
