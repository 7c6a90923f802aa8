#include "documents/nfse/providers/SilTecnologia/SilTecnologiaAPIPropriaProvider.h"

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

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using E = TtpEvento;
using conv::TMetodo;
using leitura::Elemento;
using leitura::ElementoXml;
using leitura::Filho;
using leitura::Texto;
using namespace padraonacional_interno;  // NOLINT: the national unit's helpers

constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "infNFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "NFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoInf>(), "infEvento"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoDoc>(), "evento"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The note and the events in CDATA in "xml" of the system's operations;
// the substitution event by what it carries; the national queries as
// they are, no element around them.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view seContem = {}) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA, .Resposta1 = "return", .Resposta2 = "Retorno",
          .SeMensagemContem = seContem};
}
constexpr TOperacaoSoap Nua(TMetodo m) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "NotaFiscalNacionalGerar"),
    Op(TMetodo::tmEnviarEvento, "NotaFiscalNacionalSubstituir", "e105102"),
    Op(TMetodo::tmEnviarEvento, "NotaFiscalNacionalCancelar"),
    Nua(TMetodo::tmConsultarNFSePorRps),
    Nua(TMetodo::tmConsultarNFSePorChave),
    Nua(TMetodo::tmConsultarEvento),
    Nua(TMetodo::tmConsultarDFe),
    Nua(TMetodo::tmConsultarParam),
    Nua(TMetodo::tmObterDANFSE),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceSilTecnologiaAPI,
    .NameSpaceHomologacao = kNameSpaceSilTecnologiaAPI,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTextoPrimeiroSemPrefixos,
};

// Its answers are XML.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "protocolo|nNFSe|chaveAcesso|listaMensagens|MensagemErro"},
    {TServicoNFSe::EnviarEvento, "protocolo|listaMensagens|MensagemErro"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSilTecnologiaAPIPropria{
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SilTecnologiaAPIPropria",
    .Leitor = "TNFSeR_SilTecnologiaAPIPropria",
    .Retornos = kRetornos,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderSilTecnologiaAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  // The rows' client, not the national REST one.
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

std::string TVozuNFSeProviderSilTecnologiaAPIPropria::AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) {
  if (AMetodo != TMetodo::tmGerar && AMetodo != TMetodo::tmEnviarEvento) return AMsg;
  std::string t = fnd::RemoverDeclaracaoXML(AMsg);
  std::erase(t, '\r');
  std::erase(t, '\n');
  return t;
}

// ======== messages ========

void TVozuNFSeProviderSilTecnologiaAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz,
                                                                      TNFSeWebserviceResponse& r,
                                                                      const std::string& ALista,
                                                                      const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  if (TVozuXmlNode* lista = Filho(ARaiz, ALista)) {
    bool alguma = false;
    // A message item holds its fields; a bare list's own "mensagem" is
    // its text, not an item.
    for (TVozuXmlNode* m : lista->ChildNodes().FindAllLocal(AMensagem)) {
      if (Filho(m, "codigo") == nullptr && Filho(m, "mensagem") == nullptr && Filho(m, "correcao") == nullptr) continue;
      alguma = true;
      MensagemL000(r, Texto(m, "codigo"), Texto(m, "mensagem"), Texto(m, "correcao"));
    }
    if (!alguma) MensagemL000(r, Texto(lista, "codigo"), Texto(lista, "mensagem"), Texto(lista, "correcao"));
  }
  if (TVozuXmlNode* alertas = Filho(ARaiz, "ListaMensagemAlertaRetorno")) {
    LerAlertas(alertas, r, AMensagem, kCamposMinusculos);
    return;
  }
  const std::string erro = Texto(ARaiz, "MensagemErro");
  if (!erro.empty()) {
    AdicionarMensagem(r.Erros(), Texto(ARaiz, "codigo"), erro, Texto(ARaiz, "correcao"));
    return;
  }
  if (r.XmlRetorno().substr(0, 20).find("<return>") != std::string::npos)
    AdicionarMensagem(r.Erros(), "X201", fnd::VozuStr(fnd::SeparaDados(r.XmlRetorno(), "return")), "");
}

// ======== emission ========

void TVozuNFSeProviderSilTecnologiaAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  if (!VerificarDps(r)) return;
  const std::string mensagem = ListaDpsEmissao(r, {.AutomaticoUnitario = true});
  if (r.Erros().Count() != 0) return;
  r.SetXmlEnvio(mensagem);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderSilTecnologiaAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "listaMensagens", "mensagem");
  const std::string dh = Texto(raiz, "dhRecebimento");
  if (!dh.empty()) r.Data = fnd::TextoISOParaDataHora(dh);
  r.Protocolo = Texto(raiz, "protocolo");
  r.Situacao = Texto(raiz, "Status");
  r.NumeroNota = Texto(raiz, "nNFSe");
  r.Link = Texto(raiz, "chaveAcesso");
}

// ======== events ========

void TVozuNFSeProviderSilTecnologiaAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  if (!VerificarChaveEvento(r)) return;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  ped.ID = IdPedidoEvento(ped);
  ped.nPedRegEvento = 1;
  const std::string dh = DataHoraEvento(ped);
  const std::string pedido = PedidoRegistroEvento(GetConfigMsgDados().EnviarEvento.NameSpace, ped.ID,
                                                  CorpoPedidoEvento(ped, dh, tpEventoToDesc(ped.tpEvento)));
  const std::string xml =
      EventoDoPedido(ped, {.Id = ped.ID + fnd::Poem_Zeros(ped.nPedRegEvento, 3), .Sequencia = "001", .DataHora = dh,
                           .Numero = "1"},
                     pedido);
  GuardarPedidoEvento(r, xml, fnd::OnlyAlphaNum(ped.ID), false, false);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderSilTecnologiaAPIPropria::Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico != TServicoNFSe::EnviarEvento) return TVozuNFSeProviderSilTecnologiaAPIPropriaBase::Assinar(AServico, AResposta);
  // Always signed, over infEvento by its Id.
  auto& r = static_cast<TNFSeEnviarEventoResponse&>(AResposta);
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  ped.ID = ped.chNFSe + fnd::OnlyNumber(tpEventoToStr(ped.tpEvento));
  const TDocElement& el = GetConfigMsgDados().EnviarEvento;
  try {
    const std::string idSignature = DefinirIDSignature(r.XmlEnvio(), el.ElementoInf, "Id");
    r.SetXmlEnvio(Componente().SSL().Assinar(r.XmlEnvio(), el.ElementoDoc, el.ElementoInf, "", "", idSignature, "Id"));
  } catch (const std::exception& e) {
    AdicionarErro(r, "X801", std::string("Erro ao Assinar: ") + e.what());
  }
}

void TVozuNFSeProviderSilTecnologiaAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "listaMensagens", "mensagem");
  const std::string dh = Texto(raiz, "dhRecebimento");
  if (!dh.empty()) r.Data = fnd::TextoISOParaDataHora(dh);
  r.Protocolo = Texto(raiz, "protocolo");
  r.Situacao = Texto(raiz, "status");
}

}  // namespace vero::documents::nfse
