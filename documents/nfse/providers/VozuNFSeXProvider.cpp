#include "documents/nfse/providers/VozuNFSeXProvider.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuLibXml2.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

// ======== the standard code tables ========

template <size_t N>
struct TTabela {
  std::array<std::string_view, N> Codigos;
  std::array<int, N> Valores;
  std::array<std::string_view, N> Descricoes{};
  TTabelaCodigos Vista() const { return {Codigos, Valores, Descricoes}; }
};

template <typename E>
constexpr int O(E e) {
  return static_cast<int>(e);
}

using SN = TnfseSimNao;
// "" reads as not; "2" is the code written for it.
constexpr TTabela<3> kSimNao{{"1", "", "2"}, {O(SN::snSim), O(SN::snNao), O(SN::snNao)}};

using EI = TEnderecoInformado;
constexpr TTabela<3> kEnderecoInformado{{"1", "2", ""}, {O(EI::eiSim), O(EI::eiNao), O(EI::eiVazio)}};

using RET = TnfseRegimeEspecialTributacao;
constexpr TTabela<15> kRegimeEspecialTributacao{
    {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};

using IR = TnfseIssRetido;
constexpr TTabela<4> kIssRetido{{"1", "2", "3", ""},
                                {O(IR::stRetencao), O(IR::stNormal), O(IR::stSubstituicao), O(IR::stNenhum)}};

using RR = TnfseResponsavelRetencao;
constexpr TTabela<3> kResponsavelRetencao{{"1", "", "2"},
                                          {O(RR::rtTomador), O(RR::rtPrestador), O(RR::rtIntermediario)}};

constexpr TTabela<5> kTipoPessoa{{"1", "2", "3", "4", "5"}, {0, 1, 2, 3, 4}};

constexpr TTabela<8> kExigibilidadeISS{{"1", "2", "3", "4", "5", "6", "7", "8"}, {0, 1, 2, 3, 4, 5, 6, 7}};

using TR = TTipoRPS;
constexpr TTabela<4> kTipoRPS{{"1", "2", "3", "0"},
                              {O(TR::trRPS), O(TR::trNFConjugada), O(TR::trCupom), O(TR::trNenhum)}};

constexpr TTabela<5> kSituacaoTrib{{"tp", "tt", "is", "im", "nt"}, {0, 1, 2, 3, 4}};

constexpr TTabela<9> kTributacao{{"C", "E", "F", "K", "N", "T", "G", "H", "M"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}};

constexpr TTabela<7> kTipoDeducao{{"1", "2", "3", "4", "5", "6", "7"}, {1, 2, 3, 4, 5, 6, 7}};

constexpr TTabela<3> kDeducaoPor{{"", "Percentual", "Valor"}, {0, 1, 2}};

constexpr TTabela<9> kTipoTributacaoRPS{{"T", "F", "A", "B", "M", "N", "X", "V", "P"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}};

constexpr TTabela<5> kCondicaoPagamento{{"1", "2", "3", "4", "5"}, {0, 1, 2, 3, 4}};

constexpr TTabela<2> kStatusRPS{{"1", "2"}, {O(TStatusRPS::srNormal), O(TStatusRPS::srCancelado)}};

// The national deduction codes by position.
constexpr TTabela<10> ktpDedRed{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "99"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};

constexpr TTabela<4> kSituacaoLoteRps{
    {"1", "2", "3", "4"},
    {0, 1, 2, 3},
    {"Lote Não Recebido", "Lote Não Processado", "Lote Processado com Erro", "Lote Processado com Sucesso"}};

// ======== the 24 messages ========

using M = TConfigMsgDados;
constexpr TDocElement M::* kMensagens[] = {
    &M::XmlRps,         &M::LoteRps,        &M::LoteRpsSincrono,      &M::ConsultarSituacao,
    &M::ConsultarLote,  &M::ConsultarNFSeRps, &M::ConsultarNFSe,      &M::ConsultarNFSePorChave,
    &M::ConsultarNFSePorFaixa, &M::ConsultarNFSeServicoPrestado, &M::ConsultarNFSeServicoTomado,
    &M::ConsultarLinkNFSe, &M::CancelarNFSe,  &M::GerarNFSe,          &M::SubstituirNFSe,
    &M::AbrirSessao,    &M::FecharSessao,   &M::GerarToken,           &M::EnviarEvento,
    &M::ConsultarEvento, &M::ConsultarDFe,  &M::ConsultarParam,       &M::ConsultarSeqRps,
    &M::ObterDANFSE,
};
static_assert(std::size(kMensagens) == 24);

using S = TConfigSchemas;
constexpr std::string S::* kSchemas[] = {
    &S::Recepcionar,   &S::ConsultarSituacao, &S::ConsultarLote,  &S::ConsultarNFSeRps,
    &S::ConsultarNFSe, &S::ConsultarNFSePorChave, &S::ConsultarNFSePorFaixa,
    &S::ConsultarNFSeServicoPrestado, &S::ConsultarNFSeServicoTomado, &S::CancelarNFSe,
    &S::GerarNFSe,     &S::RecepcionarSincrono, &S::SubstituirNFSe, &S::AbrirSessao,
    &S::FecharSessao,  &S::Teste,             &S::GerarToken,     &S::EnviarEvento,
    &S::ConsultarEvento, &S::ConsultarDFe,    &S::ConsultarParam, &S::ConsultarSeqRps,
    &S::ConsultarLinkNFSe, &S::ObterDANFSE,
};
static_assert(std::size(kSchemas) == 24);

// The address field of each operation; none for the batch kinds.
const std::string* EnderecoDoMetodo(const TWebserviceInfo& w, TMetodo metodo) {
  switch (metodo) {
    case TMetodo::tmRecepcionar: return &w.Recepcionar;
    case TMetodo::tmConsultarSituacao: return &w.ConsultarSituacao;
    case TMetodo::tmConsultarLote: return &w.ConsultarLote;
    case TMetodo::tmConsultarNFSePorRps: return &w.ConsultarNFSeRps;
    case TMetodo::tmConsultarNFSe: return &w.ConsultarNFSe;
    case TMetodo::tmConsultarNFSePorFaixa: return &w.ConsultarNFSePorFaixa;
    case TMetodo::tmConsultarNFSeServicoPrestado: return &w.ConsultarNFSeServicoPrestado;
    case TMetodo::tmConsultarNFSeServicoTomado: return &w.ConsultarNFSeServicoTomado;
    case TMetodo::tmCancelarNFSe: return &w.CancelarNFSe;
    case TMetodo::tmGerar: return &w.GerarNFSe;
    case TMetodo::tmRecepcionarSincrono: return &w.RecepcionarSincrono;
    case TMetodo::tmSubstituirNFSe: return &w.SubstituirNFSe;
    case TMetodo::tmAbrirSessao: return &w.AbrirSessao;
    case TMetodo::tmFecharSessao: return &w.FecharSessao;
    case TMetodo::tmTeste: return &w.TesteEnvio;
    case TMetodo::tmGerarToken: return &w.GerarToken;
    case TMetodo::tmEnviarEvento: return &w.EnviarEvento;
    case TMetodo::tmConsultarEvento: return &w.ConsultarEvento;
    case TMetodo::tmConsultarDFe: return &w.ConsultarDFe;
    case TMetodo::tmConsultarParam: return &w.ConsultarParam;
    case TMetodo::tmConsultarSeqRps: return &w.ConsultarSeqRps;
    case TMetodo::tmConsultarLinkNFSe: return &w.ConsultarLinkNFSe;
    case TMetodo::tmConsultarNFSePorChave: return &w.ConsultarNFSePorChave;
    case TMetodo::tmObterDANFSE: return &w.ObterDANFSE;
    case TMetodo::tmGerarLote:
    case TMetodo::tmTodos:
      break;
  }
  return nullptr;
}

bool EmHomologacao(const TConfigGeral& geral) {
  return geral.Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
}

// ======== the runs ========

using TSlot = std::string (TVozuNFSeXWebservice::*)(const std::string&, const std::string&);
using W = TVozuNFSeXWebservice;

struct TRun {
  std::string_view Nome;          // display name of the service
  std::string_view NomePreparar;  // of its Preparar step
  TMetodo Metodo;
  TNFSeWebserviceResponse& (*Resposta)(TWebServices&);
  TSlot Slot;
};

template <auto Campo>
TNFSeWebserviceResponse& Resposta(TWebServices& w) {
  return w.*Campo;
}

constexpr TRun kRuns[] = {
    {"Emitir", "Preparar Emitir", TMetodo::tmRecepcionar, &Resposta<&TWebServices::Emite>, nullptr},
    {"Consulta Situação", "Consulta Situação", TMetodo::tmConsultarSituacao, &Resposta<&TWebServices::ConsultaSituacao>,
     &W::ConsultarSituacaoLoteRps},
    {"Consulta Lote Rps", "Preparar Consulta Lote Rps", TMetodo::tmConsultarLote,
     &Resposta<&TWebServices::ConsultaLoteRps>, &W::ConsultarLoteRps},
    {"Consulta NFSe por Rps", "Preparar Consulta NFSe por Rps", TMetodo::tmConsultarNFSePorRps,
     &Resposta<&TWebServices::ConsultaNFSeporRps>, &W::ConsultarNFSePorRps},
    {"Consulta NFSe", "Preparar Consulta NFSe", TMetodo::tmConsultarNFSe, &Resposta<&TWebServices::ConsultaNFSe>,
     &W::ConsultarNFSe},
    {"Consulta Link NFSe", "Preparar Consulta Link NFSe", TMetodo::tmConsultarLinkNFSe,
     &Resposta<&TWebServices::ConsultaLinkNFSe>, &W::ConsultarLinkNFSe},
    {"Cancela NFSe", "Preparar Cancela NFSe", TMetodo::tmCancelarNFSe, &Resposta<&TWebServices::CancelaNFSe>,
     &W::CancelarNFSe},
    {"Substitui NFSe", "Preparar Substitui NFSe", TMetodo::tmSubstituirNFSe,
     &Resposta<&TWebServices::SubstituiNFSe>, &W::SubstituirNFSe},
    {"Gerar Token", "Preparar Gerar Token", TMetodo::tmGerarToken, &Resposta<&TWebServices::GerarToken>,
     &W::GerarToken},
    {"Enviar Evento", "Preparar Enviar Evento", TMetodo::tmEnviarEvento, &Resposta<&TWebServices::EnviarEvento>,
     &W::EnviarEvento},
    {"Consultar Evento", "Preparar Consultar Evento", TMetodo::tmConsultarEvento,
     &Resposta<&TWebServices::ConsultarEvento>, &W::ConsultarEvento},
    {"Consultar DFe", "Preparar Consultar DFe", TMetodo::tmConsultarDFe, &Resposta<&TWebServices::ConsultarDFe>,
     &W::ConsultarDFe},
    {"Consultar Param", "Preparar Consultar Param", TMetodo::tmConsultarParam,
     &Resposta<&TWebServices::ConsultarParam>, &W::ConsultarParam},
    {"Consultar Seq Rps", "Preparar Consultar Seq Rps", TMetodo::tmConsultarSeqRps,
     &Resposta<&TWebServices::ConsultarSeqRps>, &W::ConsultarSeqRps},
    {"Obter DANFSE", "Preparar Obter DANFSE", TMetodo::tmObterDANFSE, &Resposta<&TWebServices::ObterDANFSE>,
     &W::ObterDANFSE},
};
static_assert(std::size(kRuns) == static_cast<size_t>(TServicoNFSe::ObterDANFSE) + 1);

const TRun& Run(TServicoNFSe s) { return kRuns[static_cast<size_t>(s)]; }

[[noreturn]] void NaoImplementado(std::string_view nome) {
  std::string msg = err_nao_imp;
  msg.replace(msg.find("%s"), 2, nome);
  throw EVozuDFeException(CreateTexto, msg);
}

// An answer for another document than the one asked for: refused as the
// other families refuse it, never a connection failure.
bool EhRespostaDeOutroDocumento(std::string_view texto) { return texto.starts_with("Resposta de outro documento: "); }

bool EhNaoImplementado(std::string_view texto) {
  constexpr std::string_view inicio = "Serviço ";
  constexpr std::string_view fim = " não implementado para este provedor.";
  return texto.size() > inicio.size() + fim.size() && texto.substr(0, inicio.size()) == inicio &&
         texto.substr(texto.size() - fim.size()) == fim;
}

// The NFS-e query calls the operation of the kind the Preparar step chose.
TSlot SlotConsultaNFSe(TMetodo metodo) {
  switch (metodo) {
    case TMetodo::tmConsultarNFSePorFaixa: return &W::ConsultarNFSePorFaixa;
    case TMetodo::tmConsultarNFSeServicoPrestado: return &W::ConsultarNFSeServicoPrestado;
    case TMetodo::tmConsultarNFSeServicoTomado: return &W::ConsultarNFSeServicoTomado;
    case TMetodo::tmConsultarNFSePorChave: return &W::ConsultarNFSePorChave;
    default: return &W::ConsultarNFSe;
  }
}

}  // namespace

