#include "monitor/answer/VozuLibResposta.h"

#include <utility>

#include "foundation/text/VozuUtilStrings.h"

namespace vero::monitor {

TVozuLibRespostaBase::TVozuLibRespostaBase(std::string secao, TVozuLibRespostaTipo tipo,
                                           TVozuLibCodificacao codificacao)
    : fSecao(std::move(secao)),
      fTipo(tipo),
      fCodificacao(codificacao),
      fSerializador(std::make_unique<TVozuRttiSerializer>(tipo, codificacao)) {}

TVozuLibRespostaBase::~TVozuLibRespostaBase() = default;

std::string TVozuLibRespostaBase::GerarTexto() const {
  std::string texto = fSerializador->Serializar(*this);
  if (fCodificacao == TVozuLibCodificacao::codANSI) return vero::foundation::VozuUTF8ToAnsi(texto);
  return texto;
}

const TRttiClass& TVozuLibRespostaEnvio::StaticClassInfo() {
  using T = TVozuLibRespostaEnvio;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::InformacoesArquivo>("InformacoesArquivo"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TVozuLibArquivosResposta::StaticClassInfo() {
  using T = TVozuLibArquivosResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::NomeArquivo>("NomeArquivo"),
      Publicado<&T::CaminhoCompleto>("CaminhoCompleto"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor
