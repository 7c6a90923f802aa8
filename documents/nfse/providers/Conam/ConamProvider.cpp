#include "documents/nfse/providers/Conam/ConamProvider.h"

#include <algorithm>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Conam/ConamCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using vero::rtl::TDateTime;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\\\"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLinkNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};

// One operation of "aws_nfe": the message inside "nfe:ws_nfe.<NAME>", the
// action "NFeaction/AWS_NFE.<NAME>", the prefix declared on the envelope.
#define VERO_CONAM_OP(m, nome, resposta)                                                                   \
  TOperacaoSoap {                                                                                          \
    .Metodo = m, .Operacao = "ws_nfe." nome, .Prefixo = "nfe", .NameSpace = TLocalNameSpace::NoEnvelope,  \
    .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Texto, .TextoAcao = "NFeaction/AWS_NFE." nome, \
    .Resposta1 = resposta                                                                                  \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_CONAM_OP(TMetodo::tmRecepcionar, "PROCESSARPS", "Sdt_processarpsout"),
    VERO_CONAM_OP(TMetodo::tmConsultarSituacao, "CONSULTAPROTOCOLO", "Sdt_consultaprotocoloout"),
    VERO_CONAM_OP(TMetodo::tmConsultarLote, "CONSULTANOTASPROTOCOLO", "Sdt_consultanotasprotocoloout"),
    // The link's request travels as text in "Xml_entrada", its answer as
    // text in "Xml_saida". Escaped whole: with its tags alone escaped, a
    // "&" or "<" of the login would reach the system as markup.
    {.Metodo = TMetodo::tmConsultarLinkNFSe, .Operacao = "ws_nfe.IMPRESSAOLINKNFSE", .Prefixo = "nfe",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "Xml_entrada", .Forma = TFormaMensagem::Escapada,
     .Acao = TFormaAcao::Texto, .TextoAcao = "NFeaction/AWS_NFE.IMPRESSAOLINKNFSE", .Resposta1 = "Xml_saida",
     .Resposta2 = "SDT_IMPRESSAO_OUT"},
    VERO_CONAM_OP(TMetodo::tmCancelarNFSe, "CANCELANOTAELETRONICA", "Sdt_retornocancelanfe"),
};
#undef VERO_CONAM_OP
// Decoding makes the escaped answer of the link walkable; the last step
// lets a decoded "&" parse.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "NFe",
    .NameSpaceHomologacao = "NFe",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaCompactaEscapada,
    // The password goes inside every message.
    .SegredosNaMensagem = true,
};

constexpr TTabelaDaConversao kTabelas[] = {conam::kTabelas[0]};

// A reply without its answer element is no answer (a proxy's page, another
// service's document), not a success with nothing in it.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Sdt_processarpsout"},
    {TServicoNFSe::ConsultaSituacao, "Sdt_consultaprotocoloout"},
    {TServicoNFSe::ConsultaLoteRps, "Sdt_consultanotasprotocoloout"},
    {TServicoNFSe::ConsultaLinkNFSe, "SDT_IMPRESSAO_OUT"},
    {TServicoNFSe::CancelaNFSe, "Sdt_retornocancelanfe"},
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string Grupo(std::string_view nome, const std::string& xml) {
  return "<" + std::string(nome) + ">" + xml + "</" + std::string(nome) + ">";
}

// Two decimals, a comma, no digit before it for less than one: 0.5 ",50".
std::string ValorVirgula(double v) { return fnd::FloatToString(v, ',', "#.00"); }

