#include "documents/nfse/providers/IPM/IPM204Provider.h"

#include <exception>
#include <vector>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/IPM/IPMProvider.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::Filho;
using leitura::Texto;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\n"),
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), ""),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve204};

// Each message's root content in "net:<root>", the action the namespace,
// "#" and the root, the answer under "return".
constexpr TOperacaoSoap Op(TMetodo m, std::string_view raiz, std::string_view resposta,
                           std::string_view antes = {}) {
  return {.Metodo = m, .Operacao = raiz, .Prefixo = "net", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::NameSpaceCardinal, .Resposta1 = "return",
          .Resposta2 = resposta, .Antes = antes, .SemRaiz = true};
}
constexpr std::string_view kTeste = "<EnvioTeste>1</EnvioTeste>";
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfseEnvio", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsEnvio", "ConsultarNFSePorRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
       "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta"),
};
// In homologation the sends carry the test marker first.
constexpr TOperacaoSoap kOperacoesHomologacao[] = {
    Op(TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta", kTeste),
    Op(TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta", kTeste),
    Op(TMetodo::tmGerar, "GerarNfseEnvio", "GerarNfseResposta", kTeste),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta", kTeste),
};
// The DANFSe: the path the preparing step set, no body, the base's
// authorization (no Basic header).
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmObterDANFSE, .Path = "{Path}", .MetodoHTTP = "GET", .MimeType = "application/json",
     .Corpo = TCorpoRest::Nenhum, .Autenticacao = TAutenticacaoHttp::Padrao},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceIPM204,
    .NameSpaceHomologacao = kNameSpaceIPM204,
    .Operacoes = kOperacoes,
    .OperacoesRest = kOperacoesRest,
    .Autenticacao = TAutenticacaoHttp::Basic,
    .OperacoesHomologacao = kOperacoesHomologacao,
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string TextoEntre(const std::string& t, std::string_view ini, std::string_view fim) {
  const size_t a = t.find(ini);
  if (a == std::string::npos) return {};
  const size_t b = t.find(fim, a + ini.size());
  return b == std::string::npos ? std::string() : t.substr(a + ini.size(), b - a - ini.size());
}

// Under a root of its own, as the reply steps read the lists of the
// document element.
std::string MensagemABRASF(const std::string& codigo, const std::string& mensagem) {
  return "<a><ListaMensagemRetorno><MensagemRetorno><Codigo>" + codigo + "</Codigo><Mensagem>" + mensagem +
         "</Mensagem><Correcao></Correcao></MensagemRetorno></ListaMensagemRetorno></a>";
}

// What holds a reply's NFS-e: the CompNfse's "item" when it has one.
TVozuXmlNode* Portador(TVozuXmlNode* comp) {
  TVozuXmlNode* item = Filho(comp, "item");
  return item != nullptr ? item : comp;
}

TNotaFiscal* NotaPorNumero(TNotasFiscais& notas, const std::string& numero, bool porRps) {
  for (int i = 0; i < notas.Count(); ++i) {
    TNFSe& n = notas.Items(i).NFSe();
    if ((porRps ? n.IdentificacaoRps.Numero : n.Numero) == numero) return &notas.Items(i);
  }
  return nullptr;
}

}  // namespace

std::string TratarRetornoIPM204(const std::string& AResposta,
                                const std::function<std::string(const std::string&)>& AExtrairBody) {
  return TratarRetornoComumIPM(
      AResposta, AExtrairBody,
      [](fnd::TVozuJSONObject& retorno) {
        // The JSON texts, their entities decoded, enter the message as text.
        const auto texto = [&](const char* membro) {
          return fnd::EscaparTextoXml(fnd::ParseText(retorno.GetAsString(membro), true, true));
        };
        return MensagemABRASF(texto("code"), texto("msg"));
      },
      [](std::string r) {
        if (r.find("<retorno><msg>") != std::string::npos)
          r = MensagemABRASF(TextoEntre(r, "<code>", "</code>"), TextoEntre(r, "<msg>", "</msg>"));
        r = fnd::ParseText(r, true, true);
        r = vero::rtl::StringReplace(r, "&", "&amp;", vero::rtl::rfReplaceAll);
        return vero::rtl::Trim(r);
      });
}

extern const TDefinicaoProvedor kDefinicaoIPM204{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Schema = "nfse_rt.xsd",
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Misto1,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_IPM204",
    .Leitor = "TNFSeR_IPM204",
};

// ======== client ========

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderIPM204::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  if (AjustarClienteIPM(GetConfigGeral(), AMetodo))
    return std::make_unique<TVozuNFSeXWebserviceIPM204>(kCliente, &Componente(), AMetodo, url + Path,
                                                        Method.empty() ? "GET" : Method, "application/json");
  Method = "POST";
  return std::make_unique<TVozuNFSeXWebserviceIPM204>(kCliente, &Componente(), AMetodo, url, "POST", "text/xml");
}

void TVozuNFSeProviderIPM204::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  if (AMetodo == TMetodo::tmObterDANFSE) return;
  TVozuNFSeProviderIPM204Base::ValidarSchema(AResposta, AMetodo);
}

void TVozuNFSeProviderIPM204::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::ObterDANFSE)
    return PrepararObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(AResposta));
  TVozuNFSeProviderIPM204Base::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderIPM204::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::ObterDANFSE)
    return TratarRetornoObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(AResposta));
  TVozuNFSeProviderIPM204Base::TratarRetorno(AServico, AResposta);
}

