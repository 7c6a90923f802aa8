#pragma once
// The answer of the CPF look-up.

#include <string>

#include "monitor/answer/VozuLibResposta.h"

namespace vero::monitor {

class TLibConsultaCPFConsulta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Consulta".
  TLibConsultaCPFConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string Nome;
  std::string Situacao;
  std::string Emissao;
  std::string CodCtrlControle;
  std::string DigitoVerificador;
  std::string DataInscricao;
};

}  // namespace vero::monitor
