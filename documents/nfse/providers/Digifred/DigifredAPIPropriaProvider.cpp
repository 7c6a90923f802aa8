#include "documents/nfse/providers/Digifred/DigifredAPIPropriaProvider.h"

#include <memory>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::Elemento;
using leitura::ElementoXml;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using namespace padraonacional_interno;  // NOLINT: the national unit's helpers
using TI = TTipoIni;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using TP = TPassoAjuste;
using E = TtpEvento;

constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "infNFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "NFSe"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "0"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::EnviarEvento>(), "0"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The DPS and the event in "param" as character data; an event holding the
// cancellation-by-substitution element goes to the substitution method.
constexpr TOperacaoSoap OpParam(TMetodo m, std::string_view operacao, std::string_view se = {}) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tns", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "tns:param", .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Texto,
          .TextoAcao = operacao, .SeMensagemContem = se};
}
// The national queries: their message is the SOAP body, with no action.
constexpr TOperacaoSoap OpCorpo(TMetodo m) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    OpParam(TMetodo::tmGerar, "GerarNfse"),
    OpParam(TMetodo::tmEnviarEvento, "SubstituirNfse", "e105102"),
    OpParam(TMetodo::tmEnviarEvento, "CancelarNfse"),
    OpCorpo(TMetodo::tmConsultarNFSePorRps),
    OpCorpo(TMetodo::tmConsultarNFSePorChave),
    OpCorpo(TMetodo::tmConsultarEvento),
    OpCorpo(TMetodo::tmConsultarDFe),
    OpCorpo(TMetodo::tmConsultarParam),
    OpCorpo(TMetodo::tmObterDANFSE),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverCDATA},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoDigifredAPIPropria,
    .NameSpaceHomologacao = kNameSpaceServicoDigifredAPIPropria,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

// The messages go as they are made, without line breaks: no packing.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
};
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "GerarNfseResposta|NFSe|respostaADN"},
    {TServicoNFSe::EnviarEvento, "CancelarNfseResposta|respostaADN"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDigifredAPIPropria{
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_DigifredAPIPropria",
    .Leitor = "TNFSeR_DigifredAPIPropria",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderDigifredAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

void TVozuNFSeProviderDigifredAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                                 const std::string& ALista,
                                                                 const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  LerMensagensL000(Filho(ARaiz, ALista), AResposta, AMensagem);
  LerAlertasOuMensagemErro(ARaiz, AResposta, AMensagem);
}

void TVozuNFSeProviderDigifredAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  if (!VerificarDps(r)) return;
  // No DPS is signed: the service signs what it issues.
  r.SetXmlEnvio(ListaDpsEmissao(r, {.Assinar = false}));
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderDigifredAPIPropria::LerRetorno(TNFSeWebserviceResponse& r, std::string_view AElementoResposta,
                                                     bool ACarregarNota) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  TVozuXmlNode* saida = Filho(raiz, "outputXML");
  if (TVozuXmlNode* resposta = Filho(saida, AElementoResposta)) {
    ProcessarMensagemErros(resposta, r, "ListaMensagemRetorno", "MensagemRetorno");
    if (const std::string dh = Texto(resposta, "dhRecebimento"); !dh.empty())
      r.Data = fnd::TextoISOParaDataHora(dh);
    r.Protocolo = Texto(resposta, "protocolo");
    r.Situacao = Texto(resposta, "status");
  }
  if (TVozuXmlNode* nfse = Filho(saida, "NFSe"); nfse != nullptr && ACarregarNota) {
    TNotasFiscais& notas = Componente().NotasFiscais();
    TNotaFiscal& nota = CarregarXmlNfse(notas.Count() > 0 ? &notas.Items(0) : nullptr, *nfse);
    r.ArquivoSalvo = SalvarXmlNfse(nota, NomeArquivoNFSe(Filho(nfse, "infNFSe"), nota));
  }
  if (TVozuXmlNode* adn = Filho(Filho(raiz, "respostaADN"), "RespostaADN")) {
    // A damaged text fails in the JSON parser, as the run reads it.
    std::unique_ptr<fnd::TVozuJSONObject> o = fnd::TVozuJSONObject::Parse(Texto(adn, "resposta"));
    r.Data = o->GetAsISODateTime("DataHoraProcessamento");
    if (o->IsJSONArray("Lote")) {
      fnd::TVozuJSONArray* lote = o->GetAsJSONArray("Lote");
      for (int i = 0; i < lote->Count(); ++i)
        if (fnd::TVozuJSONObject* item = lote->ItemAsJSONObject(i)) r.Link = item->GetAsString("ChaveAcesso");
    }
  }
}

void TVozuNFSeProviderDigifredAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  LerRetorno(r, "GerarNfseResposta", true);
}

void TVozuNFSeProviderDigifredAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  if (!VerificarChaveEvento(r)) return;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  const std::string idPedido = IdPedidoEvento(ped);
  ped.ID = idPedido + fnd::Poem_Zeros(ped.nPedRegEvento, 3);
  // Raises on a key whose document-number characters are no integer.
  const std::string numero = NumeroDocumentoDaChave(ped.chNFSe);
  const std::string dh = DataHoraEvento(ped);
  const std::string pedido = PedidoRegistroEvento({}, idPedido, CorpoPedidoEvento(ped, dh, tpEventoToDesc(ped.tpEvento)));
  // The environment that generated the event is always given as 1.
  const std::string xml = EventoDoPedido(ped, {.Id = ped.ID, .DataHora = dh, .Numero = numero}, pedido);
  // The key is the caller's: only its letters and digits name the file.
  GuardarPedidoEvento(r, xml, fnd::OnlyAlphaNum(ped.ID), false, false);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderDigifredAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  LerRetorno(r, "CancelarNfseResposta", false);
}

}  // namespace vero::documents::nfse
