#pragma once
// Banrisul (041): the two control digits of its numbers, the free field,
// the printed beneficiary code, CNAB 240 and CNAB 400 remittances and
// returns, and the occurrence and reason tables of both layouts. From file
// layout version 103 on the beneficiary code may carry the branch (13
// characters) and several CNAB 240 fields change.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBanrisul : public TVozuBancoClass {
 public:
  explicit TVozuBanrisul(TVozuBanco* owner);

  // The bank's control number of a text of digits: a modulo-10 digit and a
  // modulo-11 digit over the text and the first. Raises on a non-digit.
  static std::string CalcularDigitosControle(const std::string& texto);

  void ValidaAgenciaDigito() override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  // The first row of the code that has a text; CNAB 400 falls back to "Outras ocorrências".
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  // Codes are trimmed; one without a text reads as its number in two digits.
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void NumerarRemessa240(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // Optional CNAB 240 segments written since the last trailer.
  int ContadorSegmentoR = 0;
  int ContadorSegmentoY = 0;
  // Amounts of the titles of the CNAB 400 remittance being written.
  Currency ValorTotalTitulos;

  // Positions 1-17 of every detail segment; the others start at 18.
  static TTabelaOcorrenciasCNAB OcorrenciasRetorno(TVozuLayoutRemessa layout);

 private:
  static constexpr int kTamanhoNossoNumero = 8;
  bool LayoutNovo() const { return LayoutVersaoArquivo >= 103; }
  std::string ChaveBeneficiario400();
  void LerTitulo240(const std::string& t, const std::string& u, const std::string* y);
};

}  // namespace vero::boleto
