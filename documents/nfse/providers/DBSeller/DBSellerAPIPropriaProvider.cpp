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
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using TP = TPassoAjuste;
using E = TtpEvento;
using conv::TMetodo;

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
constexpr auto kOperacoes = [] {
  auto r = kOperacoesDBSeller;
  for (TOperacaoSoap& op : r)
    if (op.Metodo == TMetodo::tmRecepcionar) op.SemDeclaracao = true;
  return r;
}();
// As 1.00's: the address's base without its final "/".
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "{EnderecoBase}/webservice/index/{NomeAmbiente}",
    .NameSpaceHomologacao = "{EnderecoBase}/webservice/index/{NomeAmbiente}",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadraoSemPrefixos,
    .FonteNameSpace = TFonteNameSpace::ModeloTexto,
};

// The answers are the system's XML, not the national JSON.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir,
     "EnviarLoteRpsResposta|NumeroLote|Protocolo|ListaMensagemRetorno|ErroWebServiceResposta"},
    {TServicoNFSe::ConsultaSituacao, "Situacao|ListaMensagemRetorno|ErroWebServiceResposta"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDBSellerAPIPropria{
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
  if (!VerificarDps(r)) return;
  r.SetXmlEnvio(ListaDpsEmissao(r, {.Assinar = false, .Declaracao = true, .AlertasNaNota = true}));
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
  if (!VerificarChaveEvento(r)) return;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  const std::string idPre = padraonacional_interno::IdPedidoEvento(ped);
  ped.ID = idPre + fnd::Poem_Zeros(ped.nPedRegEvento, 3);
  // The note's number inside its key; a key without it raises the
  // conversion's error.
  const std::string nDFSe = NumeroDocumentoDaChave(ped.chNFSe);
  const std::string dh = DataHoraEvento(ped);
  const std::string pedido = PedidoRegistroEvento({}, idPre, CorpoPedidoEvento(ped, dh, tpEventoToDesc(ped.tpEvento)));
  GuardarPedidoEvento(r, EventoDoPedido(ped, {.Id = ped.ID, .DataHora = dh, .Numero = nDFSe}, pedido), ped.ID, false,
                      true);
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

void TVozuNFSeProviderDBSellerAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                                 const std::string& ALista,
                                                                 const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = ARaiz->ChildNodes().FindLocal(ALista);
  if (lista == nullptr) {
    LerErroWebServiceDBSeller(ARaiz, r);
    return;
  }
  padraonacional_interno::LerMensagensL000(lista, r, AMensagem);
  padraonacional_interno::LerAlertasOuMensagemErro(ARaiz, r, AMensagem);
}

}  // namespace vero::documents::nfse
