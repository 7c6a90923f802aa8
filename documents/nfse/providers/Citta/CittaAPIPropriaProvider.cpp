#include "documents/nfse/providers/Citta/CittaAPIPropriaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

using leitura::Elemento;
using leitura::ElementoXml;

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using namespace padraonacional_interno;  // NOLINT: the national unit's helpers
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr int kMaximoDps = 50;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "infNFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "NFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoInf>(), "infEvento"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoDoc>(), "evento"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Its own reply members.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Lote|DataHoraProcessamento"},
    {TServicoNFSe::ConsultaNFSeporRps, "url|status|Erros"},
    {TServicoNFSe::EnviarEvento, "Lote|DataHoraProcessamento"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoCittaAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Escritor = "TNFSeW_CittaAPIPropria",
    .Retornos = kRetornos,
};

void TVozuNFSeProviderCittaAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) {
    AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
    return;
  }
  r.MaxRps = kMaximoDps;
  if (!VerificarDps(r)) return;
  ListaDpsEmissao(r, {.Declaracao = true});
  if (r.Erros().Count() != 0) return;
  // Each DPS by itself: Base64 has no comma, so the list stays apart.
  std::string mensagem;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    nota.XmlRps = EmpacotarDocumentoNacional(nota.XmlRps);
    if (!mensagem.empty()) mensagem += ",";
    mensagem += nota.XmlRps;
  }
  r.SetXmlEnvio(mensagem);
}

std::string TVozuNFSeProviderCittaAPIPropria::AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) {
  if (AMetodo == TMetodo::tmEnviarEvento) {
    Path = "/eventos";
    Method = "POST";
    return "{\"LoteXmlGZipB64\":[\"" + EmpacotarDocumentoNacional(AMsg) + "\"]}";
  }
  if (AMetodo != TMetodo::tmGerar) return AMsg;
  std::string corpo = "{\"LoteXmlGZipB64\":[";
  size_t ini = 0;
  for (bool primeiro = true;; primeiro = false) {
    const size_t fim = AMsg.find(',', ini);
    if (!primeiro) corpo += ",";
    corpo += "\"" + fnd::EscaparTextoJSON(AMsg.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini)) +
             "\"";
    if (fim == std::string::npos) break;
    ini = fim + 1;
  }
  // To the emission address itself.
  Path.clear();
  Method = "POST";
  return corpo + "]}";
}

fnd::TVozuJSONArray* TVozuNFSeProviderCittaAPIPropria::LoteDoRetorno(TNFSeWebserviceResponse& r,
                                                                     std::unique_ptr<fnd::TVozuJSONObject>& o) {
  o = JsonDoRetorno(r);
  if (!o) return nullptr;
  r.Data = o->GetAsISODateTime("DataHoraProcessamento");
  return o->IsJSONArray("Lote") ? o->GetAsJSONArray("Lote") : nullptr;
}

void TVozuNFSeProviderCittaAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  std::unique_ptr<fnd::TVozuJSONObject> o;
  fnd::TVozuJSONArray* lote = LoteDoRetorno(r, o);
  if (lote == nullptr) return;
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (int i = 0; i < lote->Count(); ++i) {
    fnd::TVozuJSONObject* item = lote->ItemAsJSONObject(i);
    if (item == nullptr) continue;
    ProcessarMensagemErrosJson(*item, r, "Erros");
    r.Sucesso = r.Erros().Count() == 0;
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.idNota = item->GetAsString("id");
    resumo.ChaveAcesso = item->GetAsString("ChaveAcesso");
    const std::string b64 = item->GetAsString("xmlGZipB64");
    if (b64.empty()) continue;
    const std::string xml = DesempacotarDocumentoNacional(b64);
    resumo.ArquivoXml = xml;
    if (xml.empty()) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      continue;
    }
    TVozuXmlDocument doc;
    doc.LoadFromXml(xml);
    TVozuXmlNode* inf = Descendente(doc.Root(), "infNFSe");
    r.NumeroNota = Texto(inf, {"nNFSe"});
    resumo.NumeroNota = r.NumeroNota;
    const std::string dhProc = Texto(inf, {"dhProc"});
    if (!dhProc.empty()) r.Data = fnd::TextoISOParaDataHora(dhProc);
    r.SetXmlRetorno(xml);
    TNotaFiscal& nota = CarregarXmlNfse(NotaPorRps(notas, Texto(inf, {"DPS", "infDPS", "nDPS"})), xml);
    resumo.NomeArq = SalvarXmlNfse(nota, NomeArquivoNFSe(inf, nota));
  }
}

void TVozuNFSeProviderCittaAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  if (ped.chNFSe.empty()) {
    AdicionarErro(r, "X004", "Nenhum Evento adicionado ao componente");
    return;
  }
  // The document number: characters 24 to 36 of the key, 0 when they are
  // no 32-bit number.
  const int32_t numero = vero::rtl::StrToIntDef(ped.chNFSe.size() > 23 ? ped.chNFSe.substr(23, 13) : std::string(), 0);
  const std::string idEvento = IdPedidoEvento(ped) + fnd::Poem_Zeros(ped.nPedRegEvento, 3);
  ped.ID = IdPedidoEvento(ped);
  const std::string data = DataHoraEvento(ped);
  // Only the two cancellations carry a motive here.
  const std::string pedido =
      PedidoRegistroEvento(GetConfigMsgDados().EnviarEvento.NameSpace, ped.ID,
                           CorpoPedidoEvento(ped, data, tpEventoToDesc(ped.tpEvento), std::nullopt, true));
  const std::string xml = EventoDoPedido(
      ped,
      {.Atributos = " versao=\"1.00\" xmlns=\"" + std::string(kNameSpaceNFSeNacional) + "\"",
       .Id = idEvento,
       .AmbGer = std::to_string(ped.tpAmb),
       .DataHora = data,
       .Numero = std::to_string(numero)},
      pedido);
  GuardarPedidoEvento(r, xml, ped.ID, true, true);
}

void TVozuNFSeProviderCittaAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  std::unique_ptr<fnd::TVozuJSONObject> o;
  fnd::TVozuJSONArray* lote = LoteDoRetorno(r, o);
  if (lote == nullptr) return;
  for (int i = 0; i < lote->Count(); ++i)
    if (fnd::TVozuJSONObject* item = lote->ItemAsJSONObject(i)) ProcessarMensagemErrosJson(*item, r, "Erros");
  r.Sucesso = r.Erros().Count() == 0;
}

void TVozuNFSeProviderCittaAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  const std::string& id = r.NumeroRps;
  if (id.empty() || !TextoSeguroEmCaminho(id)) {
    AdicionarErro(r, "X126", "Chave da DPS não informada.");
    return;
  }
  Path = "/" + id;
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderCittaAPIPropria::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  std::unique_ptr<fnd::TVozuJSONObject> o = JsonDoRetorno(r);
  if (!o) return;
  ProcessarMensagemErrosJson(*o, r, "Erros");
  r.Sucesso = r.Erros().Count() == 0;
  r.Link = o->GetAsString("url");
  r.Situacao = o->GetAsString("status");
}

}  // namespace vero::documents::nfse
