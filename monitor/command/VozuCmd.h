#pragma once
// One command line of the monitor, split into object, method and
// parameters. The main window keeps one and assigns every line to it; the
// command object of the named family answers into Resposta.

#include <string>
#include <string_view>

#include "foundation/runtime/StringList.h"

namespace vero::monitor {

// The object names the monitor answers to, quoted and comma-separated; the
// refusal message shows the text as it stands.
inline constexpr std::string_view kObjetosPermitidos =
    "\"ECF\",\"CHQ\",\"GAV\",\"DIS\",\"LCB\",\"VOZU\",\"BAL\",\"ETQ\",\"BOLETO\",\"CEP\",\"IBGE\","
    "\"EMAIL\",\"SEDEX\",\"NCM\",\"NFE\",\"CTE\",\"MDFE\",\"SAT\",\"ESCPOS\",\"GNRE\",\"ESOCIAL\","
    "\"REINF\",\"BPE\",\"CNPJ\",\"CPF\",\"GTIN\",\"NFSE\",\"EXTRATOAPI\"";

class TVozuCmd {
 public:
  TVozuCmd() = default;

  // Parses the line. On failure the general exception is raised and the
  // fields keep what the steps before the failure set.
  void SetComando(const std::string& line);
  const std::string& Comando() const { return fpComando; }

  // Upper case.
  const std::string& Objeto() const { return fpObjeto; }
  // Lower case.
  const std::string& Metodo() const { return fpMetodo; }

  // Parameter by position from 0; empty past the last one, so a missing
  // trailing argument reads as empty.
  std::string Params(int index) const;
  const vero::rtl::TStringList& Params() const { return fpParams; }

  const std::string& Resposta() const { return fpResposta; }
  void SetResposta(std::string resposta) { fpResposta = std::move(resposta); }

 private:
  void LerParametros(std::string linha);

  vero::rtl::TStringList fpParams;
  std::string fpComando;
  std::string fpObjeto;
  std::string fpMetodo;
  std::string fpResposta;
};

// True when the name is one of the permitted object names, whole.
bool ObjetoPermitido(std::string_view objeto);

}  // namespace vero::monitor