const TTabelaCodigos& TabelaCodigosPadrao(TConversaoNFSe c) {
  static const TTabelaCodigos tabelas[] = {
      kSimNao.Vista(),         kEnderecoInformado.Vista(), kRegimeEspecialTributacao.Vista(),
      kIssRetido.Vista(),      kResponsavelRetencao.Vista(), kTipoPessoa.Vista(),
      kExigibilidadeISS.Vista(), kTipoRPS.Vista(),         kSituacaoTrib.Vista(),
      kTributacao.Vista(),     kTipoDeducao.Vista(),       kDeducaoPor.Vista(),
      kTipoTributacaoRPS.Vista(), kCondicaoPagamento.Vista(), kStatusRPS.Vista(),
      ktpDedRed.Vista(),       kSituacaoLoteRps.Vista(),
  };
  static_assert(std::size(tabelas) == static_cast<size_t>(TConversaoNFSe::SituacaoLoteRps) + 1);
  return tabelas[static_cast<size_t>(c)];
}

// ======== construction and settings ========

TVozuNFSeXProvider::TVozuNFSeXProvider(TVozuNFSeX* AOwner)
    : fOwner(AOwner),
      fConfigGeral(std::make_unique<TConfigGeral>()),
      fConfigWebServices(std::make_unique<TConfigWebServices>()),
      fConfigMsgDados(std::make_unique<TConfigMsgDados>()),
      fConfigAssinar(std::make_unique<TConfigAssinar>()),
      fConfigSchemas(std::make_unique<TConfigSchemas>()) {
  if (AOwner == nullptr) throw EVozuDFeException("Componente VozuNFSeX não informado");
}

TVozuNFSeXProvider::~TVozuNFSeXProvider() = default;

void TVozuNFSeXProvider::Definicoes(std::vector<const TDefinicaoProvedor*>&) const {}

void TVozuNFSeXProvider::Configuracao() {
  TConfiguracoesNFSe& conf = fOwner->Configuracoes();
  TGeralConfNFSe& geral = conf.Geral();
  TOrigemConfigGeral origem;
  origem.Provedor = geral.Provedor();
  origem.Versao = geral.Versao();
  origem.xMunicipio = geral.xMunicipio();
  origem.AmbienteCodigo = conf.WebServices().AmbienteCodigo();
  origem.CodigoMunicipio = geral.CodigoMunicipio();
  origem.IniTabServicos = conf.Arquivos().GetIniTabServicos();
  origem.TabServicosExt = conf.Arquivos().TabServicosExt();
  origem.Assinaturas = geral.Assinaturas();
  PadroesProvedor(origem, *fConfigGeral, *fConfigWebServices, *fConfigMsgDados, *fConfigAssinar, *fConfigSchemas);
  FormatoDataRecebimento = FormatoDataEmissao = FormatoDataHora = TFormatoCampo::fcDataHora;

  std::vector<const TDefinicaoProvedor*> definicoes;
  Definicoes(definicoes);
  for (const TDefinicaoProvedor* d : definicoes) {
    provedor::AplicarValores(*fConfigGeral, d->Geral);
    provedor::AplicarValores(*fConfigWebServices, d->WebServices);
    if (d->DefinirNameSpace) SetXmlNameSpace(d->NameSpaceMensagens);
    provedor::AplicarValores(*fConfigMsgDados, d->MsgDados);
    provedor::AplicarValores(*fConfigAssinar, d->Assinar);
    if (!d->Schema.empty()) SetSchema(d->Schema);
    provedor::AplicarValores(*fConfigSchemas, d->Schemas);
  }
  for (const TDefinicaoProvedor* d : definicoes)
    if (d->CabecalhoPadrao) {
      fConfigMsgDados->Cabecalho = GerarCabecalho("");
      break;
    }
  AjustarConfiguracao();
  CarregarURL();
}

void TVozuNFSeXProvider::CarregarURL() {
  TGeralConfNFSe& geral = fOwner->Configuracoes().Geral();
  const std::string secaoProvedor =
      geral.xProvedor().empty() ? std::string(NomeProvedor(fConfigGeral->Provedor)) : geral.xProvedor();
  nfse::CarregarURL(geral.PIniParams(), fConfigGeral->CodIBGE, secaoProvedor, *fConfigGeral, *fConfigWebServices);
}

