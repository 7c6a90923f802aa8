#include "documents/nfse/providers/DBSeller/DBSellerAPIPropriaProvider.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/DBSeller/DBSellerProvider.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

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
using S = TVozuNFSeXServicosDispobilizados;
using TP = TPassoAjuste;
using E = TtpEvento;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::ConsultaLoteComNumeroLote>(), "0"),
    // It sends the whole NFS-e document.
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "infNFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "NFSe"),
};
// Nothing is signed.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "0"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::EnviarEvento>(), "0"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The emission and the event go as they are, without line breaks.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
};

// The 1.00 service's operations; the batch without the message's first
// XML declaration.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta,
                           bool semDeclaracao = false) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "e", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA, .Resposta1 = "return", .Resposta2 = resposta,
          .SemDeclaracao = semDeclaracao};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta", true),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
// As 1.00's: the address's base without its final "/".
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "{EnderecoBase}/webservice/index/{NomeAmbiente}",
    .NameSpaceHomologacao = "{EnderecoBase}/webservice/index/{NomeAmbiente}",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::ModeloTexto,
};

// The answers are the system's XML, not the national JSON.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir,
     "EnviarLoteRpsResposta|NumeroLote|Protocolo|ListaMensagemRetorno|ErroWebServiceResposta"},
    {TServicoNFSe::ConsultaSituacao, "Situacao|ListaMensagemRetorno|ErroWebServiceResposta"},
};

// One message of a list: an alert for an "L000" code, an error for
// another, nothing when it says nothing.
void ProcessarMensagem(TVozuXmlNode* m, TNFSeWebserviceResponse& r) {
  const std::string codigo = Texto(m, "Codigo");
  const std::string mensagem = Texto(m, "Mensagem");
  if (codigo.empty() && mensagem.empty()) return;
  const std::string correcao = Texto(m, "Correcao");
  TNFSeEventoCollectionItem* e = nullptr;
  if (TVozuNFSeProviderDBSellerAPIPropria::EhAlerta(codigo, mensagem, correcao))
    e = r.Alertas().New();
  else if (TVozuNFSeProviderDBSellerAPIPropria::EhErro(codigo, mensagem, correcao))
    e = r.Erros().New();
  if (e == nullptr) return;
  e->Codigo = codigo;
  e->Descricao = mensagem;
  e->Correcao = correcao;
}

void Alerta(TNFSeWebserviceResponse& r, const std::string& codigo, const std::string& mensagem,
            const std::string& correcao) {
  TNFSeEventoCollectionItem& e = *r.Alertas().New();
  e.Codigo = codigo;
  e.Descricao = mensagem;
  e.Correcao = correcao;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDBSellerAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Cliente = TTipoClienteNFSe::Misto1,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_DBSellerAPIPropria",
    // Its notes are national NFS-e documents.
    .Leitor = "TNFSeR_PadraoNacional",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

// ======== client ========

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderDBSellerAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  // The base raises the missing address's error.
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
  const bool json = AMetodo == TMetodo::tmConsultarEvento || AMetodo == TMetodo::tmConsultarDFe ||
                    AMetodo == TMetodo::tmConsultarParam || AMetodo == TMetodo::tmConsultarNFSePorChave ||
                    AMetodo == TMetodo::tmObterDANFSE;
  // Before any step set a method, the SOAP operations' own.
  return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceMisto1>>(
      kCliente, &Componente(), AMetodo, url + Path, Method.empty() ? std::string("POST") : Method,
      json ? "application/json" : "text/xml");
}

// ======== emission ========

void TVozuNFSeProviderDBSellerAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  const int n = notas.Count();
  if (n < 1) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  if (n > r.MaxRps)
    AdicionarErro(r, "X003",
                  "Conjunto de DPS transmitidos (máximo de " + std::to_string(r.MaxRps) + " DPS)" +
                      " excedido. Quantidade atual: " + std::to_string(n));
  if (r.Erros().Count() != 0) return;
  std::string mensagem;
  for (int i = 0; i < n; ++i) {
    TNotaFiscal& nota = notas.Items(i);
    nota.GerarXML();
    nota.XmlRps = fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(nota.XmlRps), "");
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    mensagem += nota.XmlRps;
  }
  r.SetXmlEnvio(mensagem);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderDBSellerAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
}

