#pragma once
// The base of every NFS-e provider. A provider is a constant definition
// (TDefinicaoProvedor: its settings as rows over the five records, the
// versions it serves, its client transport) plus the few overrides no row
// can say; the base walks the rows in Configuracao and gives every code
// conversion its standard table.
//
// Configuracao of the most derived class must run once the object exists,
// and a C++ constructor cannot reach a derived override: providers are made
// by Criar<T>(component), which constructs and then runs Configuracao.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/nfse/VozuNFSeXReader.h"
#include "documents/nfse/VozuNFSeXRespostas.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

class TVozuNFSeX;
class TNotaFiscal;

// ======== settings rows ========

namespace provedor {

// An enumeration member by its ordinal.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> Ordinal() {
  using G = descricao::GrupoDe<M>;
  using T = descricao::TipoDe<M>;
  static_assert(std::is_enum_v<T>);
  return {[](const G& g) { return TVariant(static_cast<int>(g.*M)); },
          [](G& g, const TVariant& v) { g.*M = static_cast<T>(v.AsInteger()); }};
}

// One setting: the member and the value it takes, as INI text of its kind
// (Texto as it stands, Inteiro "0"/"1" for switches and ordinals).
template <typename G>
constexpr TDescricaoCampo<G> Valor(TTipoIni tipo, TMembroCampo<G> membro, std::string_view valor) {
  return CampoIni<G>({}, tipo, membro, valor);
}

// What most systems sign, in the order they add it: the RPS, the batch and
// the cancellation; then the RPS of the unit emission, that of a
// replacement, and the replacement request. A system states the set it
// signs, or rows of its own where it signs another.
inline constexpr TDescricaoCampo<TConfigAssinar> kAssinaturas[] = {
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::Rps>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::LoteRps>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::CancelarNFSe>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::RpsGerarNFSe>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::RpsSubstituirNFSe>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::SubstituirNFSe>(), "1"),
};
using TLinhasAssinar = std::span<const TDescricaoCampo<TConfigAssinar>>;
inline constexpr TLinhasAssinar kAssinaRpsLoteCancelamento{kAssinaturas, 3};
inline constexpr TLinhasAssinar kAssinaAteGerar{kAssinaturas, 4};
inline constexpr TLinhasAssinar kAssinaAteRpsSubstituto{kAssinaturas, 5};
inline constexpr TLinhasAssinar kAssinaTudo{kAssinaturas};
// Request-signing sets as spans of one list (range query, batch, four queries, cancellation, RPS, unit batch).
inline constexpr TDescricaoCampo<TConfigAssinar> kAssinaturasPedidos[] = {
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarNFSePorFaixa>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::LoteRps>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarSituacao>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarLote>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarNFSeRps>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarNFSe>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::CancelarNFSe>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::Rps>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::LoteGerarNFSe>(), "1"),
};
inline constexpr TLinhasAssinar kAssinaLoteConsultasFaixa{kAssinaturasPedidos, 6};
inline constexpr TLinhasAssinar kAssinaLoteConsultasFaixaCancelamento{kAssinaturasPedidos, 7};
inline constexpr TLinhasAssinar kAssinaLoteConsultasCancelamento{kAssinaturasPedidos + 1, 6};
inline constexpr TLinhasAssinar kAssinaPedidosRpsLoteGerar{kAssinaturasPedidos + 1, 8};

template <typename G>
void AplicarValores(G& grupo, std::span<const TDescricaoCampo<G>> linhas) {
  for (const auto& c : linhas) c.Membro.Atribuir(grupo, ValorIni(c.Ini.Tipo, std::string(c.Ini.Padrao), {}));
}