bool TVozuNFSeXProvider::VersaoSuportada(TVersaoNFSe AVersao) {
  std::vector<const TDefinicaoProvedor*> definicoes;
  Definicoes(definicoes);
  // The most derived list of versions decides.
  for (auto it = definicoes.rbegin(); it != definicoes.rend(); ++it) {
    if ((*it)->Versoes.empty()) continue;
    for (TVersaoNFSe v : (*it)->Versoes)
      if (v == AVersao) return true;
    return false;
  }
  return true;
}

void TVozuNFSeXProvider::DefinirVersao(TVersaoNFSe) {}

void TVozuNFSeXProvider::SetSchema(std::string_view AXsd) {
  for (auto campo : kSchemas) (*fConfigSchemas).*campo = std::string(AXsd);
  fConfigSchemas->Validar = true;
}

void TVozuNFSeXProvider::SetXmlNameSpace(std::string_view ANameSpace) {
  for (auto elemento : kMensagens) ((*fConfigMsgDados).*elemento).NameSpace = std::string(ANameSpace);
  fNameSpaceURI = std::string(ANameSpace);
}

std::string TVozuNFSeXProvider::GerarCabecalho(std::string_view ANameSpace) {
  const std::string ns = ANameSpace.empty() ? fConfigMsgDados->XmlRps.NameSpace : std::string(ANameSpace);
  return "<cabecalho versao=\"" + fConfigWebServices->VersaoAtributo + "\" xmlns=\"" + ns + "\"><versaoDados>" +
         fConfigWebServices->VersaoDados + "</versaoDados></cabecalho>";
}

std::string TVozuNFSeXProvider::GetWebServiceURL(TMetodo AMetodo) {
  const TWebserviceInfo& info =
      EmHomologacao(*fConfigGeral) ? fConfigWebServices->Homologacao : fConfigWebServices->Producao;
  const std::string* url = EnderecoDoMetodo(info, AMetodo);
  return url != nullptr ? *url : std::string();
}

// ======== writer, reader, client ========

std::unique_ptr<TNFSeWClass> TVozuNFSeXProvider::CriarGeradorXml(TNFSe& ANFSe) {
  auto w = TNFSeWClass::Criar<TNFSeWClass>(*this);
  w->NFSe = &ANFSe;
  return w;
}

std::unique_ptr<TNFSeRClass> TVozuNFSeXProvider::CriarLeitorXml(TNFSe& ANFSe) {
  auto r = TNFSeRClass::Criar<TNFSeRClass>(*this);
  r->NFSe = &ANFSe;
  return r;
}

