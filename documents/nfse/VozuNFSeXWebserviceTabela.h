#pragma once
// The client of a municipal system as data: one row per operation it
// offers (element, prefix, where its namespace is declared, how header and
// message travel, SOAP action, answer path) and the named steps that clean
// its reply. One generic client walks the rows over any transport; an
// operation without a row keeps the base's "not implemented" answer.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/VozuNFSeXUsernameToken.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"

namespace vero::documents::nfse {

// Where the operation prefix's declaration goes: on the operation element,
// handed to the envelope, or nowhere; PadraoNoElemento declares the service
// namespace as the default one of the operation element (a row without a
// prefix).
enum class TLocalNameSpace : uint8_t { Nenhum, NoElemento, NoEnvelope, PadraoNoElemento };
// How header and message enter their argument elements; CDATAComDeclaracao
// puts the UTF-8 XML declaration before the text inside the section;
// Direta puts the message as XML straight inside the operation element,
// with no argument element around it; EscapadaNoElemento puts it there
// escaped.
enum class TFormaMensagem : uint8_t { Escapada, CDATA, Inline, CDATAComDeclaracao, Direta, EscapadaNoElemento };
// The header's own form when it differs from the message's.
enum class TFormaCabecalho : uint8_t { ComoMensagem, Escapada, CDATA, Inline };
// The SOAP action: none, the row's text, the service namespace + "/" or "#"
// + the operation name, the city's SoapAction + the operation name, or the
// row's text as a pattern (see ExpandirModelo: {NameSpace}, {SoapAction},
// {Operacao} besides the provider's values).
// RaizOperacao: the definition's action root of the environment + the
// operation name. SoapActionOuNameSpaceCardinal: the city's SoapAction,
// else the service namespace, + "#" + the operation name.
// SoapActionBarraOuRaiz: the city's SoapAction ending in "/" (one added
// when it lacks it), else the definition's action root of the
// environment, + the row's text (the operation name when it has none).
// RaizOperacao also takes the row's text in place of the name when it has
// one. SoapActionOuRaiz: the city's SoapAction as it stands, else that
// root, + the row's text (else the name): a city that names its own base.
enum class TFormaAcao : uint8_t {
  Nenhuma, Texto, NameSpaceOperacao, NameSpaceCardinal, SoapActionOperacao, Modelo, RaizOperacao,
  SoapActionOuNameSpaceCardinal, SoapActionBarraOuRaiz, SoapActionOuRaiz
};
// Where the service namespace comes from: the definition's constant of the
// environment, or the city's services-INI value of the environment
// ("ProNameSpace"/"HomNameSpace", "ProXMLNameSpace"/"HomXMLNameSpace"), or
// the constant of the environment as a pattern of ExpandirModelo (values
// URL-encoded: a city's parameter as a host label), or such a pattern
// whose values go as they stand, which may also name {EnderecoBase} (the
// client's address up to its path) and {NomeAmbiente} ("producao" or
// "homologacao"), or the city's "ProSoapAction"/"HomSoapAction" of the
// environment (a system whose namespace is its action root).
enum class TFonteNameSpace : uint8_t {
  Constante,
  NameSpaceCidade,
  XMLNameSpaceCidade,
  Modelo,
  ModeloTexto,
  SoapActionCidade
};
// What goes into the envelope's Header: nothing, the row's text, the
// header message itself, or the client's WS-Security UsernameToken
// (TDefinicaoClienteSoap::UsernameToken), made anew for every call; Modelo:
// the row's text as a pattern of ExpandirModelo, its values as XML text
// (credentials in a header of the system's own), masked in the saved
// envelope.
enum class TCabecalhoSoap : uint8_t { Nenhum, Texto, DadosCabecalho, UsernameToken, Modelo };

struct TOperacaoSoap {
  conv::TMetodo Metodo;
  std::string_view Operacao = {};      // the system's method name; "" (no suffix): no element
  std::string_view Sufixo = {};        // appended to make the element ("Request")
  std::string_view Prefixo = {};       // of the operation element; "" none
  TLocalNameSpace NameSpace = TLocalNameSpace::NoElemento;
  std::string_view ArgCabecalho = {};  // element around the header; "" no header
  // Element around the message; "" with Inline: the message itself is the
  // operation element's content.
  std::string_view ArgMensagem = {};
  TFormaMensagem Forma = TFormaMensagem::Escapada;
  TFormaAcao Acao = TFormaAcao::Nenhuma;
  std::string_view TextoAcao = {};
  // The answer path; a step may be a pattern of ExpandirModelo
  // ("{Param.ResponseTag}"), left out when it comes out empty.
  std::string_view Resposta1 = {};
  std::string_view Resposta2 = {};
  TFormaCabecalho FormaCabecalho = TFormaCabecalho::ComoMensagem;
  // A third step of the answer path (a request wrapped twice answers so).
  std::string_view Resposta3 = {};
  TCabecalhoSoap SoapHeader = TCabecalhoSoap::Nenhum;
  std::string_view TextoSoapHeader = {};
  // Fixed blocks inside the operation element, before the arguments and
  // after them (credentials, wrapper elements); patterns of ExpandirModelo
  // whose values enter as XML text.
  std::string_view Antes = {};
  std::string_view Depois = {};
  // Written in the operation element's start tag after its name (" a=\"v\"":
  // an encoding style). An argument element may carry attributes too
  // ("xml xsi:type=\"xsd:string\""); it closes with its name alone.
  std::string_view Atributos = {};
  // Every TrocaDe in the message becomes TrocaPara once it is kept as the
  // message of record (the saved request keeps it as built).
  std::string_view TrocaDe = {};
  std::string_view TrocaPara = {};
  // The row serves only a message holding this text (one operation slot
  // that goes to two service methods by what it carries); a later row of
  // the same operation without it serves the rest.
  std::string_view SeMensagemContem = {};
  // The message goes without its root element (and its declaration): the
  // root's content alone, after the replacement above.
  bool SemRaiz = false;
  // A block put into the message before the first InserirAntesDe (none
  // there: the message as it is), a pattern of ExpandirModelo whose values
  // enter as XML text: credentials inside the message. The message of
  // record keeps it out, the saved envelope has its secrets masked.
  std::string_view InserirAntesDe = {};
  std::string_view Insercao = {};
  // With SemRaiz: the root whose content goes, found by name (any prefix,
  // case ignored); a message without it sends nothing in its place.
  std::string_view RaizDaMensagem = {};
  // Further declarations this row alone hands the envelope, after the
  // client's ("xmlns:xd=\"...\"").
  std::span<const std::string_view> Declaracoes = {};
  // The message goes, and is kept as the message of record, without its
  // first XML declaration (later ones inside it stay).
  bool SemDeclaracao = false;
  // Every TrocaCabecalhoDe in the header becomes TrocaCabecalhoPara for
  // this row alone: one header document whose root another operation
  // names otherwise.
  std::string_view TrocaCabecalhoDe = {};
  std::string_view TrocaCabecalhoPara = {};
};

// How a REST operation's body is made from the message.
enum class TCorpoRest : uint8_t {
  Mensagem,      // the message as it is (JSON or XML)
  Nenhum,        // no body (a GET: the message is the path)
  MembroJSON,    // {"<Membro>":"<message as a JSON string>"}
  GZipBase64JSON // {"<Membro>":"<message gzipped, in Base64>"}
};

// The ten operations of the ABRASF 2.0x service as most of its providers
// name them: the system's method, the operation and its answer element.
struct TOperacaoABRASFv2 {
  conv::TMetodo Metodo;
  std::string_view Operacao;
  std::string_view Resposta;
};
inline constexpr TOperacaoABRASFv2 kOperacoesABRASFv2[] = {
    {conv::TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
    {conv::TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
    {conv::TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"},
    {conv::TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
    {conv::TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
    {conv::TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
    {conv::TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
     "ConsultarNfseServicoPrestadoResposta"},
    {conv::TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"},
    {conv::TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
    {conv::TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
};
// Those ten as a provider's rows, each made by its row maker Op(method,
// operation, answer element).
template <auto Op>
constexpr std::array<TOperacaoSoap, std::size(kOperacoesABRASFv2)> OperacoesABRASFv2() {
  std::array<TOperacaoSoap, std::size(kOperacoesABRASFv2)> r{};
  for (size_t i = 0; i < r.size(); ++i)
    r[i] = Op(kOperacoesABRASFv2[i].Metodo, kOperacoesABRASFv2[i].Operacao, kOperacoesABRASFv2[i].Resposta);
  return r;
}

// The standard ABRASF 2 request wrapper: "<operation>Request" in the prefix
// nfse (its namespace on the envelope), header and message escaped in
// "nfseCabecMsg" and "nfseDadosMsg", the action the service namespace and
// the operation, the answer under "outputXML".
constexpr TOperacaoSoap OpPadraoABRASFv2(conv::TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
inline constexpr auto kOperacoesPadraoABRASFv2 = OperacoesABRASFv2<OpPadraoABRASFv2>();
// The six operations of the ABRASF 1.00 service as most of its providers
// name them, each made by Op(method, operation, answer element); a system
// whose batch answer is named otherwise gives that name.
template <auto Op>
constexpr std::array<TOperacaoSoap, 6> OperacoesABRASFv1(std::string_view ARespostaLote = "EnviarLoteRpsResposta") {
  return {Op(conv::TMetodo::tmRecepcionar, "RecepcionarLoteRps", ARespostaLote),
          Op(conv::TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
          Op(conv::TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
          Op(conv::TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
          Op(conv::TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"),
          Op(conv::TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta")};
}
// The six with the unit emission "GerarNfse" after the batch, as the
// systems that added it to a 1.00 service name it.
template <auto Op>
constexpr std::array<TOperacaoSoap, 7> OperacoesABRASFv1ComGerar() {
  const auto v1 = OperacoesABRASFv1<Op>();
  return {v1[0], Op(conv::TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"), v1[1], v1[2], v1[3], v1[4], v1[5]};
}
// Those seven as "<operation>Request" declaring the service namespace as
// its default, the message escaped in "inputXML", the action the namespace
// and the operation, the answer under "outputXML".
constexpr TOperacaoSoap OpInputXMLABRASFv1(conv::TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .NameSpace = TLocalNameSpace::PadraoNoElemento,
          .ArgMensagem = "inputXML", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "outputXML", .Resposta2 = resposta};
}
inline constexpr auto kOperacoesInputXMLComGerarABRASFv1 = OperacoesABRASFv1ComGerar<OpInputXMLABRASFv1>();
// The ten with the message as it is inside "<operation>" in the prefix nfse (its namespace on the envelope), no
// action, the answer element itself; the range query is "ConsultarNfseFaixa".
constexpr TOperacaoSoap OpMensagemNoElementoABRASFv2(conv::TMetodo m, std::string_view operacao,
                                                     std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Nenhuma, .Resposta1 = resposta};
}
inline constexpr auto kOperacoesMensagemNoElementoABRASFv2 = [] {
  auto r = OperacoesABRASFv2<OpMensagemNoElementoABRASFv2>();
  for (TOperacaoSoap& op : r)
    if (op.Metodo == conv::TMetodo::tmConsultarNFSePorFaixa) op.Operacao = "ConsultarNfseFaixa";
  return r;
}();
// The ten in lower camel case, each message in CDATA in "xml" of the
// operation element in the prefix nfse (its namespace on the envelope), no
// header and no action; the answer under "return", each service query's
// its own.
constexpr TOperacaoSoap OpCDATAABRASFv2(conv::TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA, .Resposta1 = "return", .Resposta2 = resposta};
}
inline constexpr std::array<TOperacaoSoap, 10> kOperacoesCDATAABRASFv2 = {
    OpCDATAABRASFv2(conv::TMetodo::tmRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmGerar, "gerarNfse", "GerarNfseResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmConsultarNFSePorRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
                    "ConsultarNfseServicoPrestadoResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
                    "ConsultarNfseServicoTomadoResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"),
    OpCDATAABRASFv2(conv::TMetodo::tmSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"),
};
// Its 2.03 form: both service queries answer under the plain query's name.
inline constexpr auto kOperacoesCDATAABRASFv203 = [] {
  auto r = kOperacoesCDATAABRASFv2;
  for (TOperacaoSoap& op : r)
    if (op.Metodo == conv::TMetodo::tmConsultarNFSeServicoPrestado ||
        op.Metodo == conv::TMetodo::tmConsultarNFSeServicoTomado)
      op.Resposta2 = "ConsultarNfseResposta";
  return r;
}();
// The service namespace of the standard ABRASF 2 request wrapper.
inline constexpr std::string_view kNameSpaceServicoABRASF = "http://nfse.abrasf.org.br";
// Namespaces of rows-only systems that tests or a system's own API name too.
inline constexpr std::string_view kNameSpaceMitra = "http://nfse.mitra.com.br/cruzeiro/nfse/xsd/rps_importacao_manual.xsd";
inline constexpr std::string_view kNameSpaceServicoProdata = "http://ws.prodata.com.br/nfse";
inline constexpr std::string_view kNameSpaceSiam = "http:///siam/nfse.xsd";  // its host is not known
inline constexpr std::string_view kNameSpaceTributus = "http://www.tributus.com.br/nfse/api/";
inline constexpr std::string_view kNameSpaceCoplanProducao = "Tributario_PRODUCAO_FULL";
inline constexpr std::string_view kNameSpaceISSDigital = "http://ws.supernova.com.br/";
// The environments a further header goes in.
enum class TAmbienteCabecalho : uint8_t { Todos, Producao, Homologacao };
// A further request header; the value is a pattern of ExpandirModelo.
struct TCabecalhoHttp {
  std::string_view Nome;
  std::string_view Valor;
  TAmbienteCabecalho Ambiente = TAmbienteCabecalho::Todos;
};

// The authorization header a client sends: none (the base rule), "Bearer "
// + the access key, "Basic " + Base64(user ":" password), the access key
// alone under the definition's header name, or "Basic " + Base64(access
// key ":" secret phrase) (a client identifier and its secret).
enum class TAutenticacaoHttp : uint8_t { Padrao, Bearer, Basic, Token, BasicChaveFrase };

// One REST operation: where it goes and what it carries.
struct TOperacaoRest {
  conv::TMetodo Metodo;
  // Appended to the operation's address; a pattern of ExpandirModelo whose
  // values enter URL-encoded ({Path}: the provider's current path as it is);
  // errors show the address with its secrets masked.
  std::string_view Path = {};
  std::string_view MetodoHTTP = {};  // "" the provider's or the definition's
  std::string_view MimeType = {};    // "" the definition's
  TCorpoRest Corpo = TCorpoRest::Mensagem;
  std::string_view Membro = {};
  std::string_view Resposta1 = {};
  std::string_view Resposta2 = {};
  // Headers of this operation alone, each in place of the client's of the
  // same name (a token request sends the key the later ones do not).
  std::span<const TCabecalhoHttp> Cabecalhos = {};
  // This operation's authorization in place of the client's (a token
  // request that authenticates otherwise than the calls after it).
  std::optional<TAutenticacaoHttp> Autenticacao = {};
  // The client's further headers left out: the row's own alone.
  bool SoCabecalhosDaLinha = false;
};

// A national JSON request of an own API: the message to the current path, by the method the national steps set.
constexpr TOperacaoRest OperacaoJsonNacional(conv::TMetodo m) {
  return {.Metodo = m, .Path = "{Path}", .MimeType = "application/json", .Corpo = TCorpoRest::Mensagem};
}



// One step of the reply clean-up.
enum class TPassoLimpeza : uint8_t {
  Base,  // the client base's (the Body's content)
  ConverteANSItoUTF8,
  ParseText,
  RemoverDeclaracaoXML,
  RemoverTodasDeclaracoesXML,
  RemoverEspacosEntreTags,
  LimparTextoRetorno,
  RemoverPrefixosDesnecessarios,
  RemoverCDATA,
  Substituir,        // every De by Para
  SubstituirSeTiver, // every De by Para when the text holds Se
  // A page in place of the reply (the text holds Se) becomes one message
  // of ListaDeUmaMensagem and ends the chain: the text between the first
  // De and the next Para, decoded and cleaned ...
  PaginaParaMensagem,
  // ... or the content of the first element named De (any prefix), as it
  // stands.
  PaginaParaMensagemDoElemento,
  // The text as it is so far when it holds Se (a binary document the
  // later steps would damage).
  PararSeTiver,
  // De (an XML declaration) put first when the text has none.
  InserirDeclaracaoXML,
  // A JSON service's reply ends the chain as it is when it is JSON (a
  // trimmed text in braces or brackets) or a PDF; any other text (a page,
  // a bare error line) becomes {"erros":[{"codigo":De,"descricao":text}]}.
  TextoParaErroJSON,
  // A reply that is no XML (no "<" and ">" once its declaration is off; not
  // empty) becomes one message of ListaDeUmaMensagem, its text as text,
  // and ends the chain.
  TextoParaMensagem,
  // Accented letters by their bare ones, the whole text.
  TiraAcentos,
  // The text without the blanks and control characters at its ends (a
  // marker taken out before the XML leaves them).
  Aparar,
  // Every "&" that opens none of the five XML entities escaped, and the
  // characters 0, 11 and 12 dropped: a reply with a bare "&" in a link
  // parses, one with an entity keeps it.
  EntidadesXml,
  // ParseText outside the CDATA sections, whose content is unwrapped as
  // it stands: an answer escaped or in CDATA comes out as its XML, and a
  // "&amp;" inside the section stays one.
  ParseTextForaDeCDATA,
  // The text without a leading UTF-8 byte-order mark (only there: a PDF's
  // bytes may hold the same three anywhere).
  RemoverUTF8BOM,
  // A reply that is no XML (lacking "<" or ">") becomes De + the text +
  // Para with its entities decoded (ParseText) and ends the chain: a bare
  // error line read by the reply's own shape.
  TextoEnvolvido
};
struct TLimpeza {
  TPassoLimpeza Passo;
  std::string_view De = {};
  std::string_view Para = {};
  std::string_view Se = {};
};
// The clean-up most replies take, in its order: the base's steps and the
// entities decoded (kLimpezaTexto), the XML declaration dropped
// (kLimpezaPadrao), then the spaces between tags dropped and the reply's
// text cleaned (kLimpezaCompacta).
inline constexpr TLimpeza kPassosLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};
inline constexpr std::span<const TLimpeza> kLimpezaTexto{kPassosLimpeza, 2};
inline constexpr std::span<const TLimpeza> kLimpezaPadrao{kPassosLimpeza, 3};
inline constexpr std::span<const TLimpeza> kLimpezaCompacta{kPassosLimpeza};
// Other clean-ups several systems share, named by what follows the base's
// steps: Padrao, the entities decoded and the declaration dropped;
// SemEspacos, then the spaces between tags dropped; Limpa, the reply's text
// cleaned; SemPrefixos, the needless prefixes dropped; TextoPrimeiro, the
// text cleaned before the entities are decoded.
inline constexpr std::span<const TLimpeza> kLimpezaSemEspacos{kPassosLimpeza, 4};
inline constexpr TLimpeza kPassosLimpezaLimpa[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
inline constexpr std::span<const TLimpeza> kLimpezaLimpa{kPassosLimpezaLimpa, 4};
inline constexpr std::span<const TLimpeza> kLimpezaLimpaCompacta{kPassosLimpezaLimpa};
inline constexpr TLimpeza kLimpezaPadraoSemPrefixos[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
inline constexpr TLimpeza kPassosLimpezaSemEspacosSemPrefixos[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::LimparTextoRetorno},
};
inline constexpr std::span<const TLimpeza> kLimpezaSemEspacosSemPrefixos{kPassosLimpezaSemEspacosSemPrefixos, 5};
inline constexpr std::span<const TLimpeza> kLimpezaCompactaSemPrefixos{kPassosLimpezaSemEspacosSemPrefixos};
inline constexpr TLimpeza kPassosLimpezaTextoPrimeiro[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
inline constexpr std::span<const TLimpeza> kLimpezaTextoPrimeiroCompacta{kPassosLimpezaTextoPrimeiro, 5};
inline constexpr std::span<const TLimpeza> kLimpezaTextoPrimeiroCompactaSemPrefixos{kPassosLimpezaTextoPrimeiro};
inline constexpr TLimpeza kLimpezaTextoPrimeiroSemPrefixos[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
inline constexpr TLimpeza kLimpezaSoPrefixos[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
inline constexpr TLimpeza kLimpezaTextoSemPrefixos[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
// A system's own steps after the first NBase of those (3: kLimpezaPadrao, 5: kLimpezaCompacta).
template <size_t NBase, size_t N>
constexpr std::array<TLimpeza, NBase + N> PassosLimpezaCom(const TLimpeza (&APassos)[N]) {
  static_assert(NBase <= std::size(kPassosLimpeza));
  std::array<TLimpeza, NBase + N> r{};
  for (size_t i = 0; i < NBase; ++i) r[i] = kPassosLimpeza[i];
  for (size_t i = 0; i < N; ++i) r[NBase + i] = APassos[i];
  return r;
}
template <size_t N>
constexpr std::array<TLimpeza, 3 + N> LimpezaPadraoCom(const TLimpeza (&APassos)[N]) {
  return PassosLimpezaCom<3>(APassos);
}
template <size_t N>
constexpr std::array<TLimpeza, 5 + N> LimpezaCompactaCom(const TLimpeza (&APassos)[N]) {
  return PassosLimpezaCom<5>(APassos);
}
// The compact clean-up, the needless prefixes dropped and every "&" escaped (kLimpezaCompactaEscapada), then trimmed.
inline constexpr auto kPassosLimpezaCompactaEscapada = LimpezaCompactaCom({{TPassoLimpeza::RemoverPrefixosDesnecessarios},
                                                                     {TPassoLimpeza::Substituir, "&", "&amp;"},
                                                                     {TPassoLimpeza::Aparar}});
inline constexpr std::span<const TLimpeza> kLimpezaCompactaEscapada{kPassosLimpezaCompactaEscapada.data(), 7};
inline constexpr std::span<const TLimpeza> kLimpezaCompactaEscapadaAparada{kPassosLimpezaCompactaEscapada};

// Every De by Para in a text.
struct TTrocaTexto {
  std::string_view De;
  std::string_view Para;
};

// A provider's client as rows: SOAP operations, REST operations, the
// headers every request carries and the reply's clean-up.
struct TDefinicaoClienteSoap {
  // The service namespace of each environment (homologation: the web
  // services' environment code 2).
  std::string_view NameSpaceProducao = {};
  std::string_view NameSpaceHomologacao = {};
  std::span<const TOperacaoSoap> Operacoes = {};
  std::span<const TLimpeza> Limpeza = {};
  TFonteNameSpace FonteNameSpace = TFonteNameSpace::Constante;
  std::span<const TOperacaoRest> OperacoesRest = {};
  TAutenticacaoHttp Autenticacao = TAutenticacaoHttp::Padrao;
  std::string_view NomeToken = {};  // the header of TAutenticacaoHttp::Token
  std::span<const TCabecalhoHttp> Cabecalhos = {};
  // Further namespace declarations every SOAP operation hands the envelope
  // ("xmlns:xsd=\"...\""), after the operation prefix's own; "{NameSpace}"
  // in one is the service namespace of the environment.
  std::span<const std::string_view> Declaracoes = {};
  // No HTTP status is a failure: the reply is read whatever it came with.
  bool QualquerCodigoHTTP = false;
  // The action roots of TFormaAcao::RaizOperacao, per environment.
  std::string_view RaizAcaoProducao = {};
  std::string_view RaizAcaoHomologacao = {};
  // Applied in order to the message of every SOAP row (not to the header)
  // before it enters its element; the message kept for the saved request
  // is the one the provider made.
  std::span<const TTrocaTexto> TrocasMensagem = {};
  // The message itself carries secrets of the issuer (keys inside it): the
  // saved request and envelope have each secret's value, as text and as
  // escaped text, masked.
  bool SegredosNaMensagem = false;
  // Rows that replace those of Operacoes in homologation (an operation
  // without a row here keeps its Operacoes row).
  std::span<const TOperacaoSoap> OperacoesHomologacao = {};
  // Rows that replace those of Operacoes for a city whose parameter
  // ParametroOperacoes, read as a whole number (absent or no number: 0),
  // is ValorParametroOperacoes: a system with two request forms chosen
  // per city. An operation without a row here keeps its Operacoes row.
  std::string_view ParametroOperacoes = {};
  int ValorParametroOperacoes = 0;
  std::span<const TOperacaoSoap> OperacoesDoParametro = {};
  // The UsernameToken of the rows whose SoapHeader asks for it.
  const TUsernameToken* UsernameToken = nullptr;
  // A SOAP row's reply is the content of its answer element, not the
  // element: the system's own document inside a result element of the
  // WSDL.
  bool ConteudoDaResposta = false;
  // JSON members of a reply whose text values are masked in its saved
  // copies (a token the answer hands out).
  std::span<const std::string_view> MembrosSecretos = {};
};

// The UsernameToken header of a call, from the issuer's user and password
// (or CNPJ), once as sent and once with the password masked (what is
// saved); one nonce and creation time for both. No token: a row's fault,
// raised.
struct TCabecalhosToken {
  std::string Enviado;
  std::string Mascarado;
};
TCabecalhosToken CabecalhosUsernameToken(TVozuNFSeX* AComponente, const TUsernameToken* AToken);

// The text with every secret of the component (password, access and
// authorization keys, secret phrase) masked where it is a whole element
// content, raw, escaped once or twice, in a message or one escaped into it,
// or a whole JSON text value.
std::string MascararSegredos(TVozuNFSeX* AComponente, const std::string& ATexto);

// The text with the string value of every member of those names masked
// wherever it stands ("name": "value"); the rest as it is.
std::string MascararMembrosJSON(const std::string& ATexto, std::span<const std::string_view> AMembros);

// One message with an empty code in the ABRASF list form, under a root
// "a" that the reply walk returns whole: how a system's error page
// reaches the reply steps as an error.
std::string ListaDeUmaMensagem(const std::string& AMensagem);

// How a pattern's values are written where they go.
enum class TEscapeModelo : uint8_t { TextoXml, URL, CabecalhoHttp, Nenhum };

// A pattern with "{Name}" placeholders filled by AValor (nullopt: a name it
// does not know, raised with the name: a row's fault); "{Name|minusculas}"
// takes the value with its ASCII letters in lower case, "{Name|aparado}"
// without its leading and trailing blanks, "{Name|md5}" as the MD5 digest
// of its bytes in 32 lower-case hexadecimal digits (a masked value stays
// masked), "{Name|caixaalta}" with its ASCII letters in upper case,
// "{Name|sha1base64}" as the SHA-1 digest of its bytes in Base64 (masked
// stays masked); filters chain left to right ("{Senha|caixaalta|sha1base64}").
// Each value is
// escaped for where it goes; "{{" is a literal "{". A header value loses
// CR and LF, so a caller's value cannot start a header of its own.
std::string ExpandirModelo(std::string_view AModelo,
                           const std::function<std::optional<std::string>(std::string_view)>& AValor,
                           TEscapeModelo AEscape);

// The values every pattern of a client may name: the issuer's credentials
// ({Usuario}, {Senha}, {ChaveAcesso}, {ChaveAutoriz}, {FraseSecreta}), the
// {Token} of the component's last token request (masked as they are), its
// {CNPJ} (digits) and {InscMun}, the city's {CodIBGE}, the environment's
// city {NameSpace} and {SoapAction}, a parameter of the city's provider
// ("Params") as {Param.<name>} (empty when absent), or as
// {ParamAmbiente.<name>} the parameter <name> + "Producao" or <name> +
// "Homologacao" by the environment; with AMascarar the
// secrets come masked
// (what is saved to a file). nullopt for another name.
std::optional<std::string> ValorDoComponente(TVozuNFSeX* AComponente, std::string_view ANome, bool AMascarar);
// A parameter of the city's provider ("Params") as a whole number; absent,
// empty or not a number (or no provider): 0.
int ParametroInteiroDaCidade(TVozuNFSeX* AComponente, std::string_view ANome);
// The REST row of an operation, or nullptr.
const TOperacaoRest* OperacaoRest(const TDefinicaoClienteSoap& ADefinicao, conv::TMetodo AMetodo);
// The body of a REST row around the message.
std::string CorpoRest(const TOperacaoRest& AOperacao, const std::string& AMensagem);
// The SOAP action of a row, given the service namespace and the city's
// SoapAction of the environment.
std::string AcaoOperacao(const TOperacaoSoap& AOperacao, const std::string& ANameSpace, const std::string& ASoapAction,
                         const std::function<std::optional<std::string>(std::string_view)>& AValor);

// The action of a row whose form takes the definition's action root
// (RaizOperacao, SoapActionBarraOuRaiz, SoapActionOuRaiz), given the city's SoapAction and
// that root of the environment; "" for another form.
std::string AcaoComRaiz(const TOperacaoSoap& AOperacao, const std::string& ASoapAction, std::string_view ARaiz);

// The namespace declarations a row hands the envelope: its prefix's when
// declared there, then the client's further ones.
std::vector<std::string> DeclaracoesOperacao(const TDefinicaoClienteSoap& ADefinicao, const TOperacaoSoap& AOperacao,
                                             const std::string& ANameSpace);
// The header with the row's TrocaCabecalhoDe replaced by
// TrocaCabecalhoPara.
std::string CabecalhoDaOperacao(const TOperacaoSoap& AOperacao, const std::string& ACabecalho);
// The message with the row's TrocaDe replaced by TrocaPara, then without
// its root when the row says so.
std::string TrocarNaMensagem(const TOperacaoSoap& AOperacao, const std::string& AMensagem);
// The message as the row takes it: without its first XML declaration when
// the row says so, else as it is.
std::string MensagemDaOperacao(const TOperacaoSoap& AOperacao, const std::string& AMensagem);
// The message with the row's Insercao before its first InserirAntesDe.
std::string InserirNaMensagem(const TOperacaoSoap& AOperacao, const std::string& AMensagem,
                              const std::function<std::optional<std::string>(std::string_view)>& AValor);
// The first row of an operation that serves the message (its
// SeMensagemContem empty or held by it), or nullptr.
const TOperacaoSoap* OperacaoSoap(const TDefinicaoClienteSoap& ADefinicao, conv::TMetodo AMetodo,
                                  const std::string& AMensagem = {});
// The request body of a row around header and message; AValor fills the
// row's fixed blocks (none: blocks without placeholders). A Direta row
// without an operation element is the message alone.
std::string CorpoOperacao(const TOperacaoSoap& AOperacao, const std::string& ANameSpace, const std::string& ACabecalho,
                          const std::string& AMensagem,
                          const std::function<std::optional<std::string>(std::string_view)>& AValor = {});
// The message with the client's replacements applied.
std::string AplicarTrocas(std::span<const TTrocaTexto> ATrocas, const std::string& AMensagem);
// The clean-up chain over a raw reply; Base is the given step.
std::string LimparRetorno(std::span<const TLimpeza> APassos, const std::string& ARetorno,
                          const std::function<std::string(const std::string&)>& ABase);

// The content of a text's root element, without the blanks at its ends
// (an empty element: ""); a text without a root stays as it is.
std::string ConteudoDoElemento(const std::string& AXml);
// ParseText (decoding, UTF-8) outside the CDATA sections; their content
// as it stands, without the markers.
std::string ParseTextForaDeCDATA(const std::string& ATexto);

// The address up to (not including) the first "/" after the scheme's
// "//"; the whole address when it has no path.
std::string EnderecoAteOCaminho(const std::string& AEndereco);
// The generic client over a transport base.
template <typename TTransporte>
class TVozuNFSeXWebserviceTabela : public TTransporte {
 public:
  template <typename... A>
  TVozuNFSeXWebserviceTabela(const TDefinicaoClienteSoap& ADefinicao, A&&... args)
      : TTransporte(std::forward<A>(args)...), fDef(ADefinicao) {}

  std::string ExtrairBody(const std::string& ARetorno) override {
    return fRest ? ARetorno : TTransporte::ExtrairBody(ARetorno);
  }

  std::string TratarXmlRetornado(const std::string& aXML) override {
    if (fDef.Limpeza.empty()) return TTransporte::TratarXmlRetornado(aXML);
    return LimparRetorno(fDef.Limpeza, aXML, [this](const std::string& s) { return TTransporte::TratarXmlRetornado(s); });
  }

#define VERO_SLOT_TABELA(Slot, Metodo)                                               \
  std::string Slot(const std::string& ACabecalho, const std::string& AMSG) override { \
    if (const TOperacaoRest* rest = OperacaoRest(fDef, conv::TMetodo::Metodo))       \
      return ChamarRest(*rest, AMSG);                                                 \
    const TOperacaoSoap* op = OperacaoDoAmbiente(conv::TMetodo::Metodo, AMSG);       \
    if (op == nullptr) return TTransporte::Slot(ACabecalho, AMSG);                    \
    return Chamar(*op, ACabecalho, AMSG);                                             \
  }
  VERO_SLOT_TABELA(RecepcionarLoteRps, tmRecepcionar)
  VERO_SLOT_TABELA(ConsultarLoteRps, tmConsultarLote)
  VERO_SLOT_TABELA(ConsultarSituacaoLoteRps, tmConsultarSituacao)
  VERO_SLOT_TABELA(ConsultarNFSePorRps, tmConsultarNFSePorRps)
  VERO_SLOT_TABELA(ConsultarNFSe, tmConsultarNFSe)
  VERO_SLOT_TABELA(ConsultarNFSePorChave, tmConsultarNFSePorChave)
  VERO_SLOT_TABELA(ConsultarNFSePorFaixa, tmConsultarNFSePorFaixa)
  VERO_SLOT_TABELA(ConsultarNFSeServicoPrestado, tmConsultarNFSeServicoPrestado)
  VERO_SLOT_TABELA(ConsultarNFSeServicoTomado, tmConsultarNFSeServicoTomado)
  VERO_SLOT_TABELA(ConsultarLinkNFSe, tmConsultarLinkNFSe)
  VERO_SLOT_TABELA(CancelarNFSe, tmCancelarNFSe)
  VERO_SLOT_TABELA(GerarNFSe, tmGerar)
  VERO_SLOT_TABELA(RecepcionarLoteRpsSincrono, tmRecepcionarSincrono)
  VERO_SLOT_TABELA(SubstituirNFSe, tmSubstituirNFSe)
  VERO_SLOT_TABELA(GerarToken, tmGerarToken)
  VERO_SLOT_TABELA(AbrirSessao, tmAbrirSessao)
  VERO_SLOT_TABELA(FecharSessao, tmFecharSessao)
  VERO_SLOT_TABELA(TesteEnvio, tmTeste)
  VERO_SLOT_TABELA(EnviarEvento, tmEnviarEvento)
  VERO_SLOT_TABELA(ConsultarEvento, tmConsultarEvento)
  VERO_SLOT_TABELA(ConsultarDFe, tmConsultarDFe)
  VERO_SLOT_TABELA(ConsultarParam, tmConsultarParam)
  VERO_SLOT_TABELA(ConsultarSeqRps, tmConsultarSeqRps)
  VERO_SLOT_TABELA(ObterDANFSE, tmObterDANFSE)
#undef VERO_SLOT_TABELA

  // The row of an operation in the configured environment.
  const TOperacaoSoap* OperacaoDoAmbiente(conv::TMetodo AMetodo, const std::string& AMensagem = {}) const {
    if (!fDef.OperacoesHomologacao.empty() && AmbienteHomologacao())
      for (const TOperacaoSoap& op : fDef.OperacoesHomologacao)
        if (op.Metodo == AMetodo) return &op;
    if (!fDef.OperacoesDoParametro.empty() &&
        ParametroInteiroDaCidade(this->Componente, fDef.ParametroOperacoes) == fDef.ValorParametroOperacoes)
      for (const TOperacaoSoap& op : fDef.OperacoesDoParametro)
        if (op.Metodo == AMetodo) return &op;
    return OperacaoSoap(fDef, AMetodo, AMensagem);
  }

  // The service namespace of the configured environment.
  std::string NameSpaceServico() const {
    switch (fDef.FonteNameSpace) {
      case TFonteNameSpace::NameSpaceCidade: return InfoDoAmbiente(this->Componente).NameSpace;
      case TFonteNameSpace::XMLNameSpaceCidade: return InfoDoAmbiente(this->Componente).XMLNameSpace;
      case TFonteNameSpace::SoapActionCidade: return InfoDoAmbiente(this->Componente).SoapAction;
      case TFonteNameSpace::Modelo:
        return ExpandirModelo(AmbienteHomologacao() ? fDef.NameSpaceHomologacao : fDef.NameSpaceProducao,
                              [this](std::string_view nome) { return ValorDoComponente(this->Componente, nome, false); },
                              TEscapeModelo::URL);
      case TFonteNameSpace::ModeloTexto:
        return ExpandirModelo(AmbienteHomologacao() ? fDef.NameSpaceHomologacao : fDef.NameSpaceProducao,
                              [this](std::string_view nome) -> std::optional<std::string> {
                                if (nome == "EnderecoBase") return EnderecoAteOCaminho(this->URL);
                                if (nome == "NomeAmbiente")
                                  return std::string(AmbienteHomologacao() ? "homologacao" : "producao");
                                return ValorDoComponente(this->Componente, nome, false);
                              },
                              TEscapeModelo::Nenhum);
      case TFonteNameSpace::Constante: break;
    }
    return std::string(AmbienteHomologacao() ? fDef.NameSpaceHomologacao : fDef.NameSpaceProducao);
  }

  void VerificarResultCode() override {
    if (!fDef.QualquerCodigoHTTP) TTransporte::VerificarResultCode();
  }
  void EnviarDados(const std::string& SoapAction) override {
    TTransporte::EnviarDados(SoapAction);
    // Nor is it one for the run's reply check.
    if (fDef.QualquerCodigoHTTP) this->CodigoHTTP = 0;
  }

  void SalvarRetornoSoap(const std::string& ADadosSoap) override {
    TTransporte::SalvarRetornoSoap(MascararMembrosJSON(ADadosSoap, fDef.MembrosSecretos));
  }
  void SalvarRetorno(const std::string& ADadosMsg) override {
    TTransporte::SalvarRetorno(MascararMembrosJSON(ADadosMsg, fDef.MembrosSecretos));
  }

  void SalvarEnvio(const std::string& ADadosSoap, const std::string& ADadosMsg) override {
    if (!fDef.SegredosNaMensagem) return TTransporte::SalvarEnvio(ADadosSoap, ADadosMsg);
    TTransporte::SalvarEnvio(MascararSegredos(this->Componente, ADadosSoap),
                             MascararSegredos(this->Componente, ADadosMsg));
  }

  void DefinirHeaders(vero::foundation::THttpHeader& AHeaders) override {
    DefinirCabecalhosDaTabela(
        fDef, this->Componente, AHeaders, [&](vero::foundation::THttpHeader& h) { TTransporte::DefinirHeaders(h); },
        fRestAtual);
  }

  // A REST row's body and reply travel as they are, whatever the
  // transport of the SOAP rows; the saved copy of a body whose blocks
  // carry secrets has them masked.
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override {
    if (fRest) {
      this->PrepararBackEnd();
      return Message;
    }
    const bool corpoMascarado = !fCorpoMascarado.empty() && Message == fCorpo;
    const bool cabecalhoMascarado = !fCabecalhoMascarado.empty() && SoapHeader == fCabecalho;
    if (!corpoMascarado && !cabecalhoMascarado)
      return TTransporte::DefinirEnvelopeSoap(Message, SoapAction, SoapHeader, Namespaces);
    const std::string salvo =
        TTransporte::DefinirEnvelopeSoap(corpoMascarado ? fCorpoMascarado : Message, SoapAction,
                                         cabecalhoMascarado ? fCabecalhoMascarado : SoapHeader, Namespaces);
    std::string enviado = TTransporte::DefinirEnvelopeSoap(Message, SoapAction, SoapHeader, Namespaces);
    this->EnvioWSSalvo = salvo;
    return enviado;
  }

 private:
  bool AmbienteHomologacao() const;

  std::function<std::optional<std::string>(std::string_view)> Valores(const std::string& ns, const std::string& op,
                                                                      bool mascarar) const {
    return [this, ns, op, mascarar](std::string_view nome) -> std::optional<std::string> {
      if (nome == "NameSpace") return ns;
      if (nome == "Operacao") return op;
      return ValorDoComponente(this->Componente, nome, mascarar);
    };
  }

  std::string Chamar(const TOperacaoSoap& op, const std::string& ACabecalhoDado, const std::string& AMensagem) {
    const std::string ACabecalho = CabecalhoDaOperacao(op, ACabecalhoDado);
    const std::string AMSG = MensagemDaOperacao(op, AMensagem);
    this->MensagemEnvio = AMSG;
    const std::string ns = NameSpaceServico();
    const std::vector<std::string> declaracoes = DeclaracoesOperacao(fDef, op, ns);
    const std::string nomeOp(op.Operacao);
    const std::string acao =
        op.Acao == TFormaAcao::RaizOperacao || op.Acao == TFormaAcao::SoapActionBarraOuRaiz ||
                op.Acao == TFormaAcao::SoapActionOuRaiz
            ? AcaoComRaiz(op, InfoDoAmbiente(this->Componente).SoapAction,
                          AmbienteHomologacao() ? fDef.RaizAcaoHomologacao : fDef.RaizAcaoProducao)
            : AcaoOperacao(op, ns, InfoDoAmbiente(this->Componente).SoapAction, Valores(ns, nomeOp, false));
    std::vector<std::string> resposta;
    // A step may be a pattern (a city parameter names the element); one
    // that comes out empty is no step.
    for (std::string_view passo : {op.Resposta1, op.Resposta2, op.Resposta3}) {
      std::string nome = passo.find('{') == std::string_view::npos
                             ? std::string(passo)
                             : ExpandirModelo(passo, Valores(ns, nomeOp, false), TEscapeModelo::Nenhum);
      if (!nome.empty()) resposta.push_back(std::move(nome));
    }
    const std::string trocada = TrocarNaMensagem(op, AplicarTrocas(fDef.TrocasMensagem, AMSG));
    const std::string msg = InserirNaMensagem(op, trocada, Valores(ns, nomeOp, false));
    fCorpo = CorpoOperacao(op, ns, ACabecalho, msg, Valores(ns, nomeOp, false));
    std::string mascarado = CorpoOperacao(op, ns, ACabecalho, InserirNaMensagem(op, trocada, Valores(ns, nomeOp, true)),
                                          Valores(ns, nomeOp, true));
    if (fDef.SegredosNaMensagem) {
      this->MensagemEnvio = MascararSegredos(this->Componente, AMSG);
      mascarado = MascararSegredos(this->Componente, mascarado);
    }
    fCorpoMascarado = mascarado == fCorpo ? std::string() : mascarado;
    fCabecalho.clear();
    fCabecalhoMascarado.clear();
    switch (op.SoapHeader) {
      case TCabecalhoSoap::UsernameToken: {
        TCabecalhosToken token = CabecalhosUsernameToken(this->Componente, fDef.UsernameToken);
        fCabecalho = std::move(token.Enviado);
        if (token.Mascarado != fCabecalho) fCabecalhoMascarado = std::move(token.Mascarado);
        return Conteudo(this->ExecutarComHeader(acao, fCorpo, fCabecalho, resposta, declaracoes));
      }
      case TCabecalhoSoap::Texto:
        return Conteudo(this->ExecutarComHeader(acao, fCorpo, std::string(op.TextoSoapHeader), resposta, declaracoes));
      case TCabecalhoSoap::Modelo: {
        fCabecalho = ExpandirModelo(op.TextoSoapHeader, Valores(ns, nomeOp, false), TEscapeModelo::TextoXml);
        std::string mascarado =
            ExpandirModelo(op.TextoSoapHeader, Valores(ns, nomeOp, true), TEscapeModelo::TextoXml);
        if (mascarado != fCabecalho) fCabecalhoMascarado = std::move(mascarado);
        return Conteudo(this->ExecutarComHeader(acao, fCorpo, fCabecalho, resposta, declaracoes));
      }
      case TCabecalhoSoap::DadosCabecalho:
        return Conteudo(this->ExecutarComHeader(acao, fCorpo, ACabecalho, resposta, declaracoes));
      case TCabecalhoSoap::Nenhum:
        break;
    }
    return Conteudo(this->Executar(acao, fCorpo, resposta, declaracoes));
  }

  // The answer element's content when the definition asks for it.
  std::string Conteudo(const std::string& AResposta) const {
    return fDef.ConteudoDaResposta ? ConteudoDoElemento(AResposta) : AResposta;
  }

  std::string ChamarRest(const TOperacaoRest& op, const std::string& AMSG) {
    this->MensagemEnvio = AMSG;
    std::vector<std::string> resposta;
    if (!op.Resposta1.empty()) resposta.emplace_back(op.Resposta1);
    if (!op.Resposta2.empty()) resposta.emplace_back(op.Resposta2);
    fCorpo = CorpoRest(op, AMSG);
    fCorpoMascarado.clear();
    fRest = true;
    fRestAtual = &op;
    return this->Executar("", fCorpo, resposta, {});
  }

  const TDefinicaoClienteSoap& fDef;
  std::string fCorpo;
  std::string fCorpoMascarado;
  std::string fCabecalho;
  std::string fCabecalhoMascarado;
  bool fRest = false;
  const TOperacaoRest* fRestAtual = nullptr;
};

// Whether the component's web services are in homologation (code 2).
bool WebServicesEmHomologacao(TVozuNFSeX* AComponente);
// The city's services-INI values of the configured environment (empty
// without a provider).
const TWebserviceInfo& InfoDoAmbiente(TVozuNFSeX* AComponente);
// The table's authorization and further headers (those of the environment;
// the REST row's own in place of one of the same name); ABase is the
// transport's own rule, kept when the table asks for no authorization of
// its own.
void DefinirCabecalhosDaTabela(const TDefinicaoClienteSoap& ADefinicao, TVozuNFSeX* AComponente,
                               vero::foundation::THttpHeader& AHeaders,
                               const std::function<void(vero::foundation::THttpHeader&)>& ABase,
                               const TOperacaoRest* ARest = nullptr);

template <typename TTransporte>
bool TVozuNFSeXWebserviceTabela<TTransporte>::AmbienteHomologacao() const {
  return WebServicesEmHomologacao(this->Componente);
}

}  // namespace vero::documents::nfse
