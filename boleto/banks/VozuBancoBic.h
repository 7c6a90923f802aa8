#pragma once
// Bic: titles printed and paid as boletos of bank 237, with its nosso
// número and "P" digit, and sent to Bic (320) in a CNAB 400 remittance of
// its own with a second check digit. Returns are read by the base. It has
// no CNAB 240 detail: that remittance is refused.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoBic : public TVozuBancoClass {
 public:
  explicit TVozuBancoBic(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  // The barcode is the base's composition over this free field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;

  // The check digit the remittance writes: modality and sequence, modulo 11.
  std::string DigitoNossoNumeroRemessa(TVozuTitulo* titulo);

  static TLayoutCNAB LayoutHeader400Bic();
  static TLayoutCNAB LayoutDetalhe400Bic();
  static TLayoutCNAB LayoutSacado400Bic();

 private:
  // Carteira, modality pair, beneficiary code and sequence.
  std::string NossoNumeroCompleto(TVozuTitulo* titulo) const;
};

}  // namespace vero::boleto
