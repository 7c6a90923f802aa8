#include "documents/nfse/providers/XTRTecnologia/XTRTecnologiaProvider.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using SC = TConfigSchemas;
using conv::TMetodo;
using fnd::TVozuJSONObject;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "1"),  // JSON
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoNFSe>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Each operation at its address plus the provider's path (a query string).
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmGerar, .Path = "{Path}"},
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Path = "{Path}", .Corpo = TCorpoRest::Nenhum},
    {.Metodo = TMetodo::tmConsultarNFSe, .Path = "{Path}", .Corpo = TCorpoRest::Nenhum},
    {.Metodo = TMetodo::tmCancelarNFSe, .Path = "{Path}"},
};
// The key as configured, no scheme word before it.
constexpr TCabecalhoHttp kCabecalhos[] = {{"Authorization", "{ChaveAutoriz}"}};
// The service closes some replies with one brace too many after a text.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Substituir, "\"}\"}", "\"}}"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    .Cabecalhos = kCabecalhos,
    // The RPS carries the issuer's access key.
    .SegredosNaMensagem = true,
};

using TT = TTipoTributacaoRPS;
constexpr std::array<std::string_view, 4> kCodigosTipoTributacaoRPS{"1", "2", "3", "4"};
constexpr std::array<int, 4> kValoresTipoTributacaoRPS{
    static_cast<int>(TT::ttTribnoMun), static_cast<int>(TT::ttTribforaMun), static_cast<int>(TT::ttTribnoMunIsento),
    static_cast<int>(TT::ttTribforaMunIsento)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoTributacaoRPS, {kCodigosTipoTributacaoRPS, kValoresTipoTributacaoRPS}},
};

constexpr std::string_view kAmbienteTeste = "AMBIENTE DE TESTE";

// The reply parsed; an empty one is X201 and gives null. A reply that is
// no JSON raises, and the run reports it as a connection failure.
std::unique_ptr<TVozuJSONObject> LerJson(TNFSeWebserviceResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = "X201";
    e.Descricao = "WebService retornou um XML vazio.";
    return nullptr;
  }
  return TVozuJSONObject::Parse(AResposta.XmlRetorno());
}

// A member that must be there, else the reply is unreadable.
TVozuJSONObject& Objeto(TVozuJSONObject& AJson, std::string_view ANome) {
  TVozuJSONObject* o = AJson.GetAsJSONObject(ANome);
  if (o == nullptr) throw vero::rtl::Exception("O retorno não traz o objeto " + std::string(ANome) + ".");
  return *o;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoXTRTecnologia{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_XTRTecnologia",
    .Leitor = "TNFSeR_XTRTecnologia",
    .Tabelas = kTabelas,
};

bool TVozuNFSeProviderXTRTecnologia::LerErroJson(TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta) {
  if (AJson.IsJSONObject("DadosNfse")) return false;
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = vero::rtl::Trim(AJson.GetAsString("message"));
  e.Descricao = vero::rtl::Trim(AJson.GetAsString("dados"));
  e.Correcao.clear();
  return true;
}

void TVozuNFSeProviderXTRTecnologia::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (!VerificarLote(AResposta, AResposta.ModoEnvio != TmodoEnvio::meUnitario)) return;
  TNotasFiscais& notas = Componente().NotasFiscais();
  std::string lista;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    if (nota.NFSe().NumeroLote.empty()) nota.NFSe().NumeroLote = AResposta.Lote;
    std::string json, alertas;
    GerarXml(nota.NFSe(), json, alertas);
    // The saved copy without the access key the RPS carries.
    nota.XmlRps = MascararSegredos(&Componente(), json);
    SalvarXmlRps(nota, nota.NFSe().IdentificacaoRps.Numero + nota.NFSe().IdentificacaoRps.Serie);
    nota.XmlRps = json;
    lista += json;
  }
  TNFSeParamsResponse p;
  p.Xml = TratarQuebraDeLinha(lista, "");
  GerarMsgDadosEmitir(AResposta, p);
}

void TVozuNFSeProviderXTRTecnologia::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
  Method = "POST";
  Path.clear();
}

void TVozuNFSeProviderXTRTecnologia::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  std::unique_ptr<TVozuJSONObject> json = LerJson(AResposta);
  if (!json || LerErroJson(*json, AResposta)) return;
  TVozuJSONObject& dados = Objeto(*json, "DadosNfse");
  AResposta.NumeroNota = dados.GetAsString("Numero");
  const std::string mensagem = dados.GetAsString("Mensagem");
  if (mensagem.find(kAmbienteTeste) == std::string::npos) return;
  // An issuer still on the service's test environment issued nothing.
  AResposta.Sucesso = false;
  AResposta.NumeroNota.clear();
  AResposta.DescSituacao = "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.";
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = "X999";
  e.Descricao = mensagem;
  e.Correcao = "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ DO EMISSOR";
}