// Tables of one record joined in order into one: named sets of rows and a
// provider's own (arrays of rows, or sets joined before).
template <typename P>
struct TTamanhoLinhas;
template <typename G, size_t N>
struct TTamanhoLinhas<TDescricaoCampo<G>[N]> : std::integral_constant<size_t, N> {};
template <typename G, size_t N>
struct TTamanhoLinhas<std::array<TDescricaoCampo<G>, N>> : std::integral_constant<size_t, N> {};
template <typename G, typename... P>
constexpr std::array<TDescricaoCampo<G>, (TTamanhoLinhas<P>::value + ...)> Juntar(const P&... partes) {
  std::array<TDescricaoCampo<G>, (TTamanhoLinhas<P>::value + ...)> r{};
  size_t i = 0;
  (
      [&] {
        for (const TDescricaoCampo<G>& c : partes) r[i++] = c;
      }(),
      ...);
  return r;
}
// A service the system does not offer.
template <auto M>
constexpr TDescricaoCampo<TConfigGeral> Indisponivel() {
  return Valor<TConfigGeral>(TTipoIni::Inteiro, Aninhado<&TConfigGeral::ServicosDisponibilizados, M>(), "0");
}
// Services of the 2.0x set a system leaves out: the range and the two
// services queries and the replacement; kServicosSoUnitario, a system that
// takes one RPS at a time, also the batches and their query.
inline constexpr TDescricaoCampo<TConfigGeral> kServicosSemConsultasNemSubstituicao[] = {
    Indisponivel<&TVozuNFSeXServicosDispobilizados::ConsultarFaixaNfse>(),
    Indisponivel<&TVozuNFSeXServicosDispobilizados::ConsultarServicoPrestado>(),
    Indisponivel<&TVozuNFSeXServicosDispobilizados::ConsultarServicoTomado>(),
    Indisponivel<&TVozuNFSeXServicosDispobilizados::SubstituirNfse>(),
};
inline constexpr TDescricaoCampo<TConfigGeral> kServicosSemLote[] = {
    Indisponivel<&TVozuNFSeXServicosDispobilizados::EnviarLoteAssincrono>(),
    Indisponivel<&TVozuNFSeXServicosDispobilizados::EnviarLoteSincrono>(),
    Indisponivel<&TVozuNFSeXServicosDispobilizados::ConsultarLote>(),
};
inline constexpr auto kServicosSoUnitario = Juntar<TConfigGeral>(kServicosSemLote, kServicosSemConsultasNemSubstituicao);
// The queries a system signs besides what kAssinaturas names: the batch's,
// the RPS's, the range's and the two services ones.
inline constexpr TDescricaoCampo<TConfigAssinar> kAssinaConsultas[] = {
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarLote>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarNFSeRps>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarNFSePorFaixa>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarNFSeServicoPrestado>(), "1"),
    Valor<TConfigAssinar>(TTipoIni::Inteiro, Membro<&TConfigAssinar::ConsultarNFSeServicoTomado>(), "1"),
};

}  // namespace provedor

// ======== code tables ========

// Parallel lists of provider code texts and enumeration ordinals, read with
// the generic look-ups: text to value takes the last equal code (letter
// case ignored) and gives the first value with Ok false for another text;
// value to text gives the code of its last position, "" for a value absent.
struct TTabelaCodigos {
  std::span<const std::string_view> Codigos;
  std::span<const int> Valores;
  // The texts a value shows, by position; none: "".
  std::span<const std::string_view> Descricoes = {};
};

// A table written as rows of value, code and the text it shows; its codes
// and values become the parallel lists with CodigosDasLinhas and
// ValoresDasLinhas.
template <typename TValor>
struct TLinhaCodigo {
  TValor Valor;
  std::string_view Codigo, Descricao;
};
template <typename TValor, size_t N>
constexpr std::array<std::string_view, N> CodigosDasLinhas(const TLinhaCodigo<TValor> (&ALinhas)[N]) {
  std::array<std::string_view, N> r{};
  for (size_t i = 0; i < N; ++i) r[i] = ALinhas[i].Codigo;
  return r;
}
template <typename TValor, size_t N>
constexpr std::array<int, N> ValoresDasLinhas(const TLinhaCodigo<TValor> (&ALinhas)[N]) {
  std::array<int, N> r{};
  for (size_t i = 0; i < N; ++i) r[i] = static_cast<int>(ALinhas[i].Valor);
  return r;
}

// The conversions whose table a provider may replace.
enum class TConversaoNFSe : uint8_t {
  SimNao, EnderecoInformado, RegimeEspecialTributacao, IssRetido, ResponsavelRetencao, TipoPessoa,
  ExigibilidadeISS, TipoRPS, SituacaoTrib, Tributacao, TipoDeducao, DeducaoPor, TipoTributacaoRPS,
  CondicaoPagamento, StatusRPS, tpDedRed, SituacaoLoteRps
};

// The base provider's table of a conversion.
const TTabelaCodigos& TabelaCodigosPadrao(TConversaoNFSe AConversao);