std::string Data(TDateTime d) {
  return vero::rtl::FormatDateTime("dd/mm/yyyy", d, vero::rtl::TFormatSettings::BrazilianPortuguese());
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoConam{
    .Geral = kGeral,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Conam",
    .Leitor = "TNFSeR_Conam",
    .Tabelas = kTabelas,
    .Retornos = kRetornos,
};

bool TVozuNFSeProviderConam::VerificarLogin(TNFSeWebserviceResponse& AResposta) {
  const TEmitenteConfNFSe& e = Componente().Configuracoes().Geral().Emitente();
  if (e.WSUser.empty()) {
    Erro(AResposta, "X119", "Emitente.WSUser não informado.");
    return false;
  }
  if (e.WSSenha.empty()) {
    Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
    return false;
  }
  return true;
}

std::string TVozuNFSeProviderConam::Login(const std::string& AMais) {
  const TEmitenteConfNFSe& e = Componente().Configuracoes().Geral().Emitente();
  return Grupo("Login", Elemento("CodigoUsuario", e.WSUser) + Elemento("CodigoContribuinte", e.WSSenha) + AMais);
}

std::string TVozuNFSeProviderConam::PrepararRpsParaLote(const std::string& AXml) {
  return "<Reg20Item>" + fnd::SeparaDados(AXml, "Reg20Item") + "</Reg20Item>";
}

void TVozuNFSeProviderConam::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  const int n = notas.Count();
  if (n == 0) Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  if (n > AResposta.MaxRps)
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
             " excedido. Quantidade atual: " + std::to_string(n));
  if (AResposta.Erros().Count() > 0) return;

  // Written, saved and each cut down to its record; the writer counts the
  // note's records as it goes.
  const std::string reg20 = ListaRps(AResposta, GetConfigAssinar().Rps || GetConfigAssinar().RpsGerarNFSe);
  if (AResposta.Erros().Count() > 0) return;

  int qtdReg30 = 0, qtdReg40 = 0, qtdReg50 = 0;
  double servicos = 0, deducoes = 0, iss = 0, issRetido = 0, tributos = 0;
  TDateTime inicio = 0, fim = 0;
  for (int i = 0; i < n; ++i) {
    const TNFSe& nfse = notas.Items(i).NFSe();
    const TValores& v = nfse.Servico.Valores;
    if (i == 0) inicio = fim = nfse.DataEmissao;
    qtdReg40 += nfse.QtdReg40;
    qtdReg50 += nfse.QtdReg50;
    inicio = std::min(inicio, nfse.DataEmissao);
    fim = std::max(fim, nfse.DataEmissao);
    for (double aliquota : {v.AliquotaPis, v.AliquotaCofins, v.AliquotaCsll, v.AliquotaInss, v.AliquotaIr})
      if (aliquota > 0) ++qtdReg30;
    servicos += v.ValorServicos;
    deducoes += v.ValorDeducoes;
    iss += v.ValorIss;
    issRetido += v.ValorIssRetido;
    tributos += v.ValorIr + v.ValorCofins + v.ValorPis + v.ValorInss + v.ValorCsll;
  }
  if (!VerificarLogin(AResposta)) return;

  // The batch's taxation is its first note's.
  const TNFSe& primeira = notas.Items(0).NFSe();
  std::string tributacao;
  if (primeira.OptanteSimplesNacional == TnfseSimNao::snSim) {
    tributacao = Elemento("TipoTrib", "4") + Elemento("DtAdeSN", Data(primeira.DataOptanteSimplesNacional)) +
                 Elemento("AlqIssSN_IP", ValorVirgula(primeira.Servico.Valores.Aliquota)) +
                 Elemento("RegApTribSN", conv::RegimeApuracaoSNToStr(primeira.RegimeApuracaoSN)) +
                 Elemento("TribTpSusp", conv::tpSuspToStr(primeira.Servico.Valores.tribMun.tpSusp)) +
                 Elemento("TribProcSusp", primeira.Servico.Valores.tribMun.nProcesso);
  } else {
    using E = TnfseExigibilidadeISS;
    switch (primeira.Servico.ExigibilidadeISS) {
      case E::exiExigivel: tributacao = Elemento("TipoTrib", "1"); break;
      case E::exiNaoIncidencia:
      case E::exiIsencao:
      case E::exiImunidade: tributacao = Elemento("TipoTrib", "2"); break;
      case E::exiSuspensaDecisaoJudicial:
      case E::exiSuspensaProcessoAdministrativo: tributacao = Elemento("TipoTrib", "3"); break;
      case E::exiExportacao: tributacao = Elemento("TipoTrib", "5"); break;
      case E::exiISSFixo: break;
    }
  }
  const std::string reg90 =
      Elemento("QtdRegNormal", std::to_string(n)) + Elemento("ValorNFS", ValorVirgula(servicos)) +
      Elemento("ValorISS", ValorVirgula(iss)) + Elemento("ValorDed", ValorVirgula(deducoes)) +
      Elemento("ValorIssRetTom", ValorVirgula(issRetido)) + Elemento("QtdReg30", std::to_string(qtdReg30)) +
      Elemento("ValorTributos", ValorVirgula(tributos)) + Elemento("QtdReg40", std::to_string(qtdReg40)) +
      Elemento("QtdReg50", std::to_string(qtdReg50));
  const std::string sdtrps =
      Elemento("Ano", vero::rtl::FormatDateTime("yyyy", inicio)) +
      Elemento("Mes", vero::rtl::FormatDateTime("mm", inicio)) + Elemento("CPFCNPJ", CNPJEmitente()) +
      Elemento("DTIni", Data(inicio)) + Elemento("DTFin", Data(fim)) + tributacao + Elemento("Versao", "4.00") +
      Grupo("Reg20", TratarQuebraDeLinha(reg20, "")) + Grupo("Reg90", reg90);
  AResposta.SetXmlEnvio(Grupo("Sdt_processarpsin", Login() + Grupo("SDTRPS", sdtrps)));
}

