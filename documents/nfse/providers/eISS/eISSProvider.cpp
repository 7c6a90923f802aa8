#include "documents/nfse/providers/eISS/eISSProvider.h"

#include <memory>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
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
using conv::TMetodo;
using fnd::TVozuJSONObject;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::GerarToken>(), "1"),
};

// The token request goes without any of the headers the import carries.
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmGerarToken, .Path = "/Api/Integracao/Token", .SoCabecalhosDaLinha = true},
    {.Metodo = TMetodo::tmRecepcionar, .Path = "/Api/Importacao/NotaFiscal/Prestador"},
};
// The token of the last token request, empty when none was made.
constexpr TCabecalhoHttp kCabecalhos[] = {
    {"Authorization", "Bearer {Token}"},
    {"Connection", "keep-alive"},
    {"Accept", "*/*"},
};
// The service closes some replies with one brace too many after a text.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "\"}\"}", "\"}}"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    .Cabecalhos = kCabecalhos,
    // The token request carries the issuer's access key.
    .SegredosNaMensagem = true,
};

// The service's "message" of a JSON reply as one error.
void LerMensagem(TNFSeWebserviceResponse& AResposta) {
  std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(AResposta.XmlRetorno());
  const std::string mensagem = json->GetAsString("message");
  if (mensagem.empty()) return;
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = "X999";
  e.Descricao = mensagem;
}

bool ComecaPorChave(const std::string& ATexto) { return !ATexto.empty() && ATexto.front() == '{'; }

}  // namespace

extern const TDefinicaoProvedor kDefinicaoeISS{
    .Geral = kGeral,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_eISS",
    .Leitor = "TNFSeR_eISS",
};

std::string TVozuNFSeProvidereISS::MensagemImportacao(const std::string& AJuntos) {
  const std::string notas = "[" + (AJuntos.empty() ? AJuntos : AJuntos.substr(0, AJuntos.size() - 1)) + "]";
  std::string texto = "{\"Notas\":" + notas + "}";
  std::string semQuebras;
  semQuebras.reserve(texto.size());
  for (char c : texto)
    if (c != '\r' && c != '\n') semQuebras += c;
  return fnd::EncodeBase64(semQuebras);
}

void TVozuNFSeProvidereISS::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return PrepararGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProvidereISSBase::Preparar(AServico, AResposta);
}

void TVozuNFSeProvidereISS::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return TratarRetornoGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProvidereISSBase::TratarRetorno(AServico, AResposta);
}

void TVozuNFSeProvidereISS::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(MensagemImportacao(AParams.Xml));
}

void TVozuNFSeProvidereISS::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) return AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
  // A reply that is no JSON object carries nothing to read.
  if (ComecaPorChave(AResposta.XmlRetorno())) LerMensagem(AResposta);
}

void TVozuNFSeProvidereISS::PrepararGerarToken(TNFSeGerarTokenResponse& AResposta) {
  const TEmitenteConfNFSe& e = Componente().Configuracoes().Geral().Emitente();
  AResposta.SetXmlEnvio("{\"AccessKey\":\"" + fnd::EscaparTextoJSON(e.WSChaveAcesso) + "\",\"Documento\":\"" +
                        fnd::EscaparTextoJSON(e.CNPJ) + "\",\"CodigoCidade\":\"" +
                        std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio()) + "\"}");
}

void TVozuNFSeProvidereISS::TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta) {
  // A reply that is no JSON object is the token itself.
  if (!ComecaPorChave(AResposta.XmlRetorno())) {
    AResposta.Token = AResposta.XmlRetorno();
    return;
  }
  LerMensagem(AResposta);
}

}  // namespace vero::documents::nfse
