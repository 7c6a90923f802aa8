#pragma once
// A provider of the layout tests that answers its code texts from a
// provider's own tables (the constant tables of providers/<Name>/), and
// from the base provider's tables for the conversions they leave out.

#include <span>
#include <string>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "documents/tests/nfse/ProvedorV2.h"

namespace vero::documents::nfse::testes {

class TProvedorTabelas : public TProvedorV2 {
 public:
  explicit TProvedorTabelas(std::span<const TTabelaDaConversao> Tabelas, const std::string& NameSpace = kNameSpaceV2)
      : TProvedorV2(NameSpace), tabelas_(Tabelas) {}

#define VERO_PAR_NFSE(Nome, Tipo)                                                                    \
  std::string Nome##ToStr(Tipo t) override {                                                         \
    const TTabelaCodigos& tb = Tabela(TConversaoNFSe::Nome);                                         \
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), tb.Codigos, tb.Valores);      \
  }                                                                                                  \
  Tipo StrTo##Nome(bool& Ok, const std::string& s) override {                                        \
    const TTabelaCodigos& tb = Tabela(TConversaoNFSe::Nome);                                         \
    return static_cast<Tipo>(VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, tb.Codigos, tb.Valores)); \
  }
#include "documents/nfse/VozuNFSeXParesCodigo.def"
#undef VERO_PAR_NFSE

 private:
  const TTabelaCodigos& Tabela(TConversaoNFSe c) const {
    for (const TTabelaDaConversao& t : tabelas_)
      if (t.Conversao == c) return t.Tabela;
    return TabelaCodigosPadrao(c);
  }

  std::span<const TTabelaDaConversao> tabelas_;
};

}  // namespace vero::documents::nfse::testes
