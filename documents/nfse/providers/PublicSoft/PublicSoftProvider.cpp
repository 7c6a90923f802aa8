#include "documents/nfse/providers/PublicSoft/PublicSoftProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

using leitura::Elemento;

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using SC = TConfigSchemas;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::GerarToken>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The token request carries the access key; every other call the token.
constexpr TCabecalhoHttp kCabecalhosToken[] = {{"token", "{ChaveAcesso}"}};
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmRecepcionar, .Path = "/api/enviar-lote-rps-envio"},
    {.Metodo = TMetodo::tmRecepcionarSincrono, .Path = "/api/enviar-lote-rps-sincrono-envio"},
    {.Metodo = TMetodo::tmGerar, .Path = "/api/gerar-nfse-envio"},
    {.Metodo = TMetodo::tmTeste, .Path = "/api/enviar-lote-rps-envio"},
    {.Metodo = TMetodo::tmConsultarLote, .Path = "/api/consultar-lote-rps-envio"},
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Path = "/api/consultar-nfse-rps-envio"},
    {.Metodo = TMetodo::tmConsultarNFSeServicoPrestado, .Path = "/api/consultar-nfse-servico-prestado-envio"},
    {.Metodo = TMetodo::tmConsultarNFSeServicoTomado, .Path = "/api/consultar-nfse-servico-tomado-envio"},
    {.Metodo = TMetodo::tmCancelarNFSe, .Path = "/api/cancelar-nfse-envio"},
    {.Metodo = TMetodo::tmSubstituirNFSe, .Path = "/api/substituir-nfse-envio"},
    {.Metodo = TMetodo::tmGerarToken, .Path = "/api/gerar-token", .Corpo = TCorpoRest::Nenhum,
     .Cabecalhos = kCabecalhosToken},
};
constexpr TCabecalhoHttp kCabecalhos[] = {
    {"codigoCidade", "{Senha}"},
    {"token", "{Token}"},
    {"producao", "true", TAmbienteCabecalho::Producao},
};
// A plain-text answer (a token, an error line) becomes one message.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::TextoParaMensagem},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    .Cabecalhos = kCabecalhos,
};
// The asynchronous batch goes behind the XML declaration.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmRecepcionar, TPassoAjuste::InserirAntesDoPrimeiro, "<", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoPublicSoft203{
    .Geral = kGeral,
    .Assinar = pv::kAssinaTudo,
    .Schemas = kSchemas,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_PublicSoft203",
    .Leitor = "TNFSeR_ABRASFv2",
    .Ajustes = kAjustes,
};

void TVozuNFSeProviderPublicSoft203::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  if (AMetodo == TMetodo::tmGerarToken) return;
  TVozuNFSeProviderPublicSoft203Base::ValidarSchema(AResposta, AMetodo);
}

void TVozuNFSeProviderPublicSoft203::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return PrepararGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderPublicSoft203Base::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderPublicSoft203::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return TratarRetornoGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderPublicSoft203Base::TratarRetorno(AServico, AResposta);
}

void TVozuNFSeProviderPublicSoft203::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  if (AResposta.ModoEnvio == TmodoEnvio::meUnitario) {
    AResposta.SetXmlEnvio("<" + P + p.TagEnvio + ">" + p.Xml + "</" + P + p.TagEnvio + ">");
    return;
  }
  std::string prestador = "<" + T + "CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" +
                          GetInscMunic(InscMunEmitente(), T);
  if (GetConfigMsgDados().LoteComPrestador) prestador = "<" + T + "Prestador>" + prestador + "</" + T + "Prestador>";
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + " " + p.NameSpace + ">" + "<" + P + "LoteRps" + p.Versao + ">" +
                        Elemento(T, "NumeroLote", AResposta.Lote) + prestador +
                        Elemento(T, "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count())) + "<" + T +
                        "ListaRps>" + p.Xml + "</" + T + "ListaRps>" + "</" + P + "LoteRps>" + "</" + P +
                        p.TagEnvio + ">");
}

void TVozuNFSeProviderPublicSoft203::PrepararGerarToken(TNFSeGerarTokenResponse& AResposta) {
  AResposta.Clear();
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderPublicSoft203::TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta) {
  namespace f = vero::foundation;
  try {
    std::string mensagem = f::SeparaDados(AResposta.XmlRetorno(), "Mensagem");
    // A plain-text answer arrives escaped into its one message: as it
    // came, then decoded as an XML answer's text would be.
    if (AResposta.XmlRetorno().starts_with("<a><ListaMensagemRetorno>"))
      mensagem = f::ParseText(f::ParseText(mensagem));
    if (mensagem.find("erro") == std::string::npos) {
      AResposta.Token = mensagem;
      return;
    }
    TVozuXmlDocument doc;
    doc.LoadFromXml(AResposta.XmlRetorno());
    if (doc.Root() != nullptr) ProcessarMensagemErros(doc.Root(), AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