const TDefinicaoProvedor* TVozuNFSeXProvider::DefinicaoCliente() const {
  std::vector<const TDefinicaoProvedor*> definicoes;
  Definicoes(definicoes);
  for (auto it = definicoes.rbegin(); it != definicoes.rend(); ++it)
    if (TipoCliente(**it) != TTipoClienteNFSe::Nenhum) return *it;
  return nullptr;
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeXProvider::CriarServiceClient(TMetodo AMetodo) {
  const std::string urlServico = GetWebServiceURL(AMetodo);
  if (urlServico.empty()) throw EVozuDFeException(EmHomologacao(*fConfigGeral) ? err_sem_url_hom : err_sem_url_pro);

  const TDefinicaoProvedor* d = DefinicaoCliente();
  if (d == nullptr) {
    std::string msg = err_nao_imp;
    msg.replace(msg.find("%s"), 2, "Criar Service Client");
    throw EVozuDFeException(CreateTexto, msg);
  }
  std::string metodo = Method.empty() ? std::string(d->MetodoHTTP) : Method;
  std::string mime(d->MimeType);
  std::string url = urlServico + Path;
  std::string sufixo, sufixoMascarado, urlMascaradaRest;
  for (const TDefinicaoProvedor* def : [this] {
         std::vector<const TDefinicaoProvedor*> v;
         Definicoes(v);
         return v;
       }())
    if (!def->SufixoURL.empty()) {
      sufixo = ExpandirModelo(def->SufixoURL, [this](std::string_view nome) { return ValorDoModelo(nome); },
                              TEscapeModelo::URL);
      sufixoMascarado = ExpandirModelo(
          def->SufixoURL, [this](std::string_view nome) { return ValorDoComponente(fOwner, nome, true); },
          TEscapeModelo::URL);
    }
  std::unique_ptr<TVozuNFSeXWebservice> ws = [&]() -> std::unique_ptr<TVozuNFSeXWebservice> {
  if (d->Operacoes != nullptr) {
    const TDefinicaoClienteSoap& o = *d->Operacoes;
    if (const TOperacaoRest* rest = OperacaoRest(o, AMetodo)) {
      url = urlServico + ExpandirModelo(rest->Path, [this](std::string_view nome) { return ValorDoModelo(nome); },
                                        TEscapeModelo::URL);
      // A path that carries credentials shows them masked in errors.
      const std::string mascarada =
          urlServico + ExpandirModelo(rest->Path,
                                      [this](std::string_view nome) -> std::optional<std::string> {
                                        if (nome == "Path" || nome == "ChaveNFSeEvento") return ValorDoModelo(nome);
                                        return ValorDoComponente(fOwner, nome, true);
                                      },
                                      TEscapeModelo::URL);
      if (mascarada != url) urlMascaradaRest = mascarada;
      if (!rest->MetodoHTTP.empty()) metodo = std::string(rest->MetodoHTTP);
      if (!rest->MimeType.empty()) mime = std::string(rest->MimeType);
    }
    switch (TipoCliente(*d)) {
      case TTipoClienteNFSe::Soap11:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceSoap11>>(o, fOwner, AMetodo, url,
                                                                                          metodo, mime);
      case TTipoClienteNFSe::Soap12:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceSoap12>>(o, fOwner, AMetodo, url,
                                                                                          metodo, mime);
      case TTipoClienteNFSe::Misto1:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceMisto1>>(o, fOwner, AMetodo, url,
                                                                                          metodo, mime);
      case TTipoClienteNFSe::NoSoap:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceNoSoap>>(o, fOwner, AMetodo, url,
                                                                                          metodo, mime);
      case TTipoClienteNFSe::Rest:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceRest>>(o, fOwner, AMetodo, url,
                                                                                        metodo, mime);
      case TTipoClienteNFSe::Rest2:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceRest2>>(o, fOwner, AMetodo, url,
                                                                                         metodo, mime);
      case TTipoClienteNFSe::Misto3:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceMisto3>>(o, fOwner, AMetodo, url,
                                                                                          metodo, mime);
      case TTipoClienteNFSe::Misto4:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceMisto4>>(o, fOwner, AMetodo, url,
                                                                                          metodo, mime);
      case TTipoClienteNFSe::Multi2:
        return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceMulti2>>(o, fOwner, AMetodo, url,
                                                                                          metodo);
      case TTipoClienteNFSe::Nenhum:
        break;
    }
  }
  switch (TipoCliente(*d)) {
    case TTipoClienteNFSe::Soap11:
      return std::make_unique<TVozuNFSeXWebserviceSoap11>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::Soap12:
      return std::make_unique<TVozuNFSeXWebserviceSoap12>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::Misto1:
      return std::make_unique<TVozuNFSeXWebserviceMisto1>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::NoSoap:
      return std::make_unique<TVozuNFSeXWebserviceNoSoap>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::Rest:
      return std::make_unique<TVozuNFSeXWebserviceRest>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::Rest2:
      return std::make_unique<TVozuNFSeXWebserviceRest2>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::Multi2:
      return std::make_unique<TVozuNFSeXWebserviceMulti2>(fOwner, AMetodo, url, metodo);
    case TTipoClienteNFSe::Misto3:
      return std::make_unique<TVozuNFSeXWebserviceMisto3>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::Misto4:
      return std::make_unique<TVozuNFSeXWebserviceMisto4>(fOwner, AMetodo, url, metodo, mime);
    case TTipoClienteNFSe::Nenhum:
      break;
  }
  return nullptr;
  }();
  if (ws && !urlMascaradaRest.empty()) ws->URLMascarada = urlMascaradaRest;
  if (ws && !sufixo.empty()) {
    ws->URLMascarada = (urlMascaradaRest.empty() ? ws->URL : urlMascaradaRest) + sufixoMascarado;
    ws->URL += sufixo;
  }
  return ws;
}

// ======== documents ========

bool TVozuNFSeXProvider::GerarXml(TNFSe& ANFSe, std::string& AXml, std::string& AAlertas) {
  TConfiguracoesNFSe& conf = fOwner->Configuracoes();
  TGeralConfNFSe& geral = conf.Geral();
  TWebServicesConf& ws = conf.WebServices();

  std::unique_ptr<TNFSeWClass> w = CriarGeradorXml(ANFSe);
  w->Ambiente = ws.AmbienteCodigo() == 1 ? VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                         : VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  w->CodigoMunicipio = geral.CodigoMunicipio();
  w->CNPJPrefeitura = geral.CNPJPrefeitura();
  w->CNPJPrestador = geral.Emitente().CNPJ;
  w->WSUser = geral.Emitente().WSUser;
  w->WSSenha = geral.Emitente().WSSenha;
  w->WSFraseSecr = geral.Emitente().WSFraseSecr;
  w->WSChaveAcesso = geral.Emitente().WSChaveAcesso;
  w->WSChaveAutoriz = geral.Emitente().WSChaveAutoriz;
  w->Provedor = geral.Provedor();
  w->VersaoNFSe = geral.Versao();
  w->IniParams = &geral.PIniParams();
  w->FormatoDiscriminacao = geral.FormatoDiscriminacao();
  TXmlWriterOptions& op = w->Opcoes();
  op.FormatoAlerta = geral.FormatoAlerta();
  op.RetirarAcentos = geral.RetirarAcentos();
  op.RetirarEspacos = geral.RetirarEspacos();
  op.IdentarXML = geral.IdentarXML();
  op.QuebraLinha = ws.QuebradeLinha();
  vero::foundation::ConfigTimeZone().Assign(ws.TimeZoneConf());

  const bool ok = w->GerarXml();
  AXml = w->ConteudoTexto.Count() > 0 ? w->ConteudoTexto.Text() : w->Document().SaveToXml();
  AAlertas = w->ListaDeAlertas().Text();
  return ok;
}

bool TVozuNFSeXProvider::LerXml(const std::string& AXml, TNFSe& ANFSe, TtpXML& ATipo, std::string& AXmlTratado) {
  std::unique_ptr<TNFSeRClass> r = CriarLeitorXml(ANFSe);
  TGeralConfNFSe& geral = fOwner->Configuracoes().Geral();
  r->SetArquivo(AXml);
  if (fNoDoXml != nullptr && fTextoDoNo != nullptr && AXml == *fTextoDoNo) r->SetNoDoArquivo(fNoDoXml);
  r->Ambiente = fConfigGeral->Ambiente;
  r->Provedor = geral.Provedor();
  r->IniParams = &geral.PIniParams();
  const bool ok = r->LerXml();
  ATipo = r->tpXML;
  AXmlTratado = r->Arquivo();
  if (ANFSe.Tomador.RazaoSocial.empty()) ANFSe.Tomador.RazaoSocial = "Tomador Não Identificado";
  return ok;
}

void TVozuNFSeXProvider::GerarIni(TNFSe& ANFSe, std::string& AIni) {
  std::unique_ptr<TNFSeWClass> w = CriarGeradorXml(ANFSe);
  TGeralConfNFSe& geral = fOwner->Configuracoes().Geral();
  w->Opcoes().GerarTodasSecoes = geral.GerarTodasSecoes();
  w->Opcoes().Documentar = geral.Documentar();
  AIni = w->GerarIni();
}

bool TVozuNFSeXProvider::LerIni(const std::string& AIni, TNFSe& ANFSe) {
  std::unique_ptr<TNFSeRClass> r = CriarLeitorXml(ANFSe);
  TGeralConfNFSe& geral = fOwner->Configuracoes().Geral();
  r->SetArquivo(AIni);
  r->Ambiente = fConfigGeral->Ambiente;
  r->Provedor = geral.Provedor();
  r->IniParams = &geral.PIniParams();
  return r->LerIni();
}

// ======== notes and files ========

TNotaFiscal& TVozuNFSeXProvider::CarregarXmlNfse(TNotaFiscal* ANota, const std::string& AXml,
                                                 const std::string& ALeitura) {
  TNotaFiscal& nota = ANota != nullptr ? *ANota : fOwner->NotasFiscais().New();
  nota.XmlNfse = AXml;
  TtpXML tipo{};
  std::string tratado;
  LerXml(ALeitura.empty() ? AXml : ALeitura, nota.NFSe(), tipo, tratado);
  return nota;
}

TNotaFiscal& TVozuNFSeXProvider::CarregarXmlNfse(TNotaFiscal* ANota, const TVozuXmlNode& ANo) {
  const std::string xml = ANo.OuterXml();
  const auto no = std::exchange(fNoDoXml, &ANo);
  const auto texto = std::exchange(fTextoDoNo, &xml);
  try {
    TNotaFiscal& nota = CarregarXmlNfse(ANota, xml);
    fNoDoXml = no;
    fTextoDoNo = texto;
    return nota;
  } catch (...) {
    fNoDoXml = no;
    fTextoDoNo = texto;
    throw;
  }
}

// The summary goes in before the note is read: a note that cannot be read
// leaves its summary behind.
TNFSeResumoCollectionItem& TVozuNFSeXProvider::GuardarNota(TNFSeWebserviceResponse& AResposta,
                                                           TNFSeResumoCollectionItem AResumo, TNotaFiscal* ANota,
                                                           const TVozuXmlNode& ANo, const std::string& ANome,
                                                           bool AConfirmar) {
  TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New() = std::move(AResumo);
  return SalvarResumida(resumo, CarregarXmlNfse(ANota, ANo), ANome, AConfirmar);
}

TNFSeResumoCollectionItem& TVozuNFSeXProvider::GuardarNota(TNFSeWebserviceResponse& AResposta,
                                                           TNFSeResumoCollectionItem AResumo, TNotaFiscal* ANota,
                                                           const std::string& AXml, const std::string& ANome,
                                                           bool AConfirmar) {
  TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New() = std::move(AResumo);
  return SalvarResumida(resumo, CarregarXmlNfse(ANota, AXml), ANome, AConfirmar);
}

TNFSeResumoCollectionItem& TVozuNFSeXProvider::SalvarResumida(TNFSeResumoCollectionItem& AResumo, TNotaFiscal& ANota,
                                                              const std::string& ANome, bool AConfirmar) {
  if (AConfirmar) ANota.Confirmada = true;
  AResumo.NomeArq = SalvarXmlNfse(ANota, ANome);
  return AResumo;
}

void TVozuNFSeXProvider::CarregarNotasPorNumero(TNFSeWebserviceResponse& AResposta, const TVozuXmlNode* APai,
                                                std::string_view AElemento, std::string_view ANumero) {
  const std::vector<TVozuXmlNode*> notas =
      APai == nullptr ? std::vector<TVozuXmlNode*>() : APai->ChildNodes().FindAllLocal(AElemento);
  if (notas.empty()) return AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (const TVozuXmlNode* nota : notas) {
    const std::string numero = leitura::Texto(nota, ANumero);
    TNotaFiscal* achada = numero.empty() ? nullptr : fOwner->NotasFiscais().FindByNFSe(numero);
    TNotaFiscal& carregada = CarregarXmlNfse(achada, *nota);
    const std::string digitos = vero::foundation::OnlyNumber(numero);
    if (!digitos.empty()) SalvarXmlNfse(carregada, digitos);
  }
}

namespace {

// The folder is asked for only when the file is written: working it out
// looks at (and makes) folders on every run.
template <class Pasta>
std::string Gravar(TVozuNFSeX& c, Pasta&& pasta, const std::string& nome, const std::string& conteudo) {
  TConfiguracoesNFSe& conf = c.Configuracoes();
  // A key or number from outside names the file: it must not leave the folder.
  if (!conf.Arquivos().Salvar() || !TVozuNFSeXProvider::NomeDeArquivoSeguro(nome)) return {};
  const std::string dir = vero::rtl::IncludeTrailingPathDelimiter(pasta());
  if (!vero::rtl::DirectoryExists(dir) && !vero::rtl::ForceDirectories(dir))
    throw EVozuDFeException("Não foi possível criar a pasta " + dir);
  // Bytes as they are: a signed document must stay as signed.
  try {
    vero::rtl::ReplaceFile(dir + nome, conteudo);
  } catch (const std::exception&) {
    throw EVozuDFeException("Erro ao salvar " + dir + nome);
  }
  return dir + nome;
}

}  // namespace

vero::rtl::TDateTime TVozuNFSeXProvider::Agora() { return fOwner->Agora(); }

std::string TVozuNFSeXProvider::SalvarXmlRps(TNotaFiscal& ANota, const std::string& ANome) {
  const std::string ext(ExtensaoFormatoArquivo(fConfigGeral->FormatoRps));
  const std::string caminho = Gravar(
      *fOwner, [this] { return fOwner->Configuracoes().Arquivos().GetPathRPS(fOwner->Agora()); }, ANome + "-rps" + ext,
      ANota.XmlRps);
  if (!caminho.empty()) ANota.NomeArqRps = caminho;
  return caminho;
}

std::string TVozuNFSeXProvider::SalvarXmlNfse(TNotaFiscal& ANota, const std::string& ANome) {
  const std::string ext(ExtensaoFormatoArquivo(fConfigGeral->FormatoNFSe));
  const std::string caminho =
      Gravar(*fOwner, [this] { return fOwner->Configuracoes().Arquivos().GetPathNFSe(fOwner->Agora()); },
             ANome + "-nfse" + ext, ANota.XmlNfse);
  if (!caminho.empty()) ANota.NomeArqNfse = caminho;
  return caminho;
}

std::string TVozuNFSeXProvider::SalvarPDFNfse(const std::string& ANome, const std::string& AConteudo) {
  return Gravar(*fOwner, [this] { return fOwner->Configuracoes().Arquivos().GetPathNFSe(fOwner->Agora()); },
                ANome + "-nfse.pdf", AConteudo);
}

std::string TVozuNFSeXProvider::SalvarXmlEvento(const std::string& ANome, const std::string& AConteudo) {
  const std::string ext(ExtensaoFormatoArquivo(fConfigGeral->FormatoEvento));
  return Gravar(*fOwner, [this] { return fOwner->Configuracoes().Arquivos().GetPathEvento(fOwner->Agora()); },
                ANome + ext, AConteudo);
}

std::vector<TVozuXmlNode*> TVozuNFSeXProvider::NotasDaListaNfse(TVozuXmlNode* ARaiz,
                                                                TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* lista = leitura::Filho(ARaiz, "ListaNfse");
  if (lista == nullptr) {
    AdicionarErro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return {};
  }
  std::vector<TVozuXmlNode*> comps = lista->ChildNodes().FindAllLocal("CompNfse");
  if (comps.empty()) AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  return comps;
}

// ======== runs ========

void TVozuNFSeXProvider::AdicionarErro(TNFSeWebserviceResponse& AResposta, std::string_view ACodigo,
                                       std::string_view ADescricao) {
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = std::string(ACodigo);
  e.Descricao = std::string(ADescricao);
}

TVozuXmlNode* TVozuNFSeXProvider::CarregarRetorno(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc) {
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return nullptr;
  }
  if (const auto arvore = AResposta.TomarArvoreRetorno())
    ADoc.TomarArvore(*arvore);
  else
    ADoc.LoadFromXml(AResposta.XmlRetorno());
  return ADoc.Root();
}

