#include "monitor/nfe/VozuObjetoNFe.h"

#include <string>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "monitor/nfe/MetodosConfigNFe.h"
#include "monitor/nfe/MetodosConsultaNFe.h"
#include "monitor/nfe/MetodosDistribuicaoNFe.h"
#include "monitor/nfe/MetodosDocumentoNFe.h"
#include "monitor/nfe/MetodosEmailNFe.h"
#include "monitor/nfe/MetodosEventoNFe.h"
#include "monitor/nfe/MetodosImpressaoNFe.h"
#include "monitor/nfe/NFeRespostas.h"
#include "monitor/nfe/VozuCarregarNFe.h"
#include "monitor/nfe/MetodosCriacaoNFe.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/nfe/VozuDFeDANFeReport.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/command/SecoesIni.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor::nfe {

namespace {

// The family's own commands; the generic names follow.
constexpr TVozuMetodoDef kMetodos[] = {
    {"statusservico", CriarMetodo<TMetodoStatusServico>},
    {"validarnfe", CriarMetodo<TMetodoValidarNFe>},
    {"assinarnfe", CriarMetodo<TMetodoAssinarNFe>},
    {"enviarnfe", CriarMetodo<TMetodoEnviarNFe>},
    {"cancelarnfe", CriarMetodo<TMetodoCancelarNFe>},
    {"imprimirdanfe", CriarMetodo<TMetodoImprimirDaNFe>},
    {"imprimirdanfepdf", CriarMetodo<TMetodoImprimirDaNFePDF>},
    {"imprimirevento", CriarMetodo<TMetodoImprimirEvento>},
    {"imprimireventopdf", CriarMetodo<TMetodoImprimirEventoPDF>},
    {"criarnfe", CriarMetodo<TMetodoCriarNFe>},
    {"criarenviarnfe", CriarMetodo<TMetodoCriarEnviarNFe>},
    {"adicionarnfe", CriarMetodo<TMetodoAdicionarNFe>},
    {"enviarlotenfe", CriarMetodo<TMetodoEnviarLoteNFe>},
    {"consultarnfe", CriarMetodo<TMetodoConsultarNFe>},
    {"recibonfe", CriarMetodo<TMetodoReciboNFe>},
    {"inutilizarnfe", CriarMetodo<TMetodoInutilizarNFe>},
    {"consultacadastro", CriarMetodo<TMetodoConsultaCadastro>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setlogomarca", CriarMetodo<TMetodoSetLogoMarca>},
    {"setformaemissao", CriarMetodo<TMetodoSetformaEmissao>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"lernfe", CriarMetodo<TMetodoLerNFe>},
    {"nfetotxt", CriarMetodo<TMetodoNFeToTxt>},
    {"fileexists", CriarMetodo<TMetodoFileExists>},
    {"certificadodatavencimento", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"gerarchave", CriarMetodo<TMetodoGeraChave>},
    {"versao", CriarMetodo<TMetodoVersao>},
    {"setmodelodf", CriarMetodo<TMetodoSetModeloDF>},
    {"settoken", CriarMetodo<TMetodoSetToken>},
    {"setcsc", CriarMetodo<TMetodoSetToken>},
    {"setidtoken", CriarMetodo<TMetodoSetIdToken>},
    {"setidcsc", CriarMetodo<TMetodoSetIdToken>},
    {"cnpjcertificado", CriarMetodo<TMetodoCNPJCertificado>},
    {"imprimirinutilizacao", CriarMetodo<TMetodoImprimirInutilizacao>},
    {"imprimirinutilizacaopdf", CriarMetodo<TMetodoImprimirInutilizacaoPDF>},
    {"getpathnfe", CriarMetodo<TMetodoGetPathNFe>},
    {"getpathcce", CriarMetodo<TMetodoGetPathCCe>},
    {"getpathcan", CriarMetodo<TMetodoGetPathCan>},
    {"getpathevento", CriarMetodo<TMetodoGetPathEvento>},
    {"getpathinu", CriarMetodo<TMetodoGetPathInu>},
    {"gerarininfe", CriarMetodo<TMetodoLerNFe>},
    {"distribuicaodfeporchavenfe", CriarMetodo<TMetodoDistribuicaoDFePorChaveNFe>},
    {"distribuicaodfepornsu", CriarMetodo<TMetodoDistribuicaoDFePorNSU>},
    {"distribuicaodfeporultnsu", CriarMetodo<TMetodoDistribuicaoDFePorUltNSU>},
    {"enviarevento", CriarMetodo<TMetodoEnviarEvento>},
    {"cartadecorrecao", CriarMetodo<TMetodoCartaCorrecao>},
    {"xmlenviarevento", CriarMetodo<TMetodoXMLEnviarEvento>},
    {"validarnferegranegocios", CriarMetodo<TMetodoValidarRegrasNegocios>},
    {"imprimirrelatorio", CriarMetodo<TMetodoImprimirRelatorio>},
    {"criarnfesefaz", CriarMetodo<TMetodoCriarNFeSEFAZ>},
    {"criarenviarnfesefaz", CriarMetodo<TMetodoCriarEnviarNFeSEFAZ>},
    {"adicionarnfesefaz", CriarMetodo<TMetodoAdicionarNFeSEFAZ>},
    {"distribuicaodfe", CriarMetodo<TMetodoDistribuicaoDFe>},
    {"datavencimentocertificado", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"settipoimpressao", CriarMetodo<TMetodoSetTipoImpressao>},
    {"setresptecnico", CriarMetodo<TMetodoSetRespTecnico>},
    {"enviaremail", CriarMetodo<TMetodoEnviarEmail>},
    {"enviaremailevento", CriarMetodo<TMetodoEnviaremailEvento>},
    {"enviaremailinutilizacao", CriarMetodo<TMetodoEnviaremailInutilizacao>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar",
    "ocultar",    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
    "settimezone",
};

}  // namespace

TVozuObjetoNFe::TVozuObjetoNFe(TMonitorConfig* config, vero::documents::nfe::TVozuNFe& nfe)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fNFe(&nfe) {}

void TVozuObjetoNFe::EnviarLote(const std::string& lote, bool sincrono) {
  auto& ws = fNFe->WebServices();
  ws.Enviar().SetLote(lote);
  ws.Enviar().Sincrono = sincrono;
  if (fNFe->NotasFiscais().Count() > 0) DoValidarIntegrador(fNFe->NotasFiscais().Items(0).NFe().infNFe.Id);
  ws.Enviar().Executar();
  const std::string recibo = ws.Enviar().Recibo();
  if (!recibo.empty()) {
    ws.Retorno().SetRecibo(recibo);
    ws.Retorno().Executar();
  }
  RespostaEnvioRetorno();
}

void TVozuObjetoNFe::CarregarNFeIni(const std::string& ini) {
  auto& notas = fNFe->NotasFiscais();
  notas.Clear();
  ExigirSecaoIni(ini, {"Identificacao", "ide", "infNFe", "Emitente", "emit", "Destinatario", "dest", "Produto*", "det*",
                       "Total"},
                 "da NF-e");
  notas.LoadFromIni(ini);
  if (notas.Count() > 0 && Config() != nullptr) {
    const std::string contador = vero::foundation::OnlyAlphaNum(Config()->DFe.CNPJContador);
    if (!contador.empty()) {
      notas.Items(0).NFe().autXML.New()->CNPJCPF = contador;
      notas.Items(0).GerarXML();
    }
  }
  // The note goes on as the XML it makes, as a note handed over as XML.
  const std::string xml = notas.Count() > 0 ? notas.Items(0).XMLOriginal() : std::string();
  notas.Clear();
  if (!xml.empty()) TVozuCarregarNFe carregar(*fNFe, xml, false);
  if (notas.Count() == 0) throw vero::rtl::Exception("Nenhuma NFe gerada no componente!");
}

namespace {

constexpr const char* cTextoHomologacao = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

void PrepararParaImpressao(vero::documents::nfe::TNFe& nfe) {
  if (nfe.ide.tpAmb != vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao) return;
  nfe.dest.xNome = cTextoHomologacao;
  if (nfe.ide.mod == 65 && nfe.det.Count() > 0 && nfe.det[0]->prod.nItem == 1) nfe.det[0]->prod.xProd = cTextoHomologacao;
}

bool LidoComoVerdadeiro(const std::string& texto) { return vero::rtl::StrToBoolDef(vero::rtl::Trim(texto), false); }

}  // namespace

void TVozuObjetoNFe::AjustarDANFE(const std::string& impressora, int copias) {
  auto* danfe = fNFe->DANFE();
  if (danfe == nullptr) return;
  if (!impressora.empty()) danfe->SetImpressora(impressora);
  if (copias > 0) danfe->SetNumCopias(copias);
}

void TVozuObjetoNFe::ImprimirNota(vero::documents::nfe::NotaFiscal& nota, const std::string& preview) {
  ImprimirEntreGanchos(LidoComoVerdadeiro(preview), [&] { nota.Imprimir(); });
}

void TVozuObjetoNFe::LinhaPDF(vero::documents::nfe::NotaFiscal& nota) {
  if (GetTipoResposta() != TVozuLibRespostaTipo::resINI || fNFe->DANFE() == nullptr) return;
  Cmd()->SetResposta(Cmd()->Resposta() + "\r\nPDF=" + vero::rtl::IncludeTrailingPathDelimiter(fNFe->DANFE()->PathPDF()) +
                     nota.NumID() + "-nfe.pdf\r\n");
}

void TVozuObjetoNFe::ImprimirNFeLote(bool imprimir, const std::string& impressora, const std::string& preview,
                                     int copias, bool pdf) {
  auto& notas = fNFe->NotasFiscais();
  const std::string previa = vero::rtl::Trim(preview);
  const auto& protocolos = fNFe->WebServices().Retorno().Retorno().ProtDFe;
  for (int i = 0; i < protocolos.Count(); ++i)
    for (int j = 0; j < notas.Count(); ++j) {
      auto& nota = notas.Items(j);
      if (nota.NFe().infNFe.Id != "NFe" + protocolos.Items(i).chDFe) continue;
      PrepararParaImpressao(nota.NFe());
      if (pdf && nota.Confirmada()) {
        DoConfiguraDANFe(true, previa);
        nota.ImprimirPDF();
        LinhaPDF(nota);
      }
      if (imprimir || LidoComoVerdadeiro(previa) || pdf) DoConfiguraDANFe(false, previa);
      AjustarDANFE(impressora, copias);
      if (imprimir && nota.Confirmada()) ImprimirNota(nota, previa);
      break;
    }
}

void TVozuObjetoNFe::ImprimirPrimeiraNFe(const std::string& impressora, const std::string& preview, int copias) {
  auto& notas = fNFe->NotasFiscais();
  if (notas.Count() == 0 || !notas.Items(0).Confirmada()) return;
  auto& nota = notas.Items(0);
  PrepararParaImpressao(nota.NFe());
  DoConfiguraDANFe(false, vero::rtl::Trim(preview));
  AjustarDANFE(impressora, copias);
  ImprimirNota(nota, preview);
}

void TVozuObjetoNFe::GerarPDFPrimeiraNFe(const std::string& impressora, const std::string& preview, int copias) {
  auto& notas = fNFe->NotasFiscais();
  if (notas.Count() == 0 || !notas.Items(0).Confirmada()) return;
  auto& nota = notas.Items(0);
  DoConfiguraDANFe(true, preview);
  AjustarDANFE(impressora, copias);
  nota.ImprimirPDF();
  LinhaPDF(nota);
}

std::string TVozuObjetoNFe::GerarIniDaNFe(const std::string& arquivoOuXml) {
  auto& notas = fNFe->NotasFiscais();
  notas.Clear();
  if (vero::foundation::FilesExists(arquivoOuXml)) {
    std::vector<std::string> arquivos;
    vero::foundation::ListarArquivos(arquivoOuXml, arquivos, true);
    for (const auto& a : arquivos) notas.LoadFromFile(a, false);
    // Without a note the INI would be empty and still answered as one.
    if (notas.Count() == 0)
      throw vero::rtl::Exception(vero::rtl::Format("Erro ao abrir o arquivo da Nota Fiscal: %s", {arquivoOuXml}));
  } else {
    const std::string xml = OnConverteEscapesHex ? OnConverteEscapesHex(arquivoOuXml) : arquivoOuXml;
    notas.LoadFromString(xml, false);
    if (notas.Count() == 0) throw vero::rtl::Exception("Erro ao carregar Nota Fiscal");
    notas.GerarNFe();
  }
  return notas.GerarIni();
}

void TVozuObjetoNFe::RespostaEnvioRetorno() {
  TEnvioRetornoResposta r(GetTipoResposta(), TVozuLibCodificacao::codUTF8);
  r.Processar(*fNFe);
  Cmd()->SetResposta(Cmd()->Resposta() + "\r\n" + r.GerarTexto());
}

}  // namespace vero::monitor::nfe