// A provider's own table for one conversion.
struct TTabelaDaConversao {
  TConversaoNFSe Conversao;
  TTabelaCodigos Tabela;
};

// The transports of the client base.
enum class TTipoClienteNFSe : uint8_t { Nenhum, Soap11, Soap12, Misto1, NoSoap, Rest, Rest2, Multi2, Misto3, Misto4 };

// ======== message adjustments ========

// One step of the adjustment of a message just before it is sent (the
// emission and the event request), in row order.
enum class TPassoAjuste : uint8_t {
  RemoverQuebras,          // CR and LF removed
  Substituir,              // every A by B
  InserirAntesDoPrimeiro,  // B before the first A (nothing without an A)
  RemoverRaiz,             // the root element's content alone, declaration dropped
  RefazerRaiz,             // the root's tags become "<" + A + ">" and "</" + A's first word + ">"
  GZipBase64,              // gzip, then Base64
  MembroJSON,              // {"A":"<the text as a JSON string>"}
  DefinirPath,             // the next client's path: pattern A (values URL-encoded)
  DefinirMetodo,           // the next client's HTTP method: A
};
struct TAjusteMensagem {
  conv::TMetodo Metodo;
  TPassoAjuste Passo;
  std::string_view A = {};
  std::string_view B = {};
  // The row applies to every operation, whatever Metodo says.
  bool Todos = false;
};

// The steps of AAjustes for AMetodo over AMsg; APath and AMetodoHTTP take
// what the path and method steps set, AValor fills their patterns.
std::string AplicarAjustes(std::span<const TAjusteMensagem> AAjustes, conv::TMetodo AMetodo, const std::string& AMsg,
                           std::string& APath, std::string& AMetodoHTTP,
                           const std::function<std::optional<std::string>(std::string_view)>& AValor);

// ======== service runs ========

// The fifteen runs, in slot order.
enum class TServicoNFSe : uint8_t {
  Emitir, ConsultaSituacao, ConsultaLoteRps, ConsultaNFSeporRps, ConsultaNFSe, ConsultaLinkNFSe, CancelaNFSe,
  SubstituiNFSe, GerarToken, EnviarEvento, ConsultarEvento, ConsultarDFe, ConsultarParam, ConsultarSeqRps,
  ObterDANFSE
};

// What a service's reply must hold when its reader found no error: an
// element of one of these local names (XML) or a top-level member with a
// value (JSON), "|" between the names.
struct TRetornoEsperado {
  TServicoNFSe Servico;
  std::string_view Elementos;
};

// What one provider class states. The rows apply over the base's defaults
// in this order: general, addresses, messages, signing, schemas; then one
// namespace for every message element (when NameSpaceMensagens is set) and
// one schema for every message (when Schema is set), each before the rows
// of its record so a row can still single one out.
struct TDefinicaoProvedor {
  std::span<const TDescricaoCampo<TConfigGeral>> Geral = {};
  std::span<const TDescricaoCampo<TConfigWebServices>> WebServices = {};
  std::span<const TDescricaoCampo<TConfigMsgDados>> MsgDados = {};
  std::span<const TDescricaoCampo<TConfigAssinar>> Assinar = {};
  std::span<const TDescricaoCampo<TConfigSchemas>> Schemas = {};
  bool DefinirNameSpace = false;
  std::string_view NameSpaceMensagens = {};
  std::string_view Schema = {};
  // Versions served; every one when empty.
  std::span<const TVersaoNFSe> Versoes = {};
  // The client's transport; unstated, a definition with client rows
  // (Operacoes) speaks SOAP 1.1 (TipoCliente), the transport most systems
  // use, posting "text/xml".
  TTipoClienteNFSe Cliente = TTipoClienteNFSe::Nenhum;
  std::string_view MetodoHTTP = "POST";
  std::string_view MimeType = "text/xml";
  // The client's operations as rows, walked by the generic client over
  // the transport above; none: the provider makes its own client.
  const TDefinicaoClienteSoap* Operacoes = nullptr;
  // The layout classes made for a note ("TNFSeW_" / "TNFSeR_" + system
  // name) by the family's layout, in TVozuNFSeProviderDefinido; empty: the
  // base class's.
  std::string_view Escritor = {};
  std::string_view Leitor = {};
  // The header built by GerarCabecalho from the RPS namespace and the
  // versions, once every row applies.
  bool CabecalhoPadrao = false;
  // The conversions it codes differently; a later definition's table of a
  // conversion replaces an earlier one's.
  std::span<const TTabelaDaConversao> Tabelas = {};
  // The adjustment of the message before it is sent (the last definition
  // that has rows); none: the message as it is.
  std::span<const TAjusteMensagem> Ajustes = {};
  // The cancellation request carries no Id attribute.
  bool CancelamentoSemId = false;
  // Appended to every operation's address once it is known to be there, a
  // pattern of ExpandirModelo whose values enter URL-encoded (a key the
  // system reads in the query); errors show the address with its secrets
  // masked.
  std::string_view SufixoURL = {};
  // What each service's reply holds when it is that service's answer; a
  // later definition's row for a service replaces an earlier one's.
  std::span<const TRetornoEsperado> Retornos = {};
};