void TVozuNFSeXProvider::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse&) {
  NaoImplementado(Run(AServico).NomePreparar);
}

namespace {

// The signing flag and message element of a run; nullptr: nothing signed.
struct TAssinatura {
  bool TConfigAssinar::* Flag;
  TDocElement TConfigMsgDados::* Elemento;
};

TAssinatura AssinaturaDoMetodo(TMetodo m) {
  using A = TConfigAssinar;
  switch (m) {
    case TMetodo::tmConsultarSituacao: return {&A::ConsultarSituacao, &M::ConsultarSituacao};
    case TMetodo::tmConsultarLote: return {&A::ConsultarLote, &M::ConsultarLote};
    case TMetodo::tmConsultarNFSePorRps: return {&A::ConsultarNFSeRps, &M::ConsultarNFSeRps};
    case TMetodo::tmConsultarNFSe: return {&A::ConsultarNFSe, &M::ConsultarNFSe};
    case TMetodo::tmConsultarNFSePorFaixa: return {&A::ConsultarNFSePorFaixa, &M::ConsultarNFSePorFaixa};
    case TMetodo::tmConsultarNFSeServicoPrestado:
      return {&A::ConsultarNFSeServicoPrestado, &M::ConsultarNFSeServicoPrestado};
    case TMetodo::tmConsultarNFSeServicoTomado:
      return {&A::ConsultarNFSeServicoTomado, &M::ConsultarNFSeServicoTomado};
    case TMetodo::tmConsultarNFSePorChave: return {&A::ConsultarNFSePorChave, &M::ConsultarNFSePorChave};
    case TMetodo::tmConsultarLinkNFSe: return {&A::ConsultarLinkNFSe, &M::ConsultarLinkNFSe};
    case TMetodo::tmCancelarNFSe: return {&A::CancelarNFSe, &M::CancelarNFSe};
    case TMetodo::tmSubstituirNFSe: return {&A::SubstituirNFSe, &M::SubstituirNFSe};
    case TMetodo::tmGerarToken: return {&A::GerarToken, &M::GerarToken};
    case TMetodo::tmEnviarEvento: return {&A::EnviarEvento, &M::EnviarEvento};
    case TMetodo::tmConsultarEvento: return {&A::ConsultarEvento, &M::ConsultarEvento};
    case TMetodo::tmConsultarDFe: return {&A::ConsultarDFe, &M::ConsultarDFe};
    case TMetodo::tmConsultarParam: return {&A::ConsultarParam, &M::ConsultarParam};
    case TMetodo::tmConsultarSeqRps: return {&A::ConsultarSeqRps, &M::ConsultarSeqRps};
    case TMetodo::tmObterDANFSE: return {&A::ObterDANFSE, &M::ObterDANFSE};
    default: return {nullptr, nullptr};
  }
}

// The value of the identifier attribute on the first element of that local
// name, or "".
std::string IdDoElemento(const std::string& xml, std::string_view elemento, std::string_view atributo) {
  for (size_t p = xml.find('<'); p != std::string::npos; p = xml.find('<', p + 1)) {
    const size_t fimNome = xml.find_first_of(" \t\r\n/>", p + 1);
    if (fimNome == std::string::npos) break;
    std::string_view tag(xml.data() + p + 1, fimNome - p - 1);
    const size_t doisPontos = tag.find(':');
    if (doisPontos != std::string_view::npos) tag.remove_prefix(doisPontos + 1);
    if (tag != elemento) continue;
    const size_t fimTag = xml.find('>', fimNome);
    const std::string abertura = xml.substr(fimNome, fimTag == std::string::npos ? std::string::npos : fimTag - fimNome);
    const std::string chave = " " + std::string(atributo) + "=\"";
    const size_t a = abertura.find(chave);
    if (a == std::string::npos) return {};
    const size_t inicio = a + chave.size();
    return abertura.substr(inicio, abertura.find('"', inicio) - inicio);
  }
  return {};
}

}  // namespace

std::string TVozuNFSeXProvider::DefinirIDSignature(const std::string& AXml, std::string_view AElemento,
                                                   std::string_view AIdAttr) {
  if (fConfigAssinar->PrefixoIdAssinatura.empty()) return {};
  return " Id=\"" + fConfigAssinar->PrefixoIdAssinatura + IdDoElemento(AXml, AElemento, AIdAttr) + "\"";
}

void TVozuNFSeXProvider::Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  bool assinar = false;
  const TDocElement* elemento = nullptr;
  if (AServico == TServicoNFSe::Emitir) {
    const TmodoEnvio modo = static_cast<TNFSeEmiteResponse&>(AResposta).ModoEnvio;
    const TVozuNFSeXServicosDispobilizados& sd = fConfigGeral->ServicosDisponibilizados;
    const bool oferecido = modo == TmodoEnvio::meTeste          ? sd.TestarEnvio
                           : modo == TmodoEnvio::meLoteSincrono   ? sd.EnviarLoteSincrono
                           : modo == TmodoEnvio::meLoteAssincrono ? sd.EnviarLoteAssincrono
                           : modo == TmodoEnvio::meUnitario       ? sd.EnviarUnitario
                                                                  : false;
    if (!oferecido) return;
    assinar = modo == TmodoEnvio::meUnitario ? fConfigAssinar->LoteGerarNFSe : fConfigAssinar->LoteRps;
    elemento = modo == TmodoEnvio::meUnitario       ? &fConfigMsgDados->GerarNFSe
               : modo == TmodoEnvio::meLoteSincrono ? &fConfigMsgDados->LoteRpsSincrono
                                                    : &fConfigMsgDados->LoteRps;
  } else {
    TMetodo metodo = Run(AServico).Metodo;
    if (AServico == TServicoNFSe::ConsultaNFSe) metodo = static_cast<TNFSeConsultaNFSeResponse&>(AResposta).Metodo;
    const TAssinatura a = AssinaturaDoMetodo(metodo);
    if (a.Flag == nullptr) return;
    assinar = (*fConfigAssinar).*(a.Flag);
    elemento = &((*fConfigMsgDados).*(a.Elemento));
  }
  if (!assinar) return;

  const std::string doc =
      fConfigMsgDados->Prefixo.empty() ? elemento->ElementoDoc : fConfigMsgDados->Prefixo + ":" + elemento->ElementoDoc;
  const std::string idAttr = fConfigAssinar->AtributoIdDoProvedor ? fConfigGeral->NomeAtributoId : "ID";
  try {
    const std::string& xml = AResposta.XmlEnvio();
    AResposta.SetXmlEnvio(fOwner->SSL().Assinar(xml, doc, elemento->ElementoInf, "", "",
                                                DefinirIDSignature(xml, elemento->ElementoInf, idAttr), idAttr));
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X801", std::string("Erro ao Assinar: ") + e.what());
  }
}

