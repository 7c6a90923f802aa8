#include <gtest/gtest.h>

#include <string>

#include "monitor/answer/LibConsultaCPFConsulta.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/command/VozuObjeto.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor {
namespace {

using T = TVozuLibRespostaTipo;

// A command that answers with a record, as every family does.
class TMetodoConsulta : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    TLibConsultaCPFConsulta resposta(Objeto().GetTipoResposta(), TVozuLibCodificacao::codUTF8);
    resposta.Nome = "FULANO";
    Cmd().SetResposta(resposta.GerarTexto());
  }
};

constexpr TVozuMetodoDef kMetodos[] = {{"consultar", &CriarMetodo<TMetodoConsulta>}};

std::string Esperado(T tipo) {
  TLibConsultaCPFConsulta r(tipo, TVozuLibCodificacao::codUTF8);
  r.Nome = "FULANO";
  return r.GerarTexto();
}

struct Caso {
  int32_t ordinal;
  T tipo;
  const char* comeco;  // how the text of that format begins
};
constexpr Caso kCasos[] = {
    {0, T::resINI, "[Consulta]\r\n"},
    {1, T::resXML, "<?xml"},
    {2, T::resJSON, "{"},
};

TEST(GetTipoResposta, EachConfiguredFormatReachesTheAnswerRecord) {
  for (const Caso& c : kCasos) {
    TMonitorConfig config("VeroRevaruz.ini");
    config.VeroRevaruz.TipoResposta = c.ordinal;
    TVozuObjeto objeto(&config, kMetodos);
    EXPECT_EQ(objeto.GetTipoResposta(), c.tipo) << c.ordinal;

    TVozuCmd cmd;
    cmd.SetComando("CPF.Consultar");
    objeto.Executar(cmd);
    EXPECT_EQ(cmd.Resposta(), Esperado(c.tipo)) << c.ordinal;
    EXPECT_EQ(cmd.Resposta().rfind(c.comeco, 0), 0u) << cmd.Resposta();
  }
}

TEST(GetTipoResposta, ReadsTheKeyOfTheStoredFile) {
  testsupport::TToolSandbox sb{"vero-tiporesposta"};
  for (const Caso& c : kCasos) {
    const std::string ini = sb.Write("VeroRevaruz.ini", "[VeroRevaruz]\r\nTipoResposta=" +
                                                            std::to_string(c.ordinal) + "\r\n");
    TMonitorConfig config(ini);
    config.CarregarArquivo();
    EXPECT_EQ(TVozuObjeto(&config).GetTipoResposta(), c.tipo) << c.ordinal;
  }
}

TEST(GetTipoResposta, WithoutConfigurationOrWithAnUnknownOrdinalItIsINI) {
  EXPECT_EQ(TVozuObjeto(nullptr).GetTipoResposta(), T::resINI);
  TMonitorConfig config("VeroRevaruz.ini");
  for (int32_t ordinal : {-1, 3, 258}) {
    config.VeroRevaruz.TipoResposta = ordinal;
    EXPECT_EQ(TVozuObjeto(&config).GetTipoResposta(), T::resINI) << ordinal;
  }
}

}  // namespace
}  // namespace vero::monitor
