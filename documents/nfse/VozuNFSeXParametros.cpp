#include "documents/nfse/VozuNFSeXParametros.h"

#include <array>
#include <span>
#include <type_traits>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using vero::rtl::TCustomIniFile;
using TMetodo = conv::TMetodo;

// ======== the parameter list ========

namespace {

// Names compared as the queries want them: letter case of A to Z ignored.
bool NomeIgual(std::string_view entrada, std::string_view nome) {
  const size_t igual = entrada.find('=');
  return igual != std::string_view::npos && vero::rtl::SameText(entrada.substr(0, igual), nome);
}

std::string MinusculasAZ(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

}  // namespace

void TVozuNFSeXConfigParams::SetParams(std::string_view valor) {
  if (valor == params_) return;
  params_ = vero::rtl::Trim(valor);
  std::string copia = params_;
  for (char& c : copia)
    if (c == ':') c = '=';
  if (copia.empty()) return;
  size_t inicio = 0;
  for (;;) {
    const size_t barra = copia.find('|', inicio);
    entradas_.push_back(copia.substr(inicio, barra - inicio));
    if (barra == std::string::npos) break;
    inicio = barra + 1;
  }
}

bool TVozuNFSeXConfigParams::TemParametro(std::string_view nome) const {
  const std::string aparado = vero::rtl::Trim(nome);
  for (const std::string& e : entradas_)
    if (NomeIgual(e, aparado)) return true;
  return false;
}

std::string TVozuNFSeXConfigParams::ValorParametro(std::string_view nome) const {
  for (const std::string& e : entradas_)
    if (NomeIgual(e, nome)) return e.substr(e.find('=') + 1);
  return {};
}

bool TVozuNFSeXConfigParams::ParamTemValor(std::string_view nome, std::string_view valor) const {
  return MinusculasAZ(ValorParametro(nome)).find(MinusculasAZ(valor)) != std::string::npos;
}

// ======== general settings ========

std::string_view ExtensaoFormatoArquivo(TFormatoArquivo formato) {
  switch (formato) {
    case TFormatoArquivo::tfaJson:
      return ".json";
    case TFormatoArquivo::tfaTxt:
      return ".txt";
    case TFormatoArquivo::tfaXml:
      break;
  }
  return ".xml";
}

void TConfigGeral::CarregarParams(const TCustomIniFile& ini, std::string_view secao) {
  Params.SetParams(ini.ReadString(secao, "Params", ""));
}

// ======== service addresses ========

namespace {

using W = TWebserviceInfo;

// The keys of an address set, in field order; the services INI prefixes
// them with "Pro" or "Hom".
constexpr TDescricaoCampo<W> kCamposWebservice[] = {
    CampoIni<W>("LinkURL", TTipoIni::Texto, Membro<&W::LinkURL>()),
    CampoIni<W>("NameSpace", TTipoIni::Texto, Membro<&W::NameSpace>()),
    CampoIni<W>("XMLNameSpace", TTipoIni::Texto, Membro<&W::XMLNameSpace>()),
    CampoIni<W>("Recepcionar", TTipoIni::Texto, Membro<&W::Recepcionar>()),
    CampoIni<W>("ConsultarLote", TTipoIni::Texto, Membro<&W::ConsultarLote>()),
    CampoIni<W>("ConsultarNFSeRps", TTipoIni::Texto, Membro<&W::ConsultarNFSeRps>()),
    CampoIni<W>("ConsultarSituacao", TTipoIni::Texto, Membro<&W::ConsultarSituacao>()),
    CampoIni<W>("ConsultarNFSe", TTipoIni::Texto, Membro<&W::ConsultarNFSe>()),
    CampoIni<W>("ConsultarNFSePorChave", TTipoIni::Texto, Membro<&W::ConsultarNFSePorChave>()),
    CampoIni<W>("ConsultarNFSePorFaixa", TTipoIni::Texto, Membro<&W::ConsultarNFSePorFaixa>()),
    CampoIni<W>("ConsultarNFSeServicoPrestado", TTipoIni::Texto, Membro<&W::ConsultarNFSeServicoPrestado>()),
    CampoIni<W>("ConsultarNFSeServicoTomado", TTipoIni::Texto, Membro<&W::ConsultarNFSeServicoTomado>()),
    CampoIni<W>("ConsultarLinkNFSe", TTipoIni::Texto, Membro<&W::ConsultarLinkNFSe>()),
    CampoIni<W>("CancelarNFSe", TTipoIni::Texto, Membro<&W::CancelarNFSe>()),
    CampoIni<W>("GerarNFSe", TTipoIni::Texto, Membro<&W::GerarNFSe>()),
    CampoIni<W>("RecepcionarSincrono", TTipoIni::Texto, Membro<&W::RecepcionarSincrono>()),
    CampoIni<W>("SubstituirNFSe", TTipoIni::Texto, Membro<&W::SubstituirNFSe>()),
    CampoIni<W>("AbrirSessao", TTipoIni::Texto, Membro<&W::AbrirSessao>()),
    CampoIni<W>("FecharSessao", TTipoIni::Texto, Membro<&W::FecharSessao>()),
    CampoIni<W>("TesteEnvio", TTipoIni::Texto, Membro<&W::TesteEnvio>()),
    CampoIni<W>("SoapAction", TTipoIni::Texto, Membro<&W::SoapAction>()),
    CampoIni<W>("GerarToken", TTipoIni::Texto, Membro<&W::GerarToken>()),
    CampoIni<W>("EnviarEvento", TTipoIni::Texto, Membro<&W::EnviarEvento>()),
    CampoIni<W>("ConsultarEvento", TTipoIni::Texto, Membro<&W::ConsultarEvento>()),
    CampoIni<W>("ConsultarDFe", TTipoIni::Texto, Membro<&W::ConsultarDFe>()),
    CampoIni<W>("ConsultarParam", TTipoIni::Texto, Membro<&W::ConsultarParam>()),
    CampoIni<W>("ConsultarSeqRps", TTipoIni::Texto, Membro<&W::ConsultarSeqRps>()),
    CampoIni<W>("ObterDANFSE", TTipoIni::Texto, Membro<&W::ObterDANFSE>()),
};
static_assert(std::size(kCamposWebservice) == 28);

constexpr std::string_view kPro = "Pro";
constexpr std::string_view kHom = "Hom";

consteval const TDescricaoCampo<W>& CampoWebservice(std::string_view chave) {
  for (const auto& c : kCamposWebservice)
    if (c.Ini.Chaves == chave) return c;
  throw "campo de endereço desconhecido";
}

bool EhServico(const TDescricaoCampo<W>& c) {
  return c.Ini.Chaves != "LinkURL" && c.Ini.Chaves != "NameSpace" && c.Ini.Chaves != "XMLNameSpace" &&
         c.Ini.Chaves != "SoapAction";
}

// One key: the environment's prefix before the row's key, padrao when absent.
void LerEndereco(const TCustomIniFile& ini, std::string_view secao, std::string_view prefixo, W& info,
                 const TDescricaoCampo<W>& campo, std::string_view padrao = {}) {
  const std::string chave = std::string(prefixo) + std::string(campo.Ini.Chaves);
  TDescricaoCampo<W> linha = campo;
  linha.Ini.Chaves = chave;
  linha.Ini.Padrao = padrao;
  LerCampoIni(ini, secao, info, linha);
}

// "Recepcionar" first; every other service defaults to its address.
void LerUrls(const TCustomIniFile& ini, std::string_view secao, std::string_view prefixo, W& info) {
  constexpr const TDescricaoCampo<W>& recepcionar = CampoWebservice("Recepcionar");
  LerEndereco(ini, secao, prefixo, info, recepcionar);
  const std::string padrao = info.Recepcionar;
  for (const auto& c : kCamposWebservice)
    if (EhServico(c) && &c != &recepcionar) LerEndereco(ini, secao, prefixo, info, c, padrao);
}

// The national services: name, key and field.
struct TServicoNacional {
  std::string_view Nome;
  const TDescricaoCampo<W>* Campo;
};
constexpr TServicoNacional kServicosNacionais[] = {
    {"ConsultarNFSeRPS", &CampoWebservice("ConsultarNFSeRps")},
    {"ConsultarNFSePorChave", &CampoWebservice("ConsultarNFSePorChave")},
    {"EnviarEvento", &CampoWebservice("EnviarEvento")},
    {"ConsultarEvento", &CampoWebservice("ConsultarEvento")},
    {"ConsultarDFe", &CampoWebservice("ConsultarDFe")},
    {"ConsultarParam", &CampoWebservice("ConsultarParam")},
    {"ObterDANFSE", &CampoWebservice("ObterDANFSE")},
};

void LerUrlPadraoNacional(const TCustomIniFile& ini, std::string_view servico, std::string_view prefixo, W& info) {
  const auto s = static_cast<size_t>(conv::StrToServicoAPIPadraoNacional(servico));
  LerEndereco(ini, kSecaoPadraoNacional, prefixo, info, *kServicosNacionais[s].Campo);
}

}  // namespace

void TConfigWebServices::CarregarUrlsProducao(const TCustomIniFile& ini, std::string_view secao) {
  LerUrls(ini, secao, kPro, Producao);
}
void TConfigWebServices::CarregarUrlsHomologacao(const TCustomIniFile& ini, std::string_view secao) {
  LerUrls(ini, secao, kHom, Homologacao);
}
void TConfigWebServices::CarregarLinkURLProducao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kPro, Producao, CampoWebservice("LinkURL"));
}
void TConfigWebServices::CarregarLinkURLHomologacao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kHom, Homologacao, CampoWebservice("LinkURL"));
}
void TConfigWebServices::CarregarNameSpaceProducao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kPro, Producao, CampoWebservice("NameSpace"));
}
void TConfigWebServices::CarregarNameSpaceHomologacao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kHom, Homologacao, CampoWebservice("NameSpace"));
}
void TConfigWebServices::CarregarXMLNameSpaceProducao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kPro, Producao, CampoWebservice("XMLNameSpace"));
}
void TConfigWebServices::CarregarXMLNameSpaceHomologacao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kHom, Homologacao, CampoWebservice("XMLNameSpace"));
}
void TConfigWebServices::CarregarSoapActionProducao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kPro, Producao, CampoWebservice("SoapAction"));
}
void TConfigWebServices::CarregarSoapActionHomologacao(const TCustomIniFile& ini, std::string_view secao) {
  LerEndereco(ini, secao, kHom, Homologacao, CampoWebservice("SoapAction"));
}
void TConfigWebServices::CarregarUrlProducaoPadraoNacional(const TCustomIniFile& ini, std::string_view servico) {
  LerUrlPadraoNacional(ini, servico, kPro, Producao);
}
void TConfigWebServices::CarregarUrlHomologacaoPadraoNacional(const TCustomIniFile& ini, std::string_view servico) {
  LerUrlPadraoNacional(ini, servico, kHom, Homologacao);
}