// ======== batch situation ========

void TVozuNFSeProviderDBSellerAPIPropria::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& r) {
  if (r.Protocolo.empty()) {
    AdicionarErro(r, "X101", "Número do Protocolo não informado.");
    return;
  }
  TNFSeParamsResponse p;
  DeclararNameSpace(GetConfigMsgDados().ConsultarSituacao, p);
  const TConfigMsgDados& md = GetConfigMsgDados();
  p.Prefixo2 = !md.PrefixoTipos.empty() && md.XmlRps.NameSpace != md.ConsultarSituacao.NameSpace
                   ? md.PrefixoTipos + ":"
                   : std::string();
  GerarMsgDadosConsultaSituacao(r, p);
}

void TVozuNFSeProviderDBSellerAPIPropria::GerarMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& r,
                                                                        TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  // The root declares no namespace.
  r.SetXmlEnvio("<" + P + "ConsultarSituacaoLoteRpsEnvio>" + "<" + P + "Prestador>" + "<" + T + "Cnpj>" +
                fnd::OnlyNumber(CNPJEmitente()) + "</" + T + "Cnpj>" + GetInscMunic(InscMunEmitente(), T) + "</" +
                P + "Prestador>" + "<" + P + "Protocolo>" + fnd::EscaparTextoXml(r.Protocolo) + "</" + P +
                "Protocolo>" + "</" + P + "ConsultarSituacaoLoteRpsEnvio>");
}

void TVozuNFSeProviderDBSellerAPIPropria::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  r.Sucesso = r.Erros().Count() == 0;
  r.Lote = Texto(raiz, "NumeroLote");
  r.Situacao = Texto(raiz, "Situacao");
  if (!r.Sucesso) r.Situacao = "3";
  bool ok = false;
  r.DescSituacao = SituacaoLoteRpsDescricao(StrToSituacaoLoteRps(ok, r.Situacao));
}

// ======== event ========

void TVozuNFSeProviderDBSellerAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  if (ped.chNFSe.empty()) AdicionarErro(r, "X004", "Nenhum Evento adicionado ao componente");
  if (r.Erros().Count() != 0) return;

  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const std::string doc = fnd::OnlyAlphaNum(conf.Geral().Emitente().CNPJ);
  const std::string autor = padraonacional_interno::AutorEvento(doc);
  const std::string evento = tpEventoToStr(ped.tpEvento);
  const std::string idPre = padraonacional_interno::IdPedidoEvento(ped);
  ped.ID = idPre + fnd::Poem_Zeros(ped.nPedRegEvento, 3);
  const std::string motivo = padraonacional_interno::MotivoEvento(ped);
  // The note's number inside its key (nine digits from the 28th); a key
  // without them raises the conversion's error.
  const std::string trecho = ped.chNFSe.size() > 27 ? ped.chNFSe.substr(27, 9) : std::string();
  const std::string nDFSe = std::to_string(vero::rtl::StrToInt(trecho));

  const std::string& uf = conf.WebServices().UF();
  fnd::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
  const std::string dh =
      vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", ped.dhEvento) + fnd::GetUTC(uf, ped.dhEvento);
  const std::string versao = GetConfigWebServices().VersaoAtributo;
  const std::string pedido =
      "<pedRegEvento versao=\"" + versao + "\">" + "<infPedReg Id=\"PRE" + fnd::EscaparTextoXml(idPre) + "\">" +
      ElementoXml("tpAmb", std::to_string(ped.tpAmb)) + Elemento("verAplic", ped.verAplic) +
      ElementoXml("dhEvento", dh) + autor + Elemento("chNFSe", ped.chNFSe) + "<" + evento + ">" +
      ElementoXml("xDesc", tpEventoToDesc(ped.tpEvento)) + motivo + "</" + evento + ">" + "</infPedReg>" +
      "</pedRegEvento>";
  std::string xml = "<evento xmlns=\"" + GetConfigMsgDados().EnviarEvento.NameSpace + "\" versao=\"" + versao +
                    "\">" + "<infEvento Id=\"EVT" + fnd::EscaparTextoXml(ped.ID) + "\">" +
                    Elemento("verAplic", ped.verAplic) + ElementoXml("ambGer", "1") +
                    ElementoXml("nSeqEvento", "1") + ElementoXml("dhProc", dh) + ElementoXml("nDFSe", nDFSe) + pedido +
                    "</infEvento>" + "</evento>";
  xml = fnd::ChangeLineBreak(fnd::NativeStringToUTF8(xml), "");
  r.SetXmlEnvio(xml);
  ChaveNFSeEvento = ped.chNFSe;
  r.ArquivoSalvo = SalvarXmlEvento(ped.ID + "-pedRegEvento", xml);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderDBSellerAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  if (TVozuXmlNode* resposta = Filho(Filho(raiz, "outputXML"), "CancelarNfseResposta")) {
    ProcessarMensagemErros(resposta, r, "ListaMensagemRetorno", "MensagemRetorno");
    const std::string dh = Texto(resposta, "dhRecebimento");
    r.Data = dh.empty() ? 0 : fnd::TextoISOParaDataHora(dh);
    r.Protocolo = Texto(resposta, "protocolo");
    r.Situacao = Texto(resposta, "status");
  }
  const std::string json = Texto(Filho(Filho(raiz, "respostaADN"), "RespostaADN"), "resposta");
  if (json.empty()) return;
  auto o = fnd::TVozuJSONObject::Parse(json);
  r.Data = o->GetAsISODateTime("DataHoraProcessamento");
  auto lote = o->GetAsJSONArray("Lote");
  for (int i = 0; i < lote->Count(); ++i) r.Link = lote->ItemAsJSONObject(i)->GetAsString("ChaveAcesso");
}

