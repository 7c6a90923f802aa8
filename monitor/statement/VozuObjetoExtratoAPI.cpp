#include "monitor/statement/VozuObjetoExtratoAPI.h"

#include <string>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/statement/VozuLibExtratoAPIRespostas.h"

namespace vero::services {

using namespace vero::monitor;
using statement::cMaiorBancoConsulta;
using statement::TVozuExtratoAPIBancoConsulta;

namespace {

// A date, optionally with its time, in the short formats; now when
// missing or not a date.
vero::rtl::TDateTime DataOuAgora(const std::string& texto, vero::rtl::TDateTime agora) {
  return texto.empty() ? agora : vero::rtl::StrToDateTimeDef(texto, agora);
}

class TMetodoEXTRATOAPIConsultarExtrato : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoExtratoAPI>();
    // One "now" for both ends: read twice, in whatever order the arguments
    // are evaluated, a period left out began after it ended.
    const vero::rtl::TDateTime agora = vero::rtl::Now();
    const bool lido = o.ExtratoAPI().ConsultarExtrato(Texto(0), Texto(1), DataOuAgora(Texto(2), agora),
                                                      DataOuAgora(Texto(3), agora),
                                                      vero::rtl::StrToIntDef(Texto(4), 1),
                                                      vero::rtl::StrToIntDef(Texto(5), 50));
    if (!lido) return;
    TExtratoResposta r(o.GetTipoResposta(), TVozuLibCodificacao::codUTF8);
    r.Processar(o.ExtratoAPI());
    Responder("\r\n" + r.GerarTexto());
  }
};

class TMetodoEXTRATOAPISelecionaBanco : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    const int banco = vero::rtl::StrToIntDef(Texto(0), -1);
    if (banco < 0 || banco > cMaiorBancoConsulta)
      throw vero::rtl::Exception("Banco inválido [" + vero::rtl::TrechoEntrada(Texto(0)) + "], valores válidos [0.." +
                                 std::to_string(cMaiorBancoConsulta) + "]");
    TMonitorConfig* config = Objeto().Config();
    if (config == nullptr) throw EDFeConfigException("Arquivo de configuração não definido");
    config->ExtratoAPI.BancoConsulta = banco;
    // The saved event applies the configuration again, which switches the
    // component's bank and fills the new client's credentials.
    config->SalvarArquivo();
  }
};

class TMetodoEXTRATOAPIListaBancos : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    std::string lista;
    for (int i = 0; i <= cMaiorBancoConsulta; ++i)
      lista += std::to_string(i) + "-" +
               statement::ExtratoBancoConsultaNome(static_cast<TVozuExtratoAPIBancoConsulta>(i)) + "|";
    Responder(lista);
  }
};

// Looked up lower-cased: the names match whatever their case.
constexpr TVozuMetodoDef kMetodos[] = {
    {"consultarextrato", CriarMetodo<TMetodoEXTRATOAPIConsultarExtrato>},
    {"selecionabanco", CriarMetodo<TMetodoEXTRATOAPISelecionaBanco>},
    {"listabancos", CriarMetodo<TMetodoEXTRATOAPIListaBancos>},
};

}  // namespace

TVozuObjetoExtratoAPI::TVozuObjetoExtratoAPI(TMonitorConfig* config, statement::TVozuExtratoAPI& extrato)
    : TVozuObjetoDFe(config, kMetodos), fExtrato(&extrato) {}

}  // namespace vero::services