// ======== schemas ========

const std::string& SchemaDoMetodo(const TConfigSchemas& s, TMetodo metodo) {
  switch (metodo) {
    case TMetodo::tmRecepcionar: return s.Recepcionar;
    case TMetodo::tmConsultarSituacao: return s.ConsultarSituacao;
    case TMetodo::tmConsultarLote: return s.ConsultarLote;
    case TMetodo::tmConsultarNFSePorRps: return s.ConsultarNFSeRps;
    case TMetodo::tmConsultarNFSe: return s.ConsultarNFSe;
    case TMetodo::tmConsultarNFSePorFaixa: return s.ConsultarNFSePorFaixa;
    case TMetodo::tmConsultarNFSeServicoPrestado: return s.ConsultarNFSeServicoPrestado;
    case TMetodo::tmConsultarNFSeServicoTomado: return s.ConsultarNFSeServicoTomado;
    case TMetodo::tmCancelarNFSe: return s.CancelarNFSe;
    case TMetodo::tmGerar: return s.GerarNFSe;
    case TMetodo::tmRecepcionarSincrono: return s.RecepcionarSincrono;
    case TMetodo::tmSubstituirNFSe: return s.SubstituirNFSe;
    case TMetodo::tmAbrirSessao: return s.AbrirSessao;
    case TMetodo::tmFecharSessao: return s.FecharSessao;
    case TMetodo::tmGerarToken: return s.GerarToken;
    case TMetodo::tmEnviarEvento: return s.EnviarEvento;
    case TMetodo::tmConsultarEvento: return s.ConsultarEvento;
    case TMetodo::tmConsultarDFe: return s.ConsultarDFe;
    case TMetodo::tmConsultarParam: return s.ConsultarParam;
    case TMetodo::tmConsultarSeqRps: return s.ConsultarSeqRps;
    case TMetodo::tmConsultarLinkNFSe: return s.ConsultarLinkNFSe;
    case TMetodo::tmConsultarNFSePorChave: return s.ConsultarNFSePorChave;
    case TMetodo::tmObterDANFSE: return s.ObterDANFSE;
    case TMetodo::tmGerarLote:
    case TMetodo::tmTeste:
    case TMetodo::tmTodos:
      break;
  }
  return s.Teste;
}

