#include "monitor/nfe/MetodosConfigNFe.h"

#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/VozuDFeDANFeReport.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::monitor::nfe {

using vero::rtl::Exception;
namespace conv = vero::documents::vknConversao;
namespace convNFe = vero::documents::vknConversaoNFe;

void TMetodoSetAmbiente::Execute() {
  const int ambiente = ParamInt(0, 2);
  if (ambiente < 1 || ambiente > 2) throw Exception("Ambiente Inválido: " + vero::rtl::IntToStr(ambiente));
  Config().DFe.WebService.Ambiente = ambiente - 1;
  Config().SalvarArquivo();
}

void TMetodoSetLogoMarca::Execute() {
  const std::string logo = Param(0);
  const bool nfce = ParamBool(1);
  if (!logo.empty() && !vero::rtl::FileExists(logo)) throw Exception("Arquivo não encontrado.");
  (nfce ? Config().DFe.Geral.LogoMarcaNFCeSAT : Config().DFe.Geral.Logomarca) = logo;
  Config().SalvarArquivo();
}

void TMetodoSetformaEmissao::Execute() {
  const std::string codigo = vero::rtl::IntToStr(ParamInt(0, 1));
  bool ok = false;
  const auto forma = conv::StrToTpEmis(ok, codigo);
  if (!ok) throw Exception("Forma de Emissão Inválida: " + codigo);
  Config().DFe.WebService.FormaEmissaoNFe = vero::rtl::StrToInt(conv::TpEmisToStr(forma)) - 1;
  Config().SalvarArquivo();
}

void TMetodoSetVersaoDF::Execute() {
  bool ok = false;
  const auto versao = convNFe::StrToVersaoDF(ok, Param(0));
  if (!ok) throw Exception("Versão Inválida.");
  Config().DFe.WebService.Versao = convNFe::VersaoDFToStr(versao);
  Config().SalvarArquivo();
}

void TMetodoSetModeloDF::Execute() {
  const int modelo = ParamInt(0, 2);
  if (modelo != 55 && modelo != 65) throw Exception("Modelo Inválido: " + vero::rtl::IntToStr(modelo));
  bool ok = false;
  NFe().Configuracoes().Geral().SetModeloDF(convNFe::StrToModeloDF(ok, vero::rtl::IntToStr(modelo)));
  Dono().DoValidarIntegrador("");
}

void TMetodoSetToken::Execute() {
  Config().DFe.NFCe.Token = Param(0);
  if (!Param(1).empty()) Config().DFe.NFCe.IdToken = Param(1);
  Config().SalvarArquivo();
}

void TMetodoSetIdToken::Execute() {
  Config().DFe.NFCe.IdToken = Param(0);
  if (!Param(1).empty()) Config().DFe.NFCe.Token = Param(1);
  Config().SalvarArquivo();
}

void TMetodoCNPJCertificado::Execute() { Responder(NFe().SSL().CertCNPJ()); }

namespace {
// The default date-time form; what does not read is the zero date.
vero::rtl::TDateTime Data(const std::string& texto) { return vero::rtl::StrToDateTimeDef(texto, 0); }
}  // namespace

void TMetodoGetPathNFe::Execute() {
  Responder(NFe().Configuracoes().Arquivos().GetPathNFe(Data(Param(0)), Param(1), Param(2), ParamInt(3, 0)));
}

void TMetodoGetPathCCe::Execute() {
  Responder(NFe().Configuracoes().Arquivos().GetPathEvento(vero::documents::VozuDFeConversao::TVozuTipoEvento::teCCe,
                                                           Param(0), Param(1), Data(Param(2))));
}

void TMetodoGetPathCan::Execute() {
  Responder(NFe().Configuracoes().Arquivos().GetPathEvento(
      vero::documents::VozuDFeConversao::TVozuTipoEvento::teCancelamento, Param(0), Param(1), Data(Param(2))));
}

void TMetodoGetPathEvento::Execute() {
  bool ok = false;
  const auto tipo = convNFe::StrToTpEventoNFe(ok, Param(0));
  Responder(NFe().Configuracoes().Arquivos().GetPathEvento(tipo, Param(1), Param(2), Data(Param(3))));
}

void TMetodoGetPathInu::Execute() { Responder(NFe().Configuracoes().Arquivos().GetPathInu(Param(0), Param(1))); }

void TMetodoSetRespTecnico::Execute() {
  if (!Param(0).empty()) Config().DFe.RespTecnico.idCSRT = Param(0);
  Config().DFe.RespTecnico.CSRT = Param(1);
  Config().SalvarArquivo();
}

void TMetodoSetTipoImpressao::Execute() {
  const int codigo = ParamInt(0, 1);
  // The receipt printers have one layout only: the setting is the NF-e's.
  if (dynamic_cast<vero::documents::nfe::danfe::TVozuNFeDANFEClass*>(NFe().DANFE()) == nullptr) return;
  bool ok = false;
  NFe().DANFE()->SetTipoDANFE(conv::StrToTpImp(ok, vero::rtl::IntToStr(codigo)));
  Config().DFe.Geral.DANFE = codigo - 1;
  Config().SalvarArquivo();
}

}  // namespace vero::monitor::nfe
