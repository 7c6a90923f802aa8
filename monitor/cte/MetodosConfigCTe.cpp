// The commands that change a setting of the monitor or of the component,
// answer a folder of the component's file settings, or report the program
// and the certificate.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/cte/MetodoCTe.h"

namespace vero::monitor::cte {

using vero::rtl::Exception;
namespace conv = vero::documents::vknConversao;
namespace convCTe = vero::documents::vkteConversaoCTe;
using vero::documents::VozuDFeConversao::TVozuTipoEvento;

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
  Config().DFe.WebService.FormaEmissaoCTe = vero::rtl::StrToInt(conv::TpEmisToStr(forma)) - 1;
  Config().SalvarArquivo();
}

void TMetodoSetVersaoDF::Execute() {
  bool ok = false;
  const auto versao = convCTe::StrToVersaoCTe(ok, Param(0));
  if (!ok) throw Exception("Versão Inválida.");
  Config().DFe.WebService.VersaoCTe = convCTe::VersaoCTeToStr(versao);
  Config().SalvarArquivo();
}

void TMetodoSetModeloDF::Execute() {
  const int modelo = ParamInt(0, 2);
  if (modelo != 57 && modelo != 64 && modelo != 67) throw Exception("Modelo Inválido: " + vero::rtl::IntToStr(modelo));
  bool ok = false;
  CTe().Configuracoes().Geral().SetModeloDF(convCTe::StrToModeloCTe(ok, vero::rtl::IntToStr(modelo)));
}

void TMetodoSetTipoImpressao::Execute() {
  const std::string tipo = Param(0);
  if (tipo != "1" && tipo != "2") throw Exception("Tipo Impressão Inválido: " + tipo);
  if (CTe().DACTE() == nullptr) throw Exception("Componente DACTE não associado.");
  bool ok = false;
  CTe().DACTE()->TipoDACTE = conv::StrToTpImp(ok, tipo);
}

void TMetodoFileExists::Execute() {
  if (!vero::rtl::FileExists(Param(0)))
    throw Exception("Arquivo " + vero::rtl::TrechoEntrada(Param(0)) + " não encontrado");
  Responder("");
}

void TMetodoCertificadoDataVencimento::Execute() { Responder(vero::rtl::DateToStr(CTe().SSL().CertDataVenc())); }

void TMetodoVersao::Execute() { Responder(VERO_VERSAO); }

void TMetodoCNPJCertificado::Execute() { Responder(CTe().SSL().CertCNPJ()); }

namespace {
// The system's date-time form; what does not read is no date.
vero::rtl::TDateTime Data(const std::string& texto) { return vero::rtl::StrToDateTimeDef(texto, 0); }
}  // namespace

void TMetodoGetPathCTe::Execute() {
  Responder(CTe().Configuracoes().Arquivos().GetPathCTe(Data(Param(0)), Param(1), Param(2), ParamInt(3, 0)));
}

void TMetodoGetPathCCe::Execute() {
  Responder(CTe().Configuracoes().Arquivos().GetPathEvento(TVozuTipoEvento::teCCe, Param(0), Param(1), Data(Param(2))));
}

void TMetodoGetPathCan::Execute() {
  Responder(
      CTe().Configuracoes().Arquivos().GetPathEvento(TVozuTipoEvento::teCancelamento, Param(0), Param(1), Data(Param(2))));
}

void TMetodoGetPathEvento::Execute() {
  bool ok = false;
  const auto tipo = convCTe::StrToTpEventoCTe(ok, Param(0));
  Responder(CTe().Configuracoes().Arquivos().GetPathEvento(tipo, Param(1), Param(2), Data(Param(3))));
}

void TMetodoGetPathInu::Execute() {
  const vero::rtl::TDateTime data = vero::rtl::StrToDateTime(Param(0));
  Responder(CTe().Configuracoes().Arquivos().GetPathInu(data, Param(1), Param(2)));
}

}  // namespace vero::monitor::cte