bool SchemaNaoImplementado(const TConfigSchemas& schemas, TMetodo metodo) {
  return schemas.Validar && SchemaDoMetodo(schemas, metodo) == kSchemaNaoImplementado;
}

// ======== defaults ========

namespace {

// An enumeration member by its ordinal.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> Ordinal() {
  using G = descricao::GrupoDe<M>;
  using T = descricao::TipoDe<M>;
  static_assert(std::is_enum_v<T>);
  return {[](const G& g) { return TVariant(static_cast<int>(g.*M)); },
          [](G& g, const TVariant& v) { g.*M = static_cast<T>(v.AsInteger()); }};
}

// A default: no key, the row's Padrao is the value.
template <typename G>
constexpr TDescricaoCampo<G> Padrao(TTipoIni tipo, TMembroCampo<G> membro, std::string_view valor) {
  return CampoIni<G>({}, tipo, membro, valor);
}

template <typename G>
void AplicarPadroes(G& grupo, std::span<const TDescricaoCampo<G>> tabela) {
  for (const auto& c : tabela) c.Membro.Atribuir(grupo, ValorIni(c.Ini.Tipo, std::string(c.Ini.Padrao), {}));
}

using G = TConfigGeral;
using TI = TTipoIni;
constexpr TDescricaoCampo<G> kPadroesGeral[] = {
    Padrao<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "Id"),
    Padrao<G>(TI::Texto, Membro<&G::QuebradeLinha>(), ";"),
    Padrao<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "1"),
    Padrao<G>(TI::Inteiro, Membro<&G::EnviarChaveAutorizacao>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::MaxRpsUnitario>(), "1"),
    Padrao<G>(TI::Inteiro, Membro<&G::MaxRpsLote>(), "50"),
    Padrao<G>(TI::Inteiro, Membro<&G::MinRpsLote>(), "1"),
    Padrao<G>(TI::Inteiro, Ordinal<&G::ModoEnvio>(), "0"),  // meAutomatico
    Padrao<G>(TI::Inteiro, Membro<&G::ConsultarSituacaoAposEnvio>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "1"),
    Padrao<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "1"),
    Padrao<G>(TI::Inteiro, Membro<&G::ConsultarPorFaixaAposCancelar>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::CancelamentoComSerie>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::CancelamentoComCodVerificacao>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "0"),
    Padrao<G>(TI::Inteiro, Ordinal<&G::Layout>(), "0"),  // loABRASF
    Padrao<G>(TI::Inteiro, Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    Padrao<G>(TI::Inteiro, Ordinal<&G::FormatoRetorno>(), "0"),
    Padrao<G>(TI::Inteiro, Ordinal<&G::FormatoEnvioSoap>(), "0"),
    Padrao<G>(TI::Inteiro, Ordinal<&G::FormatoRetornoSoap>(), "0"),
    Padrao<G>(TI::Inteiro, Ordinal<&G::FormatoRps>(), "0"),
    Padrao<G>(TI::Inteiro, Ordinal<&G::FormatoNFSe>(), "0"),
    Padrao<G>(TI::Inteiro, Ordinal<&G::FormatoEvento>(), "0"),
    Padrao<G>(TI::Inteiro, Membro<&G::ImprimirLocalPrestServ>(), "0"),
    Padrao<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &TVozuNFSeXAutenticacao::RequerCertificado>(), "1"),
    Padrao<G>(TI::Inteiro, Membro<&G::ExibirOpcaoSimples>(), "1"),
};

