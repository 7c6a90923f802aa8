#pragma once
// The driver of the Quattro printers. Commands are short texts framed as
// ESC "." ... "}" with no length or sum; the answer begins ".+" (done),
// ".-" (refused, with a code) or ".-P" (printer status) and ends with "}".

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer {

class TVozuECFQuattro : public TVozuECFClass {
 public:
  explicit TVozuECFQuattro(vero::rtl::TComponent* AOwner);
  ~TVozuECFQuattro() override;

  static std::string PreparaCmd(const std::string& cmd);
  // The text of a refusal code; empty when the printer's own text serves.
  static std::string MensagemErro(int32_t ACodigo);

  std::string GetNumVersao() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

  // A long answer collected through "++" blocks, one line per ".+" record.
  void ColetaRelatorioSerial(const std::string& cmd, vero::rtl::TStringList& Linhas);

  char ModoArredondamento = ' ';
  std::string CacheNumVersao;
  std::string CacheNumCRO;
  std::string CacheNumECF;
  std::string UltimoCodigoRetorno;
  bool EmPagamento = false;
  vero::rtl::TStringList FormatosCheque;
  std::string ArquivoFormatoCheque;
};

}  // namespace vero::fiscal_printer