void TVozuNFSeProviderConam::PrepararProtocolo(TNFSeWebserviceResponse& AResposta, const std::string& ARaiz) {
  if (AResposta.Protocolo.empty()) return Erro(AResposta, "X101", "Número do Protocolo não informado.");
  if (!VerificarLogin(AResposta)) return;
  AResposta.SetXmlEnvio(Grupo(ARaiz, Elemento("Protocolo", AResposta.Protocolo) + Login()));
}

void TVozuNFSeProviderConam::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  PrepararProtocolo(AResposta, "Sdt_consultaprotocoloin");
}

void TVozuNFSeProviderConam::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  PrepararProtocolo(AResposta, "Sdt_consultanotasprotocoloin");
}

void TVozuNFSeProviderConam::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  const TInfConsultaLinkNFSe& inf = AResposta.InfConsultaLinkNFSe();
  if (inf.Competencia == 0) return Erro(AResposta, "X131", "Data de Competencia não informada.");
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.SerieNFSe.empty()) return Erro(AResposta, "X112", "Série da NFSe não informada.");
  if (inf.NumeroRps == 0) return Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
  if (inf.SerieRps.empty()) return Erro(AResposta, "X103", "Série do Rps não informada.");
  if (!VerificarLogin(AResposta)) return;
  const std::string nota =
      Elemento("Competencia_Mes", std::to_string(vero::rtl::MonthOf(inf.Competencia))) +
      Elemento("Competencia_Ano", std::to_string(vero::rtl::YearOf(inf.Competencia))) +
      Elemento("RPS_Serie", inf.SerieRps) + Elemento("RPS_Numero", std::to_string(inf.NumeroRps)) +
      Elemento("Nota_Serie", inf.SerieNFSe) + Elemento("Nota_Numero", inf.NumeroNFSe);
  AResposta.SetXmlEnvio(Grupo("SDT_IMPRESSAO_IN", Login(Elemento("Versao", "4.00")) + Grupo("Nota", nota)));
}

void TVozuNFSeProviderConam::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.SerieNFSe.empty()) return Erro(AResposta, "X112", "Série da NFSe não informada.");
  if (inf.NumeroRps == 0) return Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
  if (inf.SerieRps.empty()) return Erro(AResposta, "X103", "Série do Rps não informada.");
  if (inf.ValorNFSe == 0) return Erro(AResposta, "X113", "Valor da NFSe não informado.");
  if (inf.MotCancelamento.empty()) return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  if (!VerificarLogin(AResposta)) return;
  const std::string nota =
      Elemento("SerieNota", inf.SerieNFSe) + Elemento("NumeroNota", inf.NumeroNFSe) +
      Elemento("SerieRPS", inf.SerieRps) + Elemento("NumeroRps", std::to_string(inf.NumeroRps)) +
      Elemento("ValorNota", fnd::FloatToString(inf.ValorNFSe, '.', "#.00")) +
      Elemento("MotivoCancelamento", inf.MotCancelamento) + Elemento("PodeCancelarGuia", "S") +
      Elemento("ReaproveitaNumRPS", "N");
  AResposta.SetXmlEnvio(Grupo("Sdt_cancelanfe", Login() + Grupo("Nota", nota)));
}

void TVozuNFSeProviderConam::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                    const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    const std::string id = Texto(item, "Id");
    if (id == "OK" || id == "EXITO") continue;
    TNFSeEventoCollectionItem& e = id == "Arquivo Aceito" ? *AResposta.Alertas().New() : *AResposta.Erros().New();
    e.Codigo = id;
    e.Descricao = Texto(item, "Description");
  }
}

TVozuXmlNode* TVozuNFSeProviderConam::LerRetorno(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz != nullptr) ProcessarMensagemErros(raiz, AResposta, "Messages", "Message");
  return raiz;
}

void TVozuNFSeProviderConam::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  const TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  AResposta.Protocolo = Texto(raiz, "Protocolo");
}

void TVozuNFSeProviderConam::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  TVozuXmlDocument doc;
  const TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  AResposta.Protocolo = Texto(raiz, "PrtCSerRps");
  AResposta.Situacao = Texto(raiz, "PrtXSts");
  bool ok = false;
  AResposta.DescSituacao = SituacaoLoteRpsDescricao(StrToSituacaoLoteRps(ok, AResposta.Situacao));
}

void TVozuNFSeProviderConam::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  const TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
  const TVozuXmlNode* xmlNotas = Filho(raiz, "XML_Notas");
  if (xmlNotas == nullptr) return;
  const TVozuXmlNode* reg20 = Filho(xmlNotas, "Reg20");
  if (reg20 == nullptr) return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (const TVozuXmlNode* item : reg20->ChildNodes().FindAllLocal("Reg20Item")) {
    TNotaFiscal* achada = Componente().NotasFiscais().FindByRps(Texto(item, "NumRps"));
    TNotaFiscal& nota = CarregarXmlNfse(achada, "<Reg20>" + item->OuterXml() + "</Reg20>");
    const TNFSe& nfse = nota.NFSe();
    TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
    resumo.NumeroNota = nfse.Numero;
    resumo.SerieNota = nfse.SeriePrestacao;
    resumo.NumeroRps = nfse.IdentificacaoRps.Numero;
    resumo.SerieRps = nfse.IdentificacaoRps.Serie;
    resumo.Data = nfse.DataEmissao;
    resumo.Link = nfse.Link;
    resumo.CodigoVerificacao = nfse.CodigoVerificacao;
    resumo.Situacao = conv::StatusNFSeToStr(nfse.SituacaoNfse);
    const std::string nome = fnd::OnlyNumber(nfse.Numero);
    if (!nome.empty()) SalvarXmlNfse(nota, nome);
  }
}

void TVozuNFSeProviderConam::ConsultaLinkNFSe() {
  fSucessoDoLink = true;
  TVozuNFSeProviderConamBase::ConsultaLinkNFSe();
  // A refusal the system gave without a message is still a refusal.
  TNFSeConsultaLinkNFSeResponse& r = Componente().WebService().ConsultaLinkNFSe;
  if (!fSucessoDoLink) r.Sucesso = false;
}

void TVozuNFSeProviderConam::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  AResposta.Sucesso = vero::rtl::SameText(Texto(raiz, "Sucesso"), "true");
  fSucessoDoLink = AResposta.Sucesso;
  if (!AResposta.Sucesso) {
    ProcessarMensagemErros(raiz, AResposta, "Messages", "Message");
    return;
  }
  const TVozuXmlNode* lista = Filho(raiz, "Lista_Notas");
  if (lista == nullptr) return;
  const TVozuXmlNode* nota = Filho(lista, "Nota");
  if (nota == nullptr) return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  AResposta.Link = Texto(nota, "LinkImpressao");
}

void TVozuNFSeProviderConam::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  const TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  AResposta.Protocolo = Texto(raiz, "PrtCSerRps");
}

}  // namespace vero::documents::nfse