using M = TConfigMsgDados;
using D = TDocElement;
constexpr TDescricaoCampo<M> kPadroesMsgDados[] = {
    Padrao<M>(TI::Texto, Aninhado<&M::XmlRps, &D::ElementoInf>(), "InfRps"),
    Padrao<M>(TI::Texto, Aninhado<&M::XmlRps, &D::ElementoDoc>(), "Rps"),
    Padrao<M>(TI::Texto, Aninhado<&M::LoteRps, &D::ElementoInf>(), "LoteRps"),
    Padrao<M>(TI::Texto, Aninhado<&M::LoteRps, &D::ElementoDoc>(), "EnviarLoteRpsEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::LoteRpsSincrono, &D::ElementoInf>(), "LoteRps"),
    Padrao<M>(TI::Texto, Aninhado<&M::LoteRpsSincrono, &D::ElementoDoc>(), "EnviarLoteRpsSincronoEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::ConsultarSituacao, &D::ElementoDoc>(), "ConsultarSituacaoLoteRpsEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::ConsultarLote, &D::ElementoDoc>(), "ConsultarLoteRpsEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::ConsultarNFSeRps, &D::ElementoDoc>(), "ConsultarNfseRpsEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::ConsultarNFSe, &D::ElementoDoc>(), "ConsultarNfseEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::ConsultarNFSePorFaixa, &D::ElementoDoc>(), "ConsultarNfseFaixaEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::ConsultarNFSeServicoPrestado, &D::ElementoDoc>(),
              "ConsultarNfseServicoPrestadoEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::ConsultarNFSeServicoTomado, &D::ElementoDoc>(),
              "ConsultarNfseServicoTomadoEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::CancelarNFSe, &D::ElementoInf>(), "InfPedidoCancelamento"),
    Padrao<M>(TI::Texto, Aninhado<&M::CancelarNFSe, &D::ElementoDoc>(), "Pedido"),
    Padrao<M>(TI::Texto, Aninhado<&M::GerarNFSe, &D::ElementoDoc>(), "GerarNfseEnvio"),
    Padrao<M>(TI::Texto, Aninhado<&M::SubstituirNFSe, &D::ElementoInf>(), "SubstituicaoNfse"),
    Padrao<M>(TI::Texto, Aninhado<&M::SubstituirNFSe, &D::ElementoDoc>(), "SubstituirNfseEnvio"),
};

constexpr TDescricaoCampo<TConfigAssinar> kPadroesAssinar[] = {
    Padrao<TConfigAssinar>(TI::Inteiro, Membro<&TConfigAssinar::AtributoIdDoProvedor>(), "1"),
};

using S = TConfigSchemas;
constexpr std::string_view kSchemaPadrao = "nfse.xsd";
constexpr TDescricaoCampo<S> kPadroesSchemas[] = {
    Padrao<S>(TI::Texto, Membro<&S::Recepcionar>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarSituacao>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarLote>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarNFSeRps>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarNFSe>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarNFSePorChave>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarNFSePorFaixa>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarNFSeServicoPrestado>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarNFSeServicoTomado>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::CancelarNFSe>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::GerarNFSe>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::RecepcionarSincrono>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::SubstituirNFSe>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::AbrirSessao>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::FecharSessao>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::Teste>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::GerarToken>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::EnviarEvento>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarEvento>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarDFe>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarParam>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarSeqRps>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ConsultarLinkNFSe>(), kSchemaPadrao),
    Padrao<S>(TI::Texto, Membro<&S::ObterDANFSE>(), kSchemaPadrao),
    Padrao<S>(TI::Inteiro, Membro<&S::Validar>(), "1"),
};

}  // namespace

void PadroesProvedor(const TOrigemConfigGeral& origem, TConfigGeral& geral, TConfigWebServices& webServices,
                     TConfigMsgDados& msgDados, TConfigAssinar& assinar, TConfigSchemas& schemas) {
  AplicarPadroes<G>(geral, kPadroesGeral);
  geral.Provedor = origem.Provedor;
  geral.Versao = origem.Versao;
  geral.xMunicipio = origem.xMunicipio;
  geral.Ambiente = origem.AmbienteCodigo == 1 ? VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                              : VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  geral.CodIBGE = std::to_string(origem.CodigoMunicipio);
  geral.IniTabServicos = origem.IniTabServicos;
  geral.TabServicosExt = origem.TabServicosExt;
  webServices.NomeAtributoVersao.clear();
  AplicarPadroes<M>(msgDados, kPadroesMsgDados);
  AplicarPadroes<TConfigAssinar>(assinar, kPadroesAssinar);
  assinar.Assinaturas = origem.Assinaturas;
  AplicarPadroes<S>(schemas, kPadroesSchemas);
}

// ======== loading ========

void CarregarURL(const TCustomIniFile& ini, std::string_view secaoCidade, std::string_view secaoProvedor,
                 TConfigGeral& geral, TConfigWebServices& ws) {
  const bool nacional = geral.Provedor == conv::TnfseProvedor::proPadraoNacional;

  ws.CarregarUrlsProducao(ini, secaoCidade);
  ws.CarregarUrlsHomologacao(ini, secaoCidade);
  ws.CarregarLinkURLProducao(ini, secaoCidade);
  ws.CarregarLinkURLHomologacao(ini, secaoCidade);
  ws.CarregarXMLNameSpaceProducao(ini, secaoCidade);
  ws.CarregarXMLNameSpaceHomologacao(ini, secaoCidade);
  ws.CarregarNameSpaceProducao(ini, secaoCidade);
  ws.CarregarNameSpaceHomologacao(ini, secaoCidade);
  ws.CarregarSoapActionProducao(ini, secaoCidade);
  ws.CarregarSoapActionHomologacao(ini, secaoCidade);
  geral.CarregarParams(ini, secaoCidade);

  geral.CarregarParams(ini, secaoProvedor);

  // An own API keeps the city's addresses even for the national provider.
  const bool apiPropria = ini.ReadString(secaoProvedor, "Params", "").find("APIPropria:") != std::string::npos;
  if (ws.Producao.Recepcionar.empty() || (!apiPropria && nacional)) ws.CarregarUrlsProducao(ini, secaoProvedor);
  if (ws.Homologacao.Recepcionar.empty() || (!apiPropria && nacional))
    ws.CarregarUrlsHomologacao(ini, secaoProvedor);
  if (ws.Producao.LinkURL.empty() || nacional) ws.CarregarLinkURLProducao(ini, secaoProvedor);
  if (ws.Homologacao.LinkURL.empty() || nacional) ws.CarregarLinkURLHomologacao(ini, secaoProvedor);

  for (const TServicoNacional& s : kServicosNacionais) {
    if (geral.Params.ParamTemValor("ServicosPadraoNacional", s.Nome) &&
        !geral.Params.ParamTemValor("ServicosAPIPropria", s.Nome)) {
      ws.CarregarUrlProducaoPadraoNacional(ini, s.Nome);
      ws.CarregarUrlHomologacaoPadraoNacional(ini, s.Nome);
    }
  }

  if (ws.Producao.LinkURL.empty() || nacional) ws.CarregarLinkURLProducao(ini, kSecaoPadraoNacional);
  if (ws.Homologacao.LinkURL.empty() || nacional) ws.CarregarLinkURLHomologacao(ini, kSecaoPadraoNacional);

  if (ws.Producao.XMLNameSpace.empty()) ws.CarregarXMLNameSpaceProducao(ini, secaoProvedor);
  if (ws.Homologacao.XMLNameSpace.empty()) ws.CarregarXMLNameSpaceHomologacao(ini, secaoProvedor);
  if (ws.Producao.NameSpace.empty()) ws.CarregarNameSpaceProducao(ini, secaoProvedor);
  if (ws.Homologacao.NameSpace.empty()) ws.CarregarNameSpaceHomologacao(ini, secaoProvedor);
  if (ws.Producao.SoapAction.empty()) ws.CarregarSoapActionProducao(ini, secaoProvedor);
  if (ws.Homologacao.SoapAction.empty()) ws.CarregarSoapActionHomologacao(ini, secaoProvedor);
}

}  // namespace vero::documents::nfse