void TVozuNFSeXProvider::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse&) {
  NaoImplementado("Tratar Retorno " + std::string(Run(AServico).Nome));
}

std::string TVozuNFSeXProvider::PrefixoArquivo(TServicoNFSe, TNFSeWebserviceResponse&) { return {}; }

std::string TVozuNFSeXProvider::GetSchemaPath() {
  TConfiguracoesNFSe& conf = fOwner->Configuracoes();
  std::string pasta = conf.Arquivos().PathSchemas();
  if (!conf.Geral().MontarPathSchema()) return pasta;
  const std::string nome = conf.Geral().APIPropria()       ? std::string("PadraoNacional")
                           : conf.Geral().xProvedor().empty() ? std::string(NomeProvedor(fConfigGeral->Provedor))
                                                              : conf.Geral().xProvedor();
  return pasta + nome + "/" + VozuNFSeXConversao::VersaoNFSeToStr(fConfigGeral->Versao) + "/";
}

namespace {

// Whether the folder holds the file under any letter case, as the
// validation looks it up.
bool SchemaPresente(const std::string& AArquivo) {
  namespace fs = std::filesystem;
  const fs::path caminho(vero::rtl::NativePath(AArquivo));
  std::error_code erro;
  if (fs::is_regular_file(caminho, erro)) return true;
  const std::string nome = caminho.filename().string();
  for (fs::directory_iterator it(caminho.parent_path(), erro), fim; !erro && it != fim; it.increment(erro))
    if (it->is_regular_file(erro) && vero::rtl::SameText(it->path().filename().string(), nome)) return true;
  return false;
}

// Providers that never published the schemas of their messages: a missing
// one is not a file the installation lacks.
constexpr TnfseProvedor kSemSchemaPublicado[] = {TnfseProvedor::proAgili, TnfseProvedor::proEquiplano};

}  // namespace

void TVozuNFSeXProvider::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  if (!fConfigSchemas->Validar || !fOwner->Configuracoes().Geral().ValidarSchema()) return;
  const std::string& xsd = SchemaDoMetodo(*fConfigSchemas, AMetodo);
  if (xsd == kSchemaNaoImplementado) {
    AdicionarErro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
    return;
  }
  std::string erro;
  const std::string pasta = GetSchemaPath();
  // A schema file that is not there fails the validation too, as the
  // run's error rather than out of it; the answer says where the
  // provider's schemas go and how the check is turned off.
  try {
    if (!fOwner->SSL().Validar(AResposta.XmlEnvio(), pasta + xsd, erro))
      AdicionarErro(AResposta, "X800", "Erro de Validação: " + erro);
  } catch (const std::exception& e) {
    std::string texto = std::string("Erro de Validação: ") + e.what();
    if (!SchemaPresente(pasta + xsd)) {
      const std::string& xProvedor = fOwner->Configuracoes().Geral().xProvedor();
      const std::string nome = xProvedor.empty() ? std::string(NomeProvedor(fConfigGeral->Provedor)) : xProvedor;
      if (std::ranges::find(kSemSchemaPublicado, fConfigGeral->Provedor) != std::end(kSemSchemaPublicado))
        texto = "Erro de Validação: o schema " + xsd + " de " + nome + " " +
                VozuNFSeXConversao::VersaoNFSeToStr(fConfigGeral->Versao) +
                " nunca foi publicado: ponha o que tiver na pasta " + pasta +
                " ou desligue a validação com ValidarSchema=0 na seção [NFSe] do INI do monitor.";
      else
        texto += " - os schemas deste provedor e versão ficam na pasta " + pasta +
                 "; sem eles, ValidarSchema=0 na seção [NFSe] do INI do monitor desliga a validação.";
    }
    AdicionarErro(AResposta, "X800", texto);
  }
}

namespace {

std::string SemDeclaracao(const std::string& AXml) {
  std::string t = vero::foundation::RemoverDeclaracaoXML(AXml);
  const size_t i = t.find_first_not_of(" \t\r\n");
  return i == std::string::npos ? std::string() : t.substr(i);
}

// The root's start tag [0, fimAbre) and end tag [inicioFecha, end): npos
// when the text has no root element with both.
void TagsDaRaiz(const std::string& t, size_t& fimAbre, size_t& inicioFecha) {
  fimAbre = inicioFecha = std::string::npos;
  if (t.empty() || t[0] != '<') return;
  const size_t fim = t.find('>');
  if (fim == std::string::npos) return;
  if (t[fim - 1] == '/') return;  // an empty root has no content to keep
  const size_t fecha = t.rfind("</");
  if (fecha == std::string::npos || fecha <= fim) return;
  fimAbre = fim + 1;
  inicioFecha = fecha;
}

}  // namespace

std::string AplicarAjustes(std::span<const TAjusteMensagem> AAjustes, TMetodo AMetodo, const std::string& AMsg,
                           std::string& APath, std::string& AMetodoHTTP,
                           const std::function<std::optional<std::string>(std::string_view)>& AValor) {
  namespace f = vero::foundation;
  std::string t = AMsg;
  for (const TAjusteMensagem& a : AAjustes) {
    if (!a.Todos && a.Metodo != AMetodo) continue;
    switch (a.Passo) {
      case TPassoAjuste::RemoverQuebras:
        std::erase(t, '\r');
        std::erase(t, '\n');
        break;
      case TPassoAjuste::Substituir: {
        if (a.A.empty()) break;
        const std::string de(a.A), para(a.B);
        for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + para.size())) t.replace(p, de.size(), para);
        break;
      }
      case TPassoAjuste::InserirAntesDoPrimeiro: {
        const size_t p = a.A.empty() ? std::string::npos : t.find(a.A);
        if (p != std::string::npos) t.insert(p, a.B);
        break;
      }
      case TPassoAjuste::RemoverRaiz: {
        t = SemDeclaracao(t);
        size_t fimAbre = 0, inicioFecha = 0;
        TagsDaRaiz(t, fimAbre, inicioFecha);
        if (fimAbre != std::string::npos) t = t.substr(fimAbre, inicioFecha - fimAbre);
        break;
      }
      case TPassoAjuste::RefazerRaiz: {
        const std::string abre(a.A);
        const std::string nome = abre.substr(0, abre.find_first_of(" \t\r\n"));
        t = SemDeclaracao(t);
        size_t fimAbre = 0, inicioFecha = 0;
        TagsDaRaiz(t, fimAbre, inicioFecha);
        if (fimAbre != std::string::npos)
          t = "<" + abre + ">" + t.substr(fimAbre, inicioFecha - fimAbre) + "</" + nome + ">";
        break;
      }
      case TPassoAjuste::GZipBase64: t = f::EncodeBase64(f::GZipCompress(t)); break;
      case TPassoAjuste::MembroJSON:
        t = "{\"" + f::EscaparTextoJSON(a.A) + "\":\"" + f::EscaparTextoJSON(t) + "\"}";
        break;
      case TPassoAjuste::DefinirPath: APath = ExpandirModelo(a.A, AValor, TEscapeModelo::URL); break;
      case TPassoAjuste::DefinirMetodo: AMetodoHTTP = std::string(a.A); break;
    }
  }
  return t;
}

std::string TVozuNFSeXProvider::AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) {
  std::vector<const TDefinicaoProvedor*> definicoes;
  Definicoes(definicoes);
  for (auto it = definicoes.rbegin(); it != definicoes.rend(); ++it)
    if (!(*it)->Ajustes.empty())
      return AplicarAjustes((*it)->Ajustes, AMetodo, AMsg, Path, Method,
                            [this](std::string_view nome) { return ValorDoModelo(nome); });
  return AMsg;
}

std::optional<std::string> TVozuNFSeXProvider::ValorDoModelo(std::string_view ANome) {
  if (ANome == "Path") return Path;
  if (ANome == "ChaveNFSeEvento") return ChaveNFSeEvento;
  return ValorDoComponente(fOwner, ANome, false);
}

void TVozuNFSeXProvider::VerificarCancelamento(TNFSeCancelaNFSeResponse& AResposta) {
  if (fConfigGeral->CancelamentoComMotivo && AResposta.InfCancelamento().MotCancelamento.empty())
    AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  if (fConfigGeral->CancelamentoComSerie && AResposta.InfCancelamento().SerieNFSe.empty())
    AdicionarErro(AResposta, "X112", "Série da NFSe não informada.");
}