// The transport a definition states: its Cliente, else SOAP 1.1 when it
// has client rows; Nenhum when it states no client.
constexpr TTipoClienteNFSe TipoCliente(const TDefinicaoProvedor& ADefinicao) {
  if (ADefinicao.Cliente != TTipoClienteNFSe::Nenhum) return ADefinicao.Cliente;
  return ADefinicao.Operacoes != nullptr ? TTipoClienteNFSe::Soap11 : TTipoClienteNFSe::Nenhum;
}

// ======== the provider base ========

class TVozuNFSeXProvider : public IVozuNFSeXProvider {
 public:
  // Raises EVozuDFeException "Componente VozuNFSeX não informado" without
  // a component.
  explicit TVozuNFSeXProvider(TVozuNFSeX* AOwner);
  ~TVozuNFSeXProvider() override;
  TVozuNFSeXProvider(const TVozuNFSeXProvider&) = delete;
  TVozuNFSeXProvider& operator=(const TVozuNFSeXProvider&) = delete;

  // Constructs the provider and runs its Configuracao.
  template <typename T, typename... A>
  static std::unique_ptr<T> Criar(TVozuNFSeX* AOwner, A&&... args) {
    auto p = std::make_unique<T>(AOwner, std::forward<A>(args)...);
    p->Configuracao();
    return p;
  }

  TVozuNFSeX& Componente() const { return *fOwner; }
  // An error of that code and text on the response; the one way a provider
  // or a helper of its unit adds one.
  static void AdicionarErro(TNFSeWebserviceResponse& AResposta, std::string_view ACodigo,
                            std::string_view ADescricao);
  vero::rtl::TDateTime Agora() override;

  // The base defaults and the copies of the configuration, the rows of
  // every definition in order, AjustarConfiguracao, then CarregarURL.
  virtual void Configuracao();
  // Addresses and parameters from the services INI: the city's section,
  // then the provider's, then the national one.
  virtual void CarregarURL();

  TConfigGeral& GetConfigGeral() override { return *fConfigGeral; }
  TConfigWebServices& GetConfigWebServices() override { return *fConfigWebServices; }
  TConfigMsgDados& GetConfigMsgDados() override { return *fConfigMsgDados; }
  TConfigAssinar& GetConfigAssinar() override { return *fConfigAssinar; }
  TConfigSchemas& GetConfigSchemas() override { return *fConfigSchemas; }

  bool VersaoSuportada(TVersaoNFSe AVersao) override;
  void DefinirVersao(TVersaoNFSe AVersao) override;

  // The same schema file for all 24 messages, validation on.
  void SetSchema(std::string_view AXsd);
  // The namespace of all 24 message elements and the provider's own.
  void SetXmlNameSpace(std::string_view ANameSpace);
  const std::string& NameSpaceURI() const { return fNameSpaceURI; }

  // How the reply steps read "DataRecebimento", "DataEmissao" and
  // "DataHora"; Configuracao sets the year-first form, a provider's
  // AjustarConfiguracao another.
  TFormatoCampo FormatoDataRecebimento = TFormatoCampo::fcDataHora;
  TFormatoCampo FormatoDataEmissao = TFormatoCampo::fcDataHora;
  TFormatoCampo FormatoDataHora = TFormatoCampo::fcDataHora;

  // "<cabecalho versao=... xmlns=...><versaoDados>...</versaoDados></cabecalho>";
  // an empty namespace takes the RPS element's.
  std::string GerarCabecalho(std::string_view ANameSpace);