// ======== replies ========

void TVozuNFSeProviderIPM204::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r);
  if (const TVozuXmlNode* f = Filho(raiz, "DataRecebimento"))
    r.Data = LerConteudoTag(f, FormatoDataRecebimento).AsDateTime();
  r.Protocolo = Texto(raiz, "Protocolo");
  if (r.ModoEnvio == TmodoEnvio::meLoteSincrono || r.ModoEnvio == TmodoEnvio::meUnitario) {
    TVozuXmlNode* lista = Filho(raiz, "ListaNfse");
    if (lista == nullptr) return Erro(r, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    ProcessarMensagemErros(lista, r);
    const auto comps = lista->ChildNodes().FindAllLocal("CompNfse");
    if (comps.empty()) return Erro(r, "X203", "Não foi retornado nenhuma NFSe.");
    for (TVozuXmlNode* comp : comps) {
      TVozuXmlNode* nfse = Filho(Portador(comp), "Nfse");
      if (nfse == nullptr) break;
      TVozuXmlNode* inf = Filho(nfse, "InfNfse");
      r.NumeroNota = Texto(inf, "Numero");
      r.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
      TVozuXmlNode* declaracao = Filho(inf, "DeclaracaoPrestacaoServico");
      if (declaracao == nullptr) declaracao = Filho(inf, "Rps");
      if (declaracao == nullptr) break;
      TVozuXmlNode* infDecl = Filho(declaracao, "InfDeclaracaoPrestacaoServico");
      if (infDecl == nullptr) break;
      std::string numeroRps;
      if (TVozuXmlNode* rps = Filho(infDecl, "Rps")) {
        TVozuXmlNode* ident = Filho(rps, "IdentificacaoRps");
        if (ident == nullptr) break;
        numeroRps = Texto(ident, "Numero");
      }
      TNotaFiscal& nota =
          CarregarXmlNfse(NotaPorNumero(Componente().NotasFiscais(), numeroRps, true), *comp);
      SalvarXmlNfse(nota, r.NumeroNota);
    }
  }
  r.Sucesso = r.Erros().Count() == 0;
}

std::vector<TVozuXmlNode*> TVozuNFSeProviderIPM204::NotasDaLista(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r) {
  TVozuXmlNode* lista = Filho(ARaiz, "ListaNfse");
  if (lista == nullptr) {
    Erro(r, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return {};
  }
  ProcessarMensagemErros(lista, r);
  r.Sucesso = r.Erros().Count() == 0;
  std::vector<TVozuXmlNode*> comps = lista->ChildNodes().FindAllLocal("CompNfse");
  if (comps.empty()) Erro(r, "X203", "Não foi retornado nenhuma NFSe.");
  return comps;
}

void TVozuNFSeProviderIPM204::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  r.Situacao = "3";
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r);
  std::string situacao = Texto(raiz, "Situacao");
  if (situacao.empty()) situacao = Texto(raiz, "SituacaoLoteRps");
  if (!situacao.empty()) r.Situacao = situacao;
  const std::vector<TVozuXmlNode*> comps = NotasDaLista(raiz, r);
  if (comps.empty()) return;
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* nfse = Filho(Portador(comp), "Nfse");
    if (nfse == nullptr || !LerNfse(nfse, comp, r)) return Erro(r, "X203", "Não foi retornado nenhuma NFSe.");
    r.Situacao = "4";
  }
}

void TVozuNFSeProviderIPM204::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r) {
  const TtpConsulta tipo = r.InfConsultaNFSe().tpConsulta;
  if (tipo != TtpConsulta::tcPorFaixa && tipo != TtpConsulta::tcServicoPrestado)
    return TVozuNFSeProviderIPM204Base::TratarRetornoConsultaNFSe(r);
  TNotasFiscais& notas = Componente().NotasFiscais();
  notas.Clear();
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r);
  const std::vector<TVozuXmlNode*> comps = NotasDaLista(raiz, r);
  if (comps.empty()) return;
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* inf = Filho(Filho(Portador(comp), "Nfse"), "InfNfse");
    if (inf == nullptr || Filho(inf, "Numero") == nullptr) return;
    const std::string numero = Texto(inf, "Numero");
    TNotaFiscal& nota = CarregarXmlNfse(NotaPorNumero(notas, numero, false), *comp);
    SalvarXmlNfse(nota, numero);
  }
}

// ======== DANFSe ========

void TVozuNFSeProviderIPM204::PrepararObterDANFSE(TNFSeObterDANFSEResponse& r) {
  Path = CaminhoDANFSeIPM(r.ChaveNFSe);
  if (Path.empty()) return Erro(r, "X118", "Chave da NFSe não informada.");
  r.SetXmlEnvio(Path);
  r.Metodo = TMetodo::tmObterDANFSE;
  Method = "GET";
}

void TVozuNFSeProviderIPM204::TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& r) {
  LerDANFSeIPM(
      r, [&](const std::string& APdf) { return SalvarPDFNfse(r.ChaveNFSe, APdf); },
      [&](const std::string& ACodigo, const std::string& ADescricao) { Erro(r, ACodigo, ADescricao); });
}

}  // namespace vero::documents::nfse
