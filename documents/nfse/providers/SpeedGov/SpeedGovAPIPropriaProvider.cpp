/*
 * Fits the national provider to this API with a small table of defaults, message adjustments and a
 * few overrides. A request's address is the configured URL followed by Path, and its verb is
 * Method, so both have to be set before the service client is created. On the way back the client
 * first rewrites a {"Message"} reply as an "erros" list. The provider then wraps bare error
 * objects and sorts what it finds into Erros and Alertas.
 */
#include "documents/nfse/providers/SpeedGov/SpeedGovAPIPropriaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using S = TVozuNFSeXServicosDispobilizados;
using TP = TPassoAjuste;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
};

// The DPS and the event request go as they are, without line breaks; the
// event to the operation's address itself.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmGerar, TP::DefinirPath, "/v101"},
    {TMetodo::tmGerar, TP::DefinirMetodo, "POST"},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::DefinirPath, ""},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

// Appends at most one item: "codigo_erro" comes first, "codigo" counts only when it is "E9999",
// and an object with neither adds nothing. So {"codigo":"E9999","descricao":"x"} gives one error,
// while {"codigo":"E1"} gives none.
void LerMensagemSpeedGov(fnd::TVozuJSONObject& o, TNFSeEventoCollection& lista) {
  const std::string codigo = o.GetAsString("codigo_erro");
  // The client's own error for a reply that is no answer ({"Message"}, a
  // page) is read as the national error it is, or it would be lost.
  if (codigo.empty() && o.GetAsString("codigo") == "E9999") {
    TNFSeEventoCollectionItem& e = *lista.New();
    e.Codigo = "E9999";
    e.Descricao = o.GetAsString("descricao");
    e.Correcao = o.GetAsString("complemento");
    return;
  }
  if (codigo.empty()) return;
  TNFSeEventoCollectionItem& e = *lista.New();
  e.Codigo = codigo;
  e.Descricao = o.GetAsString("mensagem");
  e.Correcao = o.GetAsString("detalhes");
}

// Takes the member as an array or as a single object; a missing name or another kind of value
// leaves the list unchanged. Elements for which ItemAsJSONObject gives null are skipped.
void LerListaSpeedGov(fnd::TVozuJSONObject& resposta, const std::string& nome, TNFSeEventoCollection& lista) {
  if (resposta.IsJSONArray(nome)) {
    fnd::TVozuJSONArray* a = resposta.GetAsJSONArray(nome);
    for (int i = 0; i < a->Count(); ++i)
      if (fnd::TVozuJSONObject* o = a->ItemAsJSONObject(i)) LerMensagemSpeedGov(*o, lista);
  } else if (resposta.IsJSONObject(nome)) {
    LerMensagemSpeedGov(*resposta.GetAsJSONObject(nome), lista);
  }
}

// A bare error object or array is read as the "Erros" list.
void EmbrulharErros(TNFSeWebserviceResponse& r) {
  // [{"codigo_erro":"5"}] becomes {"Erros":[{"codigo_erro":"5"}]}, which gives the parser an
  // object as root and the list reader a name to look up. The key is searched for as plain text,
  // before any parsing.
  if (r.XmlRetorno().find("codigo_erro") != std::string::npos) r.SetXmlRetorno("{\"Erros\":" + r.XmlRetorno() + "}");
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSpeedGovAPIPropria{
    .Geral = kGeral,
    .Escritor = "TNFSeW_SpeedGovAPIPropria",
    .Leitor = "TNFSeR_SpeedGovAPIPropria",
    .Ajustes = kAjustes,
};

// With Path "/v101" the emission goes to the URL plus "/v101"; an empty Method falls back to
// "POST".
std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderSpeedGovAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  return std::make_unique<TVozuNFSeXWebserviceSpeedGovAPIPropria>(
      &Componente(), AMetodo, url + Path, Method.empty() ? "POST" : Method,
      AMetodo == TMetodo::tmGerar ? "application/xml; charset=utf-8" : "application/json");
}

