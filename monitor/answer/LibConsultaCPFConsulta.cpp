#include "monitor/answer/LibConsultaCPFConsulta.h"

namespace vero::monitor {

TLibConsultaCPFConsulta::TLibConsultaCPFConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Consulta", tipo, codificacao) {}

const TRttiClass& TLibConsultaCPFConsulta::StaticClassInfo() {
  using T = TLibConsultaCPFConsulta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Nome>("Nome"),
      Publicado<&T::Situacao>("Situacao"),
      Publicado<&T::Emissao>("Emissao"),
      Publicado<&T::CodCtrlControle>("CodCtrlControle"),
      Publicado<&T::DigitoVerificador>("DigitoVerificador"),
      Publicado<&T::DataInscricao>("DataInscricao"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor
