#include "documents/nfse/providers/Betha/BethaAPIPropriaProvider.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using leitura::DataHoraISO;
using leitura::Elemento;
using leitura::ElementoXml;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using TP = TPassoAjuste;
using E = TtpEvento;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::ConsultaLoteComNumeroLote>(), "0"),
    // The event's signature covers Betha's infEvento, not the national
    // infPedReg.
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &D::ElementoInf>(), "infEvento"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &D::ElementoDoc>(), "evento"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The DPS and the event lose their line breaks; nothing is packed.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
};

// The signed DPS's content under Betha's own "dps:DPS" of version 1.0.
constexpr TOperacaoSoap kGerar{.Metodo = TMetodo::tmGerar,
                               .Operacao = "RecepcionarDpsEnvio",
                               .Prefixo = "dps",
                               .NameSpace = TLocalNameSpace::NoEnvelope,
                               .Forma = TFormaMensagem::Inline,
                               .Acao = TFormaAcao::RaizOperacao,
                               .TextoAcao = "RecepcionarDps",
                               .Antes = "<dps:DPS versao=\"1.0\">",
                               .Depois = "</dps:DPS>",
                               .SemRaiz = true,
                               .RaizDaMensagem = "DPS"};
// The five elements in an element declaring its own prefix.
constexpr TOperacaoSoap kStatus{.Metodo = TMetodo::tmConsultarSituacao,
                                .Operacao = "ConsultarStatusDpsEnvio",
                                .Prefixo = "dps",
                                .NameSpace = TLocalNameSpace::NoElemento,
                                .Forma = TFormaMensagem::Inline,
                                .Acao = TFormaAcao::RaizOperacao};
// The event document in the operation of its kind: a cancellation by
// substitution carries its code.
constexpr TOperacaoSoap Evento(std::string_view operacao, std::string_view se) {
  return {.Metodo = TMetodo::tmEnviarEvento, .Operacao = operacao, .Prefixo = "evt",
          .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::RaizOperacao,
          .SeMensagemContem = se};
}
constexpr TOperacaoSoap kOperacoes[] = {
    kGerar,
    kStatus,
    Evento("RecepcionarEventoSubstituicaoEnvio", "e105102"),
    Evento("RecepcionarEventoCancelamentoEnvio", ""),
};
// The national requests: to the path and by the method the national steps
// set, the body not sent with their GET.
constexpr TOperacaoRest Json(TMetodo m) {
  return {.Metodo = m, .Path = "{Path}", .MimeType = "application/json", .Corpo = TCorpoRest::Mensagem};
}
constexpr TOperacaoRest kOperacoesRest[] = {
    Json(TMetodo::tmConsultarNFSePorRps), Json(TMetodo::tmConsultarNFSePorChave), Json(TMetodo::tmConsultarDFe),
    Json(TMetodo::tmConsultarEvento),     Json(TMetodo::tmConsultarParam),       Json(TMetodo::tmObterDANFSE),
};
// A PDF (the DANFSe) goes on untouched.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::PararSeTiver, {}, {}, "%PDF-"},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kBethaDpsNamespace,
    .NameSpaceHomologacao = kBethaDpsNamespace,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    .RaizAcaoProducao = kBethaDpsActionBase,
    .RaizAcaoHomologacao = kBethaDpsActionBase,
};