// ======== messages ========

bool TVozuNFSeProviderDBSellerAPIPropria::EhAlerta(const std::string& ACodigo, const std::string& AMensagem,
                                                   const std::string& ACorrecao) {
  return (!AMensagem.empty() || !ACorrecao.empty()) && ACodigo.find("L000") != std::string::npos;
}

bool TVozuNFSeProviderDBSellerAPIPropria::EhErro(const std::string& ACodigo, const std::string& AMensagem,
                                                 const std::string& ACorrecao) {
  return (!AMensagem.empty() || !ACorrecao.empty()) && ACodigo.find("L000") == std::string::npos;
}

void TVozuNFSeProviderDBSellerAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                                 const std::string& ALista,
                                                                 const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = ARaiz->ChildNodes().FindLocal(ALista);
  if (lista == nullptr) {
    LerErroWebServiceDBSeller(ARaiz, r);
    return;
  }
  const auto mensagens = lista->ChildNodes().FindAllLocal(AMensagem);
  if (mensagens.empty()) ProcessarMensagem(lista, r);
  for (TVozuXmlNode* m : mensagens) ProcessarMensagem(m, r);

  if (TVozuXmlNode* alertas = ARaiz->ChildNodes().FindLocal("ListaMensagemAlertaRetorno")) {
    const auto itens = alertas->ChildNodes().FindAllLocal(AMensagem);
    if (itens.empty()) {
      const std::string mensagem = Texto(alertas, "Mensagem");
      if (!mensagem.empty()) Alerta(r, Texto(alertas, "Codigo"), mensagem, Texto(alertas, "Correcao"));
    }
    for (TVozuXmlNode* m : itens) {
      const std::string mensagem = Texto(m, "Mensagem");
      if (!mensagem.empty()) Alerta(r, Texto(m, "Codigo"), mensagem, Texto(m, "Correcao"));
    }
  } else {
    const std::string mensagem = Texto(ARaiz, "MensagemErro");
    if (!mensagem.empty()) Alerta(r, Texto(ARaiz, "Codigo"), mensagem, Texto(ARaiz, "Correcao"));
  }
}

}  // namespace vero::documents::nfse
