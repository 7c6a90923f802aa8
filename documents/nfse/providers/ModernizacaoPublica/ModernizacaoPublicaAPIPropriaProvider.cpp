#include "documents/nfse/providers/ModernizacaoPublica/ModernizacaoPublicaAPIPropriaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using TP = TPassoAjuste;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
};
// The DPS and the event as they are, only without line breaks: no gzip,
// no Base64, no JSON around them, no path.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmGerar, TP::DefinirMetodo, "POST"},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

bool PareceJSON(const std::string& s) {
  const std::string t = vero::rtl::Trim(s);
  return t.size() >= 2 && ((t.front() == '{' && t.back() == '}') || (t.front() == '[' && t.back() == ']'));
}

void LerObjeto(fnd::TVozuJSONObject& o, TNFSeEventoCollection& lista) {
  for (const auto& [codigo, descricao, complemento] :
       {std::tuple{"Codigo", "Descricao", "Complemento"}, std::tuple{"codigo", "descricao", "complemento"}}) {
    if (o.GetAsString(codigo).empty()) continue;
    TNFSeEventoCollectionItem& e = *lista.New();
    e.Codigo = o.GetAsString(codigo);
    e.Descricao = o.GetAsString(descricao);
    e.Correcao = o.GetAsString(complemento);
    return;
  }
}

void LerMembro(fnd::TVozuJSONObject& resposta, const std::string& nome, TNFSeEventoCollection& lista) {
  if (resposta.IsJSONArray(nome)) {
    fnd::TVozuJSONArray* a = resposta.GetAsJSONArray(nome);
    for (int i = 0; i < a->Count(); ++i)
      if (fnd::TVozuJSONObject* o = a->ItemAsJSONObject(i)) LerObjeto(*o, lista);
  } else if (resposta.IsJSONObject(nome)) {
    LerObjeto(*resposta.GetAsJSONObject(nome), lista);
  } else if (const std::string codigo = resposta.GetAsString(nome); !codigo.empty()) {
    TNFSeEventoCollectionItem& e = *lista.New();
    e.Codigo = codigo;
    e.Descricao = resposta.GetAsString("mensagem");
  }
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoModernizacaoPublicaAPIPropria{
    .Geral = kGeral,
    .Ajustes = kAjustes,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderModernizacaoPublicaAPIPropria::CriarServiceClient(
    TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  return std::make_unique<TVozuNFSeXWebserviceModernizacaoPublicaAPIPropria>(
      &Componente(), AMetodo, url, Method.empty() ? "POST" : Method, "application/json");
}

void TVozuNFSeProviderModernizacaoPublicaAPIPropria::ProcessarMensagemErrosJson(fnd::TVozuJSONObject& AResposta,
                                                                                TNFSeWebserviceResponse& AResp,
                                                                                const std::string& AListaErros) {
  for (const std::string& nome : {AListaErros, std::string("erros"), std::string("erro")})
    LerMembro(AResposta, nome, AResp.Erros());
  for (const char* nome : {"Alertas", "alertas"}) LerMembro(AResposta, nome, AResp.Alertas());
}

void TVozuNFSeProviderModernizacaoPublicaAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  std::unique_ptr<fnd::TVozuJSONObject> o = RetornoJson(AResposta);
  if (!o) return;
  ProcessarMensagemErrosJson(*o, AResposta, "Erros");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  AResposta.Data = o->GetAsISODateTime("dataHoraProcessamento");
  AResposta.Link = o->GetAsString("chave_acesso");
  if (AResposta.Link.empty()) AResposta.Link = o->GetAsString("chaveAcesso");
  AResposta.CodigoVerificacao = AResposta.Link;
  const std::string xml = ProtegerMarcacaoEscapada(o->GetAsString("xml"));
  if (xml.empty()) return;
  // A note that cannot be read is left unread, without a message.
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(xml);
    TVozuXmlNode* inf = Filho(doc.Root(), "infNFSe");
    TVozuXmlNode* infDps = Filho(Filho(inf, "DPS"), "infDPS");
    if (inf == nullptr || infDps == nullptr) return;
    AResposta.NumeroNota = Texto(inf, "nNFSe");
    if (TVozuXmlNode* dh = Filho(inf, "dhProc")) AResposta.Data = LerConteudoTag(dh, TFormatoCampo::fcDataHora).AsDateTime();
    AResposta.SetXmlRetorno(xml);
    TNotaFiscal& nota =
        CarregarXmlNfse(Componente().NotasFiscais().FindByRps(Texto(infDps, "nDPS")), doc.Root()->OuterXml());
    SalvarXmlNfse(nota, AResposta.NumeroNota);
  } catch (const std::exception&) {
  }
}

void TVozuNFSeXWebserviceModernizacaoPublicaAPIPropria::DefinirHeaders(fnd::THttpHeader& AHeaders) {
  TVozuNFSeXWebservicePadraoNacional::DefinirHeaders(AHeaders);
  const auto& e = Componente->Configuracoes().Geral().Emitente();
  AHeaders.AddHeader("Authorization", "Basic " + fnd::EncodeBase64(e.WSUser + ":" + e.WSSenha));
}

std::string TratarRespostaModernizacaoPublica(const std::string& ATexto) {
  if (ATexto.find("%PDF-") != std::string::npos) return ATexto;
  std::string t = ATexto;
  if (PareceJSON(t) && t.find("\"sucesso\":\"false\"") != std::string::npos)
    t = fnd::TVozuJSONObject::Parse(t)->GetAsString("mensagem");
  if (PareceJSON(t)) return t;
  return RespostaNaoJSONPadraoNacional(t);
}

std::string TVozuNFSeXWebserviceModernizacaoPublicaAPIPropria::TratarXmlRetornado(const std::string& aXML) {
  return TratarRespostaModernizacaoPublica(fnd::UTF8ToNativeString(TVozuNFSeXWebserviceRest::TratarXmlRetornado(aXML)));
}

}  // namespace vero::documents::nfse
