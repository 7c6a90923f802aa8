#include <exception>
#include <string>
#include <vector>

#include "documents/core/vknConversao.h"
#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/GNREGuias.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/webservices/VozuGNREWebServices.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/command/SecoesIni.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/gnre/GNReRespostas.h"
#include "monitor/gnre/MetodoGNRe.h"

namespace vero::monitor::gnre {

namespace dg = vero::documents::gnre;
namespace conv = vero::documents::vknConversao;
using vero::rtl::Exception;

namespace {

constexpr const char* cCRLF = "\r\n";
constexpr auto cCodificacao = TVozuLibCodificacao::codUTF8;

}  // namespace

TMonitorConfig& TMetodoGNRe::Config() const {
  if (Dono().Config() == nullptr) throw Exception("Configuração do monitor não disponível");
  return *Dono().Config();
}

void TMetodoGNRe::GerarPrimeiraGuia() {
  auto& guias = GNRE().Guias();
  guias.Clear();
  ExigirSecaoIni(Param(0), {"Emitente", "Complemento", "Referencia", "Destinatario", "CampoExtra*"}, "da guia");
  guias.LoadFromIni(Param(0));
  guias.GerarGNRE();
  dg::Guia& primeira = *guias.Items(0);
  primeira.GravarXML();
  Cmd().SetResposta("Arquivo guia gerado em: " + primeira.NomeArq() + cCRLF);
}

std::string TMetodoGNRe::RetirarGuiasRecusadas() {
  const std::vector<std::string> recusadas = GNRE().GuiasRetorno().RetirarRecusadas();
  std::string texto;
  for (const std::string& r : recusadas) texto += (texto.empty() ? "" : cCRLF) + r;
  if (!recusadas.empty() && GNRE().GuiasRetorno().Count() == 0) throw Exception(texto);
  return texto.empty() ? texto : cCRLF + texto;
}

void TMetodoConsultaConfig::Execute() {
  auto& consulta = *Dono().WebServices().ConsultaUF;
  consulta.Uf = Param(0);
  consulta.receita = vero::rtl::StrToIntDef(vero::rtl::Trim(Param(1)), 0);
  try {
    consulta.Executar();
  } catch (const std::exception& e) {
    throw Exception(std::string(cCRLF) + e.what());
  }
  // Whatever the code, the answer is the query's.
  TLibGNReConsulta resposta(Dono().GetTipoResposta(), cCodificacao);
  resposta.Processar(consulta);
  Cmd().SetResposta(consulta.Msg + cCRLF + resposta.GerarTexto());
}

void TMetodoImprimirGNRe::Execute() {
  const bool preview = ParamBool(4);
  GNRE().GuiasRetorno().Clear();
  TVozuCarregarGNRe carregar(GNRE(), Param(0));
  const std::string recusadas = RetirarGuiasRecusadas();
  if (dg::TVozuGNREGuiaClass* guia = GNRE().GNREGuia()) {
    if (!Param(1).empty()) guia->Impressora = Param(1);
    if (!Param(2).empty()) guia->NumCopias = vero::rtl::StrToIntDef(vero::rtl::Trim(Param(2)), 1);
  }
  const bool mostrar = preview || (Dono().Config() != nullptr && Config().DFe.DANFE.MostrarPreview);
  Dono().ImprimirEntreGanchos(mostrar, [this] { GNRE().GuiasRetorno().Imprimir(); });
  Cmd().SetResposta("Guia GNRe Impressa com sucesso" + recusadas);
}

void TMetodoImprimirGNRePDF::Execute() {
  GNRE().GuiasRetorno().Clear();
  TVozuCarregarGNRe carregar(GNRE(), Param(0));
  const std::string recusadas = RetirarGuiasRecusadas();
  std::string arquivo;
  // The cause stays behind this one text.
  try {
    GNRE().GuiasRetorno().ImprimirPDF();
    const dg::TVozuGNREGuiaClass& guia = *GNRE().GNREGuia();
    arquivo = vero::rtl::IncludeTrailingPathDelimiter(guia.PathPDF()) +
              vero::foundation::OnlyNumber(GNRE().GuiasRetorno().Items(0)->GNRE().IdentificadorGuia) + "-guia.pdf";
  } catch (const std::exception&) {
    throw Exception("Erro ao criar o arquivo PDF");
  }
  Cmd().SetResposta("Arquivo criado em: " + arquivo + recusadas);
}

void TMetodoGerarGuia::Execute() {
  const bool imprimir = ParamBool(1);
  GerarPrimeiraGuia();
  GNRE().Enviar(imprimir);
  TLibGNReEnvio resposta(Dono().GetTipoResposta(), cCodificacao);
  resposta.Processar(*Dono().WebServices().Retorno);
  Cmd().SetResposta(Cmd().Resposta() + resposta.GerarTexto());
}

void TMetodoSetFormaEmissao::Execute() {
  if (Config().DFe.VozuNFeMonitor.IgnorarComandoModoEmissao) return;
  bool ok = false;
  const auto forma = conv::StrToTpEmis(ok, Param(0));
  if (!ok) throw Exception("Forma de Emissão Inválida: " + Param(0));
  GNRE().Configuracoes().Geral().SetFormaEmissao(forma);
  Config().DFe.WebService.FormaEmissaoGNRe = vero::rtl::StrToInt(conv::TpEmisToStr(forma)) - 1;
  Config().SalvarArquivo();
}

void TMetodoGerarXML::Execute() {
  const bool mostrarXML = ParamBool(1);
  GerarPrimeiraGuia();
  if (mostrarXML) Cmd().SetResposta(Cmd().Resposta() + "XML: " + GNRE().Guias().Items(0)->XMLOriginal());
}

}  // namespace vero::monitor::gnre