// Betha's XML replies; the JSON ones keep the national rows.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "protocolo|status|emissao|listaMensagens|ListaMensagemAlertaRetorno"},
    {TServicoNFSe::ConsultaSituacao, "protocolo|statusProcessamento|emissao|listaMensagens"},
    {TServicoNFSe::EnviarEvento, "protocolo|status|listaMensagens|ListaMensagemAlertaRetorno"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoBethaAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_BethaAPIPropria",
    .Leitor = "TNFSeR_BethaAPIPropria",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

// ======== settings ========

void TVozuNFSeProviderBethaAPIPropria::AjustarConfiguracao() {
  TVozuNFSeProviderBethaAPIPropriaBase::AjustarConfiguracao();
  // The one schema name, and nothing validated.
  SetSchema("SchemaDPS.xsd");
  GetConfigSchemas().Validar = false;
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderBethaAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  // The table's rows: the three XML operations as SOAP, the others as JSON.
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

std::string TVozuNFSeProviderBethaAPIPropria::GetSchemaPath() {
  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const std::string pasta = conf.Arquivos().PathSchemas();
  if (!conf.Geral().MontarPathSchema()) return pasta;
  const std::string nome = conf.Geral().xProvedor().empty() ? std::string(NomeProvedor(GetConfigGeral().Provedor))
                                                             : conf.Geral().xProvedor();
  return pasta + nome + "/" + VozuNFSeXConversao::VersaoNFSeToStr(GetConfigGeral().Versao) + "/";
}

// ======== messages ========

void TVozuNFSeProviderBethaAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                              const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  using padraonacional_interno::kCamposMinusculos;
  padraonacional_interno::LerMensagensL000(Filho(ARaiz, ALista), r, AMensagem, kCamposMinusculos);
  padraonacional_interno::LerAlertas(Filho(ARaiz, "ListaMensagemAlertaRetorno"), r, AMensagem, kCamposMinusculos);
}

void TVozuNFSeProviderBethaAPIPropria::LerEmissao(TVozuXmlNode* ANo, TNFSeWebserviceResponse& r) {
  TVozuXmlNode* emissao = Filho(ANo, "emissao");
  if (emissao == nullptr) return;
  r.idDps = Texto(emissao, "idDps");
  r.IdNota = Texto(emissao, "chaveAcesso");
  r.NumeroRps = Texto(emissao, "numeroDps");
  r.SerieRps = Texto(emissao, "serieDps");
  r.NumeroNota = Texto(emissao, "numeroNotaFiscal");
  r.Link = Texto(emissao, "linkPdf");
}

// ======== emission ========

void TVozuNFSeProviderBethaAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  if (!VerificarDps(r)) return;
  const TDocElement& el = GetConfigMsgDados().XmlRps;
  const bool assinar = AssinaDpsNoModo(r.ModoEnvio, false, false);
  TNotasFiscais& notas = Componente().NotasFiscais();
  std::string mensagem;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    nota.XmlRps = DpsDaNota(nota, true, true);
    if (assinar) {
      if (!AssinarDps(r, nota.XmlRps, el.ElementoDoc, el.ElementoInf)) return;
      r.SetXmlEnvio(nota.XmlRps);
    }
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    mensagem += nota.XmlRps;
  }
  r.SetXmlEnvio(mensagem);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderBethaAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(r, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, r, "listaMensagens", "mensagem");
    r.Data = DataHoraISO(raiz, "dhRecebimento");
    r.Protocolo = Texto(raiz, "protocolo");
    r.Situacao = Texto(raiz, "status");
    LerEmissao(raiz, r);
  } catch (const std::exception& e) {
    AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== status of a submitted DPS ========

void TVozuNFSeProviderBethaAPIPropria::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& r) {
  GetConfigMsgDados().Prefixo.clear();
  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const bool homologacao = GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  std::string integracao = "EMISSAO";
  if (r.tpEvento == E::teCancelamento) integracao = "CANCELAMENTO";
  else if (r.tpEvento == E::teCancelamentoSubstituicao) integracao = "CANCELAMENTO_POR_SUBSTICAO";
  r.SetXmlEnvio(ElementoXml("dps:tpAmb", homologacao ? "2" : "1") +
                ElementoXml("dps:codigoIbge", std::to_string(conf.Geral().CodigoMunicipio())) +
                Elemento("dps:cpfCnpjPrestador", conf.Geral().Emitente().CNPJ) +
                Elemento("dps:protocolo", r.Protocolo) +
                ElementoXml("dps:tipoIntegracao", integracao));
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderBethaAPIPropria::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& r) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(r, doc);
    if (raiz == nullptr) return;
    TVozuXmlNode* no = nullptr;
    if (raiz != nullptr && (raiz->LocalName() == "ConsultarStatusDpsResposta" ||
                            raiz->LocalName() == "ConsultarStatusDpsEmissaoResposta"))
      no = raiz;
    if (no == nullptr) no = Filho(raiz, "ConsultarStatusDpsEmissaoResposta");
    if (no == nullptr) no = Filho(raiz, "ConsultarStatusDpsResposta");
    if (no == nullptr) {
      AdicionarErro(r, "X999", "Resposta DPS fora do padrão esperado");
      return;
    }
    ProcessarMensagemErros(no, r, "listaMensagens", "mensagem");
    r.Protocolo = Texto(no, "protocolo");
    r.Lote = Texto(no, "idDps");
    r.Situacao = Texto(no, "statusProcessamento");
    r.Data = DataHoraISO(no, "dataHoraRecebimento");
    LerEmissao(no, r);
    r.Sucesso = r.Erros().Count() == 0;
  } catch (const std::exception& e) {
    AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== events ========

void TVozuNFSeProviderBethaAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  if (!VerificarChaveEvento(r)) return;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  const std::string autor = AutorDoEmitente("evt:");
  const std::string codigo = tpEventoToStr(ped.tpEvento);
  ped.ID = padraonacional_interno::IdPedidoEvento(ped);
  const std::string id = fnd::EscaparTextoXml(ped.ID);
  const std::string detalhe = padraonacional_interno::MotivoEvento(ped, "evt:");
  const std::string dh = DataHoraEvento(ped);
  const std::string& versao = GetConfigWebServices().VersaoAtributo;
  const std::string pedido =
      "<evt:pedRegEvento versao=\"" + versao + "\"><evt:infPedReg id=\"PRE" + id + "\">" +
      Elemento("evt:chNFSe", ped.chNFSe) + autor + ElementoXml("evt:dhEvento", dh) +
      ElementoXml("evt:tpAmb", std::to_string(ped.tpAmb)) + Elemento("evt:verAplic", ped.verAplic) +
      "<evt:" + codigo + ">" + Elemento("evt:xDesc", tpEventoToDesc(ped.tpEvento)) + detalhe +
      "</evt:" + codigo + "></evt:infPedReg></evt:pedRegEvento>";
  const std::string xml = "<evt:evento xmlns:evt=\"" + std::string(kBethaDpsNamespace) + "\" versao=\"" + versao +
                          "\"><evt:infEvento id=\"EVT" + id + "\">" +
                          Elemento("evt:verAplic", ped.verAplic) + ElementoXml("evt:ambGer", "1") +
                          ElementoXml("evt:nSeqEvento", "001") + ElementoXml("evt:dhProc", dh) +
                          ElementoXml("evt:nDFe", "0") + pedido + "</evt:infEvento></evt:evento>";
  GuardarPedidoEvento(r, xml, ped.ID, false, false);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderBethaAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(r, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, r, "listaMensagens", "mensagem");
    r.Data = DataHoraISO(raiz, "dhRecebimento");
    r.Protocolo = Texto(raiz, "protocolo");
    r.Situacao = Texto(raiz, "status");
  } catch (const std::exception& e) {
    AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
