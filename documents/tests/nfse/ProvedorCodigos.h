#pragma once
// A provider answering its code texts from the provider's own constant
// tables where it has one, from the base tables otherwise, as the
// providers do. No test framework here: the benches use it too.

#include <span>
#include <string>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/tests/nfse/ProvedorABRASF.h"

namespace vero::documents::nfse::testes {

class TProvedorTabelas : public TProvedorABRASF {
 public:
  explicit TProvedorTabelas(std::span<const TTabelaDaConversao> tabelas, const std::string& NameSpace = "")
      : TProvedorABRASF(NameSpace), tabelas_(tabelas) {}

  const TTabelaCodigos& Tabela(TConversaoNFSe c) const {
    for (const TTabelaDaConversao& t : tabelas_)
      if (t.Conversao == c) return t.Tabela;
    return TabelaCodigosPadrao(c);
  }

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
  std::span<const TTabelaDaConversao> tabelas_;
};

}  // namespace vero::documents::nfse::testes
