#pragma once
// Banco do Brasil titles handled through Sicoob (756) as correspondent: the
// barcode and printed fields carry bank 001, the CNAB 240 files the
// correspondent's number. The agreement with the nosso número makes the
// full number; its remainder digit, the barcode, the CNAB 240 remittance
// (header, segments P and Q, trailer) and return, and the code tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoBrasilSICOOB : public TVozuBancoClass {
 public:
  explicit TVozuBancoBrasilSICOOB(TVozuBanco* owner);

  // The agreement in ten digits followed by the nosso número.
  std::string NossoNumeroCompleto(TVozuTitulo* titulo);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  // There is no CNAB 400 detail for this bank: the remittance is refused
  // rather than saved without its titles.
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
};

}  // namespace vero::boleto
