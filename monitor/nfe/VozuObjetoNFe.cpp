#include "monitor/nfe/VozuObjetoNFe.h"

#include <string>

#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/nfe/NFeRespostas.h"

namespace vero::monitor::nfe {

namespace {

using vero::rtl::Exception;

class TMetodoNFe : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoNFe& Dono() const { return ObjetoComo<TVozuObjetoNFe>(); }
  vero::documents::nfe::TVozuNFe& NFe() const { return Dono().NFe(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  int ParamInt(int i, int padrao) const { return vero::rtl::StrToIntDef(vero::rtl::Trim(Param(i)), padrao); }
  bool ParamBool(int i) const { return vero::rtl::StrToBoolDef(vero::rtl::Trim(Param(i)), false); }
  TMonitorConfig& Config() const {
    if (Dono().Config() == nullptr) throw Exception("Configuração do monitor não disponível");
    return *Dono().Config();
  }
  // The record's message, a line break and its text.
  void ResponderRegistro(const std::string& msg, const TVozuLibRespostaBase& registro) {
    Cmd().SetResposta(msg + "\r\n" + registro.GerarTexto());
  }
};

class TMetodoStatusServico : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override {
    NFe().WebServices().StatusServico().Executar();
    TStatusServicoResposta r(Dono().GetTipoResposta(), TVozuLibCodificacao::codUTF8);
    r.Processar(NFe());
    ResponderRegistro(r.Msg, r);
  }
};

class TMetodoSetAmbiente : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override {
    const int ambiente = ParamInt(0, 2);
    if (ambiente < 1 || ambiente > 2) throw Exception("Ambiente Inválido: " + vero::rtl::IntToStr(ambiente));
    Config().DFe.WebService.Ambiente = ambiente - 1;
    Config().SalvarArquivo();
  }
};

class TMetodoSetLogoMarca : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override {
    const std::string logo = Param(0);
    const bool nfce = ParamBool(1);
    if (!logo.empty() && !vero::rtl::FileExists(logo)) throw Exception("Arquivo não encontrado.");
    (nfce ? Config().DFe.Geral.LogoMarcaNFCeSAT : Config().DFe.Geral.Logomarca) = logo;
    Config().SalvarArquivo();
  }
};

class TMetodoSetformaEmissao : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override {
    const std::string codigo = vero::rtl::IntToStr(ParamInt(0, 1));
    bool ok = false;
    const auto forma = vero::documents::vknConversao::StrToTpEmis(ok, codigo);
    if (!ok) throw Exception("Forma de Emissão Inválida: " + codigo);
    Config().DFe.WebService.FormaEmissaoNFe =
        vero::rtl::StrToInt(vero::documents::vknConversao::TpEmisToStr(forma)) - 1;
    Config().SalvarArquivo();
  }
};

class TMetodoSetVersaoDF : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override {
    bool ok = false;
    const auto versao = vero::documents::vknConversaoNFe::StrToVersaoDF(ok, Param(0));
    if (!ok) throw Exception("Versão Inválida.");
    Config().DFe.WebService.Versao = vero::documents::vknConversaoNFe::VersaoDFToStr(versao);
    Config().SalvarArquivo();
  }
};

// The names of the family's commands built so far, in the order of the
// family's list; the generic names follow.
constexpr TVozuMetodoDef kMetodos[] = {
    {"statusservico", CriarMetodo<TMetodoStatusServico>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setlogomarca", CriarMetodo<TMetodoSetLogoMarca>},
    {"setformaemissao", CriarMetodo<TMetodoSetformaEmissao>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar",
    "ocultar",    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
    "settimezone",
};

}  // namespace

TVozuObjetoNFe::TVozuObjetoNFe(TMonitorConfig* config, vero::documents::nfe::TVozuNFe& nfe)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fNFe(&nfe) {}

}  // namespace vero::monitor::nfe