// The lists add up: the caller's name, the lower-case "erros" that TratarMensagemSpeedGov writes
// and a lone "erro" all end in Erros. A caller passing "erros" itself would have that list read
// twice.
void TVozuNFSeProviderSpeedGovAPIPropria::ProcessarMensagemErrosJson(fnd::TVozuJSONObject& AResposta,
                                                                     TNFSeWebserviceResponse& AResp,
                                                                     const std::string& AListaErros) {
  for (const std::string& nome : {AListaErros, std::string("erros"), std::string("erro")})
    LerListaSpeedGov(AResposta, nome, AResp.Erros());
  for (const char* nome : {"Alertas", "alertas"}) LerListaSpeedGov(AResposta, nome, AResp.Alertas());
}

void TVozuNFSeProviderSpeedGovAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  // The wrapping has to come first, as it changes the stored reply that the inherited handler
  // works on.
  EmbrulharErros(AResposta);
  TVozuNFSeProviderSpeedGovAPIPropriaBase::TratarRetornoEmitir(AResposta);
}

// Without a protocol only the error is recorded, and Path and Method keep their earlier values. A
// protocol "12/3" is sent as "/v101/protocolo/12%2F3".
void TVozuNFSeProviderSpeedGovAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    AdicionarErro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  // The protocol is a path element: it cannot climb or add a query.
  Path = "/v101/protocolo/" + fnd::EncodeURLElement(AResposta.Protocolo);
  // The whole request lies in the address, so the path is recorded as the message sent.
  AResposta.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderSpeedGovAPIPropria::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  EmbrulharErros(AResposta);
  std::unique_ptr<fnd::TVozuJSONObject> o = fnd::TVozuJSONObject::Parse(AResposta.XmlRetorno());
  ProcessarMensagemErrosJson(*o, AResposta, "Erros");
  // Alerts do not prevent success; a single entry in Erros does.
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  // Read after a failure too: the rewritten {"Message"} reply carries both members as empty texts.
  AResposta.Data = o->GetAsISODateTime("dataHoraProcessamento");
  AResposta.IdNota = o->GetAsString("chaveAcesso");
}

std::string TVozuNFSeXWebserviceSpeedGovAPIPropria::ConsultarSituacaoLoteRps(const std::string&,
                                                                           const std::string& AMSG) {
  return Enviar(AMSG);
}

std::string TratarMensagemSpeedGov(const std::string& ATexto) {
  if (ATexto.find("{\"Message\"") == std::string::npos) return ATexto;
  std::string mensagem;
  // Cuts the text without parsing it. In {"Message":"Falha"} the separator is at 9 and the closing
  // pair at 17, so 17 - 9 - 3 = 5 characters are taken from position 12. With no closing pair the
  // rest of the text is taken; with no separator the message stays empty and E9999 is still
  // returned.
  const size_t ini = ATexto.find("\":\"");
  if (ini != std::string::npos) {
    const size_t fim = ATexto.find("\"}", ini + 3);
    mensagem = ATexto.substr(ini + 3, fim == std::string::npos ? std::string::npos : fim - ini - 3);
  }
  // The message goes into a JSON text of ours: escaped, whatever it holds.
  return "{\"tipoAmbiente\":\"\",\"versaoAplicativo\":\"\",\"dataHoraProcessamento\":\"\",\"idDps\":\"\","
         "\"chaveAcesso\":\"\",\"nfseXmlGZipB64\":\"\",\"erros\":[{\"mensagem\":\"\",\"codigo\":\"E9999\","
         "\"descricao\":\"" +
         fnd::EscaparTextoJSON(mensagem) + "\",\"complemento\":\"\"}]}";
}

// The inherited treatment runs first, so the search for {"Message"} sees its result and not the
// raw reply.
std::string TVozuNFSeXWebserviceSpeedGovAPIPropria::TratarXmlRetornado(const std::string& aXML) {
  return TratarMensagemSpeedGov(TVozuNFSeXWebservicePadraoNacional::TratarXmlRetornado(aXML));
}

}  // namespace vero::documents::nfse
