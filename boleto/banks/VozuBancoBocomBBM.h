#pragma once
// Credit assigned to BOCOM BBM and collected through Bradesco (237, BOCOM
// 107 as the correspondent): Bradesco's numbering and barcode, a CNAB 400
// remittance of its own (header, detail, message and guarantor records),
// the CNAB 400 return read under 107, its own occurrence and reason tables.
// CNAB 240 is refused both ways.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBradesco.h"

namespace vero::boleto {

class TVozuBancoBocomBBM : public TVozuBancoBradesco {
 public:
  explicit TVozuBancoBocomBBM(TVozuBanco* owner);

  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  static TLayoutCNAB LayoutHeader400();
  static TLayoutCNAB LayoutDetalhe400();

 private:
  std::string MontarRegistroTransacao400(TVozuTitulo* titulo, int registrosGravados);
};

}  // namespace vero::boleto
