#pragma once
// QI SCD (329) on the Bradesco layout: Bradesco's records, numbering and
// tables under its own number and name, its payment place, and the reason
// texts naming it where Bradesco's name itself.

#include <string>

#include "boleto/banks/VozuBancoBradesco.h"

namespace vero::boleto {

class TVozuBancoQITechSCD : public TVozuBancoBradesco {
 public:
  explicit TVozuBancoQITechSCD(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;
};

}  // namespace vero::boleto
