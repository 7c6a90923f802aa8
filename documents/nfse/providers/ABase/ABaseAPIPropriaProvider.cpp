#include "documents/nfse/providers/ABase/ABaseAPIPropriaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::DataHora;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using A = TVozuNFSeXAutenticacao;
using TP = TPassoAjuste;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarEvento>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::EnviarEvento>(), "pedRegEvento_v1.01.xsd"),
};

// The DPS and the event request go as they are, without line breaks.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmGerar, TP::DefinirPath, "/recepcionardps"},
    {TMetodo::tmGerar, TP::DefinirMetodo, "POST"},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::DefinirPath, "/CancelarNfse"},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

// Its answers are XML; the event may still come as the national JSON.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Protocolo|Erros|Erro"},
    {TServicoNFSe::ConsultaLoteRps, "Situacao|Erros|Erro"},
    {TServicoNFSe::ConsultaNFSeporRps, "NFSe|StatusProcessamento|ChaveAcesso|Erros|Erro"},
    {TServicoNFSe::EnviarEvento, "CancelarNfseResponse|Erros|Erro|eventoXmlGZipB64"},
};

constexpr TDefinicaoClienteSoap kCabecalhos{.Autenticacao = TAutenticacaoHttp::Bearer};

constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};

// The reply's root, or nullptr after "X201" for an empty reply.
TVozuXmlNode* Raiz(TNFSeWebserviceResponse& r, TVozuXmlDocument& doc) {
  if (r.XmlRetorno().empty()) {
    TNFSeEventoCollectionItem& e = *r.Erros().New();
    e.Codigo = "X201";
    e.Descricao = "WebService retornou um XML vazio.";
    return nullptr;
  }
  doc.LoadFromXml(r.XmlRetorno());
  return doc.Root();
}

void Item(TNFSeEventoCollection& lista, const std::string& codigo, const std::string& descricao,
          const std::string& correcao) {
  TNFSeEventoCollectionItem& e = *lista.New();
  e.Codigo = codigo;
  e.Descricao = descricao;
  e.Correcao = correcao;
}

// The first element of that name in the text, itself included; "" without.
std::string PrimeiroElemento(const std::string& t, const std::string& nome) {
  size_t ini = 0;
  for (;;) {
    ini = t.find("<" + nome, ini);
    if (ini == std::string::npos) return {};
    const char c = ini + nome.size() + 1 < t.size() ? t[ini + nome.size() + 1] : '\0';
    if (c == '>' || c == ' ' || c == '/' || c == '\t' || c == '\r' || c == '\n') break;
    ++ini;
  }
  const size_t fim = t.find("</" + nome + ">", ini);
  if (fim == std::string::npos) return {};
  return t.substr(ini, fim + nome.size() + 3 - ini);
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoABaseAPIPropria{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderABaseAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  const bool xml = AMetodo == TMetodo::tmGerar || AMetodo == TMetodo::tmEnviarEvento;
  return std::make_unique<TVozuNFSeXWebserviceABaseAPIPropria>(
      &Componente(), AMetodo, url + Path, Method.empty() ? "POST" : Method,
      xml ? "application/xml; charset=utf-8" : "application/json");
}

void TVozuNFSeProviderABaseAPIPropria::ProcessarMensagemErrosXml(TVozuXmlNode* ARaiz,
                                                                 TNFSeWebserviceResponse& AResposta,
                                                                 const std::string& ALista,
                                                                 const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  if (TVozuXmlNode* lista = Filho(ARaiz, ALista)) {
    std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal(AMensagem);
    if (itens.empty()) itens.push_back(lista);
    for (TVozuXmlNode* i : itens) {
      const std::string codigo = Texto(i, "Codigo");
      const std::string descricao = Texto(i, "Descricao");
      const std::string correcao = Texto(i, "Correcao");
      if ((codigo.empty() && descricao.empty()) || (descricao.empty() && correcao.empty())) continue;
      Item(codigo.find("L000") != std::string::npos ? AResposta.Alertas() : AResposta.Erros(), codigo, descricao,
           correcao);
    }
  }
  TVozuXmlNode* erros = Filho(ARaiz, "Erros");
  if (erros == nullptr) return;
  const std::vector<TVozuXmlNode*> itens = erros->ChildNodes().FindAllLocal(AMensagem);
  for (TVozuXmlNode* i : itens) {
    const std::string descricao = Texto(i, "Descricao");
    if (!descricao.empty()) Item(AResposta.Alertas(), Texto(i, "Codigo"), descricao, Texto(i, "Correcao"));
  }
  if (itens.empty()) {
    const std::string erro = Texto(erros, "Erro");
    if (!erro.empty()) Item(AResposta.Alertas(), Texto(erros, "Codigo"), erro, Texto(erros, "Correcao"));
  }
}

void TVozuNFSeProviderABaseAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = Raiz(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErrosXml(raiz, AResposta);
  AResposta.Data = DataHora(raiz, "DataHoraRecebimento");
  AResposta.Protocolo = Texto(raiz, "Protocolo");
}

void TVozuNFSeProviderABaseAPIPropria::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    AdicionarErro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  // The protocol is a path element: it cannot climb or add a query.
  Path = "/consultarlotedps/" + fnd::EncodeURLElement(AResposta.Protocolo);
  AResposta.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderABaseAPIPropria::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = Raiz(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErrosXml(raiz, AResposta);
  AResposta.Data = DataHora(raiz, "DataHoraRecebimento");
  AResposta.Situacao = Texto(raiz, "Situacao");
}

void TVozuNFSeProviderABaseAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumeroRps.empty()) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  Path = "/consultarnfsedps/" + fnd::EncodeURLElement(AResposta.NumeroRps);
  AResposta.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderABaseAPIPropria::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = Raiz(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErrosXml(raiz, AResposta);
  AResposta.Data = DataHora(raiz, "DataHoraRecebimento");
  AResposta.Situacao = Texto(raiz, "StatusProcessamento");
  AResposta.IdNota = Texto(raiz, "ChaveAcesso");
  const std::string nfse = PrimeiroElemento(AResposta.XmlRetorno(), "NFSe");
  if (nfse.empty()) return;
  TVozuXmlDocument docNFSe;
  docNFSe.LoadFromXml(nfse);
  TVozuXmlNode* inf = Filho(docNFSe.Root(), "infNFSe");
  if (inf == nullptr) return;
  AResposta.NumeroNota = Texto(inf, "nNFSe");
  AResposta.Data = DataHora(inf, "dhProc");
  TVozuXmlNode* infDps = Filho(Filho(inf, "DPS"), "infDPS");
  if (Filho(infDps, "nDPS") == nullptr) return;
  const std::string rps = Texto(infDps, "nDPS");
  GuardarNota(AResposta, {.NumeroNota = AResposta.NumeroNota, .NumeroRps = rps, .ChaveAcesso = AResposta.IdNota},
              Componente().NotasFiscais().FindByRps(rps), nfse, fnd::OnlyNumber(AResposta.NumeroNota), true);
  // The answer keeps the note it brought.
  AResposta.SetXmlRetorno(nfse);
}

void TVozuNFSeProviderABaseAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) {
  TVozuNFSeProviderABaseAPIPropriaBase::PrepararEnviarEvento(AResposta);
  Path = "/CancelarNfse";
  Method = "POST";
}

void TVozuNFSeProviderABaseAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) {
  if (AResposta.XmlRetorno().find("<CancelarNfseResponse>") == std::string::npos)
    return TVozuNFSeProviderABaseAPIPropriaBase::TratarRetornoEnviarEvento(AResposta);
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  if (raiz == nullptr) return;
  AResposta.Data = DataHora(raiz, "DataHoraRecebimento");
  if (TVozuXmlNode* erros = Filho(raiz, "Erros"))
    for (TVozuXmlNode* e : erros->ChildNodes().FindAllLocal("Erro"))
      Item(AResposta.Erros(), Texto(e, "Codigo"), Texto(e, "Descricao"), Texto(e, "Correcao"));
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

std::string TVozuNFSeXWebserviceABaseAPIPropria::ConsultarLoteRps(const std::string&, const std::string& AMSG) {
  return Enviar(AMSG);
}

void TVozuNFSeXWebserviceABaseAPIPropria::DefinirHeaders(vero::foundation::THttpHeader& AHeaders) {
  DefinirCabecalhosDaTabela(kCabecalhos, Componente, AHeaders, [](vero::foundation::THttpHeader&) {});
}

std::string TVozuNFSeXWebserviceABaseAPIPropria::TratarXmlRetornado(const std::string& aXML) {
  const std::string corpo = TVozuNFSeXWebservice::ExtrairBody(aXML);
  if (corpo.find("%PDF-") != std::string::npos) return corpo;
  std::string t = LimparRetorno(kLimpeza, corpo, [](const std::string& s) { return s; });
  if (t.rfind("<Erro>", 0) == 0) {
    const size_t fim = t.find("</Erro>");
    const std::string erro = fim == std::string::npos ? t.substr(6) : t.substr(6, fim - 6);
    t = "<a><Erros><Erro><Codigo></Codigo><Descricao>" + erro + "</Descricao></Erro></Erros></a>";
  }
  return t;
}

}  // namespace vero::documents::nfse