  // The operation's address for the configured environment; "" for the
  // batch kinds and when the services INI has none.
  std::string GetWebServiceURL(TMetodo AMetodo);

  virtual std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& ANFSe);
  virtual std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe);
  // Raises err_sem_url_hom / err_sem_url_pro without an address.
  virtual std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo);

  bool GerarXml(TNFSe& ANFSe, std::string& AXml, std::string& AAlertas) override;
  bool LerXml(const std::string& AXml, TNFSe& ANFSe, TtpXML& ATipo, std::string& AXmlTratado) override;
  void GerarIni(TNFSe& ANFSe, std::string& AIni) override;
  bool LerIni(const std::string& AIni, TNFSe& ANFSe) override;

#define VERO_PAR_PROVEDOR(Nome, Tipo)                           \
  std::string Nome##ToStr(Tipo t) override;                     \
  Tipo StrTo##Nome(bool& Ok, const std::string& s) override;
#define VERO_PAR_NFSE(Nome, Tipo) VERO_PAR_PROVEDOR(Nome, Tipo)
#include "documents/nfse/VozuNFSeXParesCodigo.def"
#undef VERO_PAR_NFSE
#undef VERO_PAR_PROVEDOR
  std::string tpDedRedToStr(TtpDedRed t) override;
  std::string SituacaoLoteRpsDescricao(TSituacaoLoteRps t) override;

  // A run: the response of the component's web-service holder is emptied
  // (Sucesso false, Erros, Alertas, Resumos), Preparar builds XmlEnvio;
  // while Erros stays empty: Assinar, ValidarSchema, AjustarMsgDados (the
  // event run), the client of the operation (a missing address raises),
  // the client operation with the header and XmlEnvio into XmlRetorno and
  // the envelopes copied back (an exception of the call becomes "X999"
  // "Erro de Conexão: " + its text and ends the run), TratarRetorno (a
  // reply it cannot read or unpack is the same "X999"; a step the provider
  // lacks still raises), ConferirRetorno; last Sucesso = no errors. The emission takes the sending mode (automatic:
  // the provider's), the batch limits and its operation by mode, and keeps
  // the reply's HTML block; the substitution prepares and signs the
  // cancellation first and keeps what its CancelarNfseEnvio holds in
  // PedCanc.
  void Executar(TServicoNFSe AServico);
  void Emite() override { Executar(TServicoNFSe::Emitir); }
  void SubstituiNFSe() override { Executar(TServicoNFSe::SubstituiNFSe); }
  void ConsultaSituacao() override { Executar(TServicoNFSe::ConsultaSituacao); }
  void ConsultaLoteRps() override { Executar(TServicoNFSe::ConsultaLoteRps); }
  void ConsultaNFSeporRps() override { Executar(TServicoNFSe::ConsultaNFSeporRps); }
  void ConsultaNFSe() override { Executar(TServicoNFSe::ConsultaNFSe); }
  void ConsultaLinkNFSe() override { Executar(TServicoNFSe::ConsultaLinkNFSe); }
  void CancelaNFSe() override { Executar(TServicoNFSe::CancelaNFSe); }
  void GerarToken() override { Executar(TServicoNFSe::GerarToken); }
  void EnviarEvento() override { Executar(TServicoNFSe::EnviarEvento); }
  void ConsultarEvento() override { Executar(TServicoNFSe::ConsultarEvento); }
  void ConsultarDFe() override { Executar(TServicoNFSe::ConsultarDFe); }
  void ConsultarParam() override { Executar(TServicoNFSe::ConsultarParam); }
  void ConsultarSeqRps() override { Executar(TServicoNFSe::ConsultarSeqRps); }
  void ObterDANFSE() override { Executar(TServicoNFSe::ObterDANFSE); }
  // The emission's message for the GerarLote record, prepared, signed and
  // checked against its schema as the emission would send it; nothing is
  // sent.
  void GerarLote() override;

  // With validation on: a message whose schema is "***" gets "X001";
  // another is validated against its schema in GetSchemaPath, a failure
  // giving "X800" "Erro de Validação: " + the validator's text.
  virtual void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo);
  // The schema folder: the schema path setting, and with MontarPathSchema
  // "PadraoNacional" (own API) or the provider's name, then the layout
  // version, each with a delimiter.
  virtual std::string GetSchemaPath();
  // The message as sent: the definition's adjustment rows for the
  // operation; without rows it is left as it is.
  virtual std::string AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg);

  // The path appended to the next client's URL and its HTTP method ("":
  // the definition's), set by the request steps and the adjustment rows;
  // the access key of the note whose event is sent.
  std::string Path;
  std::string Method;
  std::string ChaveNFSeEvento;

  // A value a row's pattern names: {Path}, {ChaveNFSeEvento} and the
  // component's (ValorDoComponente); nullopt for another name.
  virtual std::optional<std::string> ValorDoModelo(std::string_view ANome);

 protected:
  // The steps of a run. The base Preparar and TratarRetorno raise
  // "Serviço %s não implementado para este provedor." with the step's
  // name. The base Assinar signs XmlEnvio when the message's signing flag
  // is on (the emission: only in an offered sending mode, the batch or the
  // unit message), over its message element (document element with the
  // message prefix, signed element, Id attribute named by NomeAtributoId
  // or "ID"); a failure gives "X801" "Erro ao Assinar: " + its text.
  virtual void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta);
  virtual void Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta);
  virtual void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta);
  // " Id=\"" + PrefixoIdAssinatura + the signed element's Id + "\"", or ""
  // without a prefix.
  virtual std::string DefinirIDSignature(const std::string& AXml, std::string_view AElemento,
                                         std::string_view AIdAttr);
  // A reply that is not the service's answer adds "X999" "Erro de
  // Conexão: " + what was wrong + " (HTTP n): " + a short excerpt of the
  // reply: an XML reply under an HTTP status other than 200 to 202 ("A
  // resposta não é de sucesso", beside what its reader found), or, when
  // the reader found no error, one without any element (member, for JSON)
  // of ElementosRetorno ("A resposta não traz o elemento A ou B"). A PDF
  // is taken as it is.
  // ATraz: whether the reply's tree, when one was kept, holds such an
  // element; without it the text is parsed for them.
  virtual void ConferirRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta, const std::string& ARetorno,
                               int32_t ACodigoHTTP, std::optional<bool> ATraz = std::nullopt);
  // The names of the last definition's row for the service; "" without one.
  std::string_view ElementosRetorno(TServicoNFSe AServico) const;
  // The client's file-name prefix for the run; the base gives none.
  virtual std::string PrefixoArquivo(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta);
  // Runs of the emission and the substitution reach Preparar, Assinar and
  // TratarRetorno with their own service; the substitution first reaches
  // Preparar and Assinar of the cancellation with its own response.
  // The cancellation checks the message builders share: "X110" without a
  // reason when the provider cancels with one, "X112" without the note's
  // series when it cancels with the series.
  void VerificarCancelamento(TNFSeCancelaNFSeResponse& AResposta);
  // The reply read into ADoc: its root, or null for an empty reply (X201,
  // "WebService retornou um XML vazio.") or one without a root.
  static TVozuXmlNode* CarregarRetorno(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc);

  // The note that now holds the NFS-e (a new one of the component's list
  // when ANota is null): the document kept as given, the model read from
  // ALeitura (the same text when empty).
  TNotaFiscal& CarregarXmlNfse(TNotaFiscal* ANota, const std::string& AXml, const std::string& ALeitura = "");
  // The same with ANo's OuterXml; the reader copies ANo's tree instead of
  // parsing that text again.
  TNotaFiscal& CarregarXmlNfse(TNotaFiscal* ANota, const TVozuXmlNode& ANo);
  // A returned note said once: AResumo becomes the reply's next summary,
  // the note is loaded (into ANota, or a new one), marked confirmed when
  // AConfirmar, and saved under ANome; the summary names the file saved.
  TNFSeResumoCollectionItem& GuardarNota(TNFSeWebserviceResponse& AResposta, TNFSeResumoCollectionItem AResumo,
                                         TNotaFiscal* ANota, const TVozuXmlNode& ANo, const std::string& ANome,
                                         bool AConfirmar = false);
  TNFSeResumoCollectionItem& GuardarNota(TNFSeWebserviceResponse& AResposta, TNFSeResumoCollectionItem AResumo,
                                         TNotaFiscal* ANota, const std::string& AXml, const std::string& ANome,
                                         bool AConfirmar = false);
  // Each AElemento child of APai loaded into the note of its number (the
  // text of its child ANumero; a new note without one) and saved under
  // that number's digits; X203 when APai holds none.
  void CarregarNotasPorNumero(TNFSeWebserviceResponse& AResposta, const TVozuXmlNode* APai,
                              std::string_view AElemento, std::string_view ANumero);
  // Files saved when saving is on; each gives back the path ("" when not
  // saved). ANome is used as it stands: callers pass names made of digits.
  std::string SalvarXmlRps(TNotaFiscal& ANota, const std::string& ANome);
  std::string SalvarXmlNfse(TNotaFiscal& ANota, const std::string& ANome);
  std::string SalvarPDFNfse(const std::string& ANome, const std::string& AConteudo);
  std::string SalvarXmlEvento(const std::string& ANome, const std::string& AConteudo);
  // The "CompNfse" elements of ARaiz's "ListaNfse"; none after X202 (no list) or X203 (no note).
  static std::vector<TVozuXmlNode*> NotasDaListaNfse(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta);

  // The definitions in force, the family's before the class's; the base
  // has none.
  virtual void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const;
  // What no row can say; runs after the rows, before CarregarURL.
  virtual void AjustarConfiguracao() {}
  // The table of a conversion: the last definition's of it, else the
  // standard one.
  virtual const TTabelaCodigos& TabelaCodigos(TConversaoNFSe AConversao) const;

  std::string CodigoParaTexto(TConversaoNFSe AConversao, int AValor) const;
  int TextoParaCodigo(TConversaoNFSe AConversao, bool& Ok, const std::string& ATexto) const;

  // The last definition's client, method and content type.
  const TDefinicaoProvedor* DefinicaoCliente() const;

 public:
  // ---- helpers of the message builders ----
  // " Id=\"Lote_<n>\"" under the provider's Id attribute name; "" without
  // one.
  virtual std::string DefinirIDLote(const std::string& ALote);
  // " Id=\"Canc_<CNPJ><IM><number>\""; "" without an Id attribute name.
  virtual std::string DefinirIDCancelamento(const std::string& ACNPJ, const std::string& AInscMunic,
                                            const std::string& ANumeroNfse);
  // The RPS root's opening tag (attributes and declarations with it)
  // becomes "<" + types prefix + ":Rps>", or "<Rps>" without a prefix or
  // when the text already holds "<Rps>".
  virtual std::string PrepararRpsParaLote(const std::string& AXml);
  // <p:Cnpj> for 14 digits, else <p:Cpf>, around the digits; "" without
  // digits. The prefix is given with its colon.
  std::string GetCpfCnpj(const std::string& ACpfCnpj, const std::string& APrefixo);
  // <p:InscricaoMunicipal> around the registration; "" without one.
  std::string GetInscMunic(const std::string& AInscMunic, const std::string& APrefixo);

  // ---- more files ----
  // With saving on, a bare NFS-e text (its declaration dropped) under name
  // + "-nfse" in the NFS-e folder, and any other document in the saving
  // folder; names holding path or URL characters are not written.
  void SalvarXmlNfse(const std::string& ANome, const std::string& AXml);
  void SalvarXmlGeral(const std::string& ANome, const std::string& AXml);
  // A key or number fit to name a file: none of "/", "\\", "..", "?",
  // "#", "%".
  static bool NomeDeArquivoSeguro(const std::string& ANome);

  // The emitter's CNPJ and municipal registration of the configuration.
  const std::string& CNPJEmitente() const;
  const std::string& InscMunEmitente() const;

 private:
  // GuardarNota's last steps, once the note is loaded.
  TNFSeResumoCollectionItem& SalvarResumida(TNFSeResumoCollectionItem& AResumo, TNotaFiscal& ANota,
                                            const std::string& ANome, bool AConfirmar);

  TVozuNFSeX* fOwner;
  std::unique_ptr<TConfigGeral> fConfigGeral;
  std::unique_ptr<TConfigWebServices> fConfigWebServices;
  std::unique_ptr<TConfigMsgDados> fConfigMsgDados;
  std::unique_ptr<TConfigAssinar> fConfigAssinar;
  std::unique_ptr<TConfigSchemas> fConfigSchemas;
  std::string fNameSpaceURI;
  // While a note is loaded from a node: the node and its text.
  const TVozuXmlNode* fNoDoXml = nullptr;
  const std::string* fTextoDoNo = nullptr;
};

}  // namespace vero::documents::nfse
