#include "documents/nfse/providers/Isaneto/IsanetoProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
// The RPS element is built as a node, whose namespace cannot carry a
// second declaration: it takes the ABRASF namespace alone, and a signed RPS
// gets the root's ns2 declared on it before it is signed.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::NameSpace>(), "http://www.abrasf.org.br/nfse.xsd"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};

// Written as the value of a default namespace attribute, the text closes
// it and opens the signature prefix's declaration on the same element.
constexpr std::string_view kNameSpaceMensagens =
    "http://www.abrasf.org.br/nfse.xsd\" xmlns:ns2=\"http://www.w3.org/2000/09/xmldsig#";

constexpr std::string_view kPadrao[] = {"xmlns=\"http://www.abrasf.org.br/nfse.xsd\""};
constexpr std::string_view kLote[] = {"xmlns:nfse1=\"http://www.abrasf.org.br/nfse.xsd\"",
                                      "xmlns:xd=\"http://www.w3.org/2000/09/xmldsig#\""};

// The root's content alone in the operation element: no header, nothing
// escaped, no action, the answer's root as it comes.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view raiz) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = TFormaMensagem::Direta, .SemRaiz = true,
          .RaizDaMensagem = raiz, .Declaracoes = kPadrao};
}
constexpr TOperacaoSoap OpLote() {
  TOperacaoSoap op = Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsEnvio");
  op.Atributos = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\" xmlns:ns2=\"http://www.w3.org/2000/09/xmldsig#\"";
  op.Declaracoes = kLote;
  return op;
}
constexpr TOperacaoSoap kOperacoes[] = {
    OpLote(),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoEnvio"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseEnvio"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsEnvio"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaEnvio"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsEnvio"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoEnvio"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoEnvio"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseEnvio"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseEnvio"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::TiraAcentos},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoIsaneto203{
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceMensagens,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Isaneto203",
    .Leitor = "TNFSeR_ABRASFv2",
};

}  // namespace vero::documents::nfse