void TVozuNFSeProviderXTRTecnologia::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumeroRps.empty()) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  Path = "?NumeroRps=" + fnd::EncodeURLElement(AResposta.NumeroRps);
  Method = "GET";
  AResposta.SetXmlEnvio(Path);
}

void TVozuNFSeProviderXTRTecnologia::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const std::string& numero = AResposta.InfConsultaNFSe().NumeroIniNFSe;
  if (numero.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  Path = "?NumeroNfse=" + fnd::EncodeURLElement(numero);
  Method = "GET";
  AResposta.SetXmlEnvio(Path);
}

void TVozuNFSeProviderXTRTecnologia::LerNotaConsultada(TNFSeWebserviceResponse& AResposta) {
  std::unique_ptr<TVozuJSONObject> json = LerJson(AResposta);
  if (!json || LerErroJson(*json, AResposta)) return;
  try {
    TVozuJSONObject& dados = Objeto(*json, "DadosNfse");
    TVozuJSONObject& rps = Objeto(dados, "Rps");
    const std::string numeroRps = rps.GetAsString("Numero");
    AResposta.NumeroNota = dados.GetAsString("NumeroNfse");
    AResposta.SerieNota = rps.GetAsString("Serie");
    AResposta.Data = dados.GetAsISODateTime("DataEmissao");
    AResposta.Link = vero::rtl::StringReplace(dados.GetAsString("LinkNfse"), "&amp;", "&", vero::rtl::rfReplaceAll);
    AResposta.Protocolo = dados.GetAsString("CodigoValidacao");
    AResposta.Situacao = dados.GetAsString("SituacaoNfse");
    AResposta.Lote = numeroRps;
    if (AResposta.Situacao == "2") {
      AResposta.DescSituacao = "Cancelada";
      AResposta.DataCanc = Objeto(dados, "Cancelamento").GetAsISODate("Data");
    } else {
      AResposta.DescSituacao = "Normal";
    }
    TNotasFiscais& notas = Componente().NotasFiscais();
    TNotaFiscal* nota = !numeroRps.empty() ? notas.FindByRps(numeroRps) : notas.FindByNFSe(AResposta.NumeroNota);
    TNotaFiscal& carregada = CarregarXmlNfse(nota, AResposta.XmlRetorno());
    SalvarXmlNfse(carregada, fnd::OnlyNumber(AResposta.NumeroNota));
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderXTRTecnologia::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerNotaConsultada(AResposta);
}

void TVozuNFSeProviderXTRTecnologia::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  // A PDF asked for: nothing of the reply is read.
  if (AResposta.InfConsultaNFSe().tpRetorno != conv::TtpRetorno::trXml) return;
  LerNotaConsultada(AResposta);
}

void TVozuNFSeProviderXTRTecnologia::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  auto cancelamento = std::make_unique<TVozuJSONObject>();
  cancelamento->AddMember("Motivo", inf.MotCancelamento, true);
  auto prestador = std::make_unique<TVozuJSONObject>();
  prestador->AddMember("InscricaoMunicipal",
                       vero::rtl::StrToInt64Def(fnd::OnlyNumber(InscMunEmitente()), 0), true);
  auto nota = std::make_unique<TVozuJSONObject>();
  nota->AddMember("Numero", vero::rtl::StrToInt64Def(inf.NumeroNFSe, 0), true);
  nota->AddMember("Cancelamento", std::move(cancelamento));
  nota->AddMember("Prestador", std::move(prestador));
  TVozuJSONObject pedido;
  pedido.AddMember("DadosNota", std::move(nota));
  AResposta.SetXmlEnvio(pedido.ToJSON());
  Method = "POST";
  Path.clear();
}

void TVozuNFSeProviderXTRTecnologia::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  std::unique_ptr<TVozuJSONObject> json = LerJson(AResposta);
  if (!json || LerErroJson(*json, AResposta)) return;
  TVozuJSONObject& dados = Objeto(*json, "DadosNfse");
  AResposta.NumeroNota = dados.GetAsString("Numero");
  AResposta.DataCanc = dados.GetAsISODate("DataCancelamento");
}

}  // namespace vero::documents::nfse