namespace {

// The operation and client slot of the emission by sending mode.
TMetodo MetodoEmissao(TmodoEnvio modo) {
  switch (modo) {
    case TmodoEnvio::meLoteAssincrono: return TMetodo::tmRecepcionar;
    case TmodoEnvio::meLoteSincrono: return TMetodo::tmRecepcionarSincrono;
    case TmodoEnvio::meTeste: return TMetodo::tmTeste;
    default: return TMetodo::tmGerar;
  }
}
TSlot SlotEmissao(TmodoEnvio modo) {
  switch (modo) {
    case TmodoEnvio::meLoteAssincrono: return &W::RecepcionarLoteRps;
    case TmodoEnvio::meLoteSincrono: return &W::RecepcionarLoteRpsSincrono;
    case TmodoEnvio::meTeste: return &W::TesteEnvio;
    default: return &W::GerarNFSe;
  }
}

// What an element holds, whatever its prefix; the whole text without it.
std::string ConteudoDoElemento(const std::string& xml, std::string_view nome) {
  size_t abre = std::string::npos;
  for (size_t p = xml.find('<'); p != std::string::npos; p = xml.find('<', p + 1)) {
    size_t fimNome = xml.find_first_of(" \t\r\n/>", p + 1);
    if (fimNome == std::string::npos) break;
    std::string_view tag(xml.data() + p + 1, fimNome - p - 1);
    const size_t doisPontos = tag.find(':');
    if (doisPontos != std::string_view::npos) tag.remove_prefix(doisPontos + 1);
    if (tag == nome && xml[p + 1] != '/') {
      abre = p;
      break;
    }
  }
  if (abre == std::string::npos) return xml;
  const size_t inicio = xml.find('>', abre);
  size_t fecha = xml.rfind(std::string(nome) + ">");
  if (inicio == std::string::npos || fecha == std::string::npos || fecha <= inicio) return xml;
  fecha = xml.rfind("</", fecha);
  if (fecha == std::string::npos || fecha <= inicio) return xml;
  return xml.substr(inicio + 1, fecha - inicio - 1);
}

}  // namespace

namespace {

std::vector<std::string_view> Nomes(std::string_view ALista) {
  std::vector<std::string_view> r;
  while (!ALista.empty()) {
    const size_t barra = ALista.find('|');
    r.push_back(ALista.substr(0, barra));
    if (barra == std::string_view::npos) break;
    ALista.remove_prefix(barra + 1);
  }
  return r;
}

bool UmDosNomes(std::string_view ANome, const std::vector<std::string_view>& ANomes) {
  for (std::string_view n : ANomes)
    if (vero::rtl::SameText(ANome, n)) return true;
  return false;
}

}  // namespace

void TVozuNFSeXProvider::Executar(TServicoNFSe AServico) {
  const TRun& run = Run(AServico);
  TWebServices& ws = fOwner->WebService();
  TNFSeWebserviceResponse& resp = AServico == TServicoNFSe::Emitir          ? ws.Emite
                                  : AServico == TServicoNFSe::SubstituiNFSe ? ws.SubstituiNFSe
                                                                            : run.Resposta(ws);
  resp.Sucesso = false;
  resp.Erros().Clear();
  resp.Alertas().Clear();
  resp.Resumos().Clear();

  TMetodo metodo = run.Metodo;
  TSlot slot = run.Slot;
  if (AServico == TServicoNFSe::Emitir) {
    auto& emite = static_cast<TNFSeEmiteResponse&>(resp);
    if (emite.ModoEnvio == TmodoEnvio::meAutomatico) emite.ModoEnvio = fConfigGeral->ModoEnvio;
    emite.MinRps = fConfigGeral->MinRpsLote;
    emite.MaxRps = emite.ModoEnvio == TmodoEnvio::meUnitario ? fConfigGeral->MaxRpsUnitario : fConfigGeral->MaxRpsLote;
    metodo = MetodoEmissao(emite.ModoEnvio);
    slot = SlotEmissao(emite.ModoEnvio);
  }
  if (AServico == TServicoNFSe::SubstituiNFSe) {
    // The cancellation request goes inside the substitution.
    auto& subst = static_cast<TNFSeSubstituiNFSeResponse&>(resp);
    Preparar(TServicoNFSe::CancelaNFSe, subst);
    if (subst.Erros().Count() == 0) Assinar(TServicoNFSe::CancelaNFSe, subst);
    if (subst.Erros().Count() == 0) subst.PedCanc = ConteudoDoElemento(subst.XmlEnvio(), "CancelarNfseEnvio");
    if (subst.Erros().Count() == 0) Preparar(AServico, resp);
  } else {
    Preparar(AServico, resp);
  }
  if (resp.Erros().Count() == 0) Assinar(AServico, resp);
  if (AServico == TServicoNFSe::ConsultaNFSe) {
    metodo = static_cast<TNFSeConsultaNFSeResponse&>(resp).Metodo;
    slot = SlotConsultaNFSe(metodo);
  }
  if (resp.Erros().Count() == 0) ValidarSchema(resp, metodo);
  if (resp.Erros().Count() == 0 && (AServico == TServicoNFSe::Emitir || AServico == TServicoNFSe::EnviarEvento))
    resp.SetXmlEnvio(AjustarMsgDados(metodo, resp.XmlEnvio()));

  if (resp.Erros().Count() == 0) {
    std::unique_ptr<TVozuNFSeXWebservice> cliente = CriarServiceClient(metodo);
    cliente->PrefixoArquivo = PrefixoArquivo(AServico, resp);
    if (AServico == TServicoNFSe::EnviarEvento)
      cliente->PastaArquivos = fOwner->Configuracoes().Arquivos().GetPathEvento(fOwner->Agora());
    bool chamou = false;
    try {
      resp.SetXmlRetorno(((*cliente).*slot)(fConfigMsgDados->Cabecalho, resp.XmlEnvio()));
      auto arvore = cliente->TomarArvoreRetorno();
      resp.GuardarArvoreRetorno(std::move(arvore.Texto), std::move(arvore.Documento));
      resp.Sucesso = true;
      chamou = true;
    } catch (const std::exception& e) {
      AdicionarErro(resp, "X999", std::string("Erro de Conexão: ") + e.what());
    }
    resp.EnvelopeEnvio = cliente->EnvioWS;
    resp.EnvelopeRetorno = cliente->RetornoWS;
    if (AServico == TServicoNFSe::Emitir) resp.HtmlRetorno = cliente->CodigoHtml;
    const int32_t codigoHTTP = cliente->CodigoHTTP;
    cliente.reset();
    if (chamou) {
      // The reply as it came: readers replace XmlRetorno with the document
      // they took out of it.
      const std::string retorno = resp.XmlRetorno();
      // What the reply must hold is looked up in its tree while there is one.
      std::optional<bool> traz;
      if (const TVozuXmlDocument* arvore = resp.ArvoreRetorno()) {
        const std::vector<std::string_view> nomes = Nomes(ElementosRetorno(AServico));
        if (!nomes.empty()) traz = arvore->TemElemento([&nomes](std::string_view n) { return UmDosNomes(n, nomes); });
      }
      try {
        TratarRetorno(AServico, resp);
      } catch (const std::exception& e) {
        // A step the provider lacks still raises; a reply that cannot be
        // read or unpacked ends the run as a connection failure.
        if (EhNaoImplementado(e.what()) || EhRespostaDeOutroDocumento(e.what())) throw;
        AdicionarErro(resp, "X999", std::string("Erro de Conexão: ") + e.what());
      }
      ConferirRetorno(AServico, resp, retorno, codigoHTTP, traz);
    }
    resp.TomarArvoreRetorno();
  }
  resp.Sucesso = resp.Erros().Count() == 0;
}

namespace {

// A short excerpt of a reply for a message, on one line.
std::string TrechoDoRetorno(std::string_view ARetorno) {
  std::string trecho = vero::foundation::TrechoResposta(ARetorno, 200);
  for (char& c : trecho)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return trecho;
}

bool EhJSON(std::string_view t) {
  const size_t i = t.find_first_not_of(" \t\r\n");
  return i != std::string_view::npos && (t[i] == '{' || t[i] == '[');
}


// Whether the reply holds one of the names: an element of that local name
// anywhere (letter case ignored) or a top-level member with a value. A
// reply neither form can read says nothing here: its reader judged it.
bool TrazAlgumDos(const std::string& ARetorno, const std::vector<std::string_view>& ANomes) {
  if (EhJSON(ARetorno)) {
    std::unique_ptr<vero::foundation::TVozuJSONObject> o;
    try {
      o = vero::foundation::TVozuJSONObject::Parse(ARetorno);
    } catch (const std::exception&) {
      return true;
    }
    if (!o) return true;
    for (std::string_view n : ANomes)
      if (o->HasValue(n) && (o->IsJSONArray(n) || o->IsJSONObject(n) || !o->GetAsString(n).empty())) return true;
    return false;
  }
  // The answer's element is near the top: the parse stops there.
  const auto achou =
      ProcurarElementoLibXml2(ARetorno, [&ANomes](std::string_view ANome) { return UmDosNomes(ANome, ANomes); });
  return !achou || *achou;
}

}  // namespace

