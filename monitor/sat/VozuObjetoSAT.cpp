#include "monitor/sat/VozuObjetoSAT.h"

#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATExtratoClass.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/command/SecoesIni.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/sat/MetodosCFeSAT.h"
#include "monitor/sat/MetodosExtratoSAT.h"
#include "monitor/sat/MetodosSAT.h"

namespace vero::monitor::sat {

using vero::rtl::Exception;

namespace {

// The family's commands in the order of its list.
constexpr TVozuMetodoDef kMetodos[] = {
    {"ativar", CriarMetodo<TMetodoAtivar>},
    {"inicializar", CriarMetodo<TMetodoInicializar>},
    {"desinicializar", CriarMetodo<TMetodoDesinicializar>},
    {"associarassinatura", CriarMetodo<TMetodoAssociarAssinatura>},
    {"bloquear", CriarMetodo<TMetodoBloquear>},
    {"desbloquear", CriarMetodo<TMetodoDesbloquear>},
    {"trocarcodigoativacao", CriarMetodo<TMetodoTrocarCodigoAtivacao>},
    {"consultarsat", CriarMetodo<TMetodoConsultarSat>},
    {"consultarstatusoperacional", CriarMetodo<TMetodoConsultarStatusOperacional>},
    {"consultarsessao", CriarMetodo<TMetodoConsultarSessao>},
    {"consultarnumerosessao", CriarMetodo<TMetodoConsultarSessao>},
    {"atualizasoftware", CriarMetodo<TMetodoAtualizaSoftware>},
    {"atualizarsoftwaresat", CriarMetodo<TMetodoAtualizaSoftware>},
    {"comunicarcertificado", CriarMetodo<TMetodoComunicarCertificado>},
    {"comunicarcertificadoicpbrasil", CriarMetodo<TMetodoComunicarCertificado>},
    {"carregardadosvenda", CriarMetodo<TMetodoCarregarDadosVenda>},
    {"carregardadoscancelamento", CriarMetodo<TMetodoCarregarDadosCancelamento>},
    {"criarcfe", CriarMetodo<TMetodoCriarCFe>},
    {"criarenviarcfe", CriarMetodo<TMetodoCriarEnviarCFe>},
    {"enviarcfe", CriarMetodo<TMetodoEnviarCFe>},
    {"cancelarcfe", CriarMetodo<TMetodoCancelarCFe>},
    {"imprimirextratovenda", CriarMetodo<TMetodoImprimirExtratoVenda>},
    {"imprimirextratoresumido", CriarMetodo<TMetodoImprimirExtratoResumido>},
    {"imprimirextratocancelamento", CriarMetodo<TMetodoImprimirExtratoCancelamento>},
    {"gerarimpressaofiscalmfe", CriarMetodo<TMetodoGerarImpressaoFiscalMFe>},
    {"extrairlogs", CriarMetodo<TMetodoExtrairLog>},
    {"testefimafim", CriarMetodo<TMetodoTesteFimaFim>},
    {"gerarpdfextratovenda", CriarMetodo<TMetodoGerarPDFExtratoVenda>},
    {"setnumerosessao", CriarMetodo<TMetodoSetNumeroSessao>},
    {"setlogomarca", CriarMetodo<TMetodoSetLogoMarca>},
    {"gerarassinaturasat", CriarMetodo<TMetodoGerarAssinaturaSAT>},
    {"enviaremailcfe", CriarMetodo<TMetodoEnviarEmailCFe>},
    {"consultarmodelosat", CriarMetodo<TMetodoConsultarModeloSAT>},
    {"gerarpdfextratocancelamento", CriarMetodo<TMetodoGerarPDFExtratoCancelamento>},
    {"consultarultimasessaofiscal", CriarMetodo<TMetodoConsultarUltimaSessaoFiscal>},
    {"obterinicfe", CriarMetodo<TMetodoObterIniCFe>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "restaurar", "ocultar", "encerrarmonitor", "ativo",
    "datahora",   "data",         "hora",   "exit",           "bye",       "fim",     "sair",
};

bool TemQuebraDeLinha(const std::string& texto) { return texto.find('\n') != std::string::npos; }

}  // namespace

TVozuObjetoSAT::TVozuObjetoSAT(TMonitorConfig* config, vero::documents::sat::TVozuSAT& sat)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fSAT(&sat) {}

void TVozuObjetoSAT::CarregarDadosVenda(const std::string& AArquivoOuXML, const std::string& ANomePDF) {
  const std::string argumento = vero::rtl::Trim(AArquivoOuXML);
  if (argumento.empty()) throw Exception("Nenhum arquivo informado como parâmetro! ");
  auto& cfe = fSAT->CFe();
  cfe.Clear();
  // A text with a line break is XML even when a file of that name exists.
  if (!TemQuebraDeLinha(AArquivoOuXML) && vero::rtl::FileExists(argumento)) {
    if (!cfe.LoadFromFile(argumento)) throw Exception("Falha ao carregar o arquivo " + argumento + "! ");
  } else if (vero::foundation::TextoPareceXML(argumento)) {
    cfe.SetAsXMLString(OnConverteEscapesHex ? OnConverteEscapesHex(argumento) : argumento);
  } else {
    throw Exception("Diretório ou XML: " + argumento + " inválido! ");
  }
  if (cfe.Signature.DigestValue.empty())
    throw Exception(
        "Arquivo XML inválido, verifique se está passando o XML de retorno Assinado pelo SAT! ");
  auto* extrato = fSAT->Extrato();
  if (extrato != nullptr && extrato->Filtro == vero::documents::sat::TVozuSATExtratoFiltro::fiPDF) {
    const std::string padrao = fSAT->CalcCFeNomeArq(fSAT->ConfigArquivos().PastaCFeVenda(), cfe.infCFe.ID, "", ".pdf");
    // The sales folder is the PDF folder: a name the command gives lands
    // there, and one outside it is refused rather than written anywhere.
    extrato->SetPathPDF(vero::rtl::ExtractFilePath(padrao));
    extrato->SetNomeDocumento(ANomePDF.empty() ? padrao : ANomePDF);
  }
}

void TVozuObjetoSAT::CarregarDadosCancelamento(const std::string& AArquivoOuXML) {
  const std::string argumento = vero::rtl::Trim(AArquivoOuXML);
  if (argumento.empty()) throw Exception("Nenhum arquivo informado como parâmetro! ");
  auto& canc = fSAT->CFeCanc();
  if (!TemQuebraDeLinha(AArquivoOuXML) && vero::rtl::FileExists(argumento)) {
    if (!canc.LoadFromFile(argumento)) throw Exception("Falha ao carregar o arquivo " + argumento + "! ");
  } else if (vero::foundation::TextoPareceXML(argumento)) {
    canc.SetAsXMLString(OnConverteEscapesHex ? OnConverteEscapesHex(argumento) : argumento);
  } else {
    throw Exception("Diretório ou XML: " + argumento + " inválido! ");
  }
}

void TVozuObjetoSAT::CarregarCFeIni(const std::string& AIni) {
  if (Config() == nullptr) throw Exception("Configuração do monitor não disponível");
  const TSATConfig& c = Config()->SAT;
  auto& cfe = fSAT->CFe();
  cfe.Clear();
  fSAT->Config().infCFe_versaoDadosEnt = c.SAT.versaoDadosEnt;
  cfe.infCFe.versaoDadosEnt = vero::rtl::Currency::FromDouble(c.SAT.versaoDadosEnt);
  cfe.ide.CNPJ = c.SATSwH.CNPJ;
  cfe.ide.signAC = c.SATSwH.Assinatura;
  cfe.ide.numeroCaixa = c.SAT.NumeroCaixa;
  cfe.Emit.CNPJ = c.SATEmit.CNPJ;
  cfe.Emit.IE = c.SATEmit.IE;
  cfe.Emit.IM = c.SATEmit.IM;
  namespace cnv = vero::documents::vknConversao;
  cfe.Emit.cRegTrib = static_cast<cnv::TvknRegTrib>(c.SATEmit.RegTributario);
  cfe.Emit.cRegTribISSQN = static_cast<cnv::TvknRegTribISSQN>(c.SATEmit.RegTribISSQN);
  cfe.Emit.indRatISSQN = static_cast<cnv::TvknindRatISSQN>(c.SATEmit.IndRatISSQN);
  // The reader empties the sale on a value it cannot read; an empty sale
  // built or sent as if it were the one asked for would be a silent loss.
  ExigirSecaoIni(AIni, {"Identificacao", "infCFe", "Emitente", "Destinatario", "Produto*", "Total", "Pagto*",
                        "DadosAdicionais"},
                 "da venda");
  if (!cfe.LoadFromIni(AIni)) throw Exception("Falha ao carregar o INI do CFe! ");
}

void TVozuObjetoSAT::ConferirResposta(const std::string& AResultado) const {
  const int32_t codigo = fSAT->Resposta().codigoDeRetorno;
  if (AResultado.empty() || codigo == 0)
    throw Exception("Nenhuma Resposta de Retorno! \r\nCodigoDeRetorno: " + std::to_string(codigo) +
                    " / Resultado: " + AResultado);
}

}  // namespace vero::monitor::sat
