#pragma once
// What Banco Sofisa's layouts write and read alike: the CNAB 400 header
// naming bank 637, the detail's shared fields, the message record after a
// detail, and the return reader of its layouts under 033 and 637.

#include <functional>
#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

// What both Sofisa layouts on the plain base do alike: the shared header,
// CNAB 240 refused for the remittance header and the occurrence codes.
class TVozuBancoSofisaComum : public TVozuBancoClass {
 public:
  using TVozuBancoClass::TVozuBancoClass;

  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  TVozuTipoOcorrencia TipoOcorrenciaDoCodigo(int codigo) override;
  std::string CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
};

// The header: transmission code, assignor, "637 BANCO SOFISA SA", today.
void MontarHeaderSofisa400(TVozuBancoClass& banco, std::vector<std::string>& remessa);

// The detail's values every Sofisa layout writes the same way, the title's
// days of protest already worked out by the layout.
TValoresCNAB ValoresDetalheSofisa(TVozuBancoClass& banco, TVozuTitulo* titulo, const std::string& diasProtesto,
                                  int64_t sequencia);

// Adds the detail (400 positions, 444 with the invoice key) and, when the
// title has messages, the record of its first five lines, both upper-cased.
void AcrescentarDetalheSofisa(TVozuBancoClass& banco, TVozuTitulo* titulo, TLayoutCNAB detalhe,
                              const TValoresCNAB& valores, const std::string& chaveNFe,
                              std::vector<std::string>& remessa);

// The days from the due date to a later date in two digits, else "00".
std::string DiasAposVencimentoSofisa(TVozuTitulo* titulo, vero::rtl::TDateTime data);

// How one layout's return differs: its detail table, which kind code means
// a person (1 under 033, 0 under 637), the file number, the trimmed
// company number, the nosso número read by the bank, the reason texts.
struct TRetornoSofisa {
  TLayoutCNAB Detalhe;
  int CodigoPessoaFisica;
  bool LeNumeroArquivo;
  bool SeuNumeroAparado;
  std::function<std::string(const std::string& linha)> NossoNumero;
  std::function<std::string(TVozuTipoOcorrencia tipo, const std::string& motivo)> Motivo;
};

// Reads a return whose header the layout has accepted.
void LerRetornoSofisa400(TVozuBancoClass& banco, const std::vector<std::string>& retorno, const TRetornoSofisa& r);

}  // namespace vero::boleto