std::string_view TVozuNFSeXProvider::ElementosRetorno(TServicoNFSe AServico) const {
  std::vector<const TDefinicaoProvedor*> definicoes;
  Definicoes(definicoes);
  for (auto it = definicoes.rbegin(); it != definicoes.rend(); ++it)
    for (const TRetornoEsperado& r : (*it)->Retornos)
      if (r.Servico == AServico) return r.Elementos;
  return {};
}

void TVozuNFSeXProvider::ConferirRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta,
                                         const std::string& ARetorno, int32_t ACodigoHTTP, std::optional<bool> ATraz) {
  if (ARetorno.find("%PDF-") != std::string::npos) return;
  const std::string http = ACodigoHTTP > 0 ? " (HTTP " + std::to_string(ACodigoHTTP) + ")" : std::string();
  auto recusar = [&](const std::string& AFalta) {
    AdicionarErro(AResposta, "X999", "Erro de Conexão: " + AFalta + http + ": " + TrechoDoRetorno(ARetorno));
  };
  const bool json = EhJSON(ARetorno);
  // JSON services answer their refusals with an error status and a body
  // their reader takes; an XML body under such a status is no answer, even
  // beside the messages its reader found in it.
  if (!json && vero::foundation::TextoPareceXML(ARetorno) && ACodigoHTTP > 0 &&
      (ACodigoHTTP < 200 || ACodigoHTTP > 202)) {
    recusar("A resposta não é de sucesso");
    return;
  }
  if (AResposta.Erros().Count() > 0) return;
  const std::vector<std::string_view> nomes = Nomes(ElementosRetorno(AServico));
  if (nomes.empty() || (ATraz ? *ATraz : TrazAlgumDos(ARetorno, nomes))) return;
  std::string lista;
  for (std::string_view n : nomes) lista += (lista.empty() ? "" : " ou ") + std::string(n);
  recusar(std::string(json ? "A resposta não traz o membro " : "A resposta não traz o elemento ") + lista);
}

// ======== code conversions ========

const TTabelaCodigos& TVozuNFSeXProvider::TabelaCodigos(TConversaoNFSe AConversao) const {
  std::vector<const TDefinicaoProvedor*> definicoes;
  Definicoes(definicoes);
  for (auto it = definicoes.rbegin(); it != definicoes.rend(); ++it)
    for (const TTabelaDaConversao& t : (*it)->Tabelas)
      if (t.Conversao == AConversao) return t.Tabela;
  return TabelaCodigosPadrao(AConversao);
}

std::string TVozuNFSeXProvider::CodigoParaTexto(TConversaoNFSe AConversao, int AValor) const {
  const TTabelaCodigos& t = TabelaCodigos(AConversao);
  return VozuNFSeXConversao::EnumeradoToStrNFSe(AValor, t.Codigos, t.Valores);
}

int TVozuNFSeXProvider::TextoParaCodigo(TConversaoNFSe AConversao, bool& Ok, const std::string& ATexto) const {
  const TTabelaCodigos& t = TabelaCodigos(AConversao);
  return VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, ATexto, t.Codigos, t.Valores);
}

#define VERO_PAR_PROVEDOR(Nome, Tipo)                                                              \
  std::string TVozuNFSeXProvider::Nome##ToStr(Tipo t) {                                            \
    return CodigoParaTexto(TConversaoNFSe::Nome, static_cast<int>(t));                             \
  }                                                                                                \
  Tipo TVozuNFSeXProvider::StrTo##Nome(bool& Ok, const std::string& s) {                           \
    return static_cast<Tipo>(TextoParaCodigo(TConversaoNFSe::Nome, Ok, s));                        \
  }
#define VERO_PAR_NFSE(Nome, Tipo) VERO_PAR_PROVEDOR(Nome, Tipo)
#include "documents/nfse/VozuNFSeXParesCodigo.def"
#undef VERO_PAR_NFSE
#undef VERO_PAR_PROVEDOR

std::string TVozuNFSeXProvider::tpDedRedToStr(TtpDedRed t) {
  return CodigoParaTexto(TConversaoNFSe::tpDedRed, static_cast<int>(t));
}

std::string TVozuNFSeXProvider::SituacaoLoteRpsDescricao(TSituacaoLoteRps t) {
  const TTabelaCodigos& tb = TabelaCodigos(TConversaoNFSe::SituacaoLoteRps);
  // The value's last position, as its code is found.
  for (size_t i = tb.Valores.size(); i-- > 0;)
    if (tb.Valores[i] == static_cast<int>(t)) return i < tb.Descricoes.size() ? std::string(tb.Descricoes[i]) : "";
  return {};
}

// ======== helpers of the message builders ========

std::string TVozuNFSeXProvider::DefinirIDLote(const std::string& ALote) {
  if (fConfigGeral->NomeAtributoId.empty()) return {};
  return " " + fConfigGeral->NomeAtributoId + "=\"Lote_" + ALote + "\"";
}

std::string TVozuNFSeXProvider::DefinirIDCancelamento(const std::string& ACNPJ, const std::string& AInscMunic,
                                                      const std::string& ANumeroNfse) {
  if (fConfigGeral->NomeAtributoId.empty()) return {};
  std::vector<const TDefinicaoProvedor*> definicoes;
  Definicoes(definicoes);
  for (const TDefinicaoProvedor* d : definicoes)
    if (d->CancelamentoSemId) return {};
  return " " + fConfigGeral->NomeAtributoId + "=\"Canc_" +
         vero::foundation::EscaparTextoXml(ACNPJ + AInscMunic + ANumeroNfse) + "\"";
}

std::string TVozuNFSeXProvider::PrepararRpsParaLote(const std::string& AXml) {
  const size_t fim = AXml.find('>');
  if (fim == std::string::npos) return AXml;
  const std::string& prefixo = fConfigMsgDados->PrefixoTipos;
  const bool semPrefixo = prefixo.empty() || AXml.find("<Rps>") != std::string::npos;
  return (semPrefixo ? std::string("<Rps>") : "<" + prefixo + ":Rps>") + AXml.substr(fim + 1);
}

std::string TVozuNFSeXProvider::GetCpfCnpj(const std::string& ACpfCnpj, const std::string& APrefixo) {
  const std::string digitos = vero::foundation::OnlyNumber(ACpfCnpj);
  if (digitos.empty()) return {};
  const std::string tag = digitos.size() == 14 ? "Cnpj>" : "Cpf>";
  return "<" + APrefixo + tag + digitos + "</" + APrefixo + tag;
}

std::string TVozuNFSeXProvider::GetInscMunic(const std::string& AInscMunic, const std::string& APrefixo) {
  if (AInscMunic.empty()) return {};
  return "<" + APrefixo + "InscricaoMunicipal>" + vero::foundation::EscaparTextoXml(AInscMunic) + "</" + APrefixo +
         "InscricaoMunicipal>";
}

const std::string& TVozuNFSeXProvider::CNPJEmitente() const { return fOwner->Configuracoes().Geral().Emitente().CNPJ; }
const std::string& TVozuNFSeXProvider::InscMunEmitente() const {
  return fOwner->Configuracoes().Geral().Emitente().InscMun;
}

// ======== notes and files ========

bool TVozuNFSeXProvider::NomeDeArquivoSeguro(const std::string& ANome) {
  return vero::documents::NomeDeArquivoSeguro(ANome);
}

void TVozuNFSeXProvider::SalvarXmlNfse(const std::string& ANome, const std::string& AXml) {
  if (!fOwner->Configuracoes().Arquivos().Salvar() || !NomeDeArquivoSeguro(ANome)) return;
  const std::string ext(ExtensaoFormatoArquivo(fConfigGeral->FormatoNFSe));
  fOwner->GravarArquivo(ANome + "-nfse" + ext, vero::foundation::RemoverDeclaracaoXML(AXml, true),
                        fOwner->Configuracoes().Arquivos().GetPathNFSe(fOwner->Agora()));
}

void TVozuNFSeXProvider::SalvarXmlGeral(const std::string& ANome, const std::string& AXml) {
  if (!fOwner->Configuracoes().Arquivos().Salvar() || !NomeDeArquivoSeguro(ANome)) return;
  const std::string ext(ExtensaoFormatoArquivo(fConfigGeral->FormatoEvento));
  fOwner->GravarArquivo(ANome + ext, AXml, fOwner->Configuracoes().Arquivos().PathSalvar());
}

}  // namespace vero::documents::nfse
