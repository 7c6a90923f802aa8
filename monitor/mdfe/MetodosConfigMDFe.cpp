// The commands that change a setting of the monitor, answer a folder of
// the component's file settings, or report the program and the
// certificate.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/mdfe/MetodoMDFe.h"

namespace vero::monitor::mdfe {

using vero::rtl::Exception;
namespace conv = vero::documents::vknConversao;
namespace convMDFe = vero::documents::vkmdfeConversaoMDFe;
using vero::documents::VozuDFeConversao::TVozuTipoEvento;

namespace {
// The regional date; what does not read is the date zero.
vero::rtl::TDateTime Data(const std::string& texto) { return vero::rtl::StrToDateDef(vero::rtl::Trim(texto), 0); }
}  // namespace

void TMetodoSetAmbiente::Execute() {
  const int ambiente = ParamInt(0, 2);
  if (ambiente < 1 || ambiente > 2) throw Exception("Ambiente Inválido: " + vero::rtl::IntToStr(ambiente));
  Config().DFe.WebService.Ambiente = ambiente - 1;
  Config().SalvarArquivo();
}

void TMetodoSetLogoMarca::Execute() {
  const std::string logo = Param(0);
  if (!vero::rtl::FileExists(logo)) throw Exception("Arquivo não encontrado.");
  Config().DFe.Geral.Logomarca = logo;
  Config().SalvarArquivo();
}

void TMetodoSetformaEmissao::Execute() {
  const std::string codigo = vero::rtl::IntToStr(ParamInt(0, 1));
  bool ok = false;
  const auto forma = conv::StrToTpEmis(ok, codigo);
  if (!ok) throw Exception("Forma de Emissão Inválida: " + codigo);
  Config().DFe.WebService.FormaEmissaoMDFe = vero::rtl::StrToInt(conv::TpEmisToStr(forma)) - 1;
  Config().SalvarArquivo();
}

void TMetodoSetVersaoDF::Execute() {
  bool ok = false;
  const auto versao = convMDFe::StrToVersaoMDFe(ok, Param(0));
  if (!ok) throw Exception("Versão Inválida.");
  Config().DFe.WebService.VersaoMDFe = convMDFe::VersaoMDFeToStr(versao);
  Config().SalvarArquivo();
}

void TMetodoSetTipoImpressao::Execute() {
  const std::string codigo = vero::rtl::IntToStr(ParamInt(0, 1));
  bool ok = false;
  const auto tipo = conv::StrToTpImp(ok, codigo);
  if (!ok) throw Exception("Tipo Impressão Inválido: " + codigo);
  Config().DFe.Geral.DANFE = vero::rtl::StrToInt(conv::TpImpToStr(tipo)) - 1;
  Config().SalvarArquivo();
}

void TMetodoFileExists::Execute() {
  if (!vero::rtl::FileExists(Param(0)))
    throw Exception("Arquivo " + vero::rtl::TrechoEntrada(Param(0)) + " não encontrado");
  Responder("");
}

void TMetodoCertificadoDataVencimento::Execute() { Responder(vero::rtl::DateToStr(MDFe().SSL().CertDataVenc())); }

void TMetodoVersao::Execute() { Responder(VERO_VERSAO); }

void TMetodoGetPathMDFe::Execute() {
  Responder(MDFe().Configuracoes().Arquivos().GetPathMDFe(Data(Param(0)), Param(1), Param(2)));
}

void TMetodoGetPathCan::Execute() {
  Responder(
      MDFe().Configuracoes().Arquivos().GetPathEvento(TVozuTipoEvento::teCancelamento, Param(0), Param(1), Data(Param(2))));
}

void TMetodoGetPathEvento::Execute() {
  bool ok = false;
  const auto tipo = convMDFe::StrToTpEventoMDFe(ok, vero::rtl::Trim(Param(0)));
  Responder(MDFe().Configuracoes().Arquivos().GetPathEvento(ok ? tipo : TVozuTipoEvento::teNaoMapeado, Param(1),
                                                            Param(2), Data(Param(3))));
}

}  // namespace vero::monitor::mdfe
